// Guesses which pictures will be needed next, from how near they are to what is shown.
//
// It knows every component with a field called `sprite`, and every picture laid over a model's own
// through a field called `material`, as a phone lays its screens. A picture is the nearer, the
// deeper in the tree its branch leaves what is shown, and the fewer objects must be switched on to
// show it: the other states of a drawer come before the room's other walls, and those before other
// rooms.
//
// It also knows every component with a field called `mesh`. Models are far dearer to hold, so only
// those below a hint are expected: their files are read, and then their pictures come first. Those
// that are neither shown nor expected are let go of.
#pragma once

#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

namespace engine {

class Foresight {
 public:
  /// What lies below this object comes first, until it is shown or newer hints displace it. One
  /// that is shown already, as a view that is being left, is spent when it is shown again.
  void expect(Object& object);

  /// The pictures of the hidden objects, the likeliest first.
  std::vector<Sprite> guess();
  /// How many of the last guess lie below a hint, at its front.
  std::size_t hinted() const { return hinted_; }
  /// Those of the objects that are shown, whether or not anything covers them.
  std::vector<Sprite> shown();
  /// The models of the hidden objects below the hints, as of the last guess.
  const std::vector<Mesh>& expected_models() const { return expected_models_; }
  /// Lets go of the models that nothing shows and that are not expected.
  void release_models();

 private:
  template <class T>
  struct Holder {
    Ref<Component> component;
    const T* field;
  };

  /// Finds the holders anew if the scene has changed.
  void survey();
  void survey(Object& object);

  Ref<Object> surveyed_root_;  ///< The last root: another one means another scene.
  std::vector<Holder<Sprite>> holders_;
  std::vector<Holder<Mesh>> model_holders_;
  struct Hint {
    Ref<Object> object;
    /// Since the hint came: only then does showing its object spend it.
    bool has_been_hidden = false;
  };
  std::vector<Hint> expected_;
  std::vector<Mesh> expected_models_;
  std::size_t hinted_ = 0;
};

}  // namespace engine
