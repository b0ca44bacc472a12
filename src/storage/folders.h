// Where the player's own files are.
#pragma once

#include <filesystem>
#include <string>

namespace rebote {

inline constexpr const char* kSettingsFileName = "settings.toml";

// $XDG_DATA_HOME/rebote, or ~/.local/share/rebote.
std::filesystem::path save_folder();

// In $XDG_CONFIG_HOME/rebote, or in ~/.config/rebote.
std::filesystem::path settings_path();

// A path as a player would read it on screen: the home folder as "~", and a long path by its end.
std::string shown_path(const std::filesystem::path& path);

}  // namespace rebote
