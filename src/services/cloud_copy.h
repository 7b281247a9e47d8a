// The copy of the energy count in the player's cloud node, which a new installation reads back.
// Until the player is signed in it is neither written nor read.
#pragma once

#include "device/services/cloud.h"
#include "foundation/prelude.h"

namespace game {

class MyCloudService : public Component {
 public:
  static constexpr char energyName[] = "myEnergy";
  static inline Ref<MyCloudService> instance;

  /// On phones only. Nothing waits for the outcome.
  void WriteData(const std::string& name, const std::string& text);
  /// If that node holds a whole number, it becomes the energy count when the answer comes.
  void LoadCloudData(const std::string& name);

  void describe(Fields& fields) override;

  std::string uid;

 private:
  void on_create() override;
  void on_read(const std::string& name, device::Result<device::CloudNode::Children> children);

  std::shared_ptr<device::CloudNode> m_Reference;
};

enum class MyCloudeSaveName { PlayData = 0, RoomData, ItemEventData };

/// Notes which save is to go to the game service or to come from it.
class MyCloudSave : public Component {
 public:
  /// Does nothing unless the player is signed in.
  void OpenSave_Android(bool saving, MyCloudeSaveName name);
  void SetRestoreData() {}

  MyCloudeSaveName myCloudName = MyCloudeSaveName::PlayData;
  bool isSaving = false;
  bool isLoadingDone = false;
  std::string mySaveData;
  std::string myLoadData;
};

}  // namespace game
