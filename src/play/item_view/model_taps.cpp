// What the item view's camera makes of a tap on the model.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/highlight.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider_3d.h"
#include "engine/scene/problems.h"
#include "foundation/event_sound.h"
#include "play/events/play_ctrl.h"
#include "play/item_view/item_parts.h"
#include "play/item_view/orbit_camera.h"
#include "play/item_view/strip.h"
#include "puzzles/item_models/item_puzzle.h"
#include "story/tutorial/tutorial.h"

namespace game {
namespace {

// In world units from the start of the ray. With the camera 0.45 from the target by default, this
// reaches well past the middle of the model; a collider farther off takes no tap.
constexpr float kRayLength = 2;
/// Keeps a mark from sinking into the model.
constexpr float kMarkLift = 0.1F;
// Below this distance mark_hit leaves the mark where the hit is, because dividing by a length near
// zero would throw it far away.
constexpr float kTooCloseToLift = 0.00001F;
/// Between the angles from which the content check looks for a part.
constexpr int kSurveyStep = 15;

// An accepted item moves the highlight from the ring to the key. A refusal leads to the hint step
// only while the player has no ring; with the ring in hand the current step stays, so that the
// player can try again.
void guide_after_use(bool was_accepted) {
  TutorialCtrl& tutorial = *TutorialCtrl::instance;
  if (was_accepted) {
    tutorial.Show_Tutorial(tutorial_step::kTakeKey);
    tutorial.effect_ring->is_on = false;
    tutorial.effect_key->is_on = true;
  } else if (!Inventory_Manager::instance->check_iteminfo(tutorial_item::kRing)) {
    tutorial.Show_Tutorial(tutorial_step::kBuyHint);
    tutorial.effect_lock->is_on = false;
  }
}

// Whether the collider would take taps once the model is shown. The walk stops short of the model
// itself, since a model may be hidden until it is opened. The collider must sit on the model or
// below it, because only the model or an inactive object ends the walk.
bool is_solid_in(const Object& model, const Collider3D& collider) {
  for (const Object* at = &collider.object(); at != &model; at = at->parent().get()) {
    if (!at->is_active()) return false;
  }
  return collider.is_enabled();
}

}  // namespace

// Returns the object that carries the collider, not a parent, so an ItemEvent or ItemPuzzle_Data
// has to be on that same object to be found. A miss leaves `hitpos` as it was.
Ref<Object> CameraMotionControls::pick(vec2 point) {
  const auto hit = cast_ray(camera->ray_through(point), kRayLength, camera->layers.mask);
  if (!hit) return nullptr;
  hitpos = hit->point;
  return &hit->collider->object();
}

// Only notes the part; release does the work. A puzzle button gets neither a note nor dust here,
// as it reacts to the release.
void CameraMotionControls::press(Object& hit) {
  if (hit.get<ItemEvent>()) {
    buttonDownHitName = hit.name;
    log_info(" down hit object : {}", hit.name);
  } else if (!hit.get<ItemPuzzle_Data>()) {
    mark_hit(*particle_dust);
  }
}

void CameraMotionControls::release(Object& hit) {
  const Ref<ItemEvent> part = hit.get<ItemEvent>();
  // A drag or pinch has emptied the noted name by now, so a release that ends one does not run the
  // part under it.
  if (!part || hit.name != buttonDownHitName) {
    if (const Ref<ItemPuzzle_Data> button = hit.get<ItemPuzzle_Data>()) button->Click_Button();
    return;
  }

  // A part in this state needs the strip's item first; in any other state it runs at once.
  if (part->state == Item_STATE::Using_Item) {
    try_item_on(part);
  } else {
    ItemEvent_manager::instance->DoEvent(part);
    mark_hit(*particle_hand);
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_interaction_light);
  }
  buttonDownHitName.clear();
  log_info(" up hit object : {}", hit.name);
  log_info("아이템 이벤트가 있음");
}

// On success CheckEvent has already charged for the item and applied it, so DoEvent runs the part
// as the item has left it. A refusal brings only a sound and a mark.
void CameraMotionControls::try_item_on(Ref<ItemEvent> part) {
  ItemEvent_manager& parts = *ItemEvent_manager::instance;
  const bool is_accepted = parts.CheckEvent(part);
  if (is_accepted) {
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_useItem);
    const int item = ItemView_Inventory::instance->selectItemId;
    // The image has to be in place before mark_hit plays the particles, or they would start with
    // that of an earlier item.
    particle_useItem->sprite = itemTexture = Inventory_Manager::instance->UseItemImage(item);
    mark_hit(*particle_useItem);
    parts.DoEvent(part);
  } else {
    EventSound::instance->Sfx_Effect_Sound_Play(SFX_Sound_id::sfx_interaction_nomal);
    mark_hit(*particle_donthand);
  }
  if (PlayCtrl::instance->isPlayTutorial) guide_after_use(is_accepted);
}

void CameraMotionControls::mark_hit(ParticleSystem& particles) const {
  const vec3 to_camera = object().world_position() - hitpos;
  const float distance = glm::length(to_camera);
  // Moves the mark straight towards the camera. From a hit 0.4 away the factor is 0.1 / 0.4 =
  // 0.25, which gives a lift of 0.1.
  const vec3 lift = distance < kTooCloseToLift ? vec3(0) : to_camera * (kMarkLift / distance);
  particles.object().set_world_position(hitpos + lift);
  particles.play();
}

void CameraMotionControls::check(Problems& problems) const {
  if (!object().get<Camera>()) problems.add(where(), "put a Camera on the same object");
  if (!target) return;
  for (const auto& model : target->children()) {
    for (const Ref<ItemEvent>& part : model->find_all_below<ItemEvent>(Among::All)) {
      const Ref<Collider3D> shape = part->object().get<Collider3D>();
      // Parts that have no collider or are switched off as the scene stands are passed over, not
      // reported.
      if (shape && is_solid_in(*model, *shape) && !can_reach(*shape, *model)) {
        problems.add(part->where(), part->object().name + " cannot be tapped from any angle");
      }
    }
  }
}

// Tries sample angles for each aim point and stops at the first clear view. With the default
// limits of 5 to 80 the pitches are 5, 20, 35, 50, 65 and 80, each with 24 yaws, so an unreachable
// part costs 144 looks per point.
bool CameraMotionControls::can_reach(const Collider3D& shape, const Object& model) const {
  std::vector<Ref<Collider3D>> others = model.find_all_below<Collider3D>(Among::All);
  std::erase_if(others, [&](const Ref<Collider3D>& other) {
    // Other colliders on the same object do not block, since pick returns the object whichever of
    // them is hit.
    return &other->object() == &shape.object() || !is_solid_in(model, *other);
  });
  const auto is_in_sight = [&](vec3 eye, vec3 point) {
    const Ray ray{eye, glm::normalize(point - eye)};
    const std::optional<float> own = shape.distance_along(ray);
    return own && std::ranges::none_of(others, [&](const Ref<Collider3D>& other) {
             // A collider that the ray misses counts as equally far and so does not block; only a
             // strictly nearer one does.
             return other->distance_along(ray).value_or(*own) < *own;
           });
  };

  for (const vec3 point : shape.aim_points()) {
    for (auto pitch = static_cast<int>(rotationLimit.x); pitch <= static_cast<int>(rotationLimit.y);
         pitch += kSurveyStep) {
      for (int yaw = 0; yaw < 360; yaw += kSurveyStep) {
        if (is_in_sight(place_at(from_euler(vec3(pitch, yaw, 0))), point)) return true;
      }
    }
  }
  return false;
}

}  // namespace game
