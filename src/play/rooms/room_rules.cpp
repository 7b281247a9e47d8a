/*
 * Compares a room's tree with the names and nesting that its layout calls for, and reports each
 * departure without changing the tree. RoomContents is built first, from the root down through the
 * views. check_room_layout then counts the views that start shown, looks up the close-ups in those
 * contents, and passes the colliders on to check_touchable.
 */
#include "play/rooms/room_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/scene/problems.h"
#include "foundation/room_snapshot.h"
#include "play/events/my_state.h"
#include "play/rooms/room_direction.h"
#include "play/rooms/search_ctrl.h"
#include "play/rooms/zoom_object_info.h"

namespace game {
namespace {

void check_touchable(const Collider2D& collider, const RoomContents& contents, Problems& problems) {
  const Object& picture = collider.object();
  const auto report = [&](const Location& where, std::string_view what) {
    problems.add(where, fmt::format("{}: {}", picture.path(), what));
  };

  const Ref<MyState> state = picture.find_above<MyState>();
  // Pictures without a MyState above them, or not on the play layer, are outside these rules.
  if (!state || mask_of(picture.layer) != layer_mask(kPlayLayer)) return;
  if (!picture.parent()->get<MyState>()) {
    return report(state->where(), "a tap looks for MyState on its parent, and nowhere else");
  }
  if (collider.trigger) return;

  const std::string& owner = picture.parent()->parent()->name;
  // The comparison is by name, not by object. An obj_key inside a close-up is therefore reported
  // when the room has an obj_key of its own, and one outside a close-up when the room lists no
  // such name.
  const bool is_in_room = std::ranges::count(contents.object_names, owner) > 0;
  const bool is_in_close_up = bool(picture.find_above<ZoomObjectInfo>());
  if (is_in_close_up && is_in_room) {
    report(state->where(), "the room has an " + owner + " too, so the sweep would pass this by");
  } else if (!is_in_close_up && !is_in_room) {
    report(state->where(), "its grandparent must be an obj_... directly in the room or a view");
  }
}

}  // namespace

RoomContents::RoomContents(const Object& room) { add_children(room); }

// The name is tested before the component, so a view called obj_... is listed as an object and not
// entered. Close-ups are not entered either, which keeps their objects out of `object_names`.
void RoomContents::add_children(const Object& parent) {
  for (const auto& child : parent.children()) {
    if (child->name.starts_with("obj_") || child->name.starts_with("Test")) {
      object_names.push_back(child->name);
    } else if (child->name.starts_with("zoom")) {
      close_ups.emplace_back(child.get());
    } else if (child->get<RoomDirectionCtrl>()) {
      add_children(*child);
    }
  }
}

void check_room_layout(const RoomData& room, Problems& problems) {
  const Object& root = room.object();
  const RoomContents contents(root);

  const auto views = root.find_all_below<RoomDirectionCtrl>(Among::All);
  const auto starts_shown = [&](const Ref<RoomDirectionCtrl>& view) {
    // A view on the root counts even if the root is inactive, since that flag tells whether the
    // room is on, not which view it opens with. An active view below such a root makes two, and is
    // reported.
    return &view->object() == &root || view->object().is_active();
  };
  if (std::ranges::count_if(views, starts_shown) != 1) {
    problems.add(room.where(), root.path() + " must have exactly one active view");
  }
  for (const auto& close_up : root.find_all_below<ZoomObjectInfo>(Among::All)) {
    if (std::ranges::count(contents.close_ups, Ref(&close_up->object())) > 0) continue;
    problems.add(close_up->where(),
                 close_up->object().path() +
                     " must be named zoom..., and lie directly in the room or a view");
  }
  for (const auto& collider : root.find_all_below<Collider2D>(Among::All)) {
    check_touchable(*collider, contents, problems);
  }
}

}  // namespace game
