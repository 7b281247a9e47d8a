// What one look of a room object does when it is touched: its conditions and four event lists.
//
// It sits on the parent of the look's sprites. Without any sprite it is simply a list that a room,
// a move button or a script plays.
#pragma once

#include "play/events/my_event.h"

namespace game {

class MyState : public Component {
 public:
  /// Hands `handEvents` to the play controller, as a batch of their own.
  void play_hand_events();

  void UseItemId(int id) { useItemId = id; }
  void AddItemId(int id);
  void AddGetItemConditionItemId(int /*id*/) {}

  void describe(Fields& fields) override;
  void check(Problems& problems) const override;

  MyObjectType objectType = MyObjectType::Event;

  bool touchItemCondition = false;  ///< The selected item decides what a tap does.
  int useItemId = 0;
  EventList useItemSameEvents;
  EventList useItemDifferentEvents;

  bool touchHand = true;  ///< A bare touch acts.
  CusorType cusorType = CusorType::Hand;
  EventList handEvents;

  int getItemID = 0;
  EventList getItemEvents;
  Ref<Object> leaves;  ///< The look that takes the place of this one the moment it is taken.

  /// A key of the scene file that sets several of the fields above at once.
  struct Shorthand {
    MyState& state;
    void (*read)(MyState&, const Node&, const ReadContext&);
  };

 private:
  static void read_tap(MyState& state, const Node& steps, const ReadContext& context);
  static void read_use(MyState& state, const Node& rule, const ReadContext& context);
  static void read_take(MyState& state, const Node& rule, const ReadContext& context);

  Shorthand tap_{*this, read_tap};
  Shorthand use_{*this, read_use};
  Shorthand take_{*this, read_take};
};

}  // namespace game
