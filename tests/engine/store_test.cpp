/*
 * Checks that saved values survive restarts, crashes, damaged files, a full disk and a folder that
 * cannot be used. The stores are reached through free functions while an Engine lives, so a test
 * starts an engine on the temporary folder, writes, and then ends it, kills its process or reads
 * the file beside it. A later engine on the same folder shows what was kept, and
 * SaveConditionAtStart tells how the file was found.
 */
#include "engine/services/store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "engine/services/save_database.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
 protected:
  /// What a crash at this moment would leave of a whole number.
  std::optional<int> OnDisk(std::string_view key) const {
    // Reads the file apart from the running engine, so values still waiting in memory do not
    // appear. The key must hold an int, since std::get throws on another kind.
    for (const auto& entry : SaveDatabase::Read(save)) {
      if (entry.key == key) return std::get<int>(*entry.value);
    }
    return std::nullopt;
  }

  void SaveCoins(int coins) const {
    // No tick runs here: the coins reach the disk when the engine is destroyed at the end of the
    // scope.
    const Engine run(options);
    Prefs().SetInt("coins", coins);
  }

  // Must stay ahead of the next two members, which are initialised from its path.
  TempFolder folder;
  fs::path save = folder.Path() / "save.db";
  EngineOptions options{.dataFolder = folder.Path()};
};

TEST_F(StoreTest, EveryKindComesBackInItsOwnStore) {
  using namespace std::string_literals;
  // The s suffix keeps the full length of the text with a zero byte inside; a plain literal would
  // end there.
  const std::vector<Store::Value> values{-7, true, 0.1f, 0.1, ~std::uint64_t{0}, "12"s, "a\0'b"s, ""s};
  {
    Engine run(options);
    for (std::size_t i = 0; i < values.size(); ++i) Prefs().Set(std::to_string(i), values[i]);
    PlainPrefs().SetInt("0", 5);
    ObjectStore().SetString("gone", "soon");
    run.Tick();
    // Deleted after the last tick, so the deletion has to be written as the engine shuts down.
    ObjectStore().DeleteKey("gone");
  }
  const Engine run(options);
  EXPECT_EQ(SaveConditionAtStart(), SaveCondition::Intact);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(*Prefs().Find(std::to_string(i)) == values[i]) << i;
  EXPECT_EQ(PlainPrefs().GetInt("0"), 5);
  // Key "0" holds an int here, and asking for a float gives the fallback rather than a conversion.
  EXPECT_EQ(Prefs().GetFloat("0", 3), 3);
  EXPECT_FALSE(ObjectStore().HasKey("gone"));
}

TEST_F(StoreTest, WritesArriveWithTheirTickAndCountersWithinASecond) {
  Engine run(options);
  Prefs().SetInt("coins", 1);
  EXPECT_EQ(OnDisk("coins"), std::nullopt);
  run.Tick();
  EXPECT_EQ(OnDisk("coins"), 1);
  for (int tick = 1; tick <= 60; ++tick) {
    // Checked before each of the 60 ticks: a write marked Soon may wait, but the last of them, one
    // second on, must bring the newest value.
    EXPECT_EQ(OnDisk("counter"), std::nullopt);
    Prefs().Set("counter", tick, Store::Commit::Soon);
    run.Tick();
  }
  EXPECT_EQ(OnDisk("counter"), 60);
}

TEST_F(StoreTest, TheLogOfWritesGoesIntoTheFileAtAChangeOfSceneAndNotDuringPlay) {
  // What the file alone holds, without the log of writes beside it.
  const auto inFileAlone = [&] {
    const TempFolder copy;
    fs::copy_file(save, copy.Path() / "save.db");
    for (const auto& entry : SaveDatabase::Read(copy.Path() / "save.db")) {
      if (entry.key == "coins") return std::optional(std::get<int>(*entry.value));
    }
    return std::optional<int>();
  };
  Engine run(options);
  Scene::Register("Elsewhere", [] {});
  for (int tick = 1; tick <= 100; ++tick) {
    Prefs().SetInt("coins", tick);
    run.Tick();
  }
  EXPECT_EQ(OnDisk("coins"), 100);
  // The file alone may hold an older number or none, as long as the newest is still in the log.
  EXPECT_NE(inFileAlone(), 100);
  Scene::LoadAsync("Elsewhere");
  run.Tick();
  EXPECT_EQ(inFileAlone(), 100);
}

TEST_F(StoreTest, AKilledWriterLeavesWholeTicks) {
  RandomGenerator random(5);
  int last = 0;
  for (int round = 0; round < 20; ++round) {
    int ticked[2];
    ASSERT_EQ(pipe(ticked), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Engine run(options);
      // Has no end of its own; the writer runs until it is killed.
      for (int count = Prefs().GetInt("spent") + 1;; ++count) {
        Prefs().SetInt("spent", count);
        ObjectStore().SetString("heroes", std::string(9000, 'x') + std::to_string(count));
        PlainPrefs().SetInt("bought", count);
        run.Tick();
        // Closing the pipe after the first tick tells the parent that one tick is complete. Later
        // rounds close -1, which merely fails.
        close(std::exchange(ticked[1], -1));
      }
    }
    // The parent must drop its own copy of the write end, or the read below would never see the
    // end of the pipe.
    close(ticked[1]);
    // Every other writer is killed while it may still be opening the file.
    const bool awaited = round % 2 == 0;
    if (char none = 0; awaited) {
      ASSERT_EQ(read(ticked[0], &none, 1), 0);
    }
    close(ticked[0]);
    usleep(random.Range(0, 20000));
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that the engine below does not meet it still using
    // the folder.
    waitpid(writer, nullptr, 0);

    const Engine run(options);
    const int spent = Prefs().GetInt("spent");
    ASSERT_EQ(SaveConditionAtStart(), SaveCondition::Intact);
    // After an awaited round at least one more tick must have lasted; otherwise the writer may
    // have died before its first.
    ASSERT_GE(spent, last + (awaited ? 1 : 0));
    // All three stores were set in the same tick, so they must show the same count. Round 0 is
    // awaited, so the long text exists and substr(9000) stays in range.
    ASSERT_EQ(PlainPrefs().GetInt("bought"), spent);
    ASSERT_EQ(ObjectStore().GetString("heroes").substr(9000), std::to_string(spent));
    last = spent;
  }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheBackupLoads) {
  SaveCoins(250);
  const std::string sound = *ReadFile(save);
  std::string noise(sound.size(), '\0');
  RandomGenerator random(1);
  for (char& byte : noise) byte = static_cast<char>(random.Next());
  int number = 0;
  // Same length but random bytes, half the file, one byte short, and empty.
  for (const std::string& damaged :
       {noise, sound.substr(0, sound.size() / 2), sound.substr(0, sound.size() - 1), std::string()}) {
    SCOPED_TRACE(++number);
    folder.Write("save.db", damaged);
    const Engine run(options);
    EXPECT_EQ(SaveConditionAtStart(), SaveCondition::RestoredFromBackup);
    EXPECT_EQ(Prefs().GetInt("coins"), 250);
    // The suffix counts up with each file set aside, so earlier ones are not overwritten.
    EXPECT_TRUE(ReadFile(save.string() + ".damaged-" + std::to_string(number)) == damaged);
  }

  // With both files unreadable nothing can be restored, and the game starts without coins.
  folder.Write("save.db", noise);
  folder.Write("backup.db", noise);
  const Engine run(options);
  EXPECT_EQ(SaveConditionAtStart(), SaveCondition::StartedAfresh);
  EXPECT_FALSE(Prefs().HasKey("coins"));
  EXPECT_TRUE(fs::exists(folder.Path() / "backup.db.damaged-1"));
}

TEST_F(StoreTest, AFullDiskKeepsTheOldStateUntilThereIsRoom) {
  SaveCoins(1);
  Engine run(options);
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Only the soft limit is lowered: an ordinary process could not raise a lowered hard limit
  // again.
  const rlimit full{100000, roomy.rlim_max};
  // Without this the signal for an oversized file would end the process instead of letting the
  // write fail.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Prefs().SetInt("coins", 2);
  ObjectStore().SetString("heroes", std::string(200000, 'x'));
  run.RunFor(2);
  setrlimit(RLIMIT_FSIZE, &roomy);
  // The 200000 characters cannot fit under the limit, and the coins of the same tick must fail
  // with them; memory keeps the new value for a later try.
  EXPECT_EQ(OnDisk("coins"), 1);
  EXPECT_EQ(Prefs().GetInt("coins"), 2);
  run.RunFor(1);
  EXPECT_EQ(OnDisk("coins"), 2);
}

TEST_F(StoreTest, AFolderThatIsTakenOrReadOnlyIsRefusedUnharmed) {
  SaveCoins(9);
  const auto start = [&] {
    try {
      const Engine run(options);
    } catch (const InputError& error) {
      // EXPECT_EXIT matches its pattern against stderr. The exit code is 0 either way, so a start
      // that wrongly succeeds is caught by the missing message.
      std::fputs(error.what(), stderr);
    }
    _exit(0);
  };
  const int other = open(folder.Path().c_str(), O_RDONLY);
  flock(other, LOCK_EX);
  EXPECT_EXIT(start(), testing::ExitedWithCode(0), "another copy of the game");
  close(other);

  fs::permissions(folder.Path(), fs::perms{0555});
  constexpr uid_t kNobody = 65534;  // Access rights do not bind the superuser.
  // The statement runs in a child process, so the test itself keeps its user. Without superuser
  // rights setuid fails, which does no harm as the folder's rights already apply.
  EXPECT_EXIT((std::ignore = setuid(kNobody), start()), testing::ExitedWithCode(0),
              "save.db: the game cannot be saved");
  fs::permissions(folder.Path(), fs::perms::owner_all);
  const Engine run(options);
  EXPECT_EQ(SaveConditionAtStart(), SaveCondition::Intact);
  EXPECT_EQ(Prefs().GetInt("coins"), 9);
}

}  // namespace
}  // namespace engine
