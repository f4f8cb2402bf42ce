/*
 * Tests saving against a real database file through killed processes, lost focus, a full disk and
 * damaged content. Settings and player prefs are two stores in that one file, and the changes of a
 * frame are written together when it ends. Tests look into the file through a connection of their
 * own, or copy and replace it between runs. A failed write is tried again later, whereas content
 * that can't be read stops the game from starting or from writing further.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/File.h"
#include "framework/FrameworkTest.h"
#include "framework/event/EventComponent.h"
#include "framework/save/Database.h"
#include "framework/save/SettingComponent.h"

namespace Lumenfall {
namespace {

struct Paid : EventArgs<Paid> {};

// While it lives, no file of this process can be written.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Only the soft limit drops to 0. The hard one is kept, since an ordinary process could not
    // raise it again afterwards.
    const rlimit none{0, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit is lifted before the signal gets its old handler back, so no write in between can
    // raise it.
    setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  rlimit m_before{};
  // Set before the constructor's body lowers the limit. By default this signal ends the process;
  // ignored, it lets the write fail with an error code.
  void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct Save : FrameworkTest {
  static SettingComponent& Settings() { return The<SettingComponent>(); }

  // Opens a connection for this one statement and closes it on return. The result is an empty
  // string if no row matches.
  std::string Sql(const std::string& sql) const {
    Database database;
    database.Open(file);
    return database.Execute(sql);
  }
  std::string Stored(const std::string& key) const { return Sql("SELECT value FROM settings WHERE key='" + key + "'"); }

  auto IsRefusedFor(const std::string& reason) const {
    return testing::ThrowsMessage<SaveError>(AllOf(HasSubstr(data.Path()), HasSubstr(reason)));
  }

  // In a process of its own: pays one gold a frame into both stores, and is killed while at it.
  void PlayUntilKilled(int microseconds) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
      Restart();
      // The child does not leave this loop, so it can't run on into the rest of the test; the kill
      // ends it.
      for (bool first = true;; first = false) {
        Settings().SetInt("gold", Settings().GetInt("gold") + 1);
        PlayerPrefs().SetInt("gold", PlayerPrefs().GetInt("gold") + 1);
        Frames();
        if (first) close(started[1]);
      }
    }
    // Read returns 0 only when no write end is open, so the parent gives up its own. The child
    // closes the other after its first frame, so the delay counts from there and at least one gold
    // has been saved.
    close(started[1]);
    char none = 0;
    EXPECT_EQ(read(started[0], &none, 1), 0);
    close(started[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    // Waits until the child is really gone, because the next game must open the same file.
    waitpid(child, nullptr, 0);
  }

  const std::string file = data.Path() + "/save.db";
};

TEST_F(Save, KillLeavesTheLastFrameThatEnded) {
  Settings().SetBool("muted", true);
  Settings().SetFloat("volume", 0.1f);
  Settings().SetString("empty", "");
  Settings().SetObject("ids", std::vector<std::int64_t>{9007199254740993});
  PlayerPrefs().SetInt("volume", 7);
  Frames();
  // No frame ends after this change, so the old value comes back: Save() alone does not write at
  // once, and neither does the restart.
  Settings().SetBool("muted", false);
  Settings().Save();

  Restart();
  EXPECT_TRUE(Settings().GetBool("muted"));
  EXPECT_EQ(Settings().GetFloat("volume"), 0.1f);
  // A stored empty string is not the same as a missing key, which would give the default.
  EXPECT_EQ(Settings().GetString("empty", "missing"), "");
  // This is 2^53 + 1, the first whole number that a double can't hold.
  EXPECT_THAT(*Settings().GetObject<std::vector<std::int64_t>>("ids"), ElementsAre(9007199254740993));
  EXPECT_EQ(PlayerPrefs().GetInt("volume"), 7);
  EXPECT_EQ(Settings().GetInt("missing", 5), 5);
}

TEST_F(Save, ProcessKilledAtAnyInstantNeverTearsAFrame) {
  int gold = 0;
  for (int round = 0; round < 15; ++round) {
    // The parent's game must be closed before the fork, as the child opens the same folder and an
    // open database must not be carried across.
    Kill();
    PlayUntilKilled(round * 370);
    Restart();
    EXPECT_GT(Settings().GetInt("gold"), gold);
    gold = Settings().GetInt("gold");
    // Both stores are paid in the same frame, so a frame written in part would leave them
    // different.
    EXPECT_EQ(PlayerPrefs().GetInt("gold"), gold);
  }
}

TEST_F(Save, QueuedMessagesBelongToTheirFrameAndToALossOfFocus) {
  auto& bus = The<EventComponent>();
  bus.Subscribe<Paid>(&owner, [] { Settings().SetInt("paid", Settings().GetInt("paid") + 1); });
  bus.Fire(this, Paid{});
  Frames();
  // The message was handled and its change written within one frame.
  EXPECT_EQ(Stored("paid"), "1");

  bus.Fire(this, Paid{});
  // No frame runs after the second message, so losing focus must itself deliver the queue and
  // write the result.
  game->engine.SetFocus(false);
  // The main file alone holds it now.
  const std::string synced = *ReadFile(file);
  Kill();
  // Puts back the copy taken before the game closed, so nothing written at shutdown can help the
  // check.
  data.Write("save.db", synced);
  EXPECT_EQ(Stored("paid"), "2");
}

TEST_F(Save, FocusLostBeforeTheFirstWriteIsQuiet) {
  // A new file, which the fixture's teardown checks for errors.
  game->engine.SetFocus(false);
  game->engine.SetFocus(true);
  Settings().SetInt("gold", 1);
  game->engine.SetFocus(false);
  EXPECT_EQ(Stored("gold"), "1");
}

TEST_F(Save, OnlyAChangeIsWrittenAndANullDropsItsRow) {
  Settings().SetInt("a", 1);
  Settings().SetInt("b", 1);
  Frames();
  const auto revision = Settings().Revision("a");
  // Setting an equal value or removing an unknown key is no change: nothing is left to write and
  // the revision stays.
  Settings().SetInt("a", 1);
  Settings().Remove("never there");
  EXPECT_FALSE(Settings().HasUnsavedChanges());
  EXPECT_EQ(Settings().Revision("a"), revision);

  Settings().SetObject("a", std::optional<int>());
  Frames();
  // The revision goes on rising although the key is gone, so whoever compares revisions notices
  // the removal.
  EXPECT_GT(Settings().Revision("a"), revision);
  EXPECT_THAT(Settings().Keys(), ElementsAre("b"));
  EXPECT_EQ(Sql("SELECT group_concat(key) FROM settings"), "b");
}

TEST_F(Save, FullDiskIsReportedOnceAndLosesNothing) {
  {
    const FullDisk full;
    Settings().SetInt("gold", 5);
    game->Advance(3);
    // Set while the disk is still full, so the next attempt must write it along with the gold that
    // failed before.
    Settings().SetInt("gems", 6);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));
  game->Advance(1.1f);
  EXPECT_EQ(Stored("gold"), "5");
  EXPECT_EQ(Stored("gems"), "6");
}

TEST_F(Save, WriteThatFailsHalfWayLeavesNothingOfItsFrame) {
  // Makes the prefs insert fail, so a settings row written in the same frame has to be rolled back
  // with it.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Settings().SetInt("gold", 5);
  PlayerPrefs().SetInt("seen", 1);
  Frames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused")));
  EXPECT_EQ(Stored("gold"), "");

  Sql("DROP TRIGGER refuse");
  // Brings the next attempt into the coming frame, with no need to advance the clock first.
  Settings().Save();
  Frames();
  EXPECT_EQ(Stored("gold"), "5");
}

TEST_F(Save, GarbledValueEndsAllWriting) {
  Settings().SetString("bag", "[1,");
  Frames();
  // Still unsaved when the read below fails, and it must stay so: neither a frame, nor lost focus,
  // nor shutdown writes it. The mended bag is not written either, so the file keeps the old text.
  Settings().SetInt("gold", 5);
  EXPECT_THAT([] { Settings().GetObject<std::vector<int>>("bag"); }, IsRefusedFor("'bag'"));
  EXPECT_THAT([] { Settings().GetInt("bag"); }, IsRefusedFor("'bag'"));

  Settings().SetString("bag", "[]");
  Frames();
  game->engine.SetFocus(false);
  Kill();
  EXPECT_EQ(Stored("bag"), "[1,");
  EXPECT_EQ(Stored("gold"), "");
}

TEST_F(Save, UnreadableFileIsLeftAsItIs) {
  // Some 50,000 characters, so the file is long enough for the damage done to it below.
  for (int i = 0; i < 500; ++i) Settings().SetString(std::to_string(i), std::string(100, 'x'));
  Frames();
  Kill();
  const std::string sound = *ReadFile(file);
  // Comes after the sound copy is taken, so the last case is a readable database that lacks a
  // table.
  Sql("DROP TABLE prefs");
  const std::string cases[] = {"x", "this is not a database, though it is long enough to be taken for one",
                               sound.substr(0, sound.size() / 2), std::string(sound).replace(8192, 8192, 8192, 'g'),
                               *ReadFile(file)};
  for (const std::string& content : cases) {
    // A refused Restart() leaves its engine standing, so it is taken down before the file is
    // replaced.
    Kill();
    data.Write("save.db", content);
    EXPECT_THAT([&] { Restart(); }, IsRefusedFor("save.db"));
    // Compared as a bool, so that a failure does not print the whole file.
    EXPECT_TRUE(ReadFile(file) == content);
  }
}

TEST_F(Save, LogWithoutItsFileIsNotThrownAway) {
  Kill();
  data.Write("save.db", "");
  data.Write("save.db-wal", "weeks of play");
  // An empty file beside a log with content must not count as a new game, because opening it as
  // one would lose the log.
  EXPECT_THAT([&] { Restart(); }, IsRefusedFor("save.db-wal"));
  EXPECT_EQ(ReadFile(file + "-wal"), "weeks of play");
}

TEST_F(Save, SecondGameOnTheSameFolderIsRefused) {
  // The fixture's own game still has the folder open.
  EXPECT_THAT([&] { SettingComponent second(data.Path()); }, IsRefusedFor("already running"));
}

}  // namespace
}  // namespace Lumenfall
