// A folder that lasts as long as a test does.
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/resources.h"

namespace support {

// Makes a uniquely named folder under the system's temporary one, reads and writes files in it,
// and removes it with its contents on destruction.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ombrel-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // Takes the failure of a removal, since a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  // Flushing inside the condition brings a failed write to light here.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
  return file;
}

std::string TempFolder::Read(std::string_view name) const { return engine::ReadFile(path_ / name).value_or(""); }

}  // namespace support
