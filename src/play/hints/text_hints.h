// Written hints: up to two for an item and one for a close-up, and the window that shows them.
//
// A hint is paid for once. What has been paid for is kept in a file of its own, across slots, new
// games and episodes.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

struct Hint_ItemData {
  int Item_Id = 0;
  int List_number = 0;
  std::string object_title;
  std::string object_contents;

  void describe(Fields& fields);
};

struct Hint_ZoomData {
  std::string zoom_name;
  std::string object_title;
  std::string object_contents;

  void describe(Fields& fields);
};

/// The hints of one item or close-up that have been paid for.
struct My_HintData {
  std::string View_Id;  ///< An item's id in decimal, or a close-up's name.
  std::vector<int> View_UnLock;
};

class Manager_Hint : public Component {
 public:
  static inline Ref<Manager_Hint> instance;

  /// Prepares the hint icons of the item that is being viewed.
  void Set_HintData(int id);
  /// The second hint opens only after the first.
  void Show_HintData(int num);

  /// Prepares the hint button of the close-up of that name.
  void Set_HintZoomData(const std::string& name);
  void Show_HintZoomData();

  void Hide_HintData();

  /// Replaces <RED>, <END> and <SPIDER>. Everything else is copied as it stands.
  static std::string Text_parser(std::string_view text);

  void describe(Fields& fields) override;

  std::map<int, std::vector<Hint_ItemData>> Hint_Datas;
  std::vector<Hint_ItemData> list_itemhint;  ///< Of the item that is being viewed.
  std::vector<Hint_ZoomData> list_zoomhint;
  std::optional<Hint_ZoomData> zoom_data;  ///< Of the open close-up.
  std::vector<My_HintData> my_hints;
  std::string Load_View_id;

  Ref<Object> Active_HintWindow;
  Ref<Text> View_Text_Title;
  Ref<Text> View_Text_Data;

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;

  /// The record of the current view; null if nothing of it is paid for.
  My_HintData* my_hintdata();
  bool is_locked(int index);
  /// False, with nothing changed, if it cannot be stored.
  bool unlock(int index, bool is_charged);
  bool buy_item_hint(int num);
  bool buy_zoom_hint();
  void show_window(const std::string& title, const std::string& contents, bool is_new);
};

}  // namespace game
