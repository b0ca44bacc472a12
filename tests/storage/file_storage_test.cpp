/*
 * Saves to and loads from real files in a temporary folder, and checks that progress outlives
 * damage, refused access, a full disk, a second game and a sudden end. The latest snapshot lies
 * under its name and the one before it under ".previous"; what cannot be used is moved to a
 * numbered ".aside" file. The fixture marks each save by its coins, load gives them back from a
 * blank game, and told hands over the messages since it was last asked.
 */
#include "storage/file_storage.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "storage/busy_game.h"
#include "support/files.h"

namespace rebote {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// While it lasts, a write fails once its file holds a hundred bytes.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Lowers the soft limit alone; with the hard one kept, the destructor may raise it again.
    const rlimit little = {100, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &little);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  // Set before the constructor's body lowers the limit. Without it the signal would end the
  // process, whereas now the write fails with an error.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// While it lasts, the folder has these rights, and they bind even a test that runs as root.
class Locked {
 public:
  Locked(const fs::path& folder, mode_t rights) : folder_(folder) {
    constexpr uid_t kNobody = 65534;
    // Lets another user pass through the parent, so that the folder's own rights decide.
    chmod(folder.parent_path().c_str(), 0755);
    chmod(folder.c_str(), rights);
    // Root is not bound by a folder's rights, so the effective user changes, after the chmod that
    // needs the old one.
    if (getuid() == 0 && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot stop being root";
  }
  ~Locked() {
    // The real user is still root, so the way back is open. It must come before chmod, which the
    // other user may not do.
    EXPECT_EQ(seteuid(getuid()), 0);
    chmod(folder_.c_str(), 0700);
  }

 private:
  fs::path folder_;
};

class FileStorageTest : public testing::Test {
 protected:
  static constexpr int kNothingLoaded = -1;

  void save(int coin, std::string_view name = "SAVED") {
    play.game.progress.coin = coin;
    storage.save(name, play.game.world, play.game.progress);
  }
  // The coins that a load brings.
  int load(std::string_view name = "SAVED") {
    const Game blank(busy_rules());
    // A load that brings nothing must leave the game as it was, so equality with a blank one means
    // that nothing was loaded. A saved game with 0 coins still differs in its other values.
    Game game = blank;
    storage.load(name, game.world, game.progress);
    return game == blank ? kNothingLoaded : game.progress.coin;
  }
  // A new storage knows nothing of what the old one had read or reported.
  void relaunch() { storage = FileStorage(folder, play.outside); }
  std::vector<std::string> told() { return std::exchange(play.outside.events, {}); }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
  }

  TemporaryFolder home;
  // Not created here: the first save has to make it, and a load must not.
  fs::path folder = home.path() / "rebote";
  fs::path latest = folder / "SAVED";
  BusyGame play;
  FileStorage storage{folder, play.outside};
};

TEST_F(FileStorageTest, EachNameHasItsOwnLatestSnapshot) {
  EXPECT_EQ(load(), kNothingLoaded);
  EXPECT_FALSE(fs::exists(folder));
  for (int coin : {1, 2, 3}) save(coin);
  EXPECT_EQ(load("a"), kNothingLoaded);
  save(4, "a");
  relaunch();
  EXPECT_EQ(load(), 3);
  EXPECT_EQ(load("a"), 4);
  EXPECT_THAT(files(), UnorderedElementsAre("SAVED", "SAVED.previous", "a"));
  EXPECT_THAT(told(), IsEmpty());
}

TEST_F(FileStorageTest, AFileThatCannotBeUsedIsSetAsideAndTheOneBeforeItLoaded) {
  save(1);
  const std::string good = contents_of(latest);
  // Empty, cut short, one digit changed so that the seal no longer fits, another format
  // altogether, and properly sealed but of a later version.
  const std::pair<std::string, std::string> cases[] = {
      {"", "is damaged"},
      {good.substr(0, good.size() / 2), "is damaged"},
      {replaced(good, "\"coin\":1", "\"coin\":9"), "is damaged"},
      {"\x89PNG\r\n\x1a\n", "is damaged"},
      {seal_snapshot("whatever comes next", kSnapshotVersion + 1), "newer version"},
  };
  int count = 0;
  for (const auto& [bytes, reason] : cases) {
    // Puts count into the file before and 100 into the latest, which is then spoiled, so a load
    // that returns count must have come from the file before.
    save(++count);
    save(100);
    put_file(latest, bytes);
    EXPECT_EQ(load(), count);
    // The second load finds the spoiled file already moved and adds no message.
    EXPECT_EQ(load(), count);
    // The number grows with each round, so files set aside earlier are kept.
    const fs::path aside = folder / ("SAVED.aside-" + std::to_string(count));
    EXPECT_THAT(told(), ElementsAre(AllOf(HasSubstr(reason), HasSubstr(aside), HasSubstr("one before"))));
    EXPECT_EQ(contents_of(aside), bytes);
  }
}

TEST_F(FileStorageTest, WithBothFilesBadNothingChangesAndNeitherIsOverwritten) {
  fs::create_directories(folder);
  // Opening it would wait for ever.
  mkfifo(latest.c_str(), 0600);
  put_file(folder / "SAVED.previous", "bad");
  EXPECT_EQ(load(), kNothingLoaded);
  save(1);
  save(2);
  EXPECT_THAT(told(), ElementsAre(HasSubstr("cannot be read")));
  EXPECT_TRUE(fs::is_fifo(folder / "SAVED.aside-1"));
  EXPECT_EQ(contents_of(folder / "SAVED.previous.aside-1"), "bad");
}

TEST_F(FileStorageTest, ASaveNeverPutsADamagedFileInPlaceOfTheGoodOneBeforeIt) {
  save(1);
  save(2);
  put_file(latest, "bad");
  // Here the save is what meets the damage. It moves the bad file aside and leaves the good one
  // before it alone.
  save(3);
  EXPECT_THAT(told(), ElementsAre(HasSubstr("is damaged")));
  EXPECT_EQ(contents_of(folder / "SAVED.aside-1"), "bad");
  // With the latest gone, the load shows what lies behind it: 1, not the bad bytes.
  fs::remove(latest);
  EXPECT_EQ(load(), 1);
}

TEST_F(FileStorageTest, ProgressThatWasOutOfReachAtTheLoadOutlivesLaterSaves) {
  save(500);
  const std::string earned = contents_of(latest);
  {
    const Locked locked(folder, 0);
    EXPECT_EQ(load(), kNothingLoaded);
    EXPECT_EQ(load(), kNothingLoaded);
  }
  // A failed load is not taken for an empty start. By mere rotation the second of these saves
  // would have pushed out the 500 coins.
  for (int coin : {0, 1, 2}) save(coin);
  EXPECT_THAT(told(), ElementsAre(HasSubstr("Permission denied")));
  EXPECT_EQ(contents_of(folder / "SAVED.aside-1"), earned);
}

TEST_F(FileStorageTest, AFailedSaveIsToldOnceAndLosesNothing) {
  // The hindrance is passed as a function so that it begins after the two good saves. Its second
  // use expects a message again, so a save that works in between makes the next failure worth
  // telling.
  const auto fail_to_save = [&](auto hindrance, const char* reason) {
    save(1);
    save(2);
    {
      const auto while_it_lasts = hindrance();
      for (int coin : {3, 4, 5}) save(coin);
    }
    EXPECT_THAT(told(), ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr(reason))));
    EXPECT_EQ(load(), 2);
    // No half-written file may be left behind by the three failures.
    EXPECT_THAT(files(), UnorderedElementsAre("SAVED", "SAVED.previous"));
  };
  fail_to_save([] { return FullDisk(); }, "File too large");
  fail_to_save([&] { return Locked(folder, 0555); }, "Permission denied");
}

TEST_F(FileStorageTest, AFolderThatCannotBeMadeIsToldOnce) {
  // A plain file has the folder's name, so the folder cannot be made.
  put_file(folder, "in the way");
  EXPECT_EQ(load(), kNothingLoaded);
  save(1);
  save(2);
  EXPECT_THAT(told(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(FileStorageTest, ALoadDoesNotTakeAnotherGamesSaveInProgressForDamage) {
  save(0);
  std::atomic<bool> done = false;
  // Has a game and a storage of its own, so the two meet in the folder alone, as two running
  // programs would.
  std::jthread other_game([&] {
    BusyGame other;
    FileStorage its_storage(folder, other.outside);
    for (int round = 0; round < 300; ++round) {
      other.game.progress.bannerId.assign(round % 2, '-');  // so that no file is as long as the last
      its_storage.save("SAVED", other.game.world, other.game.progress);
    }
    done = true;
  });
  while (!done) EXPECT_NE(load(), kNothingLoaded);
  EXPECT_THAT(told(), IsEmpty());
  EXPECT_THAT(files(), UnorderedElementsAre("SAVED", "SAVED.previous"));
}

TEST_F(FileStorageTest, KilledAt500MomentsWhileSavingItHasTheOldProgressOrTheNew) {
  using Counter = std::atomic<int>;
  // Memory shared across fork lets the test see how far the child got; ordinary memory would be
  // copied.
  void* shared = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  Counter& begun = *new (shared) Counter(0);

  save(1);
  const auto start = std::chrono::steady_clock::now();
  // Times the second save, as it has an earlier file to keep, like those in the child.
  save(2);
  const auto one_save = std::chrono::steady_clock::now() - start;

  Random random;
  int known = 2;
  for (int round = 0; round < 500; ++round) {
    begun = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(60);  // in case the test itself is killed
      // The counter is raised before the save begins, so at the kill all saves below it are
      // finished and that one may or may not be.
      for (int coin = known + 1;; ++coin) save(begun = coin);
    }
    while (begun == 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
    // A random wait of less than three saves spreads the kills over the different moments of a
    // save.
    std::this_thread::sleep_for(one_save * random.below(3));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Makes sure that the kill ended the child, and not a crash or its alarm.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    relaunch();
    known = load();
    // With begun at 7, save 6 was complete and 7 under way, so either may be found. The result is
    // where the next child goes on counting.
    ASSERT_THAT(known, AnyOf(begun - 1, begun.load())) << "round " << round;
    ASSERT_THAT(told(), IsEmpty());
  }
  munmap(shared, sizeof(Counter));
}

}  // namespace
}  // namespace rebote
