// Reads the settings file. settings.example.toml shows what it can say.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "state/settings.h"

namespace rebote {

struct SettingsFile {
  Settings settings;                  // all that could be read
  std::vector<std::string> problems;  // the first few, each as "FILE:LINE: reason"
};

// A missing file is no problem.
SettingsFile read_settings(const std::filesystem::path& file);

}  // namespace rebote
