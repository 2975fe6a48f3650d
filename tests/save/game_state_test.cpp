// The store, its file, and what becomes of both when things go wrong.
#include "save/game_state.h"

#include <csignal>
#include <system_error>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "save/fixture.h"

namespace save {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Drives a GameState through its life: filled by hand or from text, changed, saved, damaged and
// read back. Filled makes a store with a change due for a.xml, and ValueOnDisk reads that file
// through a separate store, so a result never comes from the memory of the one under test. The
// last tests make the operating system interrupt a save, by a file size limit and by a kill, and
// expect the old or the new content whole.
class GameStateTest : public SaveFixture {
 protected:
  static GameState Filled(std::string_view value) {
    GameState state("a.xml");
    state.CreateEmpty();
    state.SetValue("key", value);
    return state;
  }

  static std::string ValueOnDisk() {
    GameState state("a.xml");
    return state.Load() ? state.GetValue("key") : "unreadable";
  }
};

TEST_F(GameStateTest, WritesTheLayoutAndReadsItBack) {
  // Holds what XML must escape. The newline and tab matter most: written raw in an attribute, a
  // parser would turn them into spaces.
  const std::string awkward = "<Zo\xc3\xab> & \"co\"\n\t ";
  GameState state = Filled("1");
  // An empty value is left out of the file, as the expected text shows.
  state.SetValue("empty", "");
  state.Save();
  EXPECT_EQ(data.Read("a.xml"),
            "<the_ombrel_save_file format=\"1.0\">\n  <Item name=\"key\" value=\"1\" />\n</the_ombrel_save_file>\n");

  state.SetValue("key", awkward);
  state.Save();
  GameState read("a.xml");
  ASSERT_TRUE(read.Load());
  EXPECT_THAT(read.data(), ElementsAre(Pair("key", awkward)));
}

TEST_F(GameStateTest, ReadsLenientlyAndMergesTexts) {
  GameState state("");
  state.LoadFromString("\xEF\xBB\xBF<?xml version='1.0'?><!-- c --><any><A name='a' value='1'/> <B name='b'/></any>");
  state.LoadFromString("<any><A name='a' value='2'/><A name='a' value='3'/></any>");
  // Later entries win, within a text and between texts, so a goes from 1 through 2 to 3. The
  // second text does not mention b, which stays.
  EXPECT_THAT(state.data(), ElementsAre(Pair("a", "3"), Pair("b", "")));
  EXPECT_THROW(state.LoadFromString("<any><A name='c' value='4'/>"), GameStateError);
  EXPECT_FALSE(state.HasKey("c"));
}

TEST_F(GameStateTest, OnlyRealChangesCauseAWrite) {
  GameState state = Filled("1");
  state.SetValue("other", "1");
  state.Save();
  state.SetValue("key", "1");
  state.SetValue("meter", "0.5", /*notImportantForSave=*/true);
  state.RemoveKey("absent");
  // DeleteKey takes the key out but, unlike RemoveKey, does not make a write due.
  EXPECT_TRUE(state.DeleteKey("other"));
  state.Save();
  EXPECT_EQ(app.Logged("Saving game state to: "), 1);

  state.RemoveKey("key");
  state.Save();
  GameState read("a.xml");
  ASSERT_TRUE(read.Load());
  // The write carries everything changed so far, including the unimportant meter and the earlier
  // deletion.
  EXPECT_THAT(read.data(), ElementsAre(Pair("meter", "0.5")));
}

TEST_F(GameStateTest, WritesNothingUnfilledForbiddenOrWithoutAName) {
  GameState unfilled("a.xml");
  EXPECT_FALSE(unfilled.Load());
  EXPECT_THROW(unfilled.SetValue("key", "1"), GameStateError);
  unfilled.Save("", true);

  GameState forbidden = Filled("1");
  forbidden.allowSaving = false;
  forbidden.Save("", true);

  GameState in_memory("");
  // Load answers false here too, but a store without a file name can be filled afterwards, where
  // the named one above throws.
  EXPECT_FALSE(in_memory.Load());
  in_memory.SetValue("key", "1");
  in_memory.Save("", true);
  EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(GameStateTest, AWriteUnderAnotherNameLeavesTheRealSaveDue) {
  GameState state = Filled("1");
  state.Save("copy.xml");
  // Had the copy counted as the real save, this call would find nothing due and a.xml would not
  // exist.
  state.Save();
  EXPECT_EQ(ValueOnDisk(), "1");
}

TEST_F(GameStateTest, EveryKindOfDamageIsUnreadableAndKeptWhenReplaced) {
  const std::vector<std::string> damaged = {
      "",           "<a><Item name='key' val", "<a/><b/>",
      "<a/>junk",   std::string(64, '\0'),     "<a><Item name='key' value='1'/><!-- note --></a>",
      "<a>text</a>"};
  for (size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(damaged[i]);
    data.Write("a.xml", damaged[i]);
    GameState read("a.xml");
    EXPECT_FALSE(read.TryLoad());
    EXPECT_FALSE(read.IsLoaded());

    Filled("new").Save();  // as a new game does, without reading the file first
    EXPECT_EQ(ValueOnDisk(), "new");
    // The first kept file has no number and the next is damaged2, so the seven samples end at
    // damaged7. They share one folder, so each must find a free name.
    const std::string kept = "a.xml.damaged" + (i == 0 ? "" : std::to_string(i + 1));
    ASSERT_TRUE(data.Has(kept));
    EXPECT_EQ(data.Read(kept), damaged[i]);
  }
  Filled("newer").Save();
  // The file replaced this time was readable, so no eighth copy is made.
  EXPECT_FALSE(data.Has("a.xml.damaged8"));
}

TEST_F(GameStateTest, LoadAnswersFalseForBrokenXmlButThrowsForAComment) {
  GameState state = Filled("1");
  data.Write("a.xml", "<a");
  EXPECT_FALSE(state.Load());
  // The failed load also discards what the store held before.
  EXPECT_FALSE(state.IsLoaded());
  EXPECT_EQ(app.Logged("probably corrupt data."), 1);
  data.Write("a.xml", "<a><!-- note --></a>");
  EXPECT_THROW(state.Load(), GameStateError);
}

TEST_F(GameStateTest, AFullDiskKeepsTheOldFileAndTheChangeDue) {
  Filled("old").Save();
  GameState state = Filled(std::string(10000, 'n'));

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered. With the hard limit unchanged, the process may raise it again
  // afterwards.
  const rlimit small{1000, before.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // Save can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  bool raised = false;
  try {
    state.Save();
  } catch (const std::system_error&) {
    raised = true;
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  EXPECT_TRUE(raised);
  EXPECT_EQ(ValueOnDisk(), "old");
  EXPECT_FALSE(data.Has("a.xml.tmp"));
  // Writes only because the failed save left the change due.
  state.Save();
  EXPECT_EQ(ValueOnDisk().size(), 10000u);
}

TEST_F(GameStateTest, AProcessKilledWhileSavingLeavesAWholeFile) {
  const std::string first(300000, 'a');
  const std::string second(200000, 'b');
  Filled(first).Save();
  for (int round = 0; round < 60; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      GameState state = Filled(first);
      close(ready[1]);
      // The file already holds the first text, so the child begins with the second. Alternating
      // makes every Save a real change, and the loop runs until the kill.
      for (bool flip = true;; flip = !flip) {
        state.SetValue("key", flip ? second : first);
        state.Save();
      }
    }
    // The read below ends only when every copy of the write end is closed. The parent must give up
    // its own, or it would wait for ever once the child has closed its copy to say it is ready.
    close(ready[1]);
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    // The delay grows from 0 to 59 * 170 = 10030 microseconds, so the kills fall at different
    // points of a save.
    usleep(round * 170);
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that nothing writes while the file is checked.
    waitpid(saver, nullptr, 0);
    const std::string found = ValueOnDisk();
    ASSERT_TRUE(found == first || found == second) << "round " << round << ": " << found.substr(0, 20);
  }
}

}  // namespace
}  // namespace save
