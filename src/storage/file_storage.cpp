#include "storage/file_storage.h"

#include <fcntl.h>
#include <fmt/core.h>

#include "storage/files.h"
#include "storage/stored.h"

namespace rebote {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestSnapshot = 64 << 20;

fs::path with_suffix(fs::path file, std::string_view suffix) { return file += suffix; }
fs::path previous_of(const fs::path& file) { return with_suffix(file, ".previous"); }

// Returns the file's new name.
fs::path set_aside(const fs::path& file) {
  for (int count = 1;; ++count) {
    fs::path aside = with_suffix(file, fmt::format(".aside-{}", count));
    if (fs::exists(aside)) continue;
    fs::rename(file, aside);
    return aside;
  }
}

}  // namespace

// Sets the file aside if it cannot be used.
FileStorage::Finding FileStorage::examine(const fs::path& file) {
  std::string fault;
  try {
    const std::optional<std::string> bytes = read_file(file, kLargestSnapshot);
    return {.snapshot = bytes ? std::optional(Snapshot(*bytes)) : std::nullopt};
  } catch (const BadSnapshot& error) {
    fault = error.what();
  } catch (const std::system_error& error) {
    fault = fmt::format("cannot be read ({})", error.code().message());
  }

  const bool told = stuck_.erase(file) != 0;
  std::string news = fmt::format("The saved game {}.", fault);
  try {
    news += fmt::format(" It is kept as {}.", set_aside(file).string());
  } catch (const std::system_error&) {
    stuck_.insert(file);
  }
  return {.news = told ? "" : news};
}

// Leaves a good snapshot under that name, or nothing, or throws. Returns the news for the player.
std::string FileStorage::clear_way(const fs::path& file) {
  std::string news = examine(file).news;
  if (stuck_.contains(file) && fs::exists(file)) set_aside(file);
  stuck_.erase(file);
  return news;
}

void FileStorage::save(std::string_view name, const World& world, const Progress& progress) {
  const fs::path file = folder_ / name;
  const fs::path fresh = with_suffix(file, ".new");
  std::string news;
  try {
    fs::create_directories(folder_);
    const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
    folder.lock();
    write_file(fresh, write_snapshot(world, progress));

    news = clear_way(file);
    clear_way(previous_of(file));
    // Between the two renames there is only the previous snapshot, and a load then takes that.
    if (fs::exists(file)) fs::rename(file, previous_of(file));
    fs::rename(fresh, file);
    folder.sync();
    failing_.erase(file);
  } catch (const std::system_error& error) {
    if (failing_.insert(file).second) {
      news = fmt::format("The game could not be saved in {} ({}). You can play on.", folder_.string(),
                         error.code().message());
    }
  }
  // Only now, with the lock given back: the player may take any time to answer.
  if (!news.empty()) dialogs_->tell(news);
}

// The latest snapshot, or else the one before it.
FileStorage::Finding FileStorage::find_newest(const fs::path& latest) {
  // Without the lock, a file that another running game is just replacing would look damaged.
  std::optional<Descriptor> folder;
  try {
    folder.emplace(folder_, O_RDONLY | O_DIRECTORY).lock();
  } catch (const std::system_error&) {
    // Either nothing has been saved yet, or the files themselves will tell what is wrong.
  }

  std::string news;
  for (const fs::path& file : {latest, previous_of(latest)}) {
    Finding found = examine(file);
    if (found.snapshot) {
      stuck_.erase(file);
      if (!news.empty()) found.news = news + " The one before it is used.";
      return found;
    }
    if (news.empty()) news = found.news;
  }
  return {.news = news};
}

void FileStorage::load(std::string_view name, World& world, Progress& progress) {
  const Finding found = find_newest(folder_ / name);
  if (found.snapshot) found.snapshot->restore(world, progress);
  if (!found.news.empty()) dialogs_->tell(found.news);
}

}  // namespace rebote
