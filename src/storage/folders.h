// Where the player's own files are.
#pragma once

#include <filesystem>

namespace rebote {

inline constexpr const char* kSettingsFileName = "settings.toml";

// $XDG_DATA_HOME/rebote, or ~/.local/share/rebote.
std::filesystem::path save_folder();

// In $XDG_CONFIG_HOME/rebote, or in ~/.config/rebote.
std::filesystem::path settings_path();

}  // namespace rebote
