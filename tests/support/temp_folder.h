// A folder that lasts as long as a test does.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Makes the folders on the way, and answers the file's whole path.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  // Empty when there is no such file.
  std::string Read(std::string_view name) const;
  bool Has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace support
