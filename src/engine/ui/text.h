// A text of the interface, wrapped in its object's rectangle. It takes no touches unless told to.
// Its words and their look are the fields of Lettering.
#pragma once

#include "engine/graphics/text/lettering.h"
#include "engine/ui/element.h"

namespace engine {

class Text : public Element, public Lettering {
 public:
  Text() : Element(false) {}

  void draw(Painter& painter, const Placement& placement) const override;
  void describe(Fields& fields) override;

 private:
  Rect box() const override { return object().rect(); }
};

}  // namespace engine
