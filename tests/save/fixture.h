// An application with a default save in its pack and a data folder that the test can look into.
#pragma once

#include <gmock/gmock.h>

#include "support/app.h"

namespace save {

class SaveFixture : public testing::Test {
 protected:
  static std::string SaveText(std::string_view name, std::string_view value) {
    return "<save><Item name='" + std::string(name) + "' value='" + std::string(value) + "'/></save>";
  }

  support::Pack pack;
  const std::filesystem::path default_save = pack.Write("saves/default.xml", SaveText("from", "default"));
  support::TempFolder data;
  support::App app{pack, {.dataFolder = data.path()}};
};

}  // namespace save
