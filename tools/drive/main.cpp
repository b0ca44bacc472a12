// rebote-drive: reads commands from standard input, and answers each with a line of JSON.
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) {
  CLI::App app("Runs Rebote without a window. docs/driver.md lists the commands.");
  std::string folder;
  std::uint64_t seed = 0;
  app.add_option("--data-dir", folder,
                 "Holds the snapshots and settings.toml; by default a temporary folder");
  app.add_option("--seed", seed, "The seed of the game's random numbers");
  CLI11_PARSE(app, argc, argv);

  try {
    rebote::Driver driver(rebote::load_content(rebote::default_data_folder()), folder, seed);
    for (std::string line; std::getline(std::cin, line);) {
      const std::string answer = driver.run(line);
      if (!answer.empty()) std::cout << answer << std::endl;
    }
  } catch (const std::exception& error) {
    std::cerr << "rebote-drive: " << error.what() << '\n';
    return 1;
  }
}
