// Whole-file reading, and writing that a crash or a full disk cannot leave half done.
#include "save/files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace save {
namespace {

// An open file descriptor; the standard streams offer no way to sync.
class File {
 public:
  File(const std::filesystem::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (fd_ < 0) Fail("open");
  }
  ~File() { ::close(fd_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::string ReadAll() const {
    std::string contents;
    std::array<char, 65536> buffer;
    while (const ssize_t count = ::read(fd_, buffer.data(), buffer.size())) {
      if (count > 0) {
        contents.append(buffer.data(), static_cast<size_t>(count));
      } else if (errno != EINTR) {
        Fail("read");
      }
    }
    return contents;
  }

  void WriteAndSync(std::string_view contents) const {
    while (!contents.empty()) {
      const ssize_t count = ::write(fd_, contents.data(), contents.size());
      if (count >= 0) {
        contents.remove_prefix(static_cast<size_t>(count));
      } else if (errno != EINTR) {
        Fail("write");
      }
    }
    if (::fsync(fd_) != 0) Fail("sync");
  }

 private:
  [[noreturn]] void Fail(const std::string& verb) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "Cannot " + verb + " '" + path_.string() + "'");
  }

  std::filesystem::path path_;
  int fd_;
};

// Makes a rename survive a power cut. Some file systems cannot sync a folder, and the file is whole either way.
void TrySyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return File(path, O_RDONLY).ReadAll(); }

PendingFile::PendingFile(std::filesystem::path path, std::string_view contents)
    : path_(std::move(path)), temporary_(path_.string() + ".tmp") {
  try {
    File(temporary_, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(contents);
  } catch (...) {
    Discard();
    throw;
  }
}

PendingFile::~PendingFile() { Discard(); }

void PendingFile::Commit() {
  std::filesystem::rename(temporary_, path_);
  temporary_.clear();
  TrySyncFolder(path_.parent_path());
}

void PendingFile::Discard() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

}  // namespace save
