// The content pack's files, by name: the path below the pack's folder, without the extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Resources {
 public:
  static std::filesystem::path Folder();
  // The file of that name, whatever its extension; the name may also be given with it.
  static std::optional<std::filesystem::path> Find(std::string_view name);
  // The names of all files in and below a folder, sorted: "texts/en/menu" ...
  static std::vector<std::string> List(std::string_view folder);

  // Tries name + ".hd" first. None when there is no such picture. Everyone who holds it shares one texture, which is
  // freed with its last holder.
  static TexturePtr LoadTexture(std::string_view name);
  // The file's bytes; none when it is missing or unreadable.
  static std::optional<std::string> LoadText(std::string_view name);
  // Throws ContentError when the file is missing or broken.
  static Node LoadXml(std::string_view name);
  // A value of the pack's "settings.xml"; empty when it has none of that name.
  static std::string Setting(std::string_view name);
};

// Any file's bytes; none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
