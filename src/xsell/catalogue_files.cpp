// Reads the manifest and the files that it lists.
#include "xsell/catalogue_files.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"

namespace xsell {
namespace {

std::string AsFolder(const std::string& path) { return path.ends_with('/') ? path : path + '/'; }

std::optional<std::string> Read(const std::string& path) {
  const std::filesystem::path file = CatalogueFiles::getRootDir() / path;
  std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) engine::log::Error("Error reading file with WWW: {} is missing or unreadable", file.string());
  return bytes;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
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

std::filesystem::path CatalogueFiles::getRootDir() { return engine::Resources::Folder() / "xsell"; }

std::string CatalogueFiles::readAllText(const std::string& path) { return Read(path).value_or(""); }

std::string CatalogueFiles::readAllBytes(const std::string& path) { return Read(path).value_or(std::string(1, '\0')); }

bool CatalogueFiles::fileExists(const std::string& path) { return std::ranges::count(parseManifest(), path) > 0; }

bool CatalogueFiles::directoryExists(const std::string& path) { return fileExists(AsFolder(path)); }

std::vector<std::string> CatalogueFiles::getDirectories(const std::string& path) {
  const std::string base = AsFolder(path);
  std::vector<std::string> folders;
  for (const std::string& line : parseManifest()) {
    if (line.starts_with(base) && line.find('/', base.size()) == line.size() - 1) {
      folders.push_back(line.substr(0, line.size() - 1));
    }
  }
  return folders;
}

const std::vector<std::string>& CatalogueFiles::parseManifest() {
  if (!fileManifest.empty()) return fileManifest;
  const std::filesystem::path file = getRootDir() / "__manifest__.txt";
  if (const auto text = engine::ReadFile(file)) {
    fileManifest = SplitLines(*text);
  } else {
    engine::log::Info("www: Data manifest not found! Looking for it in: file://{}", file.string());
  }
  return fileManifest;
}

}  // namespace xsell
