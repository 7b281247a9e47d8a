/*
 * Translates a speaker and a mood into the name of a rig animation. The mood gives a position, and
 * the speaker, together with the conditions held by Dialogue_Manager, gives the set of names in
 * which that position is looked up.
 */
#include "story/dialogue/face.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/scene/fields.h"
#include "story/dialogue/dialogue_box.h"

namespace game {
namespace {

using Faces = std::array<std::string_view, 3>;

// The sets below must keep this order, since a mood's index here picks the name there: "angry" is
// 2, which for "mina" gives "3_angry".
constexpr Faces kMoods{"nomal", "smile", "angry"};
constexpr Faces kCommon{"1_nomal", "2_smile", "3_angry"};
constexpr Faces kOfEpisode2{"1_normal", "2_smile", "3_angry"};
constexpr Faces kWithPendant{"1_nomal_pandant", "2_smile_pandant", "3_angry_pantant"};
constexpr Faces kWithoutGun{"1_nomal_gun_x", "2_smile_gun_x", "3_angry_gun_x"};

constexpr std::array<std::string_view, 2> kSilhouettes{"jay_sihouettet", "kangSihouette"};

// An unset condition counts as not holding, so "choi" then gets the set without the gun.
bool holds(const Ref<Object>& condition) { return condition && condition->is_active(); }

const Faces& faces_of(std::string_view speaker) {
  const Dialogue_Manager& story = *Dialogue_Manager::Instance();
  if (speaker == "kang" && holds(story.condition_kangNeckLace)) return kWithPendant;
  if (speaker == "choi" && !holds(story.condition_choiGun)) return kWithoutGun;
  return speaker == "mina" || speaker == "ha_2" ? kOfEpisode2 : kCommon;
}

}  // namespace

void CharFaceCtrl::SetCharFace(std::string_view name, std::string_view face) {
  // Silhouettes have no face to change.
  if (std::ranges::count(kSilhouettes, name) > 0) return;
  const auto* mood = std::ranges::find(kMoods, face);
  if (mood != kMoods.end()) object().get<Rig>()->play(faces_of(name)[mood - kMoods.begin()]);
}

REGISTER_COMPONENT(CharFaceCtrl);

}  // namespace game
