// Begin and end of contact between flat colliders.
//
// A component hears of the contacts of the colliders on its own object by also deriving from
// ContactListener. Only such colliders are ever tested, so a scene without one pays nothing.
//
// Every begin is followed by one end, which comes at once when either collider is switched off.
// Within a step, what is left comes before what is met. A collider never touches one on its own
// object or above it: those are parts of the same body.
#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

class ContactListener {
 public:
  virtual void on_contact_begin(Collider2D& other) = 0;
  virtual void on_contact_end(Collider2D& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
