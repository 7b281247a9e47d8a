#include "device/services/local/analytics.h"

#include <optional>

#include "device/device.h"
#include "device/services/local/host.h"
#include "engine/storage/json.h"

namespace device {
namespace {

using engine::Json;

constexpr const char* kFile = kAnalyticsFile;

/// The whole lines at the end of `lines` that fit into `bytes`.
std::string_view last_lines(std::string_view lines, std::size_t bytes) {
  if (lines.size() <= bytes) return lines;
  const std::size_t cut = lines.find('\n', lines.size() - bytes);
  return cut == lines.npos ? "" : lines.substr(cut + 1);
}

}  // namespace

void LocalAnalytics::check_dependencies(Answer<Result<std::string>> answer) {
  if (!host_.folder.has(kFile) && !host_.folder.write(kFile, "")) {
    return host_.reply(answer, {.error = "the services folder cannot be written"});
  }
  host_.reply(answer, {std::string(product_name())});
}

void LocalAnalytics::log_event(std::string_view name, const std::vector<Parameter>& parameters) {
  Json event{{"time", device_.now()}, {"event", name}, {"parameters", Json::object()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; },
               parameter.value);
  }
  const std::string line = event.dump() + '\n';

  // An event is not worth a wait for the disk. A file larger than this lets it grow was not
  // written here.
  const std::optional<std::uintmax_t> size = host_.folder.size_of(kFile);
  if (size > kMostBytes) {
    host_.folder.set_aside(kFile);
  } else if (size && *size + line.size() > kMostBytes) {
    const std::optional<std::string> lines = host_.folder.read(kFile, kMostBytes);
    host_.folder.write(kFile, last_lines(lines.value_or("") + line, kMostBytes / 2));
    return;
  }
  host_.folder.append(kFile, line);
}

}  // namespace device
