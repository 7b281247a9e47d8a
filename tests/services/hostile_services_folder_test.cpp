// The services' folder sits among the player's other programs' state. Whatever stands in the place
// of one of its files and is not the player's own, a link above all, is set aside: nothing outside
// is read or changed, and the services begin anew as after a new installation.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/database.h"
#include "services/services_test.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Every file below the folder, by its name there, with its bytes.
std::map<std::string, std::string> everything_in(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[fs::relative(entry.path(), folder)] = bytes.str();
  }
  return files;
}

class HostileServicesFolderTest : public ServicesTest {
 protected:
  HostileServicesFolderTest() { options.device = device::Kind::Phone; }

  void claim_a_reward() {
    play(
        "tap tab_achievements \n settle \n"
        "until achievement_rows/10/claim:touchable true drag achievement_list 0 -300 \n"
        "tap achievement_rows/10/claim \n settle");
  }

  std::string in(const std::string& name) const { return services.path() + "/" + name; }

  TestFolder outside;
};

TEST_F(HostileServicesFolderTest, NothingOutsideIsReadOrChanged) {
  outside.write("log.jsonl", "the player's own log\n");
  outside.write("notes/1.shown", "the player's own note");
  outside.write("notes/1.pending", "another");
  {
    DataFolder theirs(outside.path() + "/program");
    Database database;
    ASSERT_TRUE(database.open_or_create(theirs, "their.sqlite"));
    database.execute("CREATE TABLE theirs (value TEXT)");
  }
  fs::create_symlink(outside.path() + "/log.jsonl", in("analytics.jsonl"));
  fs::create_symlink(outside.path() + "/notes", in("notifications"));
  fs::create_symlink(outside.path() + "/program/their.sqlite", in("cloud.sqlite"));
  const auto before = everything_in(outside.path());

  open_menu("energy");
  charge_and_collect();
  claim_a_reward();
  EXPECT_EQ(energy(), 80);
  // Leaving schedules the notice of the next full charge, and the energy page takes away those
  // that are shown.
  quit();
  open_menu("energy");
  quit();

  EXPECT_EQ(everything_in(outside.path()), before);
  for (const std::string name : {"analytics.jsonl", "notifications", "cloud.sqlite"}) {
    EXPECT_TRUE(fs::is_symlink(in(name + ".damaged"))) << name;
    EXPECT_FALSE(fs::is_symlink(in(name))) << name;
  }
  EXPECT_THAT(services.read("analytics.jsonl"), HasSubstr("energy_get"));
  EXPECT_TRUE(has_file(services, "notifications/1.pending"));
}

TEST_F(HostileServicesFolderTest, ADamagedCloudCopyIsSetAsideAndTheSignInWorks) {
  services.write("cloud.sqlite", std::string(4096, 'x'));
  open_menu("energy");
  charge_and_collect();
  EXPECT_EQ(services.read("cloud.sqlite.damaged"), std::string(4096, 'x'));
  EXPECT_THAT(take_logged_errors(), Not(Contains(HasSubstr("sign-in"))));
  reinstall();
  open_menu("energy");
  EXPECT_EQ(energy(), 70);  // The copy in the new file brought it back.
}

}  // namespace
