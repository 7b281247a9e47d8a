// A camera draws the objects of its layers into its part of the screen, looking along its z axis.
//
// Cameras draw in the order of their depth, each over what the ones before it drew. Whatever no
// camera covers is black. Screen points are pixels from the bottom left corner.
#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// Layers, which a scene file gives as a list of names.
struct LayerSet {
  LayerMask mask = kAllLayers;

  bool has(Layer layer) const { return (mask & mask_of(layer)) != 0; }
};

DECLARE_CODEC(LayerSet);

class Camera : public Component {
 public:
  enum class Projection { orthographic, perspective };
  enum class Look { play, cutscene };

  /// Black that spreads over the camera's picture, the mask's darkest parts first.
  struct MaskedFade {
    Sprite mask;       ///< Without one the fade is even.
    float amount = 0;  ///< From untouched at 0 to all black at 1.
  };

  /// The live camera that draws first; null if there is none.
  static Ref<Camera> main();
  /// The first live camera that draws this layer.
  static Ref<Camera> showing(Layer layer);

  int depth = 0;
  LayerSet layers;
  Rect viewport{{0, 0}, {1, 1}};  ///< As fractions of the screen.
  std::optional<Color> clear_color;
  Look look = Look::play;
  MaskedFade masked_fade;

  /// An orthographic camera draws flat, whatever an object's z. Only a perspective one has a depth
  /// test and draws models.
  Projection projection = Projection::orthographic;
  float half_height = 540;   ///< Orthographic: in world units.
  float field_of_view = 60;  ///< Perspective: degrees from bottom to top.
  float near_plane = 0.02F;
  float far_plane = 20;

  /// The viewport in whole pixels.
  Rect pixel_rect() const;
  /// Orthographic: the width and height of what it sees, in world units.
  vec2 view_size() const;

  /// The world point under a screen point, `distance` in front of the camera.
  vec3 screen_to_world(vec2 point, float distance = 0) const;
  vec2 world_to_screen(vec3 point) const;
  /// From the camera's plane or eye; the direction has length 1.
  Ray ray_through(vec2 point) const;

  mat4 view_matrix() const;
  mat4 projection_matrix() const;

  void describe(Fields& fields) override;

 protected:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace engine
