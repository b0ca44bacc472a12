// Fails the build when the baked data folder lacks a room, sprite, background or sound that the game can
// ask for, and names each one.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "content/content.h"

int main(int argc, char** argv) {
  CLI::App app("Checks that a data folder holds every part of the game.");
  std::filesystem::path folder;
  std::filesystem::path stamp;
  app.add_option("folder", folder, "The baked data folder")->required();
  app.add_option("stamp", stamp, "A file written when nothing is missing")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    const rebote::Content content = rebote::load_content(folder);
    for (const std::string& part : content.missing) fmt::print(stderr, "{}: no {}\n", folder.string(), part);
    if (!content.missing.empty()) return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  std::ofstream(stamp) << "complete\n";
}
