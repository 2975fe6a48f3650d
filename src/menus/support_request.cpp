// Gathers the diagnostic data and escapes it for a mail link.
#include "menus/support_request.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/resources.h"
#include "menus/settings_followers.h"

namespace menus {
namespace {

namespace fs = std::filesystem;

// Builds a mail link whose body holds the game's version and the text of each readable XML file in
// the data folder. The files are listed and sorted, joined into one plain body, and only then
// escaped as a whole, because raw text would break the link's query apart.
std::string Escaped(std::string_view text) {
  constexpr std::string_view kReserved = R"( @&;:<>=?"'/\!#%+$,{}|^[]`)";
  std::string escaped;
  for (const char letter : text) {
    // A signed char above 127 would be negative and would not format as two hex digits. The UTF-8
    // bytes of "é" become %c3%a9.
    const auto byte = static_cast<unsigned char>(letter);
    if (letter == '\t') {
      escaped += "%20%20%20%20";
    } else if (byte < 32 || byte > 126 || kReserved.find(letter) != std::string_view::npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += letter;
    }
  }
  return escaped;
}

std::vector<fs::path> SaveFiles() {
  std::vector<fs::path> files;
  std::error_code ignored;
  // With the error code, a folder that cannot be opened yields no entries instead of an exception.
  for (const auto& entry : fs::directory_iterator(engine::Application::Current().platform().DataFolder(), ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().string().ends_with(".xml")) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting gives the body a stable order.
  std::ranges::sort(files);
  return files;
}

std::string Body() {
  std::string body =
      fmt::format("\n\n\n\n---------\nDiagnostic data:\nDevice type: Android\nGame version: {}\n---------\n",
                  engine::Resources::LoadText(GameVersionLabel::kVersionResource).value_or("<unknown>"));
  for (const fs::path& file : SaveFiles()) {
    // A file that cannot be read is left out, and the rest still go in.
    if (const auto text = engine::ReadFile(file)) {
      body += fmt::format(">>> {}:\n---------\n{}\n---------\n\n", file.filename().string(), *text);
    }
  }
  return body;
}

}  // namespace

std::string SupportRequestLink() {
  // The address goes in unescaped, so the setting must already be fit for a link.
  return fmt::format("mailto:{}?subject={}&body={}", engine::Resources::Setting("support_address"),
                     Escaped("Support request: The Ombrel"), Escaped(Body()));
}

}  // namespace menus
