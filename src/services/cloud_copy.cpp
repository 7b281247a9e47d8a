/*
 * Mirrors named text values into a database node for each user id, and turns a value read back
 * into the energy count. The database root is fetched on creation, while the sign-in fills in uid
 * later; both are needed before a read or a write goes out. MyCloudSave only notes which save was
 * asked for and in which direction.
 */
#include "services/cloud_copy.h"

#include "device/device.h"
#include "device/services/game_service.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/storage/settings.h"
#include "foundation/game_state.h"
#include "services/answer.h"
#include "services/whole_number.h"

namespace game {

void MyCloudService::on_create() {
  claim(instance, this);
  m_Reference = service<device::CloudDatabase>().root(service<Settings>().text("database_address"));
}

void MyCloudService::WriteData(const std::string& name, const std::string& text) {
  if (!service<device::Device>().is_phone()) return;
  if (!m_Reference) {
    log_info("m_reference is null");
  } else if (!uid.empty()) {
    m_Reference->child(uid)->child(name)->set(text);
  }
}

void MyCloudService::LoadCloudData(const std::string& name) {
  if (uid.empty() || !m_Reference) return;
  // The read brings all children of the user's node, so the name is bound in front of the answer
  // to let on_read pick the one that was asked for.
  m_Reference->child(uid)->read(answer_to(this, &MyCloudService::on_read, name));
}

void MyCloudService::on_read(const std::string& name,
                             device::Result<device::CloudNode::Children> children) {
  if (children.error) {
    log_info("Handle the error...");
  } else if (const std::optional<int> count = whole_number(children.value[name])) {
    Manager_Game::instance->restore_count(*count);
  }
}

void MyCloudService::describe(Fields& fields) { READOUT(uid); }

void MyCloudSave::OpenSave_Android(bool saving, MyCloudeSaveName name) {
  if (!service<device::GameService>().is_signed_in()) return;
  isSaving = saving;
  isLoadingDone = false;
  myCloudName = name;
}

REGISTER_COMPONENT(MyCloudService);
REGISTER_COMPONENT(MyCloudSave);

}  // namespace game
