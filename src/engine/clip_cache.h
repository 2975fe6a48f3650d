// Remembers what each sound and video resource turned out to be, so that a file is examined, and blamed, only once.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/service.h"

namespace engine {

template <class Clip>
std::shared_ptr<const Clip> LoadClip(std::string_view name, Clip (*examine)(const std::filesystem::path&)) {
  auto& known = Service<std::map<std::string, std::shared_ptr<const Clip>>>();
  const auto [entry, added] = known.try_emplace(std::string(name));
  if (!added) return entry->second;
  try {
    if (const auto file = Resources::Find(name)) entry->second = std::make_shared<const Clip>(examine(*file));
  } catch (const std::runtime_error& error) {
    log::Write(log::Level::Error, error.what());
  }
  return entry->second;
}

}  // namespace engine
