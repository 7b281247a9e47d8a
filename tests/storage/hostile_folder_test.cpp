// Folders that someone has tampered with, or that cannot take a write: whatever they hold, the game
// writes nothing outside, removes no save that it can read, and stores a group whole or not at all.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/md5.h"
#include "engine/storage/preferences.h"
#include "support/stage_test.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const std::vector<std::string> kSlot{"Episode1/AutoSave_PlayData.json",
                                     "Episode1/AutoSave_RoomData.json",
                                     "Episode1/AutoSave_ItemEventData.json"};
constexpr char kJournal[] = "unfinished-save.journal";

bool write_slot(DataFolder& folder, const std::string& text) {
  return folder.write_group({{kSlot[0], text}, {kSlot[1], text}, {kSlot[2], text}});
}

std::string bytes_of(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// Every file below the folder, by its name there, with its bytes.
std::map<std::string, std::string> everything_in(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    const std::string name = fs::relative(entry.path(), folder);
    files[name] = entry.is_symlink() ? "a link" : bytes_of(entry.path());
  }
  return files;
}

class HostileFolderTest : public StageTest {
 protected:
  std::string data() const { return files.path() + "/data"; }
  std::string outside() const { return files.path() + "/outside"; }

  /// A folder with a slot, preferences and one file of the player's that lies outside.
  void lay_out() {
    files.write("outside/target", "kept");
    DataFolder folder(data());
    ASSERT_TRUE(write_slot(folder, "old"));
    ASSERT_TRUE(Preferences(folder).set_int("energy", 50));
  }
};

// Another process plants them while the game has the folder open, so that no start-up cleaning can
// take them away first.
TEST_F(HostileFolderTest, NoWriteFollowsALinkThatSomeonePutInTheFolder) {
  using Write = std::function<bool(DataFolder&)>;
  const Write set_preference = [](DataFolder& folder) {
    return Preferences(folder).set_int("energy", 60);
  };
  const Write save_slot = [](DataFolder& folder) { return write_slot(folder, "new"); };
  const Write claim = [](DataFolder& folder) {
    return folder.write_group({{"PlaySave_Achivenment.json", "{}"}, {"preferences.json", "{}"}});
  };
  const std::vector<std::pair<std::string, Write>> planted{
      {"preferences.json.tmp", set_preference},
      {"PlaySave_Achivenment.json.new", claim},
      {"preferences.json.new", claim},
      {kSlot[0] + ".new", save_slot},
      {kSlot[1] + ".new", save_slot},
      {kSlot[2] + ".new", save_slot},
      {std::string(kJournal) + ".tmp", save_slot},
  };
  for (const auto& [name, write] : planted) {
    SCOPED_TRACE(name);
    files.write("outside/target", "kept");
    DataFolder folder(data());
    fs::create_directories(fs::path(data() + "/" + name).parent_path());
    fs::create_symlink(outside() + "/target", data() + "/" + name);

    EXPECT_TRUE(write(folder));
    EXPECT_THAT(take_logged_errors(), IsEmpty());
    EXPECT_EQ(files.read("outside/target"), "kept");
    for (const auto& [file, bytes] : everything_in(data())) {
      EXPECT_NE(bytes, "a link") << file;
      EXPECT_NE(bytes, "kept") << file;
    }
    fs::remove_all(data());
  }

  // A folder on the way is never entered through a link, and the group is refused whole.
  lay_out();
  fs::rename(data() + "/Episode1", outside() + "/Episode1");
  fs::create_symlink(outside() + "/Episode1", data() + "/Episode1");
  const auto outside_before = everything_in(outside());
  DataFolder folder(data());
  EXPECT_FALSE(write_slot(folder, "new"));
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("is a link")));
  EXPECT_EQ(everything_in(outside()), outside_before);
}

// Preferences that are a link to some other program's settings are not the game's to read, and
// what a wrong value held is no business of the log's.
TEST_F(HostileFolderTest, NoReadFollowsALinkAndTheLogNamesKeysNotValues) {
  files.write("outside/settings.json", R"({"password": "hunter2", "energy": 900})");
  files.write("data/PlaySave_HintData.json", R"({"password": "hunter2"})");
  fs::create_symlink(outside() + "/settings.json", data() + "/preferences.json");
  fs::create_directories(outside() + "/saves");
  files.write("outside/saves/AutoSave_PlayData.json", "{}");
  fs::create_symlink(outside() + "/saves", data() + "/Episode1");

  testing::internal::CaptureStderr();
  DataFolder folder(data());
  Preferences preferences(folder);
  EXPECT_FALSE(preferences.has("energy"));
  EXPECT_FALSE(folder.read(kSlot[0]));
  EXPECT_TRUE(folder.has(kSlot[0]));  // Something is in the way, which nothing may replace.
  EXPECT_TRUE(preferences.set_int("language", 1));
  EXPECT_EQ(preferences.get_string("language", "English"), "English");
  EXPECT_EQ(Preferences(folder).get_string("language"), "English");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("preferences.json")));

  EXPECT_THAT(log, HasSubstr("is a link, which is not followed"));
  EXPECT_THAT(log, HasSubstr("'language'"));
  EXPECT_THAT(log, Not(HasSubstr("hunter2")));
  EXPECT_THAT(log, Not(HasSubstr("should be a text, not 1")));
  EXPECT_EQ(files.read("outside/settings.json"), R"({"password": "hunter2", "energy": 900})");
  EXPECT_TRUE(fs::is_symlink(data() + "/preferences.json.damaged"));
  EXPECT_THAT(files.read("data/preferences.json"), Not(HasSubstr("password")));
}

TEST_F(HostileFolderTest, AJournalThatTheGameDidNotWriteIsSetAsideAndChangesNothing) {
  // One written by hand, and one that the game wrote before a crash, with a line added to it.
  const std::string by_hand = "-" + kSlot[0] + "\n";
  for (const bool was_written_here : {false, true}) {
    SCOPED_TRACE(was_written_here ? "a line added" : "by hand");
    lay_out();
    std::string journal = by_hand;
    if (was_written_here) {
      DataFolder crashing(data());
      bool has_journal = false;
      crashing.set_gate([&](std::string_view call, const std::string& path) {
        if (has_journal) return false;
        has_journal = call == "rename" && path.ends_with(kJournal);
        return true;
      });
      ASSERT_TRUE(write_slot(crashing, "new"));  // It stands once its journal does.
      journal = files.read("data/" + std::string(kJournal)) + "-preferences.json\n";
    }
    files.write("data/" + std::string(kJournal), journal);

    DataFolder reopened(data());
    for (const std::string& name : kSlot) EXPECT_EQ(reopened.read(name), "old") << name;
    EXPECT_EQ(Preferences(reopened).get_int("energy"), 50);
    EXPECT_EQ(reopened.read(std::string(kJournal) + ".damaged"), journal);
    EXPECT_FALSE(reopened.has(kJournal));
    fs::remove_all(data());
  }
}

// The folder may be one that holds the player's own files, given by mistake or on purpose: only
// the half-written copies of the game's own files are the game's to remove.
TEST_F(HostileFolderTest, OnlyTheGamesOwnLeftoversAreClearedAtTheStart) {
  lay_out();
  ::chmod(data().c_str(), 0755);
  const DataFolder::Layout layout{
      .files = {"preferences.json", "PlaySave_ServicesData.json", kSlot[0], kSlot[1], kSlot[2]}};
  const auto sound = everything_in(data());
  for (const std::string name : {"preferences.json.tmp", "PlaySave_ServicesData.json.tmp",
                                 "Episode1/AutoSave_RoomData.json.new"}) {
    files.write("data/" + name, "left over");
  }
  fs::create_symlink(outside() + "/target", data() + "/" + kSlot[2] + ".new");
  const std::map<std::string, std::string> players{{"thesis.tmp", "chapter one"},
                                                   {"Documents/letter.new", "dear"},
                                                   {"Documents/notes.txt", "notes"},
                                                   {"Episode2/x.json.new", "mine"}};
  for (const auto& [name, text] : players) files.write("data/" + name, text);

  const DataFolder reopened(data(), layout);
  auto expected = sound;
  expected.insert(players.begin(), players.end());
  EXPECT_EQ(everything_in(data()), expected);
  EXPECT_EQ(files.read("outside/target"), "kept");
  struct stat status {};
  ASSERT_EQ(::stat(data().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0755U);
}

// A second copy of the game, started by a double click, must not write what the first has staged,
// nor clear it away: it touches nothing, and says why.
TEST_F(HostileFolderTest, OneProcessHasTheFolderAtATime) {
  lay_out();
  std::optional<DataFolder> first(std::in_place, data());
  files.write("data/preferences.json.tmp", "being written");
  const auto before = everything_in(data());
  try {
    DataFolder second(data(), {.files = {"preferences.json"}});
    ADD_FAILURE() << "the second copy has the folder too";
  } catch (const DataFolder::InUse& error) {
    EXPECT_THAT(error.what(), HasSubstr(data() + " is in use by another copy of the game"));
  }
  EXPECT_THROW(DataFolder::expect_usable(data(), {}), DataFolder::InUse);
  EXPECT_EQ(everything_in(data()), before);

  first.reset();
  EXPECT_NO_THROW(DataFolder::expect_usable(data(), {}));
  EXPECT_EQ(DataFolder(data()).read(kSlot[0]), "old");
}

// A file larger than any of its kind is never read, and so cannot run the game out of memory: each
// of these would be read as sound if it were.
TEST_F(HostileFolderTest, AFileFarLargerThanItsKindIsSetAsideUnread) {
  lay_out();
  const std::string padding(kLargestRecord, ' ');
  files.write("data/preferences.json", R"({"energy": 900})" + padding);
  // A journal of the game's own form, longer than any that names the game's few files.
  std::string journal;
  for (int n = 0; std::ssize(journal) <= 64 << 10; ++n) {
    journal += fmt::format("-Episode1/x{}.json\n", n);
  }
  journal += "-" + kSlot[0] + "\n";
  journal += "=" + md5_hex(journal) + "\n";
  files.write("data/" + std::string(kJournal), journal);

  DataFolder folder(data());
  EXPECT_EQ(folder.read(kSlot[0]), "old");
  EXPECT_FALSE(folder.has(kJournal));
  EXPECT_EQ(files.read("data/" + std::string(kJournal) + ".damaged"), journal);
  EXPECT_FALSE(Preferences(folder).has("energy"));
  EXPECT_THAT(take_logged_errors(), ElementsAre(HasSubstr("preferences.json")));
  EXPECT_EQ(fs::file_size(data() + "/preferences.json.damaged"), 15 + padding.size());
}

TEST_F(HostileFolderTest, AFolderThatTakesNoWriteKeepsEveryFileAndEveryValueAsItWas) {
  // Read-only refuses the first call; a full disk takes the names and fails on the bytes.
  using Gate = Disk::Gate;
  const Gate read_only = [](auto...) { return false; };
  const Gate full = [](std::string_view call, auto) { return call != "write"; };
  const Gate full_at_the_journal = [](std::string_view call, const std::string& path) {
    return call != "write" || path.find(kJournal) == path.npos;
  };
  for (const Gate& gate : {read_only, full, full_at_the_journal}) {
    lay_out();
    const auto before = everything_in(data());
    DataFolder folder(data());
    Preferences preferences(folder);
    folder.set_gate(gate);

    int undone = 0;
    const bool is_stored = folder.group([&] {
      folder.undo_if_lost([&] { ++undone; });
      preferences.set_int("energy", 60);
      folder.write("PlaySave_Achivenment.json", R"({"1": {"id": 1, "isReceive": true}})");
      folder.after_storing([] { ADD_FAILURE() << "told the player that it was stored"; });
    });
    EXPECT_FALSE(is_stored);
    EXPECT_THAT(take_logged_errors(), SizeIs(1));
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(preferences.get_int("energy"), 50);
    EXPECT_FALSE(folder.has("PlaySave_Achivenment.json"));

    folder.set_gate({});
    EXPECT_EQ(everything_in(data()), before);
    EXPECT_EQ(Preferences(folder).get_int("energy"), 50);
    fs::remove_all(data());
  }
}

// What the game makes is the player's alone; what the player made keeps the rights it has.
TEST_F(HostileFolderTest, WhatTheGameMakesIsPrivateAndTheFolderMayBeALinkOfThePlayersOwn) {
  fs::create_directories(outside() + "/real");
  ::chmod((outside() + "/real").c_str(), 0755);
  fs::create_symlink(outside() + "/real", data());
  {
    DataFolder folder(data());
    ASSERT_TRUE(write_slot(folder, "new"));
    ASSERT_TRUE(folder.write("preferences.json", "{}"));
    DataFolder made(files.path() + "/made/data");
  }
  const auto mode_of = [](const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
  };
  EXPECT_EQ(mode_of(outside() + "/real"), 0755U);
  EXPECT_EQ(mode_of(outside() + "/real/Episode1"), 0700U);
  EXPECT_EQ(mode_of(outside() + "/real/preferences.json"), 0600U);
  EXPECT_EQ(mode_of(outside() + "/real/" + kSlot[0]), 0600U);
  EXPECT_EQ(mode_of(files.path() + "/made/data"), 0700U);
  EXPECT_EQ(DataFolder(data()).read(kSlot[1]), "new");
}

}  // namespace
