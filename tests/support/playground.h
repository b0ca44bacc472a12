// A real game with no window, for tests to set up, play and look into.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "catalog/classes.h"
#include "catalog/names.h"
#include "catalog/rooms.h"
#include "catalog/sounds.h"
#include "catalog/sprites.h"
#include "content/content.h"
#include "game/game.h"

namespace rebote {

// Read once for all tests.
const Content& shipped_content();
const Rules& shipped_rules();

// Notes all that goes out, as "ad:load", "message:TEXT", "save:NAME" and the like.
class Recorder : public Dialogs, public Storage, public Web, public Ads {
 public:
  std::vector<std::string> events;
  bool answer = false;
  bool has_browser = true;

 private:
  void tell(std::string_view message) override { note("message:", message); }
  bool ask(std::string_view question) override { return note("question:", question), answer; }
  void save(std::string_view name, const World&, const Progress&) override { note("save:", name); }
  void load(std::string_view name, World&, Progress&) override { note("load:", name); }
  bool open(std::string_view address) override { return note("url:", address), has_browser; }
  void initialise(std::string_view) override { note("ad:", "init"); }
  void load() override { note("ad:", "load"); }
  void show() override { note("ad:", "show"); }

  void note(std::string kind, std::string_view what) { events.push_back(kind.append(what)); }
};

// It starts in an empty room.
class Playground {
 public:
  explicit Playground(const Rules& rules = shipped_rules());

  Game game;
  Recorder outside;
  InputQueue input;
  Audio silence;

  Host host() { return {silence, outside, outside, outside, outside}; }

  // Enters a room that holds only these, with its room-start handlers.
  void blank(const std::vector<Placement>& placements = {});
  void put(ClassId id, Point position, Point size = {});
  void step(int steps = 1);

  void point(Point at) { input.point(Pointer::at(at)); }
  void down(Button button = Button::left) { input.set(button, true); }
  void up(Button button = Button::left) { input.set(button, false); }
  // Two steps: the press and the release.
  void tap(Button button = Button::left);
  void click(ClassId id);

  // Copies of the living instances.
  std::vector<Instance> all(const ClassSet& ids) const;
  int count(const ClassSet& ids) const { return static_cast<int>(all(ids).size()); }
  // Throws unless there is exactly one. The reference is good until the next step or `put`.
  Instance& the(const ClassSet& ids);
  SoundState sound(SoundId id) const { return game.world.sounds.state(id); }
};

inline std::ostream& operator<<(std::ostream& out, ClassId id) { return out << name_of(id); }
inline std::ostream& operator<<(std::ostream& out, RoomId id) { return out << name_of(id); }
inline std::ostream& operator<<(std::ostream& out, SpriteId id) { return out << name_of(id); }
inline std::ostream& operator<<(std::ostream& out, Point p) {
  return out << '(' << p.x << ", " << p.y << ')';
}

}  // namespace rebote
