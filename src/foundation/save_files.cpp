/*
 * Moves a play scene between the running game and three JSON files for each slot and episode: play
 * data, room looks and item parts. Saving collects text from the scene's managers; loading first
 * turns files into checked records and only then hands them to those managers. A slot counts as a
 * whole: it is written as one group, and one bad or absent file makes the rest unusable too. Such
 * a damaged slot is set aside rather than overwritten or deleted. Peeking and deleting work on a
 * given episode and leave the scene's managers alone.
 */
#include "foundation/save_files.h"

#include "device/device.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_folder.h"
#include "foundation/episode_rooms.h"
#include "foundation/event_sound.h"
#include "foundation/game_state.h"
#include "foundation/room_snapshot.h"
#include "foundation/save_text.h"
#include "play/events/play_ctrl.h"
#include "play/inventory/inventory.h"
#include "play/item_view/item_parts.h"
#include "play/rooms/room_state.h"

namespace game {
namespace {

using File = Json_Parser::JsonFileName;
using ItemParts = std::vector<ItemEvnetData>;

constexpr int kEpisodeFolders = 3;
/// A save of this game takes a few kilobytes. A file far larger was never one, and reading it whole
/// would hold up the menu for as long as that takes.
constexpr std::uintmax_t kLargestSaveFile = 256 << 10;

// Where things are.

struct SlotFiles {
  File play;
  File rooms;
  File parts;
};

SlotFiles files_of(LoadDataType slot) {
  // Whatever is not UserSave gets the autosave files, New included, so callers have to rule out
  // New themselves, as is_there and save_slot do.
  if (slot == LoadDataType::UserSave) {
    return {File::UserSave_PlayData, File::UserSave_RoomData, File::UserSave_ItemEventData};
  }
  return {File::AutoSave_PlayData, File::AutoSave_RoomData, File::AutoSave_ItemEventData};
}

/// The first, until one is chosen.
int current_episode() { return std::max(Manager_Game::instance->myEpisode, 1); }

std::string folder_of(int episode) { return fmt::format("/Episode{}/", episode); }

// The default is worked out anew at each call, so it follows the chosen episode. AutoSave_PlayData
// in episode 2 gives "/Episode2/AutoSave_PlayData.json".
std::string path_of(File file, int episode = current_episode()) {
  return fmt::format("{}{}.json", folder_of(episode), enum_name(file));
}

DataFolder& data_folder() { return service<DataFolder>(); }

// From the running game to text.

std::string play_text() {
  const ROOMTYPE room = RoomState::instance->myRoom;
  log_info("현재 위치 : {}", enum_name(room));
  // The music is taken from PlayCtrl, which is why restoring play data has to set it there as
  // well.
  return to_json_text(PlayData{.myRoom = room,
                               .myItemIds = Inventory_Manager::instance->dic_myItems.keys(),
                               .myBGM = PlayCtrl::instance->myBGM,
                               .mySaveTime = service<device::Device>().now()});
}

std::string rooms_text() {
  return to_json_text(snapshot_to_json(RoomDataCtrl::instance->MyRoomData()));
}

std::string parts_text() { return to_json_text(ItemEvent_manager::instance->_ItemEvent_SaveData); }

// From files to records. Whatever is wrong with a file is logged.

/// False, with the reason logged, for a file that is missing or too large to be a save.
bool may_be_a_save(const std::string& path) {
  const std::optional<std::uintmax_t> size = data_folder().size_of(path);
  if (!size) {
    log_error("The save file {} is missing", path);
  } else if (*size > kLargestSaveFile) {
    log_error("The save file {} takes {} bytes, far more than a save, and is not read", path,
              *size);
  }
  return size && *size <= kLargestSaveFile;
}

template <class Record>
std::optional<Record> read(File file, int episode) {
  const std::string path = path_of(file, episode);
  if (!may_be_a_save(path)) return std::nullopt;
  Record record;
  const bool is_sound = read_json_file(
      data_folder(), path, [&](const Json& json) { read_json(json, record); }, kLargestSaveFile);
  // The record leaves only if the whole read succeeded, so a half-filled one is never handed on.
  return is_sound ? std::optional(std::move(record)) : std::nullopt;
}

std::optional<PlayData> read_play(File file, int episode) {
  auto play = read<PlayData>(file, episode);
  // A failed read passes through as it is, already logged. The test for it comes first because
  // play->myRoom may be read only when there is a record.
  if (!play || std::ranges::count(rooms_of_episode(episode), play->myRoom) > 0) return play;
  log_error("{} names the room {}, which this episode lacks", path_of(file, episode),
            enum_name(play->myRoom));
  return std::nullopt;
}

// Exists only when all three files were read well; read_slot gives nothing otherwise.
struct Slot {
  PlayData play;
  RoomSnapshot rooms;
  ItemParts parts;
};

std::vector<std::string> paths_of(LoadDataType slot, int episode) {
  const auto [play, rooms, parts] = files_of(slot);
  return {path_of(play, episode), path_of(rooms, episode), path_of(parts, episode)};
}

/// Whether any of its files is there; New never is.
bool is_there(LoadDataType slot, int episode) {
  // Without the test for New, files_of would answer with the autosave's files and a new game would
  // seem to have a save.
  return slot != LoadDataType::New &&
         std::ranges::any_of(paths_of(slot, episode),
                             [](const std::string& path) { return data_folder().has(path); });
}

std::optional<Slot> read_slot(LoadDataType slot, int episode) {
  const SlotFiles files = files_of(slot);
  // An unused slot is no error, so it ends here before the reads below would log each file as
  // missing.
  if (!is_there(slot, episode)) return std::nullopt;

  auto play = read_play(files.play, episode);
  auto rooms = read<RoomSnapshot>(files.rooms, episode);
  auto parts = read<ItemParts>(files.parts, episode);
  // Judged only after all three reads, so the log names every bad file and not just the first.
  if (!play || !rooms || !parts) return std::nullopt;
  return Slot{std::move(*play), std::move(*rooms), std::move(*parts)};
}

bool is_damaged(LoadDataType slot, int episode) {
  // An empty slot is not damaged, but an incomplete one is: with the play file there and the rooms
  // file missing, is_there is true and read_slot gives nothing.
  return is_there(slot, episode) && !read_slot(slot, episode);
}

/// Keeps every file of the slot that is there as a damaged one, out of the way of the next save.
bool set_aside(LoadDataType slot, int episode) {
  bool is_set_aside = true;
  for (const std::string& path : paths_of(slot, episode)) {
    // The call stands to the left of &&, so the remaining files are still moved after one has
    // failed, while the answer stays false.
    if (data_folder().has(path)) is_set_aside = data_folder().set_aside(path) && is_set_aside;
  }
  return is_set_aside;
}

// From records to the running game.

bool scene_has_room(const PlayData& play) {
  // read_play has checked the room against the episode's list; this checks it against the rooms
  // that the loaded scene really contains.
  if (RoomDataCtrl::instance->has_room(play.myRoom)) return true;
  log_error("The save names the room {}, which this scene lacks", enum_name(play.myRoom));
  return false;
}

void restore(const RoomSnapshot& rooms) {
  log_info("[로드]Json File 읽어오기 완료");
  RoomDataCtrl::instance->SetMyRoomData(rooms);
}

void restore(const PlayData& play) {
  log_info("[로드]플레이 정보 읽어오기 완료");
  log_info("현재 위치 : {}", enum_name(play.myRoom));
  for (const int id : play.myItemIds) log_info("내 아이템 : {}", id);
  RoomState::instance->ActiveRoom(play.myRoom);
  Inventory_Manager::instance->SetLoadItemData(play.myItemIds);
  EventSound::instance->BackGround_Change(BGM_Sound_type::Change, play.myBGM, 1);
  // Kept here too, because the next save reads the music from PlayCtrl.
  PlayCtrl::instance->myBGM = play.myBGM;
  log_info("[로드]플레이 정보 세팅하기 완료");
}

void restore(const ItemParts& parts) {
  log_info("[로드]아이템_이벤트 정보 읽어오기 완료");
  ItemEvent_manager::instance->Set_ItemEventData(parts);
  log_info("[로드]아이템_이벤트 정보 세팅하기 완료");
}

}  // namespace

void Json_Parser::on_start() {
  if (data_folder().has(folder_of(1))) return;
  for (int episode = 1; episode <= kEpisodeFolders; ++episode) {
    data_folder().make_folder(folder_of(episode));
  }
}

bool Json_Parser::save_slot(LoadDataType slot) {
  if (slot == LoadDataType::New) return false;
  // What could not be read is never written over: it is kept aside, whole, before the new save.
  // The player has chosen to play on, from their own save or from the start.
  if (is_damaged(slot, current_episode()) && !set_aside(slot, current_episode())) return false;
  const SlotFiles files = files_of(slot);
  // All three texts are made before anything is written. They go in as one group because a slot
  // with only some of its files would be taken for damaged at the next load.
  return data_folder().write_group({{path_of(files.play), play_text()},
                                    {path_of(files.rooms), rooms_text()},
                                    {path_of(files.parts), parts_text()}});
}

bool Json_Parser::restore_slot(LoadDataType slot) {
  const auto saved = read_slot(slot, current_episode());
  // Both tests come before the first restore, so a refused save leaves the scene as it was.
  if (!saved || !scene_has_room(saved->play)) return false;
  // The looks of all rooms are set before ActiveRoom is called for the saved one.
  restore(saved->rooms);
  restore(saved->play);
  restore(saved->parts);
  return true;
}

Json_Parser::SlotView Json_Parser::peek_slot(LoadDataType slot, int episode) const {
  // Three answers are possible: an empty view for an unused slot, is_damaged alone for one that
  // cannot be read, and otherwise the play data.
  if (!is_there(slot, episode)) return {};
  auto saved = read_slot(slot, episode);
  if (!saved) return {.is_damaged = true};
  return {.play = std::move(saved->play)};
}

bool Json_Parser::Delete_SaveData(int episode) {
  // Only the autosave is touched. A damaged one is kept aside instead of removed.
  if (is_damaged(LoadDataType::AutoSave, episode))
    return set_aside(LoadDataType::AutoSave, episode);
  // A slot with files but no play file was damaged and handled above, so here a missing play file
  // means that there is nothing to delete, which counts as success.
  if (!FileCheck_OnlyMenu(File::AutoSave_PlayData, episode)) return true;
  return data_folder().remove_group(paths_of(LoadDataType::AutoSave, episode));
}

bool Json_Parser::FileCheck(File file) const { return data_folder().has(path_of(file)); }

bool Json_Parser::FileCheck_OnlyMenu(File file, int episode) const {
  return data_folder().has(path_of(file, episode));
}

bool Json_Parser::Save_PlayData(File file) {
  // Writes this one file by itself, outside the group that save_slot forms.
  return data_folder().write(path_of(file), play_text());
}

bool Json_Parser::Save_RoomData(File file) {
  return data_folder().write(path_of(file), rooms_text());
}

bool Json_Parser::Save_ItemEventData(File file) {
  return data_folder().write(path_of(file), parts_text());
}

bool Json_Parser::Load_PlayData(File file) {
  const auto play = read_play(file, current_episode());
  // Both tests come before restore, so on false neither room, items nor music have changed.
  if (!play || !scene_has_room(*play)) return false;
  restore(*play);
  return true;
}

bool Json_Parser::Load_RoomData(File file) {
  const auto rooms = read<RoomSnapshot>(file, current_episode());
  // Without a sound file the objects keep the looks they have.
  if (rooms) restore(*rooms);
  return rooms.has_value();
}

bool Json_Parser::Load_ItemEventData(File file) {
  const auto parts = read<ItemParts>(file, current_episode());
  if (parts) restore(*parts);
  return parts.has_value();
}

std::optional<PlayData> Json_Parser::Load_PlaySaveData(File file, int episode) const {
  // Only reads: the episode is the caller's, and nothing in the running game changes.
  return read_play(file, episode);
}

std::string Json_Parser::EpidoseFolderPath() const { return folder_of(current_episode()); }

// Lists paths whether or not the files exist: 3 episodes, 2 slots and 3 files make 18, with the
// autosave before the player's own save in each episode.
std::vector<std::string> Json_Parser::every_file() {
  std::vector<std::string> files;
  for (int episode = 1; episode <= kEpisodeFolders; ++episode) {
    for (const LoadDataType slot : {LoadDataType::AutoSave, LoadDataType::UserSave}) {
      std::ranges::copy(paths_of(slot, episode), std::back_inserter(files));
    }
  }
  return files;
}

REGISTER_COMPONENT(Json_Parser);

}  // namespace game
