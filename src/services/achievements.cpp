/*
 * Keeps which achievements are reached and which are claimed, and mirrors that in the rows of the
 * page. At the start it builds a row for each line of the table, then loads the save and marks the
 * rows it names. After that, Check_Achivement() adds an entry and CompleteReward() marks it as
 * claimed. Both change memory and file as one step with an undo, and touch the page, the badge or
 * the analytics only once that has succeeded.
 */
#include "services/achievements.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/problems.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "foundation/data_files.h"
#include "foundation/data_table.h"
#include "foundation/game_state.h"
#include "foundation/language.h"
#include "frontend/localisation/localisation.h"
#include "frontend/notices.h"
#include "services/achievement_row.h"
#include "services/analytics.h"
#include "services/whole_number.h"

namespace game {
namespace {

constexpr char kTable[] = "Data/Achivement_Localization";
constexpr const char* kFile = kAchievementsFile;

/// A row of the shipped table.
struct AchivementLocalData {
  void describe(Fields& fields) {
    FIELD(id);
    FIELD(reward);
    FIELD(title_kor), FIELD(contens_kor);
    FIELD(title_eng), FIELD(contens_eng);
    FIELD(title_jap), FIELD(contens_jap);
    FIELD(title_cht), FIELD(contens_cht);
    FIELD(title_de), FIELD(contens_de);
    FIELD(title_es), FIELD(contens_es);
    FIELD(title_chs), FIELD(contens_chs);
  }

  // Both calls list the languages in the same order. All the arguments are strings, so the
  // compiler would not notice two that were swapped.
  AchivementData in(GameLanguage language) const {
    return {id, reward,
            pick_for(language, title_kor, title_eng, title_jap, title_cht, title_de, title_es,
                     title_chs),
            pick_for(language, contens_kor, contens_eng, contens_jap, contens_cht, contens_de,
                     contens_es, contens_chs)};
  }

  int id = 0;
  int reward = 0;
  std::string title_kor, contens_kor;
  std::string title_eng, contens_eng;
  std::string title_jap, contens_jap;
  std::string title_cht, contens_cht;
  std::string title_de, contens_de;
  std::string title_es, contens_es;
  std::string title_chs, contens_chs;
};

}  // namespace

void AchivementCtrl::on_start() {
  // The rows have to exist before the loop below looks them up by id.
  for (const auto& row : read_table<AchivementLocalData>(kTable)) add_row(row.in(text_language()));
  load();
  for (const auto& [id, saved] : dic_achivementSaveData) {
    const auto row = dic_achivenmentItems.find(id);
    // A saved id that the table no longer has gets no row, but its entry stays in the map and is
    // written back by save().
    if (row == dic_achivenmentItems.end()) continue;
    if (saved.isReceive) {
      row->second->show_complete();
    } else {
      row->second->show_ready();
    }
  }
  update_badge();
}

void AchivementCtrl::add_row(const AchivementData& achievement) {
  const Ref<Object> copy = stage().instantiate(*obj_achivenmentItem, *tr_achivementRoot);
  copy->name = std::to_string(achievement.id);
  const Ref<AchivementItem> row = copy->get<AchivementItem>();
  row->show_unreached(achievement);
  dic_achivenmentItems[achievement.id] = row;
}

void AchivementCtrl::Check_Achivement(int id) {
  const auto row = dic_achivenmentItems.find(id);
  // An id without a row is ignored, and so is one already reached, which keeps the notice from
  // appearing twice for the same achievement.
  if (row == dic_achivenmentItems.end() || dic_achivementSaveData.contains(id)) return;
  store_as_one(
      [&] {
        DataFolder& folder = service<DataFolder>();
        // Copies the whole map before the new entry goes in, so a lost write puts back exactly
        // what was there.
        folder.undo_if_lost([list = Ref(this), before = dic_achivementSaveData] {
          list->dic_achivementSaveData = before;
        });
        dic_achivementSaveData.add(id, {id});
        save();
        // Held back until the entry is stored, so the player is not told of an achievement that
        // would be gone after a restart.
        folder.after_storing([list = Ref(this), shown = row->second] {
          shown->show_ready();
          NoticeCtrl::instance->Show_Notice(ui_text("message_achivementDone"), shown->myTitle);
          list->update_badge();
        });
      },
      kUnstoredProgress);
}

bool AchivementCtrl::CompleteReward(int id, int reward) {
  AchvementSaveData* saved = dic_achivementSaveData.find(id);
  // Refuses an achievement that was not reached or has been paid already, so a second click cannot
  // pay again.
  if (!saved || saved->isReceive) return false;
  // The claimed mark and the energy belong in one step. Stored apart, a failure between them could
  // lose the reward or let it be claimed twice.
  const bool is_paid = store_as_one([&] {
    // The undo keeps a pointer to the entry itself, so the entry must stay where it is in the map
    // until the storing is settled.
    service<DataFolder>().undo_if_lost([saved] { saved->isReceive = false; });
    saved->isReceive = true;
    save();
    Manager_Game::instance->AddEnergy(reward);
  });
  // False leaves the row as it is, and nothing is logged for energy that was not paid.
  if (!is_paid) return false;
  AnalyticsManager::instance->log_amount(AnalysticsCustomEventName::energy_get,
                                         AnalysticsCustomEventParam::get_achivement, reward);
  update_badge();
  log_info("Achievement {} has paid {} energy.", id, reward);
  return true;
}

void AchivementCtrl::OnLocalUserScoreLoaded(const std::string& /*leaderboard*/,
                                            std::optional<int> score) {
  // A missing score counts as 0.
  myLeaderBoardScore = score.value_or(0);
}

void AchivementCtrl::load() {
  read_json_file_or_set_aside(service<DataFolder>(), kFile, [this](const Json& json) {
    // Filled apart from the real map and moved over only at the end, so a JsonError halfway
    // through leaves dic_achivementSaveData untouched.
    OrderedMap<int, AchvementSaveData> reached;
    for (const auto& [name, entry] : members_of(json)) {
      const std::optional<int> id = whole_number(name);
      if (!id) throw JsonError("'" + name + "' is not the number of an achievement");
      AchvementSaveData saved{*id};
      read_member(entry, "id", saved.id);
      read_member(entry, "isReceive", saved.isReceive);
      // Filed under the number in the member's name, which is also what the rows are looked up by,
      // and not under the "id" inside the entry.
      reached.add(*id, saved);
    }
    dic_achivementSaveData = std::move(reached);
  });
}

void AchivementCtrl::save() const {
  Json json = Json::object();
  for (const auto& [id, saved] : dic_achivementSaveData) {
    // An unclaimed achievement 7 becomes "7": {"id": 7, "isReceive": false}. load() depends on the
    // same two names.
    json[std::to_string(id)] = {{"id", saved.id}, {"isReceive", saved.isReceive}};
  }
  service<DataFolder>().write(kFile, to_json_text(json));
}

void AchivementCtrl::update_badge() const {
  // On while at least one reached achievement is unclaimed. With nothing reached, any_of is false
  // and the icon is off.
  noticeIcon->set_active(std::ranges::any_of(
      dic_achivementSaveData, [](const auto& entry) { return !entry.second.isReceive; }));
}

void AchivementCtrl::describe(Fields& fields) {
  REQUIRED(tr_achivementRoot);
  REQUIRED(obj_achivenmentItem);
  REQUIRED(noticeIcon);
}

void AchivementCtrl::check(Problems& problems) const {
  // add_row() uses the AchivementItem of each copy without testing for it, so a template that
  // lacks one has to be reported here.
  if (obj_achivenmentItem && !obj_achivenmentItem->get<AchivementItem>()) {
    problems.add(where(), "obj_achivenmentItem needs an AchivementItem");
  }
}

REGISTER_COMPONENT(AchivementCtrl);

}  // namespace game
