// Finds and loads the content pack's files.
#include "engine/resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

#include "engine/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In order of preference: of a .png and a .jpg with the same name, FindPicture takes the .png.
constexpr std::array<std::string_view, 6> kPictureExtensions = {".png", ".jpg", ".jpeg", ".webp", ".bmp", ".tga"};

// A folder's file names, under their names with and without the extension.
using Listing = std::map<std::string, std::string, std::less<>>;

struct Pack {
  fs::path folder = Application::Current().platform().ContentFolder();
  std::map<std::string, Listing, std::less<>> listings;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures;

  // Reads each folder once and keeps the result, so files added later go unnoticed. A missing
  // folder gets an empty listing, without an exception. The reference stays valid as listings are
  // added, since a map does not move its entries.
  const Listing& ListingOf(std::string_view subfolder) {
    if (const auto known = listings.find(subfolder); known != listings.end()) return known->second;
    Listing& listing = listings[std::string(subfolder)];
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / subfolder, missing)) {
      if (!entry.is_regular_file(missing)) continue;
      const std::string file = entry.path().filename();
      listing[file] = file;
      // With menu.json and menu.xml in the folder, "menu" stands for menu.json, the first by name.
      std::string& chosen = listing[entry.path().stem()];
      if (chosen.empty() || file < chosen) chosen = file;  // the same choice in whatever order the folder is read
    }
    return listing;
  }
};

// Read whole when first needed. Of two settings with the same name the later one counts.
struct Settings {
  Settings() {
    // LoadXml would throw, but a pack may do without settings.
    if (!Resources::Find("settings")) return;
    for (const Node& setting : Resources::LoadXml("settings").children) {
      values[setting.Require("name")] = setting.Require("value");
    }
  }

  std::map<std::string, std::string, std::less<>> values;
};

// Every extension is tried with ".hd" before any without: menu.hd.tga beats menu.png. The
// extension is always added, so a menu.xml is never taken for the picture, and `name` has to come
// without one.
std::optional<fs::path> FindPicture(std::string_view name) {
  for (const std::string& variant : {std::string(name) + ".hd", std::string(name)}) {
    for (std::string_view extension : kPictureExtensions) {
      if (auto file = Resources::Find(variant + std::string(extension))) return file;
    }
  }
  return {};
}

}  // namespace

fs::path Resources::Folder() { return Service<Pack>().folder; }

// Splits "texts/en/menu" into the folder "texts/en" and the key "menu". The key must match the
// file's name in upper and lower case, whatever the file system thinks.
std::optional<fs::path> Resources::Find(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const std::string_view subfolder = slash == std::string_view::npos ? "" : name.substr(0, slash);
  Pack& pack = Service<Pack>();
  const Listing& listing = pack.ListingOf(subfolder);
  // Without a slash this still works: npos + 1 is 0, so the whole name is the key.
  const auto file = listing.find(name.substr(slash + 1));
  if (file == listing.end()) return {};
  return pack.folder / subfolder / file->second;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code missing;
  const fs::path pack = Folder();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pack / folder, missing)) {
    if (entry.is_regular_file(missing)) {
      names.push_back(entry.path().lexically_relative(pack).replace_extension().generic_string());
    }
  }
  std::ranges::sort(names);
  return names;
}

TexturePtr Resources::LoadTexture(std::string_view name) {
  const std::optional<fs::path> file = FindPicture(name);
  if (!file) return nullptr;
  // A new entry is an empty pointer, which locks to null just like that of a freed texture.
  std::weak_ptr<Texture>& shared = Service<Pack>().textures[file->string()];
  TexturePtr texture = shared.lock();
  // `texture` is assigned first and keeps the picture alive; the map's weak pointer alone would
  // lose it at once. If loading throws, the entry stays as it was and the next call tries again.
  if (!texture) shared = texture = Texture::FromFile(*file);
  return texture;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const std::optional<fs::path> file = Find(name);
  return file ? ReadFile(*file) : std::nullopt;
}

Node Resources::LoadXml(std::string_view name) {
  // Spelling out the extension keeps Find from choosing another file with the same stem.
  const std::string file = std::string(name) + (name.ends_with(".xml") ? "" : ".xml");
  const std::optional<std::string> text = LoadText(file);
  if (!text) throw ContentError("Cannot read " + (Folder() / file).string());
  return Node::FromText(*text, file);
}

std::string Resources::Setting(std::string_view name) {
  const auto& values = Service<Settings>().values;
  const auto setting = values.find(name);
  return setting == values.end() ? "" : setting->second;
}

// An empty file gives an empty string, not none. A file that turns out shorter than its size fails
// the read and gives none.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

}  // namespace engine
