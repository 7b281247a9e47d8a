/*
 * Checks the folder in which a renderer keeps its compiled programs for the next one. New
 * renderers draw the same scene again and again, and inode numbers tell whether they used the
 * files or wrote them anew. Between drawings the tests damage files, put links in their place or
 * swap the folder, and the picture has to stay right.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "graphics/drawing_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ProgramCacheTest : public DrawingTest {
 protected:
  ProgramCacheTest() {
    paint_quarters();
    load(kCamera + "- {scale: 100, SpriteRenderer: {sprite: quarters}}");
  }

  /// Draws the scene from scratch with a renderer that keeps its programs in `folder`.
  void expect_drawn_right(const std::string& where) const {
    Renderer renderer(Renderer::kDefaultTextureBudget, folder);
    const Bitmap shot = renderer.capture();
    // The bitmap counts rows from the top, so (-25, 25) is column 75 and row 24.
    const auto at = [&](int x, int y) { return Rgb(shot.at(100 + x, 49 - y)); };
    EXPECT_THAT(at(-25, 25), IsAbout(kRed)) << where;
    EXPECT_THAT(at(25, -25), IsAbout(kBright)) << where;
  }

  std::vector<fs::path> kept() const {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(folder)) paths.push_back(entry.path());
    return paths;
  }

  /// Which file each path is, so that a file that is written anew shows.
  std::vector<ino_t> identities() const {
    std::vector<ino_t> numbers;
    for (const fs::path& path : kept()) {
      struct stat about {};
      // lstat() describes a link itself and not the file that it points to.
      lstat(path.c_str(), &about);
      numbers.push_back(about.st_ino);
    }
    return numbers;
  }

  static std::string read(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  static void write(const fs::path& path, const std::string& bytes) {
    // Without this, opening the path would write through a link that stands there instead of
    // making a new file.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Neither level of this path is made here; that is left to the renderer.
  const std::string folder = files.path() + "/cache/programs";
};

TEST_F(ProgramCacheTest, WhatIsKeptIsUsedAgainForAsLongAsItIsSound) {
  expect_drawn_right("compiled");
  ASSERT_THAT(kept(), Not(IsEmpty()));
  for (const fs::path& path : kept()) {
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
  }
  const std::vector<ino_t> first = identities();
  expect_drawn_right("from the files");
  EXPECT_EQ(identities(), first) << "they were compiled again";

  const std::pair<const char*, std::function<std::string(std::string)>> kDamages[] = {
      {"a byte of the program changed", [](std::string bytes) { return bytes.back() ^= 1, bytes; }},
      {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 9); }},
      {"no more than its first line", [](std::string bytes) { return bytes.substr(0, 19); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"of another driver",
       [](std::string bytes) { return bytes.insert(bytes.find('\n') + 1, "other "), bytes; }},
      {"of another version of the game",
       [](std::string bytes) { return bytes.replace(bytes.find('\n') - 1, 1, "9"), bytes; }},
      {"another format, with a digest to match",
       [](std::string bytes) {
         // Finds the third line break, so that the 1 goes in front of the fourth line.
         const std::size_t format = bytes.find('\n', bytes.find('\n', bytes.find('\n') + 1) + 1);
         return bytes.insert(format + 1, "1"), bytes;
       }},
  };
  for (const auto& [damage, make] : kDamages) {
    // Each round starts from sound files, as the round before ended with ones made anew.
    for (const fs::path& path : kept()) write(path, make(read(path)));
    const std::vector<ino_t> damaged = identities();
    expect_drawn_right(damage);
    const std::vector<ino_t> made_anew = identities();
    for (std::size_t i = 0; i < damaged.size(); ++i) {
      EXPECT_NE(made_anew[i], damaged[i]) << damage << ": " << kept()[i] << " was left";
    }
    // Another drawing has to accept the new files as they are. If one were unsound it would be
    // replaced again, and its number would differ.
    expect_drawn_right(damage);
    EXPECT_EQ(identities(), made_anew) << damage << ": what was made anew is not sound";
  }
  EXPECT_THAT(kept(), SizeIs(first.size())) << "drafts were left behind";
}

TEST_F(ProgramCacheTest, NoLinkIsFollowed) {
  expect_drawn_right("compiled");
  const std::string victim = files.path() + "/victim";
  // kept() returns a finished list, so the folder can be changed inside the loop.
  for (const fs::path& path : kept()) {
    // The victim gets the bytes of a sound program, so that its contents are no reason to turn the
    // link down.
    write(victim, read(path));
    fs::remove(path);
    fs::create_symlink(victim, path);
  }
  const std::string before = read(victim);
  expect_drawn_right("over links");
  EXPECT_EQ(read(victim), before);
  for (const fs::path& path : kept()) EXPECT_FALSE(fs::is_symlink(path)) << path;
}

TEST_F(ProgramCacheTest, WithoutAPlaceToKeepThemTheGameDrawsAllTheSame) {
  // While cache is a file, the folder cache/programs cannot be made inside it.
  files.write("cache", "a file where a folder should be");
  expect_drawn_right("nowhere to keep them");
  EXPECT_EQ(files.read("cache"), "a file where a folder should be");
}

// Someone has put a folder of sound programs in the cache's way. Neither through a link nor in a
// folder of another user's is one of them read, and nothing there changes: the game compiles its
// own again, into a folder of its own.
TEST_F(ProgramCacheTest, AFolderThatIsALinkOrAnotherUsersIsSetAsideUnread) {
  expect_drawn_right("compiled");
  const fs::path elsewhere = files.path() + "/elsewhere";
  // Renaming keeps the files' inode numbers, so contents() can show later whether one was
  // replaced.
  fs::rename(folder, elsewhere);
  const auto contents = [](const fs::path& place) {
    std::map<std::string, std::pair<std::string, ino_t>> files;
    for (const auto& entry : fs::directory_iterator(place)) {
      struct stat about {};
      lstat(entry.path().c_str(), &about);
      files[entry.path().filename()] = {read(entry.path()), about.st_ino};
    }
    return files;
  };
  const auto planted = contents(elsewhere);

  fs::create_directory_symlink(elsewhere, folder);
  expect_drawn_right("a link in place of the folder");
  EXPECT_EQ(contents(elsewhere), planted);
  EXPECT_TRUE(fs::is_symlink(folder + ".damaged"));
  // This ends the test before contents() could list the folder through a link.
  ASSERT_FALSE(fs::is_symlink(folder));
  const auto compiled = contents(folder);
  EXPECT_EQ(compiled.size(), planted.size());
  // The names have to match, as at() throws for one that was not planted, but the files have to be
  // others.
  for (const auto& [name, file] : compiled) EXPECT_NE(file.second, planted.at(name).second);

  // The rest needs chown(), so for other users the test ends here, with the link already checked.
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a folder to another user";
  fs::remove_all(folder);
  // Removes the link and not the folder behind it, which then moves back into place.
  fs::remove(folder + ".damaged");
  fs::rename(elsewhere, folder);
  constexpr uid_t kAnotherUser = 4242;
  // The folder alone changes hands; the files in it keep their owner.
  ASSERT_EQ(::chown(folder.c_str(), kAnotherUser, kAnotherUser), 0);
  expect_drawn_right("a folder of another user's");
  EXPECT_EQ(contents(folder + ".damaged"), planted);
  EXPECT_EQ(contents(folder).size(), planted.size());
}

}  // namespace
}  // namespace engine
