/*
 * Runs the events of a play scene, one batch after another. A touched object's item actions and
 * the steps of its list are queued as routines that have not started; a runner then waits its
 * turn, takes the whole queue and awaits each action in order. isDoEvent is the lock between
 * runners, while state tells the rest of the game that events are playing. The controller also
 * keeps the tutorial flag and the unlock count in step with the preferences.
 */
#include "play/events/play_ctrl.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "foundation/game_state.h"
#include "play/events/my_state.h"
#include "play/events/set_event.h"
#include "play/hud/play_ui.h"
#include "play/inventory/inventory.h"
#include "play/milestones.h"
#include "services/analytics.h"
#include "story/screen/fade.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

constexpr float kCursorTime = 0.2F;

constexpr std::string_view kTutorialKey = "Tutorial";
constexpr int kTutorialEpisode = 1;
constexpr int kTutorialFinished = 1;
constexpr int kTutorialReward = 50;
constexpr int kTutorialAchievement = 1;

constexpr std::string_view kUnlockCountKey = "count.unlock_object";

constexpr Milestone kUnlockMilestones[]{{10, 7}, {20, 8}, {30, 9}};

/// A batch would take the play state from the menu or the item view, and leave them open.
bool is_room_set_aside(const PlayCtrl& play) {
  return play.state == PlayCtrl::STATE::State_Pause ||
         PlayUI::instance->state_search == PlayUI::UI_State::Search_ItemView;
}

}  // namespace

void PlayCtrl::on_start() {
  FadeCtrl::instance->FadeIn();
  claim(instance, this);
  Manager_Game::instance->playState = Manager_Game::PlayState::Play;
  Manager_Game::instance->screenState = ScreenState::Normal;
  load_tutorial_flag();

  auto& preferences = service<Preferences>();
  if (!preferences.has(kUnlockCountKey)) preferences.set_int(kUnlockCountKey, 0);
  count_unlock = preferences.get_int(kUnlockCountKey);
}

void PlayCtrl::load_tutorial_flag() {
  auto& preferences = service<Preferences>();
  // Hidden first, then shown again below unless the flag says finished. Other episodes skip this
  // block but still read the flag; if they have no tutorial object, SetActiveTutorial does
  // nothing.
  if (Manager_Game::instance->myEpisode == kTutorialEpisode) {
    SetActiveTutorial(false);
    if (!preferences.has(kTutorialKey)) preferences.set_int(kTutorialKey, 0);
  }
  isTutorialDone = preferences.get_int(kTutorialKey) == kTutorialFinished;
  if (!isTutorialDone) SetActiveTutorial(true);
}

void PlayCtrl::PlayEventsList(Ref<MyState> myState, const EventList& myEvents) {
  // The item actions go in front, so an item is used or received before the first step of the list
  // plays. myState is dereferenced here and must not be null.
  queue_item_steps(*myState);
  for (const MyEvent& step : myEvents) {
    log_info("Event: {}", enum_name(step.myEventType));
    queue_step(step);
  }
  start(StartEvents(true));
}

void PlayCtrl::queue_item_steps(MyState& myState) {
  // The selected item is compared now, while queueing; a later change of selection does not alter
  // what this batch does.
  const bool is_right_item = UseItemCheck(myState);
  if (myState.objectType == MyObjectType::Event && is_right_item) {
    AddEvent_UseItem(myState.useItemId);
  }
  // Without a condition any tap takes the item; with one, the selected item must match, and it is
  // used up before the new one is given.
  if (myState.objectType == MyObjectType::Item && (!myState.touchItemCondition || is_right_item)) {
    log_info("아이템 획득 ID: {}", myState.getItemID);
    if (myState.touchItemCondition) AddEvent_UseItem(myState.useItemId);
    AddEvent_GetItem(myState.getItemID);
    // This happens while queueing, not when the batch reaches GetItem, so the object is gone even
    // if an earlier batch is still playing.
    myState.object().hide();
    if (myState.leaves) myState.leaves->show();
  }
}

Routine PlayCtrl::StartEvents(bool cosurDelay) {
  // Placed ahead of the wait, so the tutorial hides at once and not only when this batch gets its
  // turn.
  if (isPlayTutorial && !TutorialCtrl::instance->isStay) TutorialCtrl::instance->Hide_Tutorial();
  while (isDoEvent || is_room_set_aside(*this)) co_await next_frame();

  // Nothing is awaited between the end of the wait and this line, so only one of several waiting
  // runners gets through.
  isDoEvent = true;
  // Swapping in an empty queue lets running actions queue more without touching this batch. If two
  // lists arrive while a batch plays, the first waiting runner takes both and the second finds an
  // empty queue.
  const std::vector<Routine> batch = std::exchange(list_PlayEvents, {});
  state = STATE::State_DoEvent;
  if (cosurDelay) co_await seconds(kCursorTime);
  for (const Routine& action : batch) co_await start(action);
  state = STATE::State_Search;
  isDoEvent = false;
}

void PlayCtrl::StopEvents() {
  // A stopped runner never reaches its own last lines, so state and isDoEvent are reset here; with
  // isDoEvent left on, every later runner would wait forever.
  stop_routines();
  list_PlayEvents.clear();
  state = STATE::State_Search;
  isDoEvent = false;
}

bool PlayCtrl::UseItemCheck(const MyState& myState) const {
  return Inventory_Manager::instance->selectItemId == myState.useItemId;
}

void PlayCtrl::UnlockCount() {
  // The member changes only when count_towards reports success, so the count in memory does not
  // run ahead of the stored one.
  const int count = count_unlock + 1;
  if (count_towards(kUnlockMilestones, count,
                    [&] { service<Preferences>().set_int(kUnlockCountKey, count); })) {
    count_unlock = count;
  }
}

void PlayCtrl::Tutorial_Done() {
  using enum AnalysticsCustomEventName;
  using enum AnalysticsCustomEventParam;

  SetActiveTutorial(false);
  isTutorialDone = true;
  isPlayTutorial = false;
  // Its end, its reward and its achievement are stored as one, or a relaunch offers it again.
  const bool is_stored = store_as_one([] {
    service<Preferences>().set_int(kTutorialKey, kTutorialFinished);
    Manager_Game::instance->AddEnergy(kTutorialReward);
    AchivementCtrl::instance->Check_Achivement(kTutorialAchievement);
  });
  // When storing fails nothing is logged, but the tutorial stays closed for this session because
  // the flags above are already set.
  if (!is_stored) return;
  AnalyticsManager::instance->log_step(ep1_progress, ep1_0_tutorial_done);
  AnalyticsManager::instance->log_amount(energy_get, get_tutorial, kTutorialReward);
}

void PlayCtrl::SetActiveTutorial(bool active) {
  if (!tutorial) return;
  tutorial->set_active(active);
  if (tutorial_ui) tutorial_ui->set_active(active);
}

void PlayCtrl::IgnoreSerchArea(bool active) { ignoreSearchArea->set_active(active); }

void PlayCtrl::describe(Fields& fields) {
  READOUT(state);
  READOUT(state_pausePre);
  READOUT(isShowHint);
  READOUT(isZoomSearch);
  READOUT(isSkipEventScene);
  READOUT(isTutorialDone);
  READOUT(isPlayTutorial);
  READOUT(myBGM);
  FIELD(camera_base);
  REQUIRED(ignoreSearchArea);
  REQUIRED(setEevent);
  FIELD(tutorial);
  FIELD(tutorial_ui);
  READOUT(count_unlock);
  READOUT(isDoEvent);
}

REGISTER_COMPONENT(PlayCtrl);

}  // namespace game
