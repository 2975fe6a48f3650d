// Whole-file reading, and writing that a crash or a full disk cannot leave half done.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace save {

// Throws std::system_error when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// New contents for a file, safely on disk beside it. Until Commit the file itself is untouched; afterwards it holds
// the new contents, whole. Failures throw std::system_error.
class PendingFile {
 public:
  PendingFile(std::filesystem::path path, std::string_view contents);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void Commit();

 private:
  void Discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;
};

}  // namespace save
