// The files that the code finds by name, and that no scene or table mentions.
#include <fmt/core.h>

#include "app/application.h"
#include "check_content/content_check.h"
#include "device/services/local/notifications.h"
#include "engine/core/enum_names.h"
#include "foundation/event_sound.h"
#include "services/charge_notification.h"

namespace {

// Asks for one clip for each member of the enum Id. Folder and name are joined with nothing
// between them, so the folder must bring its own slash at the end.
template <class Id>
void require_sounds(content_check::Content& content, const std::string& folder) {
  for (const Id id : engine::enum_members<Id>()) {
    const std::string_view name = engine::enum_name(id);
    // A member with this ending has no clip to look for.
    if (name.ends_with("_none")) continue;
    content.require(fmt::format("{}{}.ogg", folder, name), "sound_ids.h");
  }
}

}  // namespace

CONTENT_RULE(every_sound_id_has_a_clip) {
  using namespace game::GameManagers;
  // Only the initial values of the members matter here: they are the folders of the clips.
  const game::EventSound sound;
  require_sounds<BGM_Sound_id>(content, sound.BackGround_address);
  require_sounds<SFX_Sound_id>(content, sound.SFX_address);
  require_sounds<UI_Sound_id>(content, sound.UI_address);
  require_sounds<Effect_Sound_id>(content, sound.Effect_address);
}

CONTENT_RULE(the_application_has_its_files) {
  content.require(app::kIconFile, "the window");
  for (const char* icon :
       {game::Notification_Energy::kSmallIcon, game::Notification_Energy::kLargeIcon}) {
    // The icons are constants without a path, and icon_file() turns each into the file to look
    // for.
    content.require(device::LocalNotifications::icon_file(icon), "the notification");
  }
  // The scene that Options holds by default, before any command line changes it.
  content.require("Scenes/" + app::Options().scene + ".yaml", "the launch");
}
