#include "device/this_machine.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "engine/core/log.h"

namespace device {
namespace {

Locale system_locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return Locale::named(name);
  }
  return {};
}

}  // namespace

ThisMachine::ThisMachine() {
  utsname system{};
  uname(&system);
  locale = system_locale();
  operating_system = fmt::format("{} {}", system.sysname, system.release);
  std::ifstream product("/sys/class/dmi/id/product_name");
  if (!std::getline(product, model) || model.empty()) model = system.machine;
}

engine::DateTime ThisMachine::now() const {
  using Clock = std::chrono::system_clock;
  using Ticks =
      std::chrono::duration<std::int64_t, std::ratio<1, engine::DateTime::kTicksPerSecond>>;

  const Clock::time_point moment = Clock::now();
  const std::time_t seconds = Clock::to_time_t(moment);
  std::tm local{};
  tzset();
  localtime_r(&seconds, &local);
  return {.ticks = std::chrono::floor<Ticks>(moment.time_since_epoch()).count(),
          .offset_minutes = static_cast<int>(local.tm_gmtoff / 60)};
}

void ThisMachine::open_link(const std::string& link) {
  // A desktop has no store to take such a link, so it goes to the store's page on the web.
  if (link.starts_with("market://") && store_page.starts_with("https://")) {
    return open_link(store_page + link.substr(std::min(link.find('?'), link.size())));
  }
  // The opener would just as well run a file or take an option, so it is given nothing else.
  if (!link.starts_with("https://") && !link.starts_with("http://") &&
      !link.starts_with("mailto:")) {
    engine::log_error("'{}' is neither a web nor a mail link", link);
  } else if (SDL_OpenURL(link.c_str()) != 0) {
    engine::log_error("cannot open a link: {}", SDL_GetError());
  }
}

}  // namespace device
