// The player's profile outside the game, with its achievements: `service<device::GameService>()`.
// Nothing but activating and signing in works until the player is signed in.
#pragma once

#include <string_view>

#include "device/services/answer.h"

namespace device {

class GameService {
 public:
  enum class Log { Quiet, Debug };
  enum class Refresh { IfNeeded, Forced };

  virtual ~GameService() = default;

  virtual void activate(Log log) = 0;
  virtual void sign_in(Answer<Error> answer) = 0;
  virtual bool is_signed_in() const = 0;
  /// A secret code with which a server can learn who the player is.
  virtual void request_server_access(Refresh refresh, Answer<Result<std::string>> answer) = 0;

  /// Progress never falls.
  virtual void report_progress(std::string_view achievement, int percent) = 0;

  virtual void show_achievements() = 0;
  virtual void show_leaderboard() = 0;
};

}  // namespace device
