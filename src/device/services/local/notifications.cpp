/*
 * Writes each notification as a JSON file and starts a separate program to show it. A channel must
 * be registered before schedule() can use it. The file's name carries the id and the state, so
 * cancel() and remove_displayed() work by removing files and need no list in memory, even for
 * notifications of an earlier run.
 */
#include "device/services/local/notifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "device/device.h"
#include "device/services/local/host.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = kNotificationsFolder;
constexpr char kPending[] = ".pending";
constexpr char kShown[] = ".shown";

std::string file_of(int id, std::string_view state) {
  return fmt::format("{}/{}{}", kFolder, id, state);
}

}  // namespace

void LocalNotifications::register_channel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

void LocalNotifications::schedule(const Notification& notification) {
  const auto found = channels_.find(notification.channel);
  if (found == channels_.end()) {
    return engine::log_error("there is no notification channel '{}'", notification.channel);
  }
  const NotificationChannel& channel = found->second;
  // The channel is written out in full, because the notifier is another process and cannot look
  // into channels_.
  const engine::Json record{
      {"id", notification.id},
      {"application", product_name()},
      {"channel",
       {{"id", channel.id},
        {"name", channel.name},
        {"description", channel.description},
        {"importance", engine::enum_name(channel.importance)}}},
      {"title", notification.title},
      {"body", notification.body},
      {"small_icon", icon_path(notification.small_icon)},
      {"large_icon", icon_path(notification.large_icon)},
      {"time", notification.time},
  };
  const std::string file = file_of(notification.id, kPending);
  // The file must be there before the program starts, which is given nothing but its path.
  // Scheduling an id again writes to the same pending file.
  if (folder_.write(file, engine::to_json_text(record)) && !notifier_.empty()) {
    start_notifier(folder_.locate(file).value());
  }
}

void LocalNotifications::cancel(int id) {
  // Both names are tried, since the notification may have been shown since it was scheduled.
  for (const char* state : {kPending, kShown}) {
    if (const std::string file = file_of(id, state); folder_.has(file)) folder_.remove(file);
  }
}

void LocalNotifications::remove_displayed() {
  for (const std::string& name : folder_.names_in(kFolder)) {
    if (name.ends_with(kShown)) folder_.remove(fmt::format("{}/{}", kFolder, name));
  }
}

std::string LocalNotifications::icon_path(const std::string& name) const {
  const std::optional<std::string> file = resources_.locate(icon_file(name));
  // An absolute path holds whatever the working directory of its reader; a picture that is not
  // found gives an empty one.
  return file ? fs::absolute(*file).string() : "";
}

void LocalNotifications::start_notifier(std::string file) const {
  // A copy, because the argument list takes pointers to mutable characters and this method is
  // const.
  std::string program = notifier_;
  char* const arguments[] = {program.data(), file.data(), nullptr};
  pid_t child = 0;
  // posix_spawn returns its error number instead of setting errno, and does not search PATH, so
  // the notifier must be given as a path.
  if (const int error =
          posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return engine::log_error("cannot start {}: {}", program, std::strerror(error));
  }
  // It goes into the background at once, where it outlives the game.
  int status = 0;
  // Waiting also collects the child, which would otherwise stay as a zombie. A status other than 0
  // means a failing exit code or death by a signal.
  if (waitpid(child, &status, 0) == child && status != 0) {
    engine::log_error("{} has failed", program);
  }
}

}  // namespace device
