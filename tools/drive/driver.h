// Runs the real game without a window, one command at a time. docs/driver.md lists the commands.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "content/content.h"
#include "drive/event_log.h"
#include "drive/temporary_folder.h"
#include "game/game.h"
#include "storage/file_storage.h"

namespace rebote {

class Camera;
class Words;

class Driver {
 public:
  // Starts as the game does at launch. The folder holds the snapshots and the settings; without one, a
  // temporary folder does.
  explicit Driver(Content content, const std::filesystem::path& folder = {}, std::uint64_t seed = 0);
  ~Driver();

  // The answer, as one line of JSON. Empty for a blank line or a comment.
  std::string run(std::string_view line);

  const Game& game() const { return game_; }

 private:
  using Answer = nlohmann::ordered_json;

  Answer obey(Words& words);
  Answer room(Words& words);
  Answer blank(Words& words);
  Answer put(Words& words);
  Answer point(Words& words);
  template <bool down>
  Answer push(Words& words);
  Answer answer(Words& words);
  Answer step(Words& words);
  Answer set(Words& words);
  Answer list(Words& words);
  Answer state(Words& words);
  Answer shot(Words& words);

  Host host() { return {silence_, log_, storage_, log_, log_}; }

  Content content_;
  std::optional<TemporaryFolder> temporary_;
  std::filesystem::path folder_;
  Audio silence_;
  EventLog log_;
  FileStorage storage_;
  Rules rules_;
  Game game_;
  InputQueue input_;
  std::unique_ptr<Camera> camera_;  // made at the first shot
};

}  // namespace rebote
