// Reads the manifest and the files that it lists.
#include "xsell/catalogue_files.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"

namespace xsell {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string AsFolder(const std::string& path) { return path.ends_with('/') ? path : path + '/'; }

std::optional<std::string> Fetch(const std::string& path) {
  return path.starts_with(kFileScheme) ? engine::ReadFile(path.substr(kFileScheme.size())) : std::nullopt;
}

std::optional<std::string> Read(const std::string& path) {
  std::optional<std::string> bytes = Fetch(path);
  if (!bytes) engine::log::Error("Error reading file with WWW: {} is missing or unreadable", path);
  return bytes;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  // Starts with one line, so the result is never empty: "" gives one empty line, and "a\nb\n"
  // gives "a", "b" and "".
  std::vector<std::string> lines(1);
  for (const char letter : text) {
    if (letter == '\n') {
      lines.emplace_back();
    } else if (letter != '\r') {
      lines.back() += letter;
    }
  }
  return lines;
}

std::string Without(std::string text, std::string_view part) {
  // The search goes on from the place of the cut, so text joined by a cut is not matched again
  // from further left: "aabb" without "ab" stays "ab". The part must not be empty, or the loop
  // would never end.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

std::string CatalogueFiles::getRootDir() {
  return std::string(kFileScheme) + (engine::Resources::Folder() / "xsell").string();
}

std::string CatalogueFiles::FullPath(std::string_view basePath) { return getRootDir().append("/").append(basePath); }

std::string CatalogueFiles::getBasePath(const std::string& fullPath) {
  std::string path = Without(fullPath, getRootDir());
  std::ranges::replace(path, '\\', '/');
  // Cutting the root off a full path leaves a leading slash, which manifest lines do not have.
  return path.starts_with('/') ? path.substr(1) : path;
}

std::string CatalogueFiles::readAllText(const std::string& path) { return Read(path).value_or(""); }

std::string CatalogueFiles::readAllBytes(const std::string& path) { return Read(path).value_or(std::string(1, '\0')); }

bool CatalogueFiles::fileExists(const std::string& path) {
  // Whole lines are compared, so a folder is found only with its closing slash; directoryExists
  // adds it.
  return std::ranges::count(parseManifest(), getBasePath(path)) > 0;
}

bool CatalogueFiles::directoryExists(const std::string& path) { return fileExists(AsFolder(path)); }

std::vector<std::string> CatalogueFiles::getDirectories(const std::string& path) {
  const std::string base = AsFolder(getBasePath(path));
  std::vector<std::string> folders;
  for (const std::string& line : parseManifest()) {
    // The first slash after the base must be the line's last character. With the base
    // "xsell_games/" (12 characters), "xsell_games/a/" has it at 13, the end, and counts;
    // "xsell_games/a/game.cfg" goes on after it, and the base's own line has none.
    if (line.starts_with(base) && line.find('/', base.size()) == line.size() - 1) {
      // The closing slash is dropped, so callers can append "/game.cfg".
      folders.push_back(FullPath(line.substr(0, line.size() - 1)));
    }
  }
  return folders;
}

const std::vector<std::string>& CatalogueFiles::parseManifest() {
  // SplitLines gives at least one line, so empty means that no manifest has been read yet.
  if (!fileManifest.empty()) return fileManifest;
  const std::string uri = FullPath("__manifest__.txt");
  // Fetch rather than Read, so a missing manifest is logged as information and not as an error.
  if (const auto text = Fetch(uri)) {
    fileManifest = SplitLines(*text);
  } else {
    engine::log::Info("www: Data manifest not found! Looking for it in: {}", uri);
  }
  return fileManifest;
}

}  // namespace xsell
