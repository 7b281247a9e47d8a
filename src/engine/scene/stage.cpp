/*
 * Runs the game's fixed step and owns the objects in it. `step` takes input, swaps in a loaded
 * scene, starts new components, then alternates component callbacks with routines, and destroys
 * doomed objects last. `begin_load` reads a scene on another thread, and `enter_loaded_scene`
 * collects the result in the step where it falls due. `enlist` decides which rosters hold a
 * component, and the step walks those rosters.
 */
#include "engine/scene/stage.h"

#include <future>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/faults.h"
#include "engine/scene/problems.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// A background load takes this many frames on every machine, which keeps a replay exact. If the
// reading is slower, the last of them waits for it.
constexpr int kBackgroundLoadFrames = 20;

Stage* the_stage = nullptr;

void log_all(const Problems& problems) {
  for (const std::string& line : problems.lines()) log_error("{}", line);
}

}  // namespace

// `document` is declared last and so destroyed first. The future comes from std::async, and its
// destructor waits for the reading thread, which still uses `name` and `problems`.
struct Stage::SceneLoad {
  std::string name;
  std::int64_t due_frame = 0;
  Problems problems;
  std::future<Node> document;
};

Stage& stage() {
  if (!the_stage) throw_null_reference(typeid(Stage*));
  return *the_stage;
}

Stage::Stage(Resources& resources, std::uint64_t seed)
    : resources_(resources), chance_(seed), scheduler_(std::make_unique<Scheduler>()) {
  if (the_stage) throw std::logic_error("there is a stage already");
  the_stage = this;
}

Stage::~Stage() {
  // Routines go before the objects they run on, and `the_stage` is cleared last so that
  // destructors of objects can still call `stage()`.
  scheduler_.reset();
  roots_.clear();
  the_stage = nullptr;
}

void Stage::step() {
  const auto run_each = [](Roster<Component>& roster, void (Component::*callback)()) {
    roster.for_each([&](Component& component) {
      if (!component.object().is_doomed()) component.run(callback);
    });
  };

  ++frame_;
  run_hooks(Hook::Input);
  // Kept in a variable because entering the scene empties `load_`, while the routines awaiting it
  // are resumed only after the newcomers have started.
  const bool is_new_scene = load_ && load_->due_frame <= frame_;
  if (is_new_scene) enter_loaded_scene();
  start_newcomers();
  if (is_new_scene) scheduler_->resume(Wait::Until::SceneLoaded, frame_);
  run_each(updating_, &Component::on_update);
  scheduler_->resume(Wait::Until::Due, frame_);
  run_each(animating_, &Component::on_animate);
  run_hooks(Hook::Contacts);
  run_each(late_updating_, &Component::on_late_update);
  scheduler_->resume(Wait::Until::EndOfFrame, frame_);
  destroy_doomed();
}

void Stage::add_hook(Hook hook, std::function<void()> work) {
  hooks_.at(static_cast<std::size_t>(hook)).push_back(std::move(work));
}

void Stage::run_hooks(Hook hook) {
  // A copy, since a hook may wake a system that adds its own.
  for (const auto& work : std::vector(hooks_.at(static_cast<std::size_t>(hook)))) {
    try {
      work();
    } catch (const std::exception&) {
      log_current_fault(nullptr);
    }
  }
}

void Stage::enlist(Component& component) {
  for (Roster<Component>* roster : {&starting_, &updating_, &animating_, &late_updating_}) {
    // Animation needs no start: a clip that is played as its object appears moves in that step.
    const bool is_its_turn =
        roster == &animating_ || (roster == &starting_) != component.has_started_;
    // A component that is not live leaves all four rosters. A live one is in `starting_` until it
    // has started, and in the two update rosters from then on.
    if (component.is_live_ && is_its_turn) {
      roster->add(component);
    } else {
      roster->remove(component);
    }
  }
}

void Stage::start_newcomers() {
  while (!starting_.members().empty()) {
    starting_.for_each([this](Component& component) {
      // Marked and moved to its new rosters before the callback, even if doomed; otherwise
      // `starting_` would keep it and the outer loop would not end. That loop repeats for
      // components that come to life during these starts.
      component.has_started_ = true;
      enlist(component);
      if (!component.object().is_doomed()) component.run(&Component::on_start);
    });
  }
}

void Stage::destroy_doomed() {
  while (!doomed_.empty()) {
    // Hiding may doom further objects. They collect in the emptied list and go in the next round,
    // so the list being walked does not change.
    for (const Ref<Object>& doomed : std::exchange(doomed_, {})) {
      Object* object = doomed.get();
      // It is already gone, for instance along with a parent destroyed earlier in this round.
      if (!object) continue;
      // Its callbacks may show it again, but nothing comes to life in a doomed object.
      object->hide();
      std::erase_if(object->parent_ ? object->parent_->children_ : roots_,
                    [&](const auto& sibling) { return sibling.get() == object; });
    }
    scheduler_->stop_all_switched_off();
  }
}

void Stage::load_scene(std::string name) { begin_load(std::move(name), 1); }

Wait Stage::load_scene_async(std::string name) {
  begin_load(std::move(name), kBackgroundLoadFrames);
  return {Wait::Until::SceneLoaded, 0};
}

void Stage::begin_load(std::string name, int frames) {
  // Replacing a load that is still being read waits for its thread to finish.
  load_ = std::make_unique<SceneLoad>();
  load_->name = std::move(name);
  // Called in frame 10, `load_scene` falls due in frame 11 and `load_scene_async` in frame 30.
  load_->due_frame = frame_ + frames;
  load_->document = std::async(std::launch::async, [&resources = resources_, &load = *load_] {
    return read_scene(resources, load.name, load.problems);
  });
}

void Stage::enter_loaded_scene() {
  // Taken out first, so a farewell callback that begins another load fills an empty `load_` and
  // this one stays intact. The thread's reference holds too, as the SceneLoad itself does not
  // move.
  const std::unique_ptr<SceneLoad> load = std::move(load_);
  Node document = load->document.get();
  remove_roots(false);

  scene_name_ = load->name;
  const std::size_t first = roots_.size();
  for (auto& root : build_scene(std::move(document), resources_, load->problems)) {
    root->is_on_stage_ = true;
    if (root->is_active_) root->mark_shown(true);
    roots_.push_back(std::move(root));
  }
  log_all(load->problems);
  // Callbacks wait until all the new roots are in place and marked, so they can find one another.
  // The index would stay valid even if `roots_` grew meanwhile.
  for (std::size_t i = first; i < roots_.size(); ++i) roots_[i]->notify_components();
}

// All of them are switched off before any is destroyed, so their farewells still find each other.
void Stage::remove_roots(bool persistent) {
  for (const auto& root : roots_) {
    if (root->is_persistent_ == persistent) root->is_on_stage_ = false;
  }
  for (const auto& root : roots_) {
    if (!root->is_on_stage_) root->set_shown(false);
  }
  std::erase_if(roots_, [](const auto& root) { return !root->is_on_stage_; });
}

Ref<Object> Stage::instantiate(const Object& original, Object& parent) {
  Problems problems;
  Object& copy = build_copy(original, parent, roots_, resources_, problems);
  log_all(problems);
  // Building runs no callbacks; they come with this call, after the copy is complete and its
  // problems are logged.
  copy.show();
  return &copy;
}

void Stage::set_paused(bool is_paused) {
  tell_live([&](Component& component) { component.on_pause(is_paused); });
}

void Stage::quit() {
  tell_live([](Component& component) { component.on_quit(); });
  remove_roots(false);
  remove_roots(true);
}

void Stage::tell_live(const std::function<void(Component&)>& tell) {
  for (const auto& root : roots_) {
    for (const Ref<Component>& component : root->find_all_below<Component>()) {
      try {
        // Checked for each one in turn, as an earlier component's callback may have switched this
        // one off.
        if (component->is_live()) tell(*component);
      } catch (const std::exception&) {
        log_current_fault(component.get());
      }
    }
  }
}

}  // namespace engine
