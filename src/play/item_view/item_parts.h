// Runs the parts of all item models, charges for items used on them, and keeps the list of changed
// parts that a save stores. A restored part looks as it did when it was saved.
//
// It also holds the item view's hint icons, which Manager_Hint drives.
#pragma once

#include "foundation/save_records.h"
#include "play/item_view/item_part.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MyState;

class ItemEvent_manager : public Component {
 public:
  /// The `type` of Set_Hint_Icon and Get_Hint_Icon_Active.
  static constexpr int kLockIcon = 0;
  static constexpr int kHintIcon = 1;
  /// The `type` of Set_Hint_Alpha.
  static constexpr int kDimmed = 0;
  static constexpr int kLit = 1;

  static inline Ref<ItemEvent_manager> instance;

  // Parts.

  /// Does what a tap on the part does.
  void DoEvent(Ref<ItemEvent> part);
  /// If the strip's selected item fits and can be paid for, charges and applies it. The caller
  /// goes on with DoEvent.
  bool CheckEvent(Ref<ItemEvent> part);
  /// Arms the part, if there is one.
  void SetEvent(Ref<ItemEvent> part);

  // The save list.

  void Save_ItemEvent(Ref<ItemEvent> part);
  /// Into a scene whose parts are still untouched.
  void Set_ItemEventData(const std::vector<ItemEvnetData>& records);
  const std::vector<ItemEvnetData>& Get_ItemEventData() const { return _ItemEvent_SaveData; }

  // Leaving the view.

  /// Plays the list that waits in `_play_evnet`, if any, and forgets it.
  void Play_State_Evnet();
  /// Closes the view, and then leads to the energy page.
  Routine LowEnergy_HideView(int price);
  Routine Hide_and_Event(Ref<MyState> state, float delay);

  // Hint icons. An index that has no icon is ignored.

  void Initialize_HintIcon();
  void Set_Hint_Icon(int type, int index, bool active);
  bool Get_Hint_Icon_Active(int type, int index) const;
  void Set_Hint_Alpha(int index, int type);
  void Play_Unlock_Effect(int num);
  /// The button of a hint icon.
  void Show_ItemHintData(int num);

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  std::vector<Ref<ItemEvent>> _ItemEvents;  ///< Unless set, all below this object.
  std::vector<ItemEvnetData> _ItemEvent_SaveData;
  Ref<Object> _object_data;  ///< The part that was run last.
  Ref<MyState> _play_evnet;  ///< Its `handEvents` wait for the item view to close.
  bool Loading_itemdata = false;
  int combineItem_count = 0;  ///< In all games so far.

  std::vector<Ref<Object>> View_Hint_Icon;
  std::vector<Ref<Object>> View_UnLock_Icon;
  std::vector<Ref<ParticleSystem>> View_Unlock_Effect;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  std::vector<Ref<ItemEvent>> all_parts() const;
  void take_item(ItemEvent& part);
  void spend_item_on(ItemEvent& part);
  static bool CheckUseItem(ItemEvent& part);
  void apply_use(ItemEvent& part);
  void count_combination();
  void restore(ItemEvent& part, const ItemEvnetData& record);
  void restore_puzzle(ItemEvent& part, const ItemEvnetData& record);
  void restore_use(ItemEvent& part, const ItemEvnetData& record);
};

}  // namespace game
