// Writes and restores the progress of an episode: an automatic slot and the player's own, each
// three JSON files in the episode's folder.
//
// A slot's files change together or not at all, and a slot is read and checked whole before any of
// it is applied. A damaged one is logged and left as it is: the menus say that it cannot be read,
// nothing restores it, and it is set aside only when the player saves over it or starts over. A
// file far larger than any save is damaged too, and is never read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/save_records.h"

namespace game {

class Json_Parser : public Component {
 public:
  /// A member's name is the file's name.
  enum class JsonFileName {
    UserSave_PlayData = 0,
    UserSave_RoomData,
    AutoSave_PlayData,
    AutoSave_RoomData,
    UserSave_ItemEventData,
    AutoSave_ItemEventData,
  };

  static inline Ref<Json_Parser> instance;

  // Whole slots, AutoSave or UserSave. Unless one is named, the episode is the current one.

  /// False, with the slot as it was, if it could not be written.
  bool save_slot(LoadDataType slot);
  /// Into the running play scene. False, with nothing changed, for New and for an absent slot.
  bool restore_slot(LoadDataType slot);
  /// What a menu shows of a slot: its play data, or none if it is absent or damaged.
  struct SlotView {
    std::optional<PlayData> play;
    bool is_damaged = false;
  };
  /// Checks the whole slot, so that a menu never offers one that would not restore.
  SlotView peek_slot(LoadDataType slot, int episode) const;
  /// Deletes the automatic slot, or sets it aside if it is damaged, and never touches the player's
  /// own. True once it is out of the way.
  bool Delete_SaveData(int episode);

  // Single files. Each is true if it succeeds.

  bool FileCheck(JsonFileName file) const;
  bool FileCheck_OnlyMenu(JsonFileName file, int episode) const;
  bool Save_PlayData(JsonFileName file);
  bool Save_RoomData(JsonFileName file);
  bool Save_ItemEventData(JsonFileName file);
  bool Load_PlayData(JsonFileName file);
  bool Load_RoomData(JsonFileName file);
  bool Load_ItemEventData(JsonFileName file);
  /// Reads without applying.
  std::optional<PlayData> Load_PlaySaveData(JsonFileName file, int episode) const;

  /// "/Episode1/".
  std::string EpidoseFolderPath() const;
  /// The files of every slot of every episode.
  static std::vector<std::string> every_file();

 private:
  void on_create() override { claim(instance, this); }
  void on_start() override;
};

}  // namespace game
