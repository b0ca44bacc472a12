/*
 * Turns a game into sealed text and back. Writing dumps the progress and the world as one line
 * each and puts a checksum line before them. Reading takes the lines off in the same order, and
 * checks the seal before it parses anything. The world stays text until restore, which has the
 * rules needed to rebuild it.
 */
#include "storage/snapshot.h"

#include <fmt/core.h>
#include <zlib.h>

#include <charconv>

#include "storage/stored_progress.h"
#include "storage/stored_world.h"

namespace rebote {
namespace {

constexpr std::string_view kSignature = "rebote snapshot ";

// The checksum is padded to eight digits: 0x1a2b gives "rebote snapshot 1 00001a2b". The reader
// builds this line again and compares it letter by letter.
std::string first_line(std::string_view other_lines, int version) {
  const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(other_lines.data()), other_lines.size());
  return fmt::format("{}{} {:08x}", kSignature, version, checksum);
}

std::string_view take_line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) throw BadSnapshot();
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// 0 where the line names none.
int version_in(std::string_view line) {
  // from_chars leaves the 0 in place when it finds no digits or the number overflows.
  int version = 0;
  if (line.starts_with(kSignature)) {
    std::from_chars(line.data() + kSignature.size(), line.data() + line.size(), version);
  }
  return version;
}

}  // namespace

std::string write_snapshot(const World& world, const Progress& progress) {
  return seal_snapshot(store_progress(progress).dump() + '\n' + store_world(world).dump() + '\n');
}

std::string seal_snapshot(std::string_view lines, int version) {
  return fmt::format("{}\n{}", first_line(lines, version), lines);
}

Snapshot::Snapshot(std::string_view bytes) {
  const std::string_view first = take_line(bytes);
  // Before the checksum, which a newer version may work out differently.
  if (version_in(first) > kSnapshotVersion) throw BadSnapshot("is from a newer version of the game");
  // Comparing the whole line also refuses a wrong signature and an older version.
  if (first != first_line(bytes, kSnapshotVersion)) throw BadSnapshot();
  // The parsed document is a temporary that lives to the end of the statement, as long as the
  // views into it are needed.
  progress_ = restore_progress(Stored(parse_stored(take_line(bytes))));
  world_ = take_line(bytes);
}

void Snapshot::restore(World& world, Progress& progress) const {
  progress = progress_;
  try {
    World restored = restore_world(Stored(parse_stored(world_)), *world.rules);
    restored.sounds = world.sounds;
    // Replaced only once it is complete, so a refusal half way leaves the present world as it was.
    world = std::move(restored);
  } catch (const BadSnapshot&) {
    // Nothing of worth is lost: the player goes on from the present room, with all the progress.
  }
}

}  // namespace rebote
