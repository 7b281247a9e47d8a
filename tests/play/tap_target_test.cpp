// Wherever the player sees something in a room that answers a tap, a tap there must reach it: not
// the thing beside it, nor a button of the interface over it.
//
// Each view and close-up of both houses is shown in turn, with its objects in their first looks,
// then all in their second, and so on. Each picture is sampled where it is opaque and not painted
// over, and each point is routed as SearchCtrl routes a tap. A picture of which less than half
// reaches its own state is named, with what takes most of the rest.
//
// The buttons around the room are measured by the area that really takes their taps: one that takes
// them where it draws nothing and a picture of the room shows is named, and so is a mark of the
// search that the interface covers.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <glm/gtc/constants.hpp>

#include <fstream>
#include <map>
#include <set>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/polygon.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_map.h"
#include "foundation/room_snapshot.h"
#include "frontend/popup.h"
#include "play/events/my_state.h"
#include "play/hints/search_eye.h"
#include "play/rooms/room_direction.h"
#include "play/rooms/room_state.h"
#include "play/rooms/scroll_ctrl.h"
#include "play/rooms/search_ctrl.h"
#include "play/rooms/zoom_object_info.h"
#include "playtest/aim.h"
#include "support/game_test.h"

namespace {

using namespace engine;
using game::MyState;
using testing::IsEmpty;

/// In units of the room, which are pixels of a picture 1080 high.
constexpr float kSpacing = 10;
/// Large pictures are sampled more sparsely, to about this many points.
constexpr float kMostPoints = 400;
/// Fewer points than this are too little of a picture to be worth a tap of its own.
constexpr int kFewestSeen = 4;
/// A picture of which less than this share takes its own taps mostly gives something else's.
constexpr float kLeastOwnShare = 0.5F;
constexpr int kOpaque = 128;
/// Long enough for the buttons to follow a new view, and for a close-up to lean in.
constexpr double kStill = 0.3;
/// In units of the interface: buttons are small, and their edges matter.
constexpr float kButtonSpacing = 4;
/// How far a search's mark reaches from its middle at its widest, in units of the room.
constexpr float kMarkReach = 80;
constexpr int kPointsAroundMark = 8;

class TapTargetTest : public GameTest {
 protected:
  std::vector<std::string> mistakes_in(const std::string& scene) {
    launch(scene);
    decline_offers();
    for (const Ref<Object>& room : game::RoomState::instance->rooms) {
      if (!room) continue;
      enter(*room);
      check_room(*room);
    }
    return {found.begin(), found.end()};
  }

  void enter(Object& room) {
    mark_visited(room);
    game::RoomState::instance->ActiveRoom(room.get<game::RoomData>()->myRoomType);
    decline_offers();
    search = game::ScrollCtrl::instance->searchCtrl;
  }

  /// Where a world point of the room is on the screen, as the camera counts.
  vec2 pixel_of(vec2 place) const { return search->camera->world_to_screen(vec3(place, 0)); }

  /// Where a world point of the room is on the screen, counted from the top as a script does.
  vec2 on_screen(vec2 place) const {
    return playtest::flip(search->camera->world_to_screen(vec3(place, 0)));
  }

  Ref<game::SearchCtrl> search;

  /// Such as the tutorial, which the first room offers again on entering.
  void decline_offers() {
    talk();
    if (game::PopupWindow::instance->isShow) play("tap popup_cancel \n talk");
  }

  /// So that entering it plays no first visit.
  static void mark_visited(Object& room) {
    if (const Ref<Object> visit = room.child("obj_visit"))
      visit->get<game::ObjectData>()->SetMyState(1);
  }

 private:
  /// The objects' looks as the scene sets them, so that each stage starts from there.
  struct Looks {
    std::vector<std::pair<Ref<game::ObjectData>, int>> shown;
    void restore() const {
      for (const auto& [object, look] : shown) object->SetMyState(look);
    }
  };

  void check_room(Object& room) {
    std::vector<Ref<Object>> views;
    std::vector<Ref<Object>> close_ups;
    for (const auto& child : room.children()) {
      if (child->get<game::RoomDirectionCtrl>()) views.emplace_back(child.get());
      if (child->get<game::ZoomObjectInfo>()) close_ups.emplace_back(child.get());
    }
    const std::vector<bool> were_shown = shown_of(views);
    for (const Ref<Object>& view : views) {
      for (const Ref<Object>& each : views) each->set_active(each == view);
      wait(kStill);
      check_view(*view);
    }
    for (std::size_t i = 0; i < views.size(); ++i) views[i]->set_active(were_shown[i]);
    for (const Ref<Object>& close_up : close_ups) {
      close_up->show();
      talk();
      check_view(*close_up);
      close_up->hide();
    }
    wait(kStill);
  }

  static std::vector<bool> shown_of(const std::vector<Ref<Object>>& objects) {
    std::vector<bool> shown;
    for (const Ref<Object>& each : objects) shown.push_back(each->is_active());
    return shown;
  }

  void check_view(Object& view) {
    Looks looks;
    std::size_t stages = 1;
    for (const Ref<game::ObjectData>& object : view.find_all_below<game::ObjectData>()) {
      looks.shown.emplace_back(object, object->ActiveMyStateNum());
      stages = std::max(stages, object->looks().size());
    }
    for (std::size_t stage = 0; stage < stages; ++stage) {
      for (const auto& [object, look] : looks.shown) {
        const auto last = static_cast<int>(object->looks().size()) - 1;
        object->SetMyState(std::min(static_cast<int>(stage), last));
      }
      const TouchMap interface;
      for (const Ref<Collider2D>& collider : view.find_all_below<Collider2D>()) {
        if (answers_taps(*collider)) check_target(*collider, interface);
      }
      check_buttons(interface);
      check_marks(interface);
    }
    looks.restore();
  }

  bool answers_taps(const Collider2D& collider) const {
    const Object& object = collider.object();
    if (collider.trigger || !collider.is_live() || object.tag == game::kIgnoredTag) return false;
    if (!search->camera->layers.has(object.layer) || !object.parent()) return false;
    const Ref<MyState> state = object.parent()->get<MyState>();
    return state && state->objectType != game::MyObjectType::None;
  }

  /// Tallies, for each point of the picture that the player sees, what a tap there reaches.
  void check_target(const Collider2D& target, const TouchMap& interface) {
    const Camera& camera = *search->camera;
    const std::vector<Cover> over = drawn_over(target.object());
    const std::string own = target.object().parent()->path();
    std::map<std::string, int> others;
    int seen = 0;
    for (const vec2 place : picture_of(target)) {
      if (std::ranges::any_of(over, [&](const Cover& cover) { return cover.hides(place); }))
        continue;
      const vec2 point = camera.world_to_screen(vec3(place, 0));
      if (!camera.pixel_rect().contains(point)) continue;
      const std::optional<std::string> taker = taker_at(point, interface, own);
      if (!taker) continue;
      ++seen;
      if (*taker != own) ++others[*taker];
    }
    int taken = 0;
    for (const auto& [taker, count] : others) taken += count;
    if (seen < kFewestSeen ||
        static_cast<float>(seen - taken) >= kLeastOwnShare * static_cast<float>(seen)) {
      return;
    }
    const auto most =
        std::ranges::max_element(others, {}, &std::pair<const std::string, int>::second);
    found.insert(fmt::format("{} takes {} of its {} taps; {} takes {}", target.object().path(),
                             seen - taken, seen, most->first, most->second));
  }

  /// Each button of the interface, at the points where a tap really reaches it, against what the
  /// room shows there where the button draws nothing.
  void check_buttons(const TouchMap& interface) {
    const Element* surface = game::ScrollCtrl::instance->img.get();
    std::map<std::pair<std::string, std::string>, int> taken;
    for (const TouchMap::Target& target : interface.targets()) {
      const Ref<Control> control = target.element->object().find_above<Control>();
      if (target.element == surface || !control) continue;
      const Rect& bounds = target.bounds;
      for (float y = bounds.min.y + kButtonSpacing / 2; y < bounds.max.y; y += kButtonSpacing) {
        for (float x = bounds.min.x + kButtonSpacing / 2; x < bounds.max.x; x += kButtonSpacing) {
          const vec2 point = target.camera->world_to_screen(vec3(x, y, 0));
          if (interface.topmost_at(point) != target.element) continue;
          const std::optional<std::string> under = shown_in_room_at(point);
          if (under && !draws_at(point)) ++taken[{control->object().path(), *under}];
        }
      }
    }
    covers_.clear();
    for (const auto& [where, count] : taken) {
      if (count < kFewestSeen) continue;
      found.insert(fmt::format("{} takes {} taps where it draws nothing and {} shows", where.first,
                               count, where.second));
    }
  }

  /// Whether any picture of the interface shows at this point of the screen, such as the button
  /// itself or the bar behind a slot.
  bool draws_at(vec2 point) {
    return std::ranges::any_of(service<Roster<Image>>().members(), [&](const Image* image) {
      const Ref<Canvas> canvas = image->object().find_above<Canvas>();
      if (!canvas || !canvas->camera() || !image->object().is_shown()) return false;
      const Rect rect = image->object().rect();
      const vec2 local = image->object().to_local(canvas->camera()->screen_to_world(point));
      if (!rect.contains(local)) return false;
      if (!image->sprite) return image->color.a >= 0.5F;
      if (image->border != vec4(0)) return true;  // Sliced: taken as drawn all over.
      const Bitmap& pixels = bitmap_of(image->sprite);
      const vec2 share = (local - rect.min) / rect.size();
      const auto x = static_cast<int>(share.x * static_cast<float>(pixels.size.x));
      const auto y = static_cast<int>((1 - share.y) * static_cast<float>(pixels.size.y));
      return x >= 0 && y >= 0 && x < pixels.size.x && y < pixels.size.y &&
             pixels.at(x, y).a >= kOpaque;
    });
  }

  /// The state whose picture the player sees at this point of the screen, and a tap there would
  /// reach but for the interface.
  std::optional<std::string> shown_in_room_at(vec2 point) {
    const Ref<Object> touched = search->touched_at(point);
    if (!touched || !touched->parent() || touched->tag == game::kIgnoredTag) return std::nullopt;
    const Ref<MyState> state = touched->parent()->get<MyState>();
    if (!state || state->objectType == game::MyObjectType::None) return std::nullopt;
    const vec2 place = search->camera->screen_to_world(point);
    const Ref<SpriteRenderer> sprite = touched->get<SpriteRenderer>();
    if (sprite && sprite->sprite && !cover_of(*sprite).hides(place)) return std::nullopt;
    auto [over, is_new] = covers_.try_emplace(touched.get());
    if (is_new) over->second = drawn_over(*touched);
    if (std::ranges::any_of(over->second, [&](const Cover& cover) { return cover.hides(place); }))
      return std::nullopt;
    return touched->parent()->path();
  }

  /// The marks that the search hint puts on the view, against the interface over them.
  void check_marks(const TouchMap& interface) {
    game::Hint_SuperEye& eye = *game::Hint_SuperEye::instance;
    eye.On_SuperEye();
    const Element* surface = game::ScrollCtrl::instance->img.get();
    const auto covering = [&](vec2 place) -> std::optional<std::string> {
      for (const Ref<Element>& element : interface.all_at(pixel_of(place))) {
        if (element.get() == surface) continue;
        const Ref<Control> control = element->object().find_above<Control>();
        return (control ? control->object() : element->object()).path();
      }
      return std::nullopt;
    };
    Object& house = game::RoomDataCtrl::instance->object();
    for (const Ref<ParticleSystem>& mark : house.find_all_below<ParticleSystem>()) {
      if (mark->object().name != eye.pf_particle->name) continue;
      const vec2 middle = mark->object().world_position();
      std::optional<std::string> over = covering(middle);
      for (int step = 0; step < kPointsAroundMark && !over; ++step) {
        const float angle = glm::two_pi<float>() * static_cast<float>(step) / kPointsAroundMark;
        over = covering(middle + kMarkReach * vec2(std::cos(angle), std::sin(angle)));
      }
      if (!over) continue;
      const Ref<Object> marked = search->touched_at(pixel_of(middle));
      found.insert(fmt::format("the mark at ({}, {}) on {} lies under {}", middle.x, middle.y,
                               marked && marked->parent() ? marked->parent()->path() : "nothing",
                               *over));
    }
    eye.put_away_marks();
  }

  /// What a tap at this point reaches, if it counts: a control, or another object's state. A
  /// point of the picture where the tap reaches no state is some of the look's light or shadow;
  /// and an item that lies on or in the object is meant to be taken first.
  std::optional<std::string> taker_at(vec2 point, const TouchMap& interface,
                                      const std::string& own) const {
    const Element* surface = game::ScrollCtrl::instance->img.get();
    for (const Ref<Element>& element : interface.all_at(point)) {
      if (element.get() == surface) continue;
      const Ref<Control> control = element->object().find_above<Control>();
      return (control ? control->object() : element->object()).path();
    }
    const Ref<Object> touched = search->touched_at(point);
    if (!touched) return std::nullopt;
    if (touched->tag == game::kIgnoredTag) return touched->path();
    const Ref<MyState> state = touched->parent() ? touched->parent()->get<MyState>() : nullptr;
    if (!state) return std::nullopt;
    std::string taker = touched->parent()->path();
    if (taker != own && state->objectType != game::MyObjectType::Event) return std::nullopt;
    return taker;
  }

  /// Points in the world where the object's picture is opaque, within its outline: a look's
  /// picture also holds the light and shadow that it casts around it. An outline without a picture
  /// has its picture in the backdrop, so there it is all of its inside.
  std::vector<vec2> picture_of(const Collider2D& target) {
    const std::vector<vec2> outline = target.outline();
    std::vector<vec2> points;
    const Object& object = target.object();
    const Ref<SpriteRenderer> sprite = object.get<SpriteRenderer>();
    if (sprite && sprite->sprite) {
      const Bitmap& pixels = bitmap_of(sprite->sprite);
      const mat4 to_world = object.world_matrix();
      const Rect rect = sprite->rect();
      const float area = static_cast<float>(pixels.size.x * pixels.size.y);
      const int step = static_cast<int>(
          std::max({1.0F, kSpacing / world_scale(object), std::sqrt(area / kMostPoints)}));
      for (int y = step / 2; y < pixels.size.y; y += step) {
        for (int x = step / 2; x < pixels.size.x; x += step) {
          if (pixels.at(x, y).a < kOpaque) continue;
          const vec2 local =
              vec2(rect.min.x, rect.max.y) + vec2(x + 0.5F, -(y + 0.5F)) / kSpritePixelsPerUnit;
          const vec2 place = to_world * vec4(local, 0, 1);
          if (contains(outline, place)) points.push_back(place);
        }
      }
      return points;
    }
    Rect bounds{outline.front(), outline.front()};
    for (const vec2 corner : outline) {
      bounds.min = glm::min(bounds.min, corner);
      bounds.max = glm::max(bounds.max, corner);
    }
    const vec2 size = bounds.size();
    const float step = std::max(kSpacing, std::sqrt(size.x * size.y / kMostPoints));
    for (float y = bounds.min.y + step / 2; y < bounds.max.y; y += step) {
      for (float x = bounds.min.x + step / 2; x < bounds.max.x; x += step) {
        if (contains(outline, {x, y})) points.emplace_back(x, y);
      }
    }
    return points;
  }

  /// How many units of the world a pixel of its picture spans.
  static float world_scale(const Object& object) {
    return glm::length(vec3(object.world_matrix()[0])) / kSpritePixelsPerUnit;
  }

  /// A picture drawn after another, in the same camera.
  struct Cover {
    const Bitmap* pixels;
    mat4 to_picture;  ///< From the world to its pixels, counted from the top left.

    bool hides(vec2 place) const {
      const vec2 pixel = to_picture * vec4(place, 0, 1);
      if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(pixels->size.x) ||
          pixel.y >= static_cast<float>(pixels->size.y)) {
        return false;
      }
      return pixels->at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a >= kOpaque;
    }
  };

  Cover cover_of(const SpriteRenderer& sprite) {
    const Rect rect = sprite.rect();
    const mat4 to_pixels =
        glm::scale(mat4(1), vec3(kSpritePixelsPerUnit, -kSpritePixelsPerUnit, 1)) *
        glm::translate(mat4(1), vec3(-rect.min.x, -rect.max.y, 0));
    return {&bitmap_of(sprite.sprite), to_pixels * glm::inverse(sprite.object().world_matrix())};
  }

  std::vector<Cover> drawn_over(const Object& object) {
    std::vector<const Drawable*> drawn;
    for (const Drawable* drawable : service<Roster<Drawable>>().members()) {
      if (search->camera->layers.has(drawable->object().layer)) drawn.push_back(drawable);
    }
    std::ranges::stable_sort(drawn, {}, &Drawable::order);
    const Ref<SpriteRenderer> own = object.get<SpriteRenderer>();
    const auto after = std::ranges::find(drawn, own.get());
    std::vector<Cover> over;
    for (auto each = after == drawn.end() ? drawn.end() : after + 1; each != drawn.end(); ++each) {
      const auto* sprite = dynamic_cast<const SpriteRenderer*>(*each);
      if (sprite && sprite->sprite) over.push_back(cover_of(*sprite));
    }
    return over;
  }

  const Bitmap& bitmap_of(const Sprite& sprite) {
    auto [place, is_new] = bitmaps.try_emplace(sprite.name());
    if (is_new) {
      std::ifstream file(sprite.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(file), {}};
      place->second = decode_picture(bytes).value_or(Bitmap{});
    }
    return place->second;
  }

  std::map<std::string, Bitmap> bitmaps;
  /// Of the pictures under the buttons, while they are measured.
  std::map<const Object*, std::vector<Cover>> covers_;
  std::set<std::string> found;
};

TEST_F(TapTargetTest, EveryPictureInTheFirstHouseTakesItsOwnTaps) {
  const std::vector<std::string> mistakes = mistakes_in("Play_EP1");
  EXPECT_THAT(mistakes, IsEmpty()) << fmt::format("{}", fmt::join(mistakes, "\n"));
}

TEST_F(TapTargetTest, EveryPictureInTheSecondHouseTakesItsOwnTaps) {
  const std::vector<std::string> mistakes = mistakes_in("Play_EP2");
  EXPECT_THAT(mistakes, IsEmpty()) << fmt::format("{}", fmt::join(mistakes, "\n"));
}

// Players tapped these in vain. Each point is in the world; no answer is a tap that reaches no
// state.
TEST_F(TapTargetTest, TheThingsThatPlayersTappedInVainAnswerThemselves) {
  struct Case {
    const char* scene;
    const char* room;
    vec2 place;
    const char* answers;
    const char* close_up = nullptr;  ///< Opened first.
  };
  const Case cases[]{
      // The rust-coloured wheel over the weight shaft's outline, at its middle.
      {"Play_EP2", "AtticRoom", {508, -27}, "AtticRoom/attic/obj_works/plain"},
      // The note among the papers on the workshop's bench says nothing, and the stools still do.
      {"Play_EP2", "StrangeRoom_1", {-30, -108}, nullptr},
      {"Play_EP2", "StrangeRoom_1", {59, -365}, "StrangeRoom_1/workshop/obj_stools/plain"},
      // The lower front of the chest under the hallway's table, just above the back button.
      {"Play_EP1", "Hollway", {0, -410}, "Hollway/clocks/obj_linen_trunk/plain"},
      // Its lower front beside the back button, in the corner of the button's square.
      {"Play_EP1", "Hollway", {-54, -421}, "Hollway/clocks/obj_linen_trunk/plain"},
      // The bear on the toy room's shelf, and the cards above him.
      {"Play_EP2", "StrangeRoom_0", {-396, -204}, "StrangeRoom_0/stair_foot/obj_teddy/plain"},
      {"Play_EP2", "StrangeRoom_0", {-346, 43}, "StrangeRoom_0/stair_foot/obj_cards/plain"},
      // The jar behind the cabinet's open door leaves the door open.
      {"Play_EP2", "StrangeRoom_1", {151, 199}, nullptr, "zoom_cabinet"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} ({}, {})", each.room, each.place.x, each.place.y));
    launch(each.scene);
    decline_offers();
    Object& room = at(fmt::format("/House/rooms/{}", each.room));
    enter(room);
    if (each.close_up) {
      room.child(each.close_up)->show();
      talk();
    }
    tap(on_screen(each.place));
    settle();
    const std::string answered = search->myState ? search->myState->object().path() : "nothing";
    EXPECT_EQ(answered, each.answers ? fmt::format("/House/rooms/{}", each.answers) : "nothing");
    EXPECT_TRUE(room.is_active());
    quit();
  }
}

}  // namespace
