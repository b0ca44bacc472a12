// Files for tests to write, read and spoil.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "drive/temporary_folder.h"

namespace rebote {

inline void put_file(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // Some file systems wait for the disk when a file is cut short and written again.
  std::filesystem::remove(file);
  std::ofstream(file) << bytes;
}

inline std::string contents_of(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

// Throws if there is nothing to replace, so that a case cannot lose its point unnoticed.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace rebote
