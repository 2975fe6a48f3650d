// The icon set: several thousand single-path shapes in a 512 by 512 square.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "painter/box.h"

namespace painter {

struct Icon {
  std::string path;
  std::vector<std::string> contours;  // filled one by one, they cover the holes too
  Box bounds;
};

class IconSet {
 public:
  explicit IconSet(const std::filesystem::path& json);

  // Throws, suggesting near names, when there is none.
  const Icon& Get(const std::string& name) const;

 private:
  std::string NearNames(const std::string& name) const;

  std::map<std::string, std::string> bodies_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, Icon> icons_;
};

}  // namespace painter
