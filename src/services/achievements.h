// The list of milestones and their rewards.
//
// An achievement goes from unreached to ready to claimed and never back, and each step is saved
// before anything is paid.
#pragma once

#include <map>
#include <optional>

#include "foundation/ordered_map.h"
#include "foundation/prelude.h"

namespace game {

class AchivementItem;

/// What the player is told when an achievement, or a count towards one, cannot be stored, while
/// what earned it goes ahead.
inline constexpr char kUnstoredProgress[] = "popup_progressFailed";

/// An achievement in the player's language.
struct AchivementData {
  int id = 0;
  int reward = 0;
  std::string title;
  std::string contens;
};

/// One that has been reached.
struct AchvementSaveData {
  int id = 0;
  bool isReceive = false;
};

class AchivementCtrl : public Component {
 public:
  static inline Ref<AchivementCtrl> instance;

  /// Raises it, unless it was raised before or the list has no such row.
  void Check_Achivement(int id);
  /// Pays for one that is ready.
  /// False, with nothing paid, if the claim cannot be stored.
  bool CompleteReward(int id, int reward);

  void OnLocalUserScoreLoaded(const std::string& leaderboard, std::optional<int> score);

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  Ref<Object> tr_achivementRoot;
  Ref<Object> obj_achivenmentItem;  ///< What each row is a copy of.
  Ref<Object> noticeIcon;           ///< Shown while a reward waits.
  int myLeaderBoardScore = 0;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  void add_row(const AchivementData& achievement);
  void load();
  void save() const;
  void update_badge() const;

  OrderedMap<int, AchvementSaveData> dic_achivementSaveData;  ///< In the order of reaching.
  std::map<int, Ref<AchivementItem>> dic_achivenmentItems;
};

}  // namespace game
