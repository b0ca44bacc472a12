// Keeps snapshots in a folder, so that no crash, full disk or damaged file costs the player any progress.
//
//   NAME            the latest snapshot
//   NAME.previous   the good one before it
//   NAME.new        one being written
//   *.aside-N       files that could not be used; they are never touched again
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "runtime/host.h"
#include "storage/snapshot.h"

namespace rebote {

class FileStorage : public Storage {
 public:
  // The folder is made at the first save. What goes wrong is told through `dialogs`, once.
  FileStorage(std::filesystem::path folder, Dialogs& dialogs)
      : folder_(std::move(folder)), dialogs_(&dialogs) {}

  void save(std::string_view name, const World& world, const Progress& progress) override;
  void load(std::string_view name, World& world, Progress& progress) override;

 private:
  // What came of looking at a file.
  struct Finding {
    std::optional<Snapshot> snapshot;
    std::string news;  // for the player; empty if the file is good or missing, or has been told of
  };

  Finding examine(const std::filesystem::path& file);
  Finding find_newest(const std::filesystem::path& latest);
  std::string clear_way(const std::filesystem::path& file);

  std::filesystem::path folder_;
  Dialogs* dialogs_;
  // Unusable files that could not be set aside either. Even if one reads well later, the running game does
  // not hold its progress, so no save may replace it.
  std::set<std::filesystem::path> stuck_;
  // Those whose last save failed.
  std::set<std::filesystem::path> failing_;
};

}  // namespace rebote
