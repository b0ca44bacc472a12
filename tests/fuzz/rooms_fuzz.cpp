// A room, level, kit or sprite file is either refused with its line, or makes rooms that can be played and
// saved. The first byte of an input picks which file of a small data folder it takes the place of.

#include <regex>

#include "catalog/rooms.h"
#include "content/content.h"
#include "drive/temporary_folder.h"
#include "fuzz.h"
#include "game/game.h"
#include "runtime/host.h"
#include "storage/snapshot.h"
#include "support/small_data.h"

namespace rebote {
namespace {

// Made on the first call and shared by every input of the run, since a static lives until the
// process ends.
const TemporaryFolder& folder() {
  static const TemporaryFolder made;
  return made;
}

void write(const std::string& name, std::string_view text) {
  const std::filesystem::path file = folder().path() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Follows the iteration order of kFiles, the same order in which the seeds are numbered, so index
// n here and seed n mean the same file.
std::vector<std::string> names() {
  std::vector<std::string> all;
  for (const auto& file : kFiles) all.push_back(file.first);
  return all;
}

}  // namespace
}  // namespace rebote

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace rebote;
  std::vector<std::string> seeds;
  for (const auto& [name, text] : kFiles) {
    write(name, text);
    // The size before the push is the file's index: the third seed starts with byte 2, which picks
    // the third file again when the input is run.
    seeds.push_back(static_cast<char>(seeds.size()) + text);
  }
  fuzz::plant_seeds(*argc, *argv, seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rebote;
  if (size == 0) return 0;
  static const std::vector<std::string> files = names();
  // The remainder lets any byte pick a file: with five files, byte 7 would pick index 2.
  const std::string& name = files[data[0] % files.size()];
  write(name, fuzz::text_of(data + 1, size - 1));
  Resources resources;
  try {
    resources = load_content(folder().path()).resources;
  } catch (const ContentError& error) {
    static const std::regex placed("\\.toml:[1-9][0-9]*: .");
    fuzz::require(std::regex_search(error.what(), placed),
                  std::string("a refusal without its line: ") + error.what());
    // The good text goes back on both paths, here and after a successful load. Otherwise a later
    // input would be loaded beside this one's leftovers, and a failure could not be repeated from
    // its own input alone.
    write(name, kFiles.at(name));
    return 0;
  }
  write(name, kFiles.at(name));
  const Rules rules = make_rules(std::move(resources), {});
  NullHost nobody;
  for (RoomId room : {R_TITLE, R_NIVEL_01_V1}) {
    Game game(rules), loaded(rules);
    game.enter(room, nobody);
    for (int i = 0; i < 5; ++i) game.step({}, nobody);
    // The second game has entered no room, so the roster it ends with can come only from the
    // snapshot.
    Snapshot(write_snapshot(game.world, game.progress)).restore(loaded.world, loaded.progress);
    fuzz::require(loaded.world.roster == game.world.roster, "a room does not come back the same from a save");
  }
  return 0;
}
