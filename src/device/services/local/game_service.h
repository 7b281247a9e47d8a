// A game service with one player, whose profile is "profile.json" of the services folder.
//
// Signing in needs no dialog: the first time makes the profile. An access code is good for one
// exchange within the run that asked for it, and is never written anywhere.
#pragma once

#include <map>

#include "device/services/game_service.h"

namespace device {

class LocalHost;

struct Profile {
  std::string id;
  std::string name;
  std::map<std::string, int, std::less<>> progress;  ///< Percent, by achievement.
};

class LocalGameService final : public GameService {
 public:
  explicit LocalGameService(LocalHost& host) : host_(host) {}

  void activate(Log log) override { log_ = log; }
  void sign_in(Answer<Error> answer) override;
  bool is_signed_in() const override { return profile_.has_value(); }
  void request_server_access(Refresh refresh, Answer<Result<std::string>> answer) override;
  void report_progress(std::string_view achievement, int percent) override;
  void show_achievements() override;
  void show_leaderboard() override;

  /// For a server that was handed a code: whose it is, or none if it is not good.
  std::optional<Profile> redeem(const std::string& access_code);

 private:
  std::optional<Profile> load_or_make_profile();
  bool save(const Profile& profile) const;
  void trace(std::string_view what) const;

  LocalHost& host_;
  std::optional<Log> log_;  ///< None until it is activated.
  std::optional<Profile> profile_;
  std::optional<std::string> access_code_;
};

}  // namespace device
