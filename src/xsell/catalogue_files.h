// The catalogue's files. Only what the manifest lists counts as being there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xsell {

// Without any carriage returns; empty lines are kept.
std::vector<std::string> SplitLines(std::string_view text);

std::string Without(std::string text, std::string_view part);

// Paths are full ones: "file://" addresses below the root. The manifest lists base paths, which are relative to it.
class CatalogueFiles {
 public:
  static std::string getRootDir();
  static std::string FullPath(std::string_view basePath);
  static std::string getBasePath(const std::string& fullPath);
  // Both log an error for a file that cannot be read, and answer an empty text and a single zero byte.
  static std::string readAllText(const std::string& path);
  static std::string readAllBytes(const std::string& path);

  bool fileExists(const std::string& path);
  bool directoryExists(const std::string& path);
  // The folders directly in a folder, in the manifest's order.
  std::vector<std::string> getDirectories(const std::string& path);

 private:
  // Empty, and tried again the next time, while there is no manifest.
  const std::vector<std::string>& parseManifest();

  std::vector<std::string> fileManifest;
};

}  // namespace xsell
