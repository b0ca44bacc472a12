// The snapshot format. It has three lines:
//
//   rebote snapshot VERSION CHECKSUM     the CRC-32 of the other two
//   the progress, as JSON
//   the world, as JSON
//
// The progress stands alone, so that it can be given back whatever has become of the rooms and classes.
#pragma once

#include <string>
#include <string_view>

#include "runtime/world.h"
#include "state/progress.h"

namespace rebote {

inline constexpr int kSnapshotVersion = 1;

std::string write_snapshot(const World& world, const Progress& progress);

// Puts the first line before the other two.
std::string seal_snapshot(std::string_view lines, int version = kSnapshotVersion);

// An intact snapshot.
class Snapshot {
 public:
  // Throws BadSnapshot.
  explicit Snapshot(std::string_view bytes);

  // Where its rules cannot rebuild the stored world, only the progress changes. Sounds play on either way.
  void restore(World& world, Progress& progress) const;

 private:
  Progress progress_;
  std::string world_;
};

}  // namespace rebote
