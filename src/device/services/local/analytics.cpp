#include "device/services/local/analytics.h"

#include <filesystem>
#include <fstream>

#include "device/device.h"
#include "device/services/local/host.h"
#include "engine/storage/json.h"

namespace device {
namespace {

using engine::Json;

constexpr char kFile[] = "analytics.jsonl";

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

  // An event is not worth a wait for the disk, nor an error if it is lost.
  const std::string file = host_.folder.locate(kFile).value();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size + line.size() > kMostBytes) {
    const std::string lines = host_.folder.read(kFile).value_or("") + line;
    host_.folder.write(kFile, last_lines(lines, kMostBytes / 2));
  } else {
    std::ofstream(file, std::ios::app) << line;
  }
}

}  // namespace device
