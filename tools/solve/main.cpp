// rebote-solve: proves that playable rooms are fair, and writes their replays.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <fstream>
#include <thread>

#include "catalog/names.h"
#include "catalog/rooms.h"
#include "content/content.h"
#include "solve/chart.h"
#include "solve/proof.h"

namespace rebote {
namespace {

struct Options {
  std::vector<std::string> rooms;
  std::filesystem::path replays;
  bool chart = false;
  // 0 stands for the course's own slack; the option's range starts at 1, so only this default
  // gives it.
  int slack = 0;
  // hardware_concurrency() may return 0. Without the floor of 1 no worker would start, and run
  // would count every room as holding.
  unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
};

// Throws before a worker starts, so a mistyped name ends the run before any room is proved. A name
// given twice is proved and counted twice.
std::vector<RoomId> chosen_rooms(const Options& options) {
  std::vector<RoomId> rooms;
  for (const std::string& name : options.rooms) {
    const std::optional<RoomId> room = find_room(name);
    if (!room || !is_playable(*room)) {
      throw std::runtime_error(fmt::format("there is no playable room '{}'", name));
    }
    rooms.push_back(*room);
  }
  for (std::size_t i = 0; options.rooms.empty() && i < kRoomCount; ++i) {
    if (is_playable(static_cast<RoomId>(i))) rooms.push_back(static_cast<RoomId>(i));
  }
  return rooms;
}

bool solve(const Rules& rules, RoomId room, Course course, const Options& options) {
  if (course.columns.empty()) {
    fmt::print("{} FAILS: no level file makes it\n", name_of(room));
    return false;
  }
  // The course is a copy, so the content that the workers share stays as it was. A slack of 3
  // makes prove search at offsets 0, 1 and 2.
  if (options.slack != 0) course.slack = options.slack;
  Proof proof = prove(rules, room, course);
  if (proof.holds && options.chart) {
    proof.report += chart(rules, room, course, proof.moves, course.goal_step() / course.beat);
  }
  if (proof.holds && !options.replays.empty()) {
    const std::filesystem::path path = options.replays / fmt::format("{}.txt", name_of(room));
    std::ofstream file(path);
    // The stream buffers its output, so a failed write may show only after the flush. A file that
    // did not open fails here too, and either way the room counts as a failure.
    proof.holds = (file << write_replay(rules, room, proof.moves)).flush().good();
    if (!proof.holds) proof.report += fmt::format("cannot write {}\n", path.string());
  }
  fmt::print("{}", proof.report);
  return proof.holds;
}

int run(const Options& options) {
  const Content content = load_content(default_data_folder());
  const Rules rules = make_rules(content.resources, {});
  const std::vector<RoomId> rooms = chosen_rooms(options);

  std::atomic<std::size_t> next = 0;
  std::atomic<std::size_t> failures = 0;
  const auto work = [&] {
    // Each fetch hands an index to one worker alone. A worker stops at its first index past the
    // end: with 3 rooms and 2 jobs, `next` ends at 5.
    for (std::size_t i = 0; (i = next++) < rooms.size();) {
      if (!solve(rules, rooms[i], content.courses[number(rooms[i])], options)) ++failures;
    }
  };
  {
    // Leaving this block joins the threads, so `failures` is final when it is read below.
    std::vector<std::jthread> workers;
    while (workers.size() < options.jobs) workers.emplace_back(work);
  }
  fmt::print("{} of {} rooms hold\n", rooms.size() - failures, rooms.size());
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace rebote

int main(int argc, char** argv) try {
  rebote::Options options;
  CLI::App app("Proves that playable rooms can be won by a human hand, and cannot be broken.");
  app.add_option("rooms", options.rooms, "The rooms to prove; all by default");
  app.add_option("--replays", options.replays, "Write each winning run into this folder")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--chart", options.chart, "Draw each winning run over its course");
  app.add_option("--slack", options.slack, "Ask for this slack in place of the room's own")
      ->check(CLI::Range(1, 16));
  app.add_option("--jobs", options.jobs, "How many rooms to work on at once")->check(CLI::Range(1, 256));
  CLI11_PARSE(app, argc, argv);
  return rebote::run(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "rebote-solve: {}\n", error.what());
  // Keeps an error in the run itself apart from 1, which means that a room failed.
  return 2;
}
