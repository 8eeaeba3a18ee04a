#pragma once
// Where the player's files live: save files in the data folder, stored settings
// in the config folder. The stores create the folders on their first write.
#include <filesystem>

namespace host {

struct DataFolders {
  std::filesystem::path data;
  std::filesystem::path config;

  // data: $XDG_DATA_HOME/flockwork, else $HOME/.local/share/flockwork;
  // config: $XDG_CONFIG_HOME/flockwork, else $HOME/.config/flockwork.
  // A relative XDG value is ignored, as the XDG base directory rules require.
  // Creates nothing.
  static DataFolders FromEnvironment();
};

}  // namespace host
