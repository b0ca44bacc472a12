// Wires the game to its window, loudspeaker, save folder and browser.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ad_card.h"
#include "platform/browser.h"
#include "platform/loop.h"
#include "platform/loudspeaker.h"
#include "platform/window_dialogs.h"
#include "storage/file_storage.h"
#include "storage/folders.h"
#include "storage/settings_file.h"

namespace rebote {
namespace {

void complain(std::string_view what) { fmt::print(stderr, "rebote: {}\n", what); }

// The rooms name the player's files where they usually are; one who has moved them is shown where they are.
void name_own_files(Resources& resources) {
  const std::pair<std::string_view, std::string> files[] = {
      {"~/.config/rebote/settings.toml", shown_path(settings_path())},
      {"~/.local/share/rebote", shown_path(save_folder())},
  };
  for (Room& room : resources.rooms) {
    for (Caption& caption : room.captions) {
      for (const auto& [usual, own] : files) {
        // Replaces only a caption that is the usual path and nothing else; a longer text that
        // contains the path stays as it is.
        if (caption.text == usual) caption.text = own;
      }
    }
  }
}

void play(bool fullscreen) {
  Content content = load_content(default_data_folder());
  // Has to come before make_rules, which takes its own copy of the resources: a caption changed
  // later would not reach the rules.
  name_own_files(content.resources);
  // Missing parts are reported on stderr with a count and the first name, and the game starts all
  // the same.
  if (!content.missing.empty()) {
    complain(fmt::format("{} lacks {} of the game's parts, the first being {}", content.folder.string(),
                         content.missing.size(), content.missing.front()));
  }
  const auto [settings, problems] = read_settings(settings_path());
  // Declared ahead of the game and so destroyed after it, as Game requires of its rules.
  const Rules rules = make_rules(content.resources, settings);
  Game game(rules, std::random_device()());

  Window window(content, fullscreen);
  std::optional<Loudspeaker> loudspeaker;
  // Only a PlatformError is absorbed, and it leaves the optional empty, which the tests below read
  // as "no sound". Any other exception passes on to main and ends the program.
  try {
    loudspeaker.emplace(content);
  } catch (const PlatformError& error) {
    complain(error.what());
  }

  // Takes the mixer's place when there is no loudspeaker, so that the host has an Audio either
  // way.
  Audio silence;
  WindowDialogs dialogs(window, content, game);
  FileStorage storage(save_folder(), dialogs);
  Browser browser;
  CardAds ads([&] { dialogs.show_ad_card(); });
  const Host host = {loudspeaker ? loudspeaker->mixer : silence, dialogs, storage, browser, ads};

  game.launch(host);
  // Problems in the settings do not keep the game from starting: they are told after the launch,
  // in one message with a line for each.
  if (!problems.empty()) dialogs.tell(fmt::to_string(fmt::join(problems, "\n")));
  if (!loudspeaker) dialogs.tell("No audio device was found, so the game will be silent.");
  run_loop(content, game, host, window, loudspeaker ? &loudspeaker->mixer : nullptr, browser);
}

}  // namespace
}  // namespace rebote

int main(int argc, char** argv) {
  CLI::App app("Rebote, a one-touch runner played to music.", "rebote");
  bool fullscreen = false;
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.set_version_flag("--version", "Rebote " REBOTE_VERSION);
  // Returns from main at once for --help, --version or a bad argument, before any window or file
  // is opened.
  CLI11_PARSE(app, argc, argv);
  try {
    rebote::play(fullscreen);
  } catch (const std::exception& error) {
    rebote::complain(error.what());
    return EXIT_FAILURE;
  }
}
