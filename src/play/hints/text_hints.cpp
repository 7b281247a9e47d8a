/*
 * Loads the written hints, sells them for energy and shows their text in one window. on_start
 * reads both tables in the current text language, and the file of hints already paid for.
 * Set_HintData or Set_HintZoomData then makes a view current through Load_View_id, which is_locked
 * and unlock both rely on, so it must run before the matching Show method. A locked hint passes
 * through a buy method and unlock on its way to show_window; an open one goes there directly.
 */
#include "play/hints/text_hints.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/ui/text.h"
#include "foundation/data_files.h"
#include "foundation/data_table.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/language.h"
#include "frontend/localisation/localisation.h"
#include "play/events/play_ctrl.h"
#include "play/hud/play_ui.h"
#include "play/item_view/item_parts.h"
#include "puzzles/puzzle_manager.h"
#include "story/tutorial/tutorial.h"

namespace game {

// The keys here and in read_json must stay the same, or hints already paid for would not be found
// in the stored file. Both functions stand in the record's own namespace, outside the unnamed one,
// where lookup by argument type can find them.
static void to_json(Json& json, const My_HintData& record) {
  json = {{"View_Id", record.View_Id}, {"View_UnLock", record.View_UnLock}};
}

static void read_json(const Json& json, My_HintData& record) {
  read_member(json, "View_Id", record.View_Id);
  read_member(json, "View_UnLock", record.View_UnLock);
}

namespace {

using Icons = ItemEvent_manager;

constexpr char kItemHintTable[] = "Data/HintList/HintList_ITem_";
constexpr char kZoomHintTable[] = "Data/HintList/HintList_Zoom_";
constexpr const char* kUnlockFile = kHintFile;
constexpr int kFirstHint = 0;
constexpr int kSecondHint = 1;

int hint_price() { return EnergyUseData::instance->useEnergy_itemHint; }

void charge_for_hint() {
  Manager_Game::instance->UseEnergy(AnalysticsCustomEventParam::use_hint_text, hint_price());
}

std::string replacement_for(std::string_view tag) {
  if (tag == "<RED>") return "<color=#ff0000>";
  if (tag == "<END>") return "</color>";
  // With no puzzle manager the tag falls through to the last line and is shown as written.
  if (tag == "<SPIDER>" && Manager_Puzzle::instance) {
    return Manager_Puzzle::instance->entrancelockRandomNum;
  }
  return std::string(tag);
}

}  // namespace

void Manager_Hint::on_start() {
  // A hint's place in its item's list follows the order of the table rows, and that place is the
  // index used for icons, locks and purchases. List_number plays no part in it.
  for (const auto& hint : read_table<Hint_ItemData>(with_suffix(kItemHintTable, text_language()))) {
    Hint_Datas[hint.Item_Id].push_back(hint);
  }
  list_zoomhint = read_table<Hint_ZoomData>(with_suffix(kZoomHintTable, text_language()));

  // Read into a local list first, so that a failed read leaves my_hints as it was.
  std::vector<My_HintData> records;
  const auto read = [&](const Json& json) { engine::read_json(json, records); };
  if (read_json_file_or_set_aside(service<DataFolder>(), kUnlockFile, read)) {
    log_info("[로드]Json File 읽어오기 완료");
    my_hints = std::move(records);
  }
}

My_HintData* Manager_Hint::my_hintdata() {
  const auto record = std::ranges::find(my_hints, Load_View_id, &My_HintData::View_Id);
  return record == my_hints.end() ? nullptr : &*record;
}

bool Manager_Hint::is_locked(int index) {
  const My_HintData* record = my_hintdata();
  // A view without a record has everything locked. With a View_UnLock of {0}, hint 0 is open and
  // hint 1 is locked.
  return !record || std::ranges::count(record->View_UnLock, index) == 0;
}

bool Manager_Hint::unlock(int index, bool is_charged) {
  // The hint and its price are stored as one: neither is paid for nothing.
  return store_as_one([&] {
    // Registered before the list changes, with a copy of it as it was, so that a lost write also
    // takes back the unlocking in memory.
    service<DataFolder>().undo_if_lost(
        [hints = Ref(this), before = my_hints] { hints->my_hints = before; });
    if (!my_hintdata()) my_hints.push_back({Load_View_id, {}});
    // Looked up again because push_back may have moved the records. Callers come here only for a
    // locked index, which keeps an index from being listed twice.
    my_hintdata()->View_UnLock.push_back(index);
    service<DataFolder>().write(kUnlockFile, to_json_text(my_hints));
    if (is_charged) charge_for_hint();
  });
}

void Manager_Hint::Set_HintData(int id) {
  Icons& icons = *Icons::instance;
  // Must be set before the is_locked calls below, which look up the record by it. Items and
  // close-ups share this one field, and the latest call decides whose hints are meant.
  Load_View_id = std::to_string(id);
  list_itemhint = Hint_Datas.contains(id) ? Hint_Datas.at(id) : std::vector<Hint_ItemData>();

  icons.Initialize_HintIcon();
  for (int index = 0; index < std::ssize(list_itemhint); ++index) {
    icons.Set_Hint_Icon(Icons::kHintIcon, index, true);
    icons.Set_Hint_Icon(Icons::kLockIcon, index, is_locked(index));
  }
  icons.Set_Hint_Alpha(kSecondHint, is_locked(kFirstHint) ? Icons::kDimmed : Icons::kLit);
}

void Manager_Hint::Show_HintData(int num) {
  // Any number but 0 and 1 is refused here, negative ones included, so the list is never read
  // below its start. The size test then refuses hint 1 for an item that has only one.
  const bool is_on_offer = num == kFirstHint || (num == kSecondHint && !is_locked(kFirstHint));
  if (!is_on_offer || num >= std::ssize(list_itemhint)) return;

  const bool is_new = is_locked(num);
  if (is_new && !buy_item_hint(num)) return;
  show_window(list_itemhint[num].object_title, list_itemhint[num].object_contents, is_new);
}

bool Manager_Hint::buy_item_hint(int num) {
  Icons& icons = *Icons::instance;
  // Energy equal to the price is enough. A shortfall in the item view is answered by
  // LowEnergy_HideView, where buy_zoom_hint leaves it to IsPossibleUseEnergy.
  if (Manager_Game::instance->playerEnergy < hint_price()) {
    start(icons.LowEnergy_HideView(hint_price()));
    return false;
  }
  // Icons change only once the purchase is stored, so a failure leaves the hint looking locked.
  if (!unlock(num, true)) return false;
  icons.Set_Hint_Alpha(kSecondHint, Icons::kLit);
  icons.Set_Hint_Icon(Icons::kLockIcon, num, false);
  icons.Play_Unlock_Effect(num);
  return true;
}

void Manager_Hint::Set_HintZoomData(const std::string& name) {
  Load_View_id = name;
  zoom_data.reset();
  for (const Hint_ZoomData& hint : list_zoomhint) {
    // If several rows bear the same name, the last one counts.
    if (hint.zoom_name == name) zoom_data = hint;
  }
  // The lock is set only for a close-up that has a hint; otherwise the whole button is switched
  // off below.
  if (zoom_data) PlayUI::instance->Set_Zoom_Lock_Active(is_locked(kFirstHint));
  PlayUI::instance->Set_Zoom_Hint_Active(zoom_data.has_value());
}

void Manager_Hint::Show_HintZoomData() {
  if (!zoom_data) return;
  const bool is_new = is_locked(kFirstHint);
  if (is_new && !buy_zoom_hint()) return;
  show_window(zoom_data->object_title, zoom_data->object_contents, is_new);
}

bool Manager_Hint::buy_zoom_hint() {
  if (!Manager_Game::instance->IsPossibleUseEnergy(hint_price())) return false;
  // In the tutorial the hint is unlocked and stored like any other, but without a charge.
  if (!unlock(kFirstHint, !PlayCtrl::instance->isPlayTutorial)) return false;
  PlayUI::instance->Play_Zoom_Particle();
  return true;
}

void Manager_Hint::show_window(const std::string& title, const std::string& contents, bool is_new) {
  EventSound::instance->UI_Sound_OneShotPlay(is_new ? UI_Sound_id::ui_hint
                                                    : UI_Sound_id::ui_hintButton);
  View_Text_Title->text = title;
  // Tags are replaced in the contents only; a title is shown as it was read.
  View_Text_Data->text = Text_parser(contents);
  PlayCtrl::instance->isShowHint = true;
  Active_HintWindow->show();
  Active_HintWindow->get<ClipPlayer>()->play(is_new ? "anim_hintEffect_unlock"
                                                    : "anim_hintEffect_normal");
}

void Manager_Hint::Hide_HintData() {
  EventSound::instance->UI_Sound_Play(UI_Sound_id::ui_button_light);
  PlayCtrl::instance->isShowHint = false;
  Active_HintWindow->hide();
  if (PlayCtrl::instance->isPlayTutorial) {
    TutorialCtrl::instance->Show_Tutorial(tutorial_step::kCloseBox);
  }
}

std::string Manager_Hint::Text_parser(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    // At a '<' the whole tag up to its '>' is taken, otherwise a single byte. In "a<RED>b" the 'a'
    // passes alone, then '>' is found at index 4 and five bytes are replaced at once. A '<' with
    // no '>' after it is copied as a plain character. Characters of several bytes survive, since
    // their bytes are appended in order.
    const std::size_t tag_end = text.starts_with('<') ? text.find('>', 2) : std::string_view::npos;
    const std::size_t length = tag_end == std::string_view::npos ? 1 : tag_end + 1;
    result += replacement_for(text.substr(0, length));
    text.remove_prefix(length);
  }
  return result;
}

void Hint_ItemData::describe(Fields& fields) {
  FIELD(Item_Id);
  FIELD(List_number);
  FIELD(object_title);
  FIELD(object_contents);
}

void Hint_ZoomData::describe(Fields& fields) {
  FIELD(zoom_name);
  FIELD(object_title);
  FIELD(object_contents);
}

void Manager_Hint::describe(Fields& fields) {
  REQUIRED(Active_HintWindow);
  REQUIRED(View_Text_Title);
  REQUIRED(View_Text_Data);
  READOUT(Load_View_id);
  OPERATION(Hide_HintData);
}

REGISTER_COMPONENT(Manager_Hint);

}  // namespace game
