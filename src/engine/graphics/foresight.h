// Guesses which pictures will be needed next, from how near they are to what is shown.
//
// It knows every component with a field called `sprite`. A picture is the nearer, the deeper in the
// tree its branch leaves what is shown, and the fewer objects must be switched on to show it: the
// other states of a drawer come before the room's other walls, and those before other rooms.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"

namespace engine {

class Foresight {
 public:
  /// What lies below this object comes first, until it is shown or newer hints displace it.
  void expect(Object& object);

  /// The pictures of the hidden objects, the likeliest first.
  std::vector<Sprite> guess();

 private:
  struct Holder {
    Ref<Component> component;
    const Sprite* sprite;  ///< A field of the component.
  };

  void survey(Object& object);

  Ref<Object> surveyed_root_;  ///< The last root: another one means another scene.
  std::vector<Holder> holders_;
  std::vector<Ref<Object>> expected_;
};

}  // namespace engine
