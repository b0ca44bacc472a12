// What a step, a replay and a restart cost.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include "catalog/classes.h"
#include "catalog/rooms.h"
#include "drive/driver.h"
#include "runtime/actor.h"

namespace rebote {
namespace {

const Content& content() {
  // Static, so that the data folder is read once, at the first call, and shared by the benchmarks
  // below.
  static const Content shipped = load_content(default_data_folder());
  return shipped;
}

// The first level's furniture and ball, with so many pieces going by overhead, six to a hundred pixels.
Game running_level(const Rules& rules, std::int64_t pieces) {
  constexpr ClassId kKinds[] = {O_PISO_01, O_ENEMIGO_07, O_ENEMIGO_01, O_DECO_BASICO_03, O_SALTO_NORMAL};
  // Fifty is a multiple of the five kinds, so an orb takes the place of the first kind: piece 50
  // is an orb, piece 51 is `kKinds[1]`.
  constexpr int kPiecesToAnOrb = 50;
  NullHost host;
  Game game(rules);
  game.enter(R_NIVEL_01_V1, host);
  Stage stage(game.world, game.progress, host);
  // The level's own travelling pieces go, all but one class, so that the argument decides how many
  // there are.
  stage.destroy_all(kScrollSet - O_C_PISO_02);
  for (int i = 0; i < pieces; ++i) {
    const ClassId id = i % kPiecesToAnOrb == 0 ? O_ORBE_AMARILLO : kKinds[i % std::size(kKinds)];
    // Piece 7 stands at x = 116.7 in row 3, whose centre is at 60 + 3.5 * 40 = 200. Only the top
    // four of the nine rows are filled.
    stage.create(id, {i * 100.0 / 6, row_centre(i % 4)});
  }
  game.step({}, host);
  return game;
}

// Starts over before the pieces have run out.
template <typename Step>
void repeat_from(const Game& start, benchmark::State& state, Step step) {
  // At the starting speed of 15 pixels a step, a run covers 30,000 pixels, while even 5,000 pieces
  // reach to about 83,300.
  constexpr int kStepsToARun = 2'000;
  Game game = start;
  int steps = 0;
  for (auto _ : state) {
    step(game);
    benchmark::ClobberMemory();
    if (++steps % kStepsToARun != 0) continue;
    // Copying a whole game back would otherwise count as part of the step after it.
    state.PauseTiming();
    game = start;
    state.ResumeTiming();
  }
}

void step_a_level(benchmark::State& state) {
  const Rules rules = make_rules(content().resources, {});
  NullHost host;
  Input bouncing;
  bouncing.carry(Button::left, true);
  bouncing.carry(Button::left, true);
  repeat_from(running_level(rules, state.range()), state, [&](Game& game) { game.step(bouncing, host); });
}

// The least work that moving the pieces could take: one addition per axis over a plain vector.
// `step_a_level` is measured against it with the same counts.
void only_move_as_many(benchmark::State& state) {
  std::vector<Instance> instances(state.range(), {.speed = {-15, 0}});
  for (auto _ : state) {
    for (Instance& instance : instances) {
      instance.position.x += instance.speed.x;
      instance.position.y += instance.speed.y;
    }
    // Nothing reads the positions afterwards, so without these two calls the compiler could drop
    // the loop.
    benchmark::DoNotOptimize(instances.data());
    benchmark::ClobberMemory();
  }
}

// Each iteration is one step of the replay, so that the time compares with a step of real time.
void replay_a_step(benchmark::State& state) {
  std::vector<std::string> lines;
  std::int64_t steps = 0;
  for (const auto& file : std::filesystem::directory_iterator(REBOTE_REPLAYS)) {
    std::ifstream script(file.path());
    for (std::string line; std::getline(script, line); lines.push_back(line)) {
      // From "step 12" this cuts " 12", and `stoi` skips the leading space.
      if (line.starts_with("step ")) steps += std::stoi(line.substr(line.find(' ')));
    }
    lines.insert(lines.end(), {"up left", "step"});
  }
  // Built once and kept for every pass, so that its construction stays out of the time.
  Driver driver(content());
  // One pass over all the scripts counts as `steps` iterations, which is what brings the reported
  // time down to that of a single step.
  while (state.KeepRunningBatch(steps)) {
    for (const std::string& line : lines) driver.run(line);
  }
}

void restart_the_largest_room(benchmark::State& state) {
  const Rules rules = make_rules(content().resources, {});
  const std::vector<Room>& rooms = rules.resources.rooms;
  // Size is the number of placements; the first room wins a tie. Its position in the vector is
  // also its `RoomId`, as used below.
  const auto largest =
      std::ranges::max_element(rooms, {}, [](const Room& room) { return room.placements.size(); });
  NullHost host;
  Game game(rules);
  for (auto _ : state) game.enter(static_cast<RoomId>(largest - rooms.begin()), host);
  state.counters["pieces"] = static_cast<double>(largest->placements.size());
}

// The ratio table in bench/main.cpp looks these up by function name and argument, so a change to
// either has to be made there too.
BENCHMARK(step_a_level)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(only_move_as_many)->Arg(5'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(replay_a_step)->Unit(benchmark::kMicrosecond);
BENCHMARK(restart_the_largest_room)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rebote
