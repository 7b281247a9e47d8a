// The state of the whole game, and the wallet of energy.
//
// One Manager_Game lives from the first scene until the language restart. Every change of the count
// is stored, shown and mirrored to the cloud before the call returns; inside a group of the data
// folder, it is shown and mirrored once the group is stored.
#pragma once

#include <functional>
#include <string_view>

#include "foundation/game_types.h"
#include "foundation/prelude.h"

namespace game {

class Manager_Game : public Component {
 public:
  enum class PlayState { Title = 0, MainMenu, Play };

  static inline Ref<Manager_Game> instance;

  /// A first start is given its opening balance here.
  void LoadEnergy();
  /// Charges nothing. On a shortfall it opens the menu's energy page.
  bool IsPossibleUseEnergy(int useEnergy);
  /// Neither refuses nor stops at zero: ask IsPossibleUseEnergy first.
  void UseEnergy(AnalysticsCustomEventParam reason, int useEnergy);
  /// False, and nothing credited, if the new count cannot be stored: the player has been told.
  bool AddEnergy(int addEnergy);

  /// Asks, and charges if the answer is yes.
  bool try_to_pay(AnalysticsCustomEventParam reason, int price);
  /// Puts the count from the cloud copy in place of this installation's.
  void restore_count(int count);

  void describe(Fields& fields) override;

  PlayState playState = PlayState::Title;
  ScreenState screenState = ScreenState::Normal;
  LoadDataType loadDataType = LoadDataType::New;  ///< What the next play scene restores.
  int playerEnergy = 0;
  int myEpisode = 0;  ///< From 1 to 3, once one is chosen.
  bool unLockNewEpisdoe = false;
  bool isNewInstall = false;

 private:
  void on_create() override;
  void on_start() override;

  /// Leads a player who cannot pay to the energy page.
  Routine NextFrame();
  void store_count(std::int64_t count);
  void publish_count() const;
};

/// Stores all that a player's action changes, in however many files, as one: a crash leaves all of
/// it or none. If it cannot be stored, the player is told so with the interface text of `unstored`,
/// what it changed in the preferences and the energy is as before, and the answer is false.
/// Whatever the player is to see of it waits for that.
bool store_as_one(const std::function<void()>& action,
                  std::string_view unstored = "popup_storeFailed");

/// The prices of a play scene.
class EnergyUseData : public Component {
 public:
  static inline Ref<EnergyUseData> instance;

  void describe(Fields& fields) override;

  int useEnergy_getItem = 0;
  int useEnergy_useItem = 0;
  int useEnergy_newArea = 0;
  int useEnergy_itemHint = 0;
  int useEnergy_objectHint = 0;
  int useEnergy_puzzletHint = 0;
  int useEnergy_searchObject = 0;

 private:
  void on_start() override { instance = this; }
};

}  // namespace game
