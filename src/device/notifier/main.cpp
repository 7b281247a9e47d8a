// latchkey-notifier FILE.pending: shows one desktop notification at its time, game or no game.
//
// It goes into the background and watches the file (device/services/local/notifications.h). It
// ends when that is removed or replaced, when the player dismisses the notification, or when the
// desktop cannot show it.
#include <libnotify/notify.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include "engine/core/date_time.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using Json = nlohmann::json;

// Looking again and again, unlike one long sleep, also follows a clock that is set or suspended.
constexpr std::chrono::milliseconds kLookEvery{500};

Json read_record(const fs::path& file) {
  return Json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
}

Clock::time_point time_of(const Json& record) {
  const auto time = engine::DateTime::from_text(record.at("time").get<std::string>()).value();
  const std::chrono::duration<double> since_1970(time.seconds_since({}));
  return Clock::time_point(std::chrono::ceil<Clock::duration>(since_1970));
}

/// False if the file has stopped holding the record before `is_over`.
bool watch(const fs::path& file, const Json& record, auto is_over) {
  for (; read_record(file) == record; std::this_thread::sleep_for(kLookEvery)) {
    if (is_over()) return true;
  }
  return false;
}

/// Until the player dismisses it or the game takes it back.
void display(const fs::path& file, const Json& record) {
  const auto text = [&](const char* name) { return record.at(name).get<std::string>(); };
  notify_init(text("application").c_str());
  const std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> owner(
      notify_notification_new(text("title").c_str(), text("body").c_str(),
                              text("small_icon").c_str()),
      g_object_unref);
  NotifyNotification* notification = owner.get();
  notify_notification_set_hint_string(notification, "image-path", text("large_icon").c_str());
  // An important one waits for the player, but has no business breaking "do not disturb".
  if (record.at("channel").at("importance") == "High") {
    notify_notification_set_timeout(notification, NOTIFY_EXPIRES_NEVER);
  }

  const auto is_dismissed = [&] {
    while (g_main_context_iteration(nullptr, /*may_block=*/FALSE)) continue;
    return notify_notification_get_closed_reason(notification) != -1;
  };
  if (!notify_notification_show(notification, nullptr) || watch(file, record, is_dismissed)) {
    fs::remove(file);
  } else {
    notify_notification_close(notification, nullptr);
  }
}

void deliver(const fs::path& pending) {
  const Json record = read_record(pending);
  const Clock::time_point time = time_of(record);

  // It must hold on to nothing of the game's: no terminal, pipe, socket or working folder.
  closefrom(STDERR_FILENO + 1);
  if (daemon(/*nochdir=*/0, /*noclose=*/0) != 0) throw std::runtime_error("cannot detach");

  if (!watch(pending, record, [&] { return Clock::now() >= time; })) return;
  const fs::path shown = fs::path(pending).replace_extension(".shown");
  fs::rename(pending, shown);
  display(shown, record);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::invalid_argument("usage: latchkey-notifier FILE.pending");
    deliver(fs::absolute(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
