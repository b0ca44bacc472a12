/*
 * Turns a level's field into its playable rooms. LevelReader first reads the stretches in order,
 * keeping with each one a copy of the setting that the cues before it have left. Each room is then
 * built from a run of those stretches, behind a lead-in that restores the setting of the first, so
 * a practice section begins as it would in mid-level. The joined passage becomes a course, and
 * Layout places it among the furniture of the room's template.
 */
#include "content/level.h"

#include <fmt/core.h>

#include <map>
#include <span>

#include "catalog/classes.h"
#include "catalog/names.h"
#include "catalog/rooms.h"
#include "content/layout.h"
#include "content/references.h"
#include "content/room_builder.h"

namespace rebote {
namespace {

constexpr std::size_t kMostStretches = 8;
// The ball drops in from the sky at the middle of the view, and meets the finish there.
constexpr Point kFinishPlace = {kViewCentre.x, 300};
constexpr int kStepsToDrop = 24;

// The last cue of each group: all that a room needs to begin in the middle of its level.
using Setting = std::map<std::string, Cue, std::less<>>;

struct Stretch {
  Setting setting;  // as it begins
  Passage passage;
};

// Keeps references to all four arguments, which must outlive it. The stretches are read in the
// constructor's body, when `reader_` is ready for use.
class LevelReader {
 public:
  LevelReader(const Content& content, const Kit& kit, const FieldsByName& templates, const Field& level)
      : content_(content), kit_(kit), templates_(templates), level_(level), reader_(kit, level) {
    read_stretches();
  }

  std::vector<PlayableRoom> rooms() const;

 private:
  void read_stretches();
  void remember(Setting& setting, const Passage& passage) const;
  Passage lead_in(Setting setting) const;
  PlayableRoom build(RoomId id, std::span<const Stretch> stretches, std::string_view frame,
                     ClassId finish) const;

  const Content& content_;
  const Kit& kit_;
  const FieldsByName& templates_;
  const Field& level_;
  PassageReader reader_;
  std::vector<Stretch> stretches_;
};

void LevelReader::read_stretches() {
  const Passage start = reader_.read(level_.at("start"));
  // Columns here would belong to no stretch, and only the cues of this passage are kept.
  if (start.width() != 0) level_.at("start").refuse("only cues can stand here");
  // Layout lays blocks only from a cue of this group onwards, so there has to be one from the
  // first column. A blocks cue in "start" replaces it.
  Setting setting = {{"blocks", reader_.cue("blocks:O_PISO_01", level_)}};
  remember(setting, start);

  for (const Field& entry : level_.at("stretch").list()) {
    entry.allow_keys({"form", "play"});
    if (stretches_.size() == kMostStretches) entry.refuse("the level has too many stretches");
    // The form goes into the setting and not into the passage, so it is played only in the lead-in
    // of a room that begins here, or at a later stretch if no other form has replaced it.
    if (const auto form = entry.find("form")) {
      const Cue& cue = setting["form"] = reader_.cue(form->text(), *form);
      if (cue.group != "form") form->refuse(fmt::format("'{}' is not a form", form->text()));
    }
    // The setting is copied before this stretch's own cues are remembered, since the lead-in must
    // not run ahead of them.
    const Stretch& stretch = stretches_.emplace_back(Stretch{setting, reader_.read(entry.at("play"))});
    // Nothing is lost in this division, because drawings are made of whole beats.
    const int beats = stretch.passage.width() / kColumnsPerBeat;
    if (beats != kStretchBeats) {
      entry.refuse(fmt::format("a stretch lasts {} beats, not {}", kStretchBeats, beats));
    }
    remember(setting, stretch.passage);
  }
  // build() takes the front of the stretches, so there must be one.
  if (stretches_.empty()) level_.refuse("the level has no stretch");
}

void LevelReader::remember(Setting& setting, const Passage& passage) const {
  // Cues are in the order of their columns, so the last of a group wins. One that only ends
  // something is replaced by its `then`, but still under its own group.
  for (const auto& [column, cue] : passage.cues) {
    if (!cue.group.empty()) setting[cue.group] = cue.then.empty() ? cue : reader_.cue(cue.then, level_);
  }
}

// One bar. Every room starts as a ball at the usual speed, so this sets the scene, then the speed, then the
// form.
Passage LevelReader::lead_in(Setting setting) const {
  // Taken out of the copy, so that the loop below adds only the scenery. That has to precede the
  // first column, because Layout sets the room's background only from a cue at column 0.
  const auto speed = setting.extract("speed");
  const auto form = setting.extract("form");
  const bool changes_form = form && form.mapped().name != "ball";
  const Passage rest = reader_.phrase("rest", level_);

  Passage passage;
  for (const auto& [group, cue] : setting) passage.add(cue);
  passage.add(rest);
  if (speed && speed.mapped().name != "speed_1") passage.add(speed.mapped());
  // A form that is turned upside down while it stands on the ground would stay there.
  passage.add(changes_form ? reader_.phrase("hop", level_) : rest);
  // With beats of four columns, the speed cue stands at column 4 and the form at column 8 of the
  // 16.
  if (changes_form) passage.add(form.mapped());
  passage.add(rest);
  passage.add(rest);
  // Any other length would put the whole level off its song.
  if (passage.width() != kLeadInBeats * kColumnsPerBeat) {
    level_.refuse("the phrases 'rest' and 'hop' must last one beat each");
  }
  return passage;
}

PlayableRoom LevelReader::build(RoomId id, std::span<const Stretch> stretches, std::string_view frame,
                                ClassId finish) const {
  const bool is_practice = frame != "level_frame";
  Passage passage = lead_in(stretches.front().setting);
  for (const Stretch& stretch : stretches) passage.add(stretch.passage);
  passage.add(reader_.cue("goal", level_));
  // The columns are moved out, so nothing can be added to the passage after this. Its cues stay,
  // and Layout points to them and to the course.
  const Course course = {.beat = level_.at("beat").integer(11, 16),
                         .slack = level_.at("slack").integer(1, 8),
                         .columns = std::move(passage.columns)};

  const auto furniture = templates_.find(frame);
  if (furniture == templates_.end()) level_.refuse(fmt::format("there is no template '{}'", frame));
  RoomBuilder builder(content_, templates_);
  const Scope scope = {level_};
  builder.place(furniture->second.list(), {}, &scope);
  builder.place(level_.list_at("place"));
  Room& room = builder.room;

  const Layout layout(kit_, course, passage.cues);
  // The furniture must already be in place: the layout looks for O_ADVANCE_HEAD to set its
  // progress markers by, and leaves out a glyph's or cue's fixture that is there already.
  layout.lay_into(room);
  if (kScrollSet.contains(finish)) {
    // timed() adds the player's x, so it is taken off here and the marker reaches kFinishPlace.x
    // at that step. The step lies past the goal, where the layout goes on at the last speed.
    const Placement marker = {.id = finish, .position = {kFinishPlace.x - kPlayerX, kViewCentre.y}};
    room.placements.push_back(layout.timed({marker}, course.goal_step() + kStepsToDrop));
  } else {
    room.placements.push_back({.id = finish, .position = kFinishPlace});
  }
  // Comes last, to catch those from the template, the level's own list and the layout alike.
  if (is_practice) std::erase_if(room.placements, [](const Placement& p) { return p.id == O_VACIO_27; });
  return {id, std::move(room), course};
}

std::vector<PlayableRoom> LevelReader::rooms() const {
  const RoomId id = read_room(level_.at("room"));
  if (!is_playable(id)) level_.at("room").refuse("that room is a menu");
  std::vector<PlayableRoom> rooms = {build(id, stretches_, "level_frame", read_class(level_.at("finish")))};

  const std::optional<Field> practice = level_.find("practice");
  if (!practice) return rooms;
  practice->allow_keys({"first_section", "marker"});
  const ClassId marker = read_class(practice->at("marker"));
  // In the room order, a group's sections are followed by the room that holds the whole level.
  const RoomId first = read_room(practice->at("first_section"));
  const int sections = static_cast<int>(stretches_.size());
  // With three stretches, rooms 0 to 2 after `first` are the sections and room 3 must end in
  // "_SW". This ties the number of stretches to the group.
  if (!name_of(first).starts_with("R_P_01_") || !name_of(after(first, sections)).ends_with("_SW")) {
    practice->refuse(fmt::format("that group does not have {} sections", sections));
  }
  for (int i = 0; i < sections; ++i) {
    rooms.push_back(build(after(first, i), std::span(stretches_).subspan(i, 1), "section_frame", marker));
  }
  rooms.push_back(build(after(first, sections), stretches_, "whole_practice_frame", marker));
  return rooms;
}

}  // namespace

std::vector<PlayableRoom> read_level(const Content& content, const Kit& kit, const FieldsByName& templates,
                                     const Field& level) {
  level.allow_keys({"room", "title", "music", "finish", "practice", "beat", "slack", "start", "place",
                    "stretch", "phrase"});
  return LevelReader(content, kit, templates, level).rooms();
}

}  // namespace rebote
