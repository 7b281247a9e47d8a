// Keeps the promises of contacts.h: a service of the stage that the flat colliders report to.
//
// A listener may switch anything, so each contact is checked again just before it is reported.
#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/scene/roster.h"

namespace engine {

class ContactTracker {
 public:
  ContactTracker();

  void join(Collider2D& collider);
  void leave(Collider2D& collider);

 private:
  struct Contact {
    Collider2D* listener;
    Collider2D* other;

    friend bool operator==(const Contact&, const Contact&) = default;
  };

  void update(Collider2D& listener);
  void begin(Contact contact);
  void end(Contact contact);

  // Plain pointers, since a collider leaves before it is destroyed.
  Roster<Collider2D> listeners_;
  std::vector<Contact> contacts_;
  std::map<const Collider2D*, vec2> last_places_;
};

}  // namespace engine
