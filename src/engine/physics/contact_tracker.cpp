/*
 * Compares each listening collider with the whole roster of flat colliders once per Contacts hook
 * and reports what changed. The list of open contacts is the memory between steps: begin() adds to
 * it, end() removes from it, and both do nothing if the contact is already in the wanted state.
 * Colliders enter by join() and go by leave(), which closes their open contacts.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/contacts.h"
#include "engine/physics/polygon.h"
#include "engine/scene/faults.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

bool listens(const std::unique_ptr<Component>& component) {
  return dynamic_cast<const ContactListener*>(component.get()) != nullptr;
}

void tell(const Object& object, void (ContactListener::*event)(Collider2D&), Collider2D& other) {
  for (const auto& component : object.components()) {
    // The try is inside the loop, so a listener that throws is logged and the others still hear of
    // the event.
    try {
      if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
        (listener->*event)(other);
      }
    } catch (const std::exception&) {
      log_current_fault(component.get());
    }
  }
}

}  // namespace

ContactTracker::ContactTracker() {
  stage().add_hook(Stage::Hook::Contacts, [this] {
    listeners_.for_each([this](Collider2D& listener) { update(listener); });
  });
}

void ContactTracker::join(Collider2D& collider) {
  if (std::ranges::none_of(collider.object().components(), listens)) return;
  listeners_.add(collider);
  // The sweep of the first step starts from here, so there must be a place on record before
  // update() asks for it.
  last_places_[&collider] = collider.object().world_position();
}

void ContactTracker::leave(Collider2D& collider) {
  listeners_.remove(collider);
  last_places_.erase(&collider);
  // Walks a copy, because end() erases from contacts_ and the listeners it calls may change it
  // further.
  for (const Contact& contact : std::vector(contacts_)) {
    if (contact.listener == &collider || contact.other == &collider) end(contact);
  }
}

void ContactTracker::update(Collider2D& listener) {
  const std::vector<vec2> outline = listener.outline();
  const vec2 place = listener.object().world_position();
  const vec2 travel = place - std::exchange(last_places_.at(&listener), place);
  const bool sweeps = listener.trigger && travel != vec2(0);

  std::vector<Contact> touching;
  std::vector<Contact> left;
  std::vector<Contact> passed;
  // Only sorts the contacts into lists here. Listeners are called after the loop, since they may
  // switch colliders and so change the roster being walked.
  for (Collider2D* other : service<Roster<Collider2D>>().members()) {
    if (listener.object().is_within(other->object())) continue;
    const Contact contact{&listener, other};
    const std::vector<vec2> other_outline = other->outline();
    if (overlap(outline, other_outline)) {
      touching.push_back(contact);
    } else if (std::ranges::count(contacts_, contact) > 0) {
      left.push_back(contact);
    } else if (sweeps && swept_over(outline, travel, other_outline)) {
      passed.push_back(contact);
    }
  }

  for (const Contact& contact : left) end(contact);
  // A collider passed over between two steps is not touching now, so its begin and end come
  // together. If begin() refuses it, end() finds nothing to erase and stays silent.
  for (const Contact& contact : passed) {
    begin(contact);
    end(contact);
  }
  for (const Contact& contact : touching) begin(contact);
}

void ContactTracker::begin(Contact contact) {
  if (!contact.listener->is_live() || !contact.other->is_live()) return;
  if (std::ranges::count(contacts_, contact) > 0) return;
  // Recorded before the listener is told: if the listener switches one of the two off, leave()
  // finds the contact and ends it.
  contacts_.push_back(contact);
  tell(contact.listener->object(), &ContactListener::on_contact_begin, *contact.other);
}

void ContactTracker::end(Contact contact) {
  if (std::erase(contacts_, contact) == 0) return;
  tell(contact.listener->object(), &ContactListener::on_contact_end, *contact.other);
}

}  // namespace engine
