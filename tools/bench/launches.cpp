/*
 * Starts programs as child processes and times them from the spawn to the first byte they print.
 * The floor and the benchmark itself, run with the first-frame option, take turns;
 * show_first_frame is what that second child runs. Whatever a child prints is kept, and the
 * floor's figures are read from it.
 */
#include "bench/launches.h"

#include <GLES3/gl3.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/windowed_game.h"
#include "device/temporary_folder.h"

namespace bench {
namespace {

constexpr int kLaunchesAtATime = 5;

struct Launch {
  double start_ms = 0;  ///< Until it printed anything.
  std::stringstream output;
};

// Takes the words by value, because the argument array points into them and needs writable
// characters.
Launch launch(std::vector<std::string> words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  // Close-on-exec keeps the child from inheriting both ends; the copy made on its standard output
  // stays open.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  const auto [ours, theirs] = ends;
  posix_spawn_file_actions_t plumbing;
  posix_spawn_file_actions_init(&plumbing);
  posix_spawn_file_actions_adddup2(&plumbing, theirs, STDOUT_FILENO);

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int error =
      posix_spawn(&child, arguments.front(), &plumbing, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&plumbing);
  // While this end is open, the read below would wait forever for the end of the output.
  close(theirs);

  Launch result;
  // Reads byte by byte, so the time of the first one is not held up by a buffer.
  for (char letter = 0; read(ours, &letter, 1) == 1; result.output << letter) {
    if (result.start_ms == 0) result.start_ms = milliseconds_since(start);
  }
  close(ours);
  // The spawn error comes first, as there is then no child to wait for. A non-zero status covers
  // both a failing exit code and a signal.
  if (int status = 0; error != 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(words.front() + " has failed");
  }
  return result;
}

}  // namespace

void Launches::measure() {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  const device::TemporaryFolder folder;
  for (int i = 0; i < kLaunchesAtATime; ++i) {
    Launch floor = launch({self.parent_path() / "bench-floor"});
    double frame_ms = 0;
    double rss_mb = 0;
    // Reading numbers skips the empty line that marks the first frame.
    floor.output >> frame_ms >> rss_mb;
    floor_start_ms.add(floor.start_ms);
    floor_frame_ms.add(frame_ms);
    floor_rss_mb.add(rss_mb);
    start_ms.add(launch({self, kFirstFrameOption, folder.path()}).start_ms);
  }
}

void show_first_frame(const std::string& folder) {
  app::WindowedGame game({.data = folder + "/data",
                          .services = folder + "/services",
                          .cache = folder + "/cache",
                          .size = kScreen});
  game.show_frame(0);
  glFinish();
  // Flushes after the drawing is done, which stops the parent's clock.
  std::cout << std::endl;
}

}  // namespace bench
