/*
 * Exercises a folder of saves, and the preferences kept in it, on a real disk while a gate that is
 * told of each system call can refuse it. The heart is a sweep that repeats one change, refuses a
 * later call each time, and asks whether the files read wholly old or wholly new, at once and
 * after reopening. The other tests plant bad names, journals or preference files and check what is
 * kept.
 */
#include "engine/storage/data_folder.h"

#include <filesystem>

#include "engine/storage/preferences.h"
#include "support/stage_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::vector<std::string> kSlot{"/Episode1/a.json", "/Episode1/b.json", "c.json"};

bool write_slot(DataFolder& folder, const std::string& text) {
  return folder.write_group({{kSlot[0], text}, {kSlot[1], text}, {kSlot[2], text}});
}

/// What all its files say, "absent" or "mixed".
std::string read_slot(const DataFolder& folder) {
  // Equal texts fall together in the set, so one entry means that the files agree: "old", "new",
  // "old" leaves two and gives "mixed".
  std::set<std::string> texts;
  for (const std::string& name : kSlot) {
    texts.insert(folder.has(name) ? folder.read(name).value() : "absent");
  }
  return texts.size() == 1 ? *texts.begin() : "mixed";
}

/// The files of unfinished writes in a folder.
std::vector<std::string> leftovers(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".tmp") || name.ends_with(".new") || name.ends_with(".journal"))
      names.push_back(name);
  }
  return names;
}

class DataFolderTest : public StageTest {
 protected:
  using Work = std::function<bool(DataFolder&)>;
  using Look = std::function<std::string(const DataFolder&)>;

  /// Lets each system call of `change` in turn fail, alone and with all that follow it.
  void expect_old_or_new(const Work& prepare, const Work& change, const Look& look,
                         const std::string& before, const std::string& after) {
    for (const bool crashes : {false, true}) {
      std::set<std::string> outcomes;
      // `calls` starts at 1 only to let the first round in; each round then counts its own. The
      // sweep ends after a round that succeeds with nothing called beyond the refused call.
      for (int fatal = 0, calls = 1; fatal < calls; ++fatal) {
        SCOPED_TRACE(fmt::format("{} at call {}", crashes ? "crash" : "failure", fatal));
        const TestFolder home;
        std::optional<DataFolder> opened(std::in_place, home.path());
        DataFolder& data = *opened;
        ASSERT_TRUE(prepare(data));

        calls = 0;
        // Calls are counted from 0. With `fatal` 2, a failure refuses call 2 and lets 3 and later
        // through, while a crash refuses 2 and all that follow.
        data.set_gate([&](auto...) { return crashes ? calls++ < fatal : calls++ != fatal; });
        const bool succeeded = change(data);
        // Once the journal stands the change is made, whatever fails after it.
        if (calls <= fatal) {
          EXPECT_TRUE(succeeded);
        }
        EXPECT_EQ(succeeded, take_logged_errors().empty());
        // A failed change may stop at the refused call: with `fatal` 3 it leaves `calls` at 4,
        // which would end the sweep there. One more keeps it going.
        calls += succeeded ? 0 : 1;

        const std::string seen = look(data);
        EXPECT_EQ(seen, succeeded ? after : before);
        outcomes.insert(seen);
        if (!crashes) {
          // After a lone failure the process goes on, so once its next write is done, nothing of
          // the failed one may be left behind.
          data.set_gate({});
          EXPECT_TRUE(data.write("other", "x"));
          EXPECT_THAT(leftovers(home.path()), IsEmpty());
        }
        opened.reset();  // As the process that failed or crashed ends.
        EXPECT_EQ(look(DataFolder(home.path())), seen);
      }
      // Old and new must both turn up, or the gate never refused a call that mattered.
      EXPECT_THAT(outcomes, SizeIs(2));
    }
  }

  /// As the next run of the game finds it: only one process has the folder at a time.
  DataFolder& reopen() {
    opened_.reset();
    return opened_.emplace(files.path() + "/data");
  }

  // Stands before `folder`, which is bound to its contents: members are built in the order they
  // are declared.
  std::optional<DataFolder> opened_{std::in_place, files.path() + "/data"};
  /// The same object for each run, made anew in the same place.
  DataFolder& folder = *opened_;
};

TEST_F(DataFolderTest, AGroupIsWhollyOldOrWhollyNewWhateverFails) {
  const Work nothing = [](DataFolder&) { return true; };
  const Work write_old = [](DataFolder& data) { return write_slot(data, "old"); };
  const Work write_new = [](DataFolder& data) { return write_slot(data, "new"); };
  const Work remove = [](DataFolder& data) { return data.remove_group(kSlot); };
  expect_old_or_new(nothing, write_new, read_slot, "absent", "new");
  expect_old_or_new(write_old, write_new, read_slot, "old", "new");
  expect_old_or_new(write_old, remove, read_slot, "old", "absent");

  // The staged copy ends in "b.json.new" and passes, but the rename onto "b.json" is refused, so
  // the group is accepted with one file unmoved.
  const Work leave_half_moved = [](DataFolder& data) {
    data.set_gate(
        [](std::string_view, const std::string& path) { return !path.ends_with("b.json"); });
    // It stands, though one of its files is not yet in place.
    return write_slot(data, "old") && data.has("Episode1/b.json.new");
  };
  // With every call refused from the first, b.json cannot be moved, yet the slot must read "old":
  // readers have to find the staged copy.
  expect_old_or_new(leave_half_moved, write_new, read_slot, "old", "new");
}

TEST_F(DataFolderTest, AFileIsWhollyOldOrWhollyNewWhateverFails) {
  expect_old_or_new([](DataFolder& data) { return data.write("a", "old"); },
                    [](DataFolder& data) { return data.write("a", "new"); },
                    [](const DataFolder& data) { return data.read("a").value(); }, "old", "new");
}

TEST_F(DataFolderTest, BytesReachTheDiskBeforeTheirNameAndNothingIsLeftOver) {
  ASSERT_TRUE(write_slot(folder, "text"));
  std::vector<std::string> calls;
  folder.set_gate([&](std::string_view call, const std::string& path) {
    calls.push_back(fmt::format("{} {}", call, path.substr(path.rfind('/') + 1)));
    return true;
  });
  ASSERT_TRUE(folder.write("d", "text"));
  // The sync before the rename keeps a power cut from leaving the name `d` on missing bytes; the
  // folder's own sync then makes the new name last.
  EXPECT_THAT(calls, ElementsAre("create d.tmp", "write d.tmp", "sync d.tmp", "rename d",
                                 "open data", "sync data"));
  EXPECT_THAT(resources.list("data"), ElementsAre("data/Episode1/a.json", "data/Episode1/b.json",
                                                  "data/c.json", "data/d", "data/in-use.lock"));
}

TEST_F(DataFolderTest, NoNameReachesOutside) {
  files.write("secret", "kept");
  files.write("data/unfinished-save.journal", "-../secret\n\nnonsense");
  DataFolder& data = reopen();
  for (const char* name : {"../secret", "/a/../../secret", "", "/"}) {
    EXPECT_FALSE(data.has(name) || data.read(name) || data.locate(name)) << name;
    EXPECT_FALSE(data.write(name, "x") || data.remove(name) || data.set_aside(name)) << name;
    EXPECT_THAT(take_logged_errors(), SizeIs(3));
  }
  EXPECT_EQ(files.read("secret"), "kept");
}

TEST_F(DataFolderTest, ADamagedJournalIsKeptAndNeitherFollowedNorInTheWay) {
  for (const std::string& line : {std::string("-Episode1"), std::string("-c.json/below"),
                                  "+" + std::string(300, 'x'), std::string("nonsense")}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(write_slot(folder, "old"));
    // The first line names a real file, so acting on it before the bad line is found would show as
    // "mixed".
    const std::string journal = "-Episode1/a.json\n" + line;
    files.write("data/unfinished-save.journal", journal);
    DataFolder& reopened = reopen();
    EXPECT_EQ(read_slot(reopened), "old");
    EXPECT_TRUE(write_slot(reopened, "new"));
    EXPECT_EQ(reopened.read("unfinished-save.journal.damaged"), journal);
    reopened.remove("unfinished-save.journal.damaged");
  }
}

TEST_F(DataFolderTest, PreferencesKeepTheirKindsAcrossALaunch) {
  Preferences preferences(folder);
  preferences.set_int("energy", -5);
  preferences.set_float("volume.bgm", 1);
  preferences.set_float("volume.sfx", 0.1F);
  preferences.set_string("name", "한\"글");

  Preferences later(folder);
  EXPECT_EQ(later.get_int("energy"), -5);
  EXPECT_EQ(later.get_float("volume.sfx"), 0.1F);
  EXPECT_EQ(later.get_string("name"), "한\"글");
  // The 1 was set as a float and stays one, so asking for an int gives the fallback 7.
  EXPECT_EQ(later.get_int("volume.bgm", 7), 7);
  EXPECT_EQ(later.get_float("absent", 0.5F), 0.5F);
}

TEST_F(DataFolderTest, ABatchIsOneWriteAndAFailedOneIsTriedAgain) {
  Preferences preferences(folder);
  int renames = 0;
  folder.set_gate([&](std::string_view call, auto) { return call != "rename" || ++renames > 1; });
  EXPECT_FALSE(preferences.batch([&] {
    preferences.set_int("a", 1);
    preferences.batch([&] { preferences.set_int("b", 2); });
  }));
  EXPECT_THAT(take_logged_errors(), SizeIs(1));
  EXPECT_FALSE(Preferences(folder).has("a"));

  EXPECT_TRUE(preferences.set_int("a", 1));
  EXPECT_TRUE(preferences.set_int("a", 1));
  // One rename for the failed batch and one for the first retry. The second retry sets a value
  // already stored and writes nothing.
  EXPECT_EQ(renames, 2);
  // b was not set again: the failed batch stayed in memory and went out with a.
  EXPECT_EQ(Preferences(folder).get_int("b"), 2);
}

TEST_F(DataFolderTest, EveryDamagedPreferenceFileIsKept) {
  // Sound JSON, but 200,000 arrays deep, which could exhaust the stack of a parser that recurses.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const std::map<std::string, std::string> damaged{
      {".damaged", R"({"a": 1, "b")"},
      {".damaged-2", "[1]"},
      {".damaged-3", R"({"a": )" + deep + R"(, "b": 1})"}};
  for (const auto& [suffix, text] : damaged) {
    files.write("data/preferences.json", text);
    Preferences preferences(folder);
    EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("preferences.json")));
    EXPECT_FALSE(preferences.has("a"));
    EXPECT_TRUE(preferences.set_int("a", 2));
  }
  for (const auto& [suffix, text] : damaged) {
    EXPECT_EQ(files.read("data/preferences.json" + suffix), text);
  }
}

}  // namespace
