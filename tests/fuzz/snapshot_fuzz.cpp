// Whatever snapshot is let in can be played and saved again, and comes back the same. The checksum is put
// right for each input, so that the fuzzer reaches the readers behind it.

#include "catalog/rooms.h"
#include "content/content.h"
#include "fuzz.h"
#include "game/game.h"
#include "runtime/host.h"
#include "storage/snapshot.h"
#include "storage/stored.h"

namespace rebote {
namespace {

const Rules& rules() {
  static const Rules shipped = make_rules(load_content(default_data_folder()).resources, {});
  return shipped;
}

// All that the checksum covers.
std::string lines_of(const Game& game) {
  const std::string bytes = write_snapshot(game.world, game.progress);
  return bytes.substr(bytes.find('\n') + 1);
}

std::string played(RoomId room, int steps) {
  Game game(rules());
  NullHost nobody;
  game.progress.coin = 120;
  game.progress.lvl[3] = true;
  game.enter(room, nobody);
  for (int i = 0; i < steps; ++i) game.step({}, nobody);
  return lines_of(game);
}

}  // namespace
}  // namespace rebote

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace rebote;
  fuzz::plant_seeds(*argc, *argv, {played(R_NIVEL_01_V1, 30), played(R_TITLE, 5)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rebote;
  Game game(rules());
  try {
    Snapshot(seal_snapshot(fuzz::text_of(data, size))).restore(game.world, game.progress);
  } catch (const BadSnapshot&) {
    fuzz::require(game == Game(rules()), "a refused snapshot changed the game");
    return 0;
  }
  Game again(rules());
  Snapshot(write_snapshot(game.world, game.progress)).restore(again.world, again.progress);
  fuzz::require(again == game, "a snapshot that was let in comes back otherwise when saved again");
  NullHost nobody;
  for (int i = 0; i < 20; ++i) game.step({}, nobody);
  return 0;
}
