#include "drive/driver.h"

#include <fmt/core.h>

#include <climits>
#include <utility>

#include "catalog/rooms.h"
#include "drive/report.h"
#include "drive/words.h"
#include "platform/camera.h"
#include "runtime/actor.h"
#include "runtime/frame.h"
#include "storage/folders.h"
#include "storage/settings_file.h"

namespace rebote {
namespace {

// A room of its own after all the others, so that a death restarts it and no real room is disturbed.
constexpr auto kBlankRoom = static_cast<RoomId>(kRoomCount);

Content with_blank_room(Content content) {
  content.resources.rooms.emplace_back();
  content.courses.emplace_back();
  return content;
}

Settings settings_in(const std::filesystem::path& folder, Dialogs& dialogs) {
  SettingsFile file = read_settings(folder / kSettingsFileName);
  for (const std::string& problem : file.problems) dialogs.tell(problem);
  return std::move(file.settings);
}

// The index that a name such as "lvl.3" stands for; nothing if it is not of that array.
std::optional<int> slot_in(std::string_view name, std::string_view prefix, int slots) {
  if (!name.starts_with(prefix)) return std::nullopt;
  return Words(name.substr(prefix.size())).integer(1, slots) - 1;
}

}  // namespace

Driver::Driver(Content content, const std::filesystem::path& folder, std::uint64_t seed)
    : content_(with_blank_room(std::move(content))),
      folder_(folder.empty() ? temporary_.emplace().path() : folder),
      storage_(folder_, log_),
      rules_(make_rules(content_.resources, settings_in(folder_, log_))),
      game_(rules_, seed) {
  game_.launch(host());
}

Driver::~Driver() = default;

std::string Driver::run(std::string_view line) {
  Words words(line);
  if (words.empty() || Words(line).word("a command").starts_with('#')) return "";
  Answer reply;
  try {
    reply = obey(words);
  } catch (const std::runtime_error& error) {
    reply = {{"error", error.what()}};
  }
  // An error may quote a line that was not UTF-8.
  return reply.is_null() ? "{}" : reply.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

Driver::Answer Driver::obey(Words& words) {
  constexpr std::pair<std::string_view, Answer (Driver::*)(Words&)> kCommands[] = {
      {"room", &Driver::room},     {"blank", &Driver::blank},     {"put", &Driver::put},
      {"point", &Driver::point},   {"down", &Driver::push<true>}, {"up", &Driver::push<false>},
      {"answer", &Driver::answer}, {"step", &Driver::step},       {"set", &Driver::set},
      {"list", &Driver::list},     {"state", &Driver::state},     {"shot", &Driver::shot},
  };
  const std::string_view verb = words.word("a command");
  for (const auto& [name, command] : kCommands) {
    if (name == verb) return (this->*command)(words);
  }
  throw BadCommand(fmt::format("'{}' is not a command", verb));
}

Driver::Answer Driver::room(Words& words) {
  const RoomId id = words.room();
  words.finish();
  game_.enter(id, host());
  return {};
}

Driver::Answer Driver::blank(Words& words) {
  Room contents;
  while (!words.empty()) contents.placements.push_back({.id = words.class_id()});
  rules_.resources.rooms[number(kBlankRoom)] = std::move(contents);
  game_.enter(kBlankRoom, host());
  return {};
}

Driver::Answer Driver::put(Words& words) {
  const ClassId id = words.class_id();
  const Point position = words.point();
  const bool sized = !words.empty();
  const Point size = sized ? words.point() : Point{};
  if (sized && (size.x <= 0 || size.y <= 0)) throw BadCommand("a size must be more than 0");
  words.finish();

  Stage stage(game_.world, game_.progress, host());
  Roster& roster = game_.world.roster;
  const Slot slot = roster.size();
  const Actor actor = stage.create(id, position);
  if (sized) {
    // A particle picks its own place as it is created.
    actor->position = actor->previous = position;
    roster.change_class(slot, actor->id, {0, 0, size.x, size.y});
  }
  Answer created = report_instance(*actor, rules_.resources);
  grant_requests(stage);
  return created;
}

Driver::Answer Driver::point(Words& words) {
  const Point position = words.point();
  words.finish();
  input_.point(Pointer::at(position));
  return {};
}

template <bool down>
Driver::Answer Driver::push(Words& words) {
  const Button button = words.button();
  words.finish();
  input_.set(button, down);
  return {};
}

Driver::Answer Driver::answer(Words& words) {
  const std::string_view word = words.rest("yes or no");
  if (word != "yes" && word != "no") throw BadCommand(fmt::format("'{}' is not yes or no", word));
  log_.answers.push_back(word == "yes");
  return {};
}

Driver::Answer Driver::step(Words& words) {
  const int steps = words.empty() ? 1 : words.integer(0, INT_MAX);
  words.finish();
  for (int i = 0; i < steps; ++i) game_.step(input_.next_step(), host());
  return {};
}

// It also takes values that play never reaches, to show what the game makes of them.
Driver::Answer Driver::set(Words& words) {
  const std::string_view name = words.word("a name");
  const int value = words.integer(0, name.starts_with("lvl.") ? 1 : kFullPurse);
  words.finish();

  Progress& progress = game_.progress;
  if (name == "coin") {
    progress.coin = value;
  } else if (name == "pacman") {
    progress.pacman = value;
  } else if (name == "deaths") {
    progress.deaths = value;
  } else if (const auto level = slot_in(name, "lvl.", kLevelCount)) {
    progress.lvl[*level] = value == 1;
  } else if (const auto family = slot_in(name, "player.", kSkinSlotCount)) {
    progress.player[*family] = value;
  } else {
    throw BadCommand(fmt::format("'{}' cannot be set", name));
  }
  return {};
}

Driver::Answer Driver::list(Words& words) {
  const bool all = words.empty();
  const ClassId only = all ? ClassId{} : words.class_id();
  words.finish();
  Answer instances = Answer::array();
  for (const Instance& instance : game_.world.roster.living()) {
    if (all || instance.id == only) instances.push_back(report_instance(instance, rules_.resources));
  }
  return {{"instances", std::move(instances)}};
}

Driver::Answer Driver::state(Words& words) {
  words.finish();
  Answer report = report_state(game_);
  report["events"] = std::exchange(log_.events, {});
  return report;
}

Driver::Answer Driver::shot(Words& words) {
  const std::filesystem::path file = words.rest("a file name");
  if (!camera_) camera_ = std::make_unique<Camera>(content_);
  camera_->shoot(game_, file);
  return {};
}

}  // namespace rebote
