// The local game service's two screens. The scene lists the achievements that there are.
#pragma once

#include "device/services/local/screen.h"

namespace engine {
class Text;
}  // namespace engine

namespace device {

struct Profile;

class AchievementsScreen : public ServiceScreen {
 public:
  void show(const Profile& profile);

  void describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> player;
  /// Each child is named after an achievement, and has the children "earned" and "locked".
  engine::Ref<engine::Object> rows;
};

/// Ranks by achievements earned. The one player of a local service is always first.
class LeaderboardScreen : public ServiceScreen {
 public:
  void show(const Profile& profile);

  void describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> player;
  engine::Ref<engine::Text> score;
};

}  // namespace device
