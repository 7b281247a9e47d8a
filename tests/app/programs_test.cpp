// The three programs as someone at a terminal meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/test_folder.h"

namespace {

using testing::HasSubstr;

/// Runs a shell command that finds the programs of this build. Both outputs are read as one.
class Command {
 public:
  // popen returns at once, so the command runs alongside the test until finish() collects it. The
  // programs are found beside the test binary itself, whose path Linux gives through
  // /proc/self/exe.
  explicit Command(const std::string& line) {
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The shell redirects its own errors first, so everything in line inherits that, yet a line
    // may still drop them with its own 2>/dev/null.
    pipe_ = popen(("exec 2>&1; PATH='" + build + "':$PATH; " + line).c_str(), "r");
  }

  /// False if the output ends first.
  bool read_until(std::string_view text) {
    // The end of output is compared before each read, so reading stops right after text. When the
    // pipe runs dry the return skips the append, so EOF never lands in the string.
    for (int c = 0; !output.ends_with(text); output += static_cast<char>(c)) {
      if ((c = std::fgetc(pipe_)) == EOF) return false;
    }
    return true;
  }

  /// Its exit status, or -1 if it crashed.
  int finish() {
    // Reading to the end comes before pclose: a program with much left to say would block on a
    // full pipe while pclose waits for it. pclose frees the stream, so call this only once.
    for (int c = 0; (c = std::fgetc(pipe_)) != EOF;) output += static_cast<char>(c);
    const int status = pclose(pipe_);
    // A fatal signal shows as -1 if it hit the process popen started, which an exec in the line
    // makes the program itself. A shell that outlives its program reports 128 plus the signal's
    // number.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;

 private:
  std::FILE* pipe_;
};

class ProgramsTest : public testing::Test {
 protected:
  // A resources folder without Scenes/Title.yaml is refused at the start, so the smallest one is
  // written. Its depth of 1 is what the playtest cases print.
  ProgramsTest() { files.write("Scenes/Title.yaml", "- {name: lamp, Camera: {depth: 1}}"); }

  TestFolder files;
  // Built from files, so it must be declared after it. The leading space lets it follow a
  // program's name directly.
  const std::string options = " --resources " + files.path() + " --data " + files.path() +
                              "/data --services " + files.path() + "/services";
};

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSo) {
  // With WAYLAND_DISPLAY unset a Wayland client would still try the default socket, so it names
  // one that is not there.
  Command game("unset DISPLAY SDL_VIDEODRIVER; WAYLAND_DISPLAY=/none exec latchkey" + options);
  EXPECT_EQ(game.finish(), 1);
  EXPECT_THAT(game.output, HasSubstr("Latchkey needs a display"));
}

TEST_F(ProgramsTest, TheGameQuitsProperlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    // The shell prints its process id, and exec hands that id on through env to the game.
    // --default-signal undoes an ignored signal inherited from whatever runs the tests.
    Command game("echo $$; SDL_VIDEODRIVER=offscreen XDG_CACHE_HOME=" + files.path() +
                 "/cache exec env --default-signal latchkey" + options);
    ASSERT_TRUE(game.read_until("keeps its data in")) << game.output;
    kill(std::stoi(game.output), signal);
    EXPECT_EQ(game.finish(), 0) << game.output;
  }
}

// Started with the signal held back, and ignored too, as a background job of a script is; sent at
// once, while an episode card has a save of 200 MB to show.
TEST_F(ProgramsTest, ASignalEndsTheGameHoweverItWasStartedAndWhateverItReads) {
  files.write("Scenes/Cards.yaml", R"(
- include: Shell/core
- include: Shell/popup
- name: Cards
  layer: UI
  Canvas: {}
  children:
    - prefab: Menu/episodes#card
      with: {episode: 1, picture: Image/Cutscenes/gate, focus: [0, 0], start: button}
)");
  for (const std::string file : {"AutoSave_PlayData.json", "AutoSave_ItemEventData.json"}) {
    std::ifstream saved("tests/fixtures/Saves/episode_1/Episode1/" + file, std::ios::binary);
    files.write("data/Episode1/" + file, {std::istreambuf_iterator<char>(saved), {}});
  }
  files.write_huge("data/Episode1/AutoSave_RoomData.json", R"({"Entrance": [)", 200 << 20);

  for (const std::string signal : {"TERM", "INT"}) {
    // The single quotes leave $$ to the inner shell, whose id the game takes over; outside them it
    // would be the id of timeout. A game that does not react is killed after 60 seconds, so the
    // test fails instead of hanging. The later --resources wins over the earlier, so the Cards
    // scene lies over the real content.
    Command game("SDL_VIDEODRIVER=offscreen exec timeout -s KILL 60 env --ignore-signal=" + signal +
                 " --block-signal=" + signal + " sh -c 'echo $$; exec latchkey --scene Cards" +
                 " --resources resources" + options + "'");
    ASSERT_TRUE(game.read_until("\n")) << game.output;
    kill(std::stoi(game.output), signal == "TERM" ? SIGTERM : SIGINT);
    EXPECT_EQ(game.finish(), 0) << game.output;
    EXPECT_THAT(game.output, HasSubstr("is not read"));
  }
}

// A double click starts the game twice. The second copy finds the first at work, says so and goes,
// having touched nothing, and what the first earns is all there at the next start.
TEST_F(ProgramsTest, ASecondCopyOnTheSameFolderRefusesToRun) {
  const std::string commands = files.path() + "/commands";
  ASSERT_EQ(::mkfifo(commands.c_str(), 0600), 0);
  const std::string game = "playtest --resources resources --data " + files.path() +
                           "/data --services " + files.path() + "/services -";
  const std::string launch = "include tests/playthroughs/parts/launch.play\n";
  const std::string energy = "print Manager_Game.playerEnergy\n";
  // Opening a FIFO waits for the other end, so this reader must be started before to_first opens
  // it for writing. Errors are dropped to leave just the printed values in the output.
  Command first("exec " + game + " < " + commands + " 2>/dev/null");
  std::ofstream to_first(commands);
  // Without the flush the script would stay in the stream's buffer and read_until would wait for
  // an answer forever.
  to_first << launch << energy << std::flush;
  ASSERT_TRUE(first.read_until("50\n")) << first.output;

  Command second("printf '" + launch + energy + "' | " + game);
  EXPECT_EQ(second.finish(), 1);
  EXPECT_THAT(second.output, HasSubstr(files.path() + "/data is in use by another copy"));

  to_first << "tap tab_achievements \n settle \n"
              "until achievement_rows/10/claim:touchable true drag achievement_list 0 -300 \n"
              "tap achievement_rows/10/claim \n settle \n tap tab_energy \n settle \n"
              "away 600 \n tap collect_button \n settle \n away 600 \n tap collect_button \n"
              "settle \n"
           << energy << std::flush;
  ASSERT_TRUE(first.read_until("100\n")) << first.output;
  // This ends the script of the first copy; without it finish() would wait forever.
  to_first.close();
  EXPECT_EQ(first.finish(), 0);

  Command later("printf '" + launch + energy + "' | " + game + " 2>/dev/null");
  EXPECT_EQ(later.finish(), 0);
  EXPECT_EQ(later.output, "100\n");
}

// Each ends before any window opens, with what is wrong and where.
TEST_F(ProgramsTest, TheGameRefusesToStartWithoutAPlaceForSavesOrWithoutItsResources) {
  files.write("not_a_folder", "a file of the player's");
  std::filesystem::create_directories(files.path() + "/empty");
  const std::string elsewhere = " --services " + files.path() + "/services";
  const std::pair<std::string, std::string> kCases[] = {
      {" --data " + files.path() + "/not_a_folder" + elsewhere, files.path() + "/not_a_folder"},
      {" --data " + files.path() + "/data --resources " + files.path() + "/empty" + elsewhere,
       "There is no Scenes/Title.yaml in " + files.path() + "/empty"},
  };
  for (const auto& [more, said] : kCases) {
    for (const std::string program : {"latchkey", "playtest"}) {
      Command game("unset DISPLAY; SDL_VIDEODRIVER=offscreen exec " + program + more +
                   (program == "playtest" ? " - < /dev/null" : ""));
      EXPECT_EQ(game.finish(), 1) << program << more;
      EXPECT_THAT(game.output, HasSubstr(said)) << program;
    }
  }
  EXPECT_EQ(files.read("not_a_folder"), "a file of the player's");
  EXPECT_TRUE(std::filesystem::is_empty(files.path() + "/empty"));
}

TEST_F(ProgramsTest, PlaytestSucceedsOnlyIfEverythingHeld) {
  files.write("upper/Scenes/Title.yaml", "- {name: lamp, Camera: {depth: 2}}");
  files.write("broken.yaml", "- {name: lamp, Camera: {width: 2}}");
  // Writes a scene with a sign of 120 by 60 and returns the option that opens it. This happens
  // while kCases is built, so rows may share a file name only with the same text, as long.yaml
  // does.
  const auto sign = [&](const std::string& name, const std::string& text) {
    files.write(name, "[{name: eye, Camera: {}}, {name: wall, Canvas: {}, children: [" +
                          ("{name: sign, size: [120, 60], Text: {text: " + text + "}}]}]"));
    return "--scene " + files.path() + "/" + name;
  };
  // Each row holds extra options, a script, the expected status and a piece of the output. A
  // script or scene that fails gives 1, an option that cannot be read 105.
  const std::tuple<std::string, std::string, int, std::string> kCases[] = {
      {"", "print Camera.depth", 0, "1\n"},
      {"--resources " + files.path() + "/upper", "print Camera.depth", 0, "2\n"},
      {"--now 2030-01-31T23:50:00 --locale de_DE --size 640x360 --device phone", "wait 1", 0, ""},
      {"", "expect Camera.depth 5", 1, "standard input:1: Camera.depth is 1, not 5"},
      {"--scene " + files.path() + "/broken.yaml", "wait 1", 1, "broken.yaml:1"},
      {sign("long.yaml", "Speisekammerschlüssel"), "settle", 0, ""},
      {sign("long.yaml", "Speisekammerschlüssel") + " --check-texts", "settle", 1,
       "/wall/sign does not fit"},
      {sign("odd.yaml", "🗝") + " --check-texts", "settle", 1, "lack '🗝' in /wall/sign"},
      {sign("good.yaml", "열쇠") + " --check-texts", "settle", 0, ""},
      {"--size 640", "", 105, "not a size"},
      {"--now noon", "", 105, "--now"},
  };
  for (const auto& [more, script, status, output] : kCases) {
    Command playtest("echo '" + script + "' | playtest" + options + " " + more + " -");
    EXPECT_EQ(playtest.finish(), status) << playtest.output;
    EXPECT_THAT(playtest.output, HasSubstr(output));
  }
}

TEST_F(ProgramsTest, CheckContentReportsEveryMistakeInOneRun) {
  files.write("Scenes/Cellar.yaml",
              "- {name: a, SpriteRenderer: {sprite: Image/absent}}\n"
              "- {name: b, active: false, PolygonCollider: {points: [[0, 0]]}}\n");
  files.write("Image/torn.webp", "not a picture");
  std::ifstream whole("resources/Image/UI/badge.webp", std::ios::binary);
  std::string cut(200, '\0');
  whole.read(cut.data(), static_cast<std::streamsize>(cut.size()));
  files.write("Image/cut.webp", cut);  // Its header is whole, its pixels are not.
  files.write("Audio/torn.ogg", "not a sound");
  files.write("Models/torn.glb", "not a model");

  Command check("exec check-content --resources " + files.path() + " 2>/dev/null");
  EXPECT_EQ(check.finish(), 1);
  for (const char* mistake :
       {"Scenes/Cellar.yaml:1: ", "Scenes/Cellar.yaml:2: ", "Image/torn.webp: nothing uses",
        "Audio/BGM/Title.ogg: missing", "Image/cut.webp cannot be decoded"}) {
    EXPECT_THAT(check.output, HasSubstr(mistake));
  }
  for (const std::string damaged : {"Image/torn", "Audio/torn", "Models/torn"}) {
    // Two different positions mean the name is reported at least twice; a name not found gives
    // npos both times and fails too.
    EXPECT_NE(check.output.find(damaged), check.output.rfind(damaged)) << "unused and damaged";
  }
  EXPECT_THAT(check.output, Not(HasSubstr("Title.yaml")));
}

}  // namespace
