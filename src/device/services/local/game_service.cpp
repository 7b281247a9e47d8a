/*
 * Keeps one player's profile in memory and on disk, and issues the codes by which the local cloud
 * recognises it. activate() must come first, then sign_in(), which loads the profile or makes one;
 * until then the other requests fail or do nothing. request_server_access() gives the game a code,
 * and redeem() trades it for the profile.
 */
#include "device/services/local/game_service.h"

#include "device/services/local/host.h"
#include "device/services/local/profile_screens.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/json.h"

namespace device {
namespace {

using namespace engine;

constexpr const char* kFile = kProfileFile;
constexpr int kIdLength = 16;
constexpr int kNameSuffixLength = 4;
constexpr int kAccessCodeLength = 32;

template <class Screen>
void show_screen(const std::optional<Profile>& profile) {
  const Ref<Screen> screen = stage().find<Screen>();
  if (profile && screen) screen->show(*profile);
}

}  // namespace

void LocalGameService::sign_in(Answer<Error> answer) {
  if (!log_) return host_.reply(answer, "the service is not activated");
  if (!profile_) profile_ = load_or_make_profile();
  if (!profile_) return host_.reply(answer, "the profile cannot be stored");
  trace("signed in " + profile_->name);
  host_.reply(answer, {});
}

void LocalGameService::request_server_access(Refresh refresh, Answer<Result<std::string>> answer) {
  if (!profile_) return host_.reply(answer, {.error = "nobody is signed in"});
  // The same code is given out until it is redeemed; a forced refresh replaces it, and the older
  // one is then refused.
  if (!access_code_ || refresh == Refresh::Forced) access_code_ = host_.make_id(kAccessCodeLength);
  host_.reply(answer, {*access_code_});
}

std::optional<Profile> LocalGameService::redeem(const std::string& access_code) {
  // While no code is out, the empty optional equals no string, so nothing can be redeemed.
  if (access_code_ != access_code) return {};
  access_code_.reset();
  return profile_;
}

void LocalGameService::report_progress(std::string_view achievement, int percent) {
  if (!profile_) return;
  trace(fmt::format("{} is at {}%", achievement, percent));
  // An achievement not seen before starts at 0, so a report of 0 saves nothing. With 40 stored, 30
  // is ignored, and 55 is kept and written to disk.
  int& progress = profile_->progress[std::string(achievement)];
  if (percent <= progress) return;
  progress = percent;
  save(*profile_);
}

void LocalGameService::show_achievements() { show_screen<AchievementsScreen>(profile_); }

void LocalGameService::show_leaderboard() { show_screen<LeaderboardScreen>(profile_); }

std::optional<Profile> LocalGameService::load_or_make_profile() {
  Profile profile;
  const auto read = [&profile](const Json& json) {
    Json progress = members_of(json).count("progress") > 0 ? json["progress"] : Json::object();
    read_member(json, "id", profile.id);
    read_member(json, "name", profile.name);
    // The cloud finds its user by this id, so a profile without one is of no use.
    if (profile.id.empty()) throw JsonError("it has no id");
    for (const auto& [id, percent] : members_of(progress)) read_json(percent, profile.progress[id]);
  };
  if (read_json_file_or_set_aside(host_.folder, kFile, read)) return profile;
  // One that is there but cannot be read now must not be replaced.
  if (host_.folder.has(kFile)) return {};

  // The whole profile is assigned anew, which drops whatever a failed read has left in it.
  profile = {.id = host_.make_id(kIdLength)};
  profile.name = "Locksmith " + profile.id.substr(0, kNameSuffixLength);
  // A profile that was not stored would have another id in the next run, and with it another cloud
  // user. The player stays signed out, and a later sign_in() tries again.
  if (!save(profile)) return {};
  return profile;
}

bool LocalGameService::save(const Profile& profile) const {
  Json progress = Json::object();
  for (const auto& [id, percent] : profile.progress) progress[id] = percent;
  return host_.folder.write(
      kFile, to_json_text({{"id", profile.id}, {"name", profile.name}, {"progress", progress}}));
}

void LocalGameService::trace(std::string_view what) const {
  if (log_ == Log::Debug) log_info("game service: {}", what);
}

}  // namespace device
