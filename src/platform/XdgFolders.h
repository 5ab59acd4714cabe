// Where a desktop program finds its data and a player's configuration: the XDG base directories
// and the running program's own location.
#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// The user's home: $HOME, else the password database's entry; empty when neither is known.
std::filesystem::path HomeFolder();
// $XDG_CONFIG_HOME, else ~/.config; empty when no home is known.
std::filesystem::path XdgConfigHome();
// $XDG_DATA_HOME, else ~/.local/share; empty when no home is known.
std::filesystem::path XdgDataHome();
// The data folders to search, most important first: $XDG_DATA_HOME, then each folder of
// $XDG_DATA_DIRS (by default /usr/local/share and /usr/share). Relative entries are invalid by
// the XDG rules and are left out.
std::vector<std::filesystem::path> XdgDataFolders();
// The running program's own file, links resolved; empty when it cannot be known.
std::filesystem::path ExecutablePath();

}  // namespace platform
