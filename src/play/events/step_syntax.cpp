// How a scene file writes the steps of an event list: docs/events.md.

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/fields.h"
#include "foundation/room_snapshot.h"
#include "play/events/my_event.h"
#include "play/rooms/zoom_object_info.h"

namespace game {
namespace {

using enum MyEventType;

struct Parameter {
  std::string_view name;   ///< As a scene writes it.
  std::string_view field;  ///< Of MyEvent; a scene may use this name too.
};

/// A step that is given one value, and not a map, sets its first parameter.
struct Syntax {
  MyEventType kind;
  std::vector<Parameter> parameters;
  // While this is on, read_parameters refuses a step that leaves out its first parameter. In the
  // table only StateChanger and the two shakes turn it off.
  bool needs_first = true;
};

// The order within an entry matters, because the first parameter takes the short form: 'Dialogue:
// 12' sets dialogueId. Each field name must be one that MyEvent describes, as the lookup result is
// used without a test. A kind that is not listed takes no parameters.
const std::vector<Syntax> kSyntax{
    {StateChanger,
     {{"show", "activeStateArray"},
      {"hide", "inactiveStateArray"},
      {"fade", "fadeTime"},
      {"sound", "changesound_id"}},
     false},
    {Sfx, {{"sound", "mySfxId"}}},
    {Dialogue, {{"id", "dialogueId"}, {"delay", "Deley_time"}, {"music", "dialogueBGM"}}},
    {MoveRoom, {{"room", "moveRoom"}}},
    {ShakeObject,
     {{"object", "shakeObject"}, {"time", "shakeTime"}, {"sound", "shakesound_id"}},
     false},
    {ShakeScreen,
     {{"time", "screenShakeTime"},
      {"amount", "screenShakeAmount"},
      {"sound", "shakeScreensound_id"}},
     false},
    {ParticlePlay, {{"particles", "myParticle"}}},
    {Puzzle, {{"board", "myPuzzle"}, {"fade_in", "puzzle_fadeIn"}, {"fade_out", "puzzle_fadeOut"}}},
    {GetItem, {{"id", "getItemId"}}},
    {DelayTime, {{"time", "_event_delay"}}},
    {BgmChange, {{"track", "_bgmid"}, {"command", "_bgmtype"}}},
    {TimeLineEvent, {{"number", "activeTimeLineNum"}}},
    {Animation, {{"object", "animationObject"}, {"sound", "animationSound_id"}}},
    {Achivement, {{"id", "achivement_id"}}},
    {Tutorial, {{"step", "tutorialNum"}}},
    {MYGPGS_Achievement, {{"id", "myGPGSAchivement"}}},
    {Analytics, {{"step", "analysticEventParam"}, {"event", "analysticEventName"}}},
};

const Syntax& syntax_of(MyEventType kind) {
  // Static because a reference to it is returned.
  static const Syntax kBare{{}, {}, false};
  const auto found = std::ranges::find(kSyntax, kind, &Syntax::kind);
  return found == kSyntax.end() ? kBare : *found;
}

Node map_of(std::string key, const Node& value) {
  // The new map takes over the value's position, so an error about it still points at the right
  // place in the scene file.
  Node map(Node::Kind::Map, value.where());
  map.set(std::move(key), value);
  return map;
}

const Parameter& parameter_named(const Node& key, const Syntax& syntax) {
  std::vector<std::string_view> names;
  for (const Parameter& parameter : syntax.parameters) {
    // Either name fits, so 'Sfx: {sound: x}' and 'Sfx: {mySfxId: x}' mean the same. The reference
    // returned is an element of the table, and read_parameters relies on its address.
    if (key.text() == parameter.name || key.text() == parameter.field) return parameter;
    names.push_back(parameter.name);
  }
  key.fail(fmt::format("this step has no '{}', only: {}", key.text(), fmt::join(names, ", ")));
}

void read_parameter(const Field& field, const Node& value, const ReadContext& context) {
  // One name may stand for a list of one: 'show: lamp' reads like 'show: [lamp]'. Everything else
  // goes to the reader of the field's own type.
  if (auto* objects = field.as<ObjectList>(); objects && value.is_text()) {
    *objects = {read_as<Ref<Object>>(value, context)};
  } else {
    field.type->read(value, field.address, context);
  }
}

void read_parameters(const Node& name, Node values, MyEvent& step, const ReadContext& context) {
  const Syntax& syntax = syntax_of(step.myEventType);
  // This also guards front() below: past this point, a step that has a value has at least one
  // parameter.
  if (!values.is_null() && syntax.parameters.empty()) name.fail(name.text() + " takes no value");
  // 'DelayTime: 2' becomes '{time: 2}', and 'StateChanger: [a, b]' becomes '{show: [a, b]}', so
  // one loop handles all the forms.
  if (values.is_text() || values.is_list()) {
    values = map_of(std::string(syntax.parameters.front().name), values);
  }

  // The fields hold addresses inside step, so reading a parameter writes straight into it.
  const Fields fields = Fields::of(step);
  bool lacks_first = syntax.needs_first;
  for (const auto& [key, value] : std::as_const(values).entries()) {
    const Parameter& parameter = parameter_named(key, syntax);
    read_parameter(*fields.find(parameter.field), value, context);
    // Comparing addresses and not names lets the first parameter count under either of its two
    // names.
    if (&parameter == &syntax.parameters.front()) lacks_first = false;
  }
  if (lacks_first) {
    name.fail(fmt::format("{} needs its {}", name.text(), syntax.parameters.front().name));
  }
}

void change_look(const Object& subject, const Node& name, MyEvent& step) {
  if (!subject.get<ObjectData>()) name.fail(subject.path() + " needs ObjectData to save its look");
  // Without this test a mistyped look would match no child, and the loop below would hide them
  // all.
  if (!subject.child(name.text())) {
    name.fail(fmt::format("{} has no look '{}'", subject.path(), name.text()));
  }
  // The looks of an object exclude one another. With the children closed, open and broken, 'open'
  // shows that one and hides the other two.
  for (const auto& look : subject.children()) {
    (look->name == name.text() ? step.activeStateArray : step.inactiveStateArray)
        .push_back(look.get());
  }
}

/// `Look: open` for the step's own object, or `Look: {obj_door: open, sound: ..., fade: ...}`.
void read_look(const Node& name, const Node& values, MyEvent& step, const ReadContext& context) {
  // Looked up only when the key is '.', so a step that names its objects also works outside any
  // object with ObjectData.
  const auto own_object = [&]() -> const Object& {
    const auto saved = context.owner.find_above<ObjectData>();
    if (!saved) name.fail("this step is in no object with ObjectData; name the object");
    return saved->object();
  };
  // 'Look: open' becomes '{.: open}', where the dot stands for the step's own object.
  const Node changes = values.is_text() ? map_of(".", values) : values;
  for (const auto& [key, value] : changes.entries()) {
    // 'sound' and 'fade' are taken as settings, so no object can be addressed by those names here.
    // Every other key is an object, and one step may change several.
    if (key.text() == "sound") {
      step.changesound_id = read_as<MyEvent::Sound>(value, context);
    } else if (key.text() == "fade") {
      step.fadeTime = value.number();
    } else {
      change_look(key.text() == "." ? own_object() : context.object_at("~" + key.text(), key),
                  value, step);
    }
  }
  // A map with nothing but a sound or a fade gets this far without naming a look.
  if (step.activeStateArray.empty()) name.fail("Look needs a look to show");
}

/// `Zoom: zoom_desk`, or `Zoom: {to: zoom_desk, sound: ...}`.
void read_zoom(const Node& name, const Node& values, MyEvent& step, const ReadContext& context) {
  // 'to' is taken out of a copy, because read_parameters would refuse it as an unknown parameter.
  Node rest = values.is_text() ? map_of("to", values) : values;
  const Node target = rest.take("to");
  if (target.is_null()) name.fail("Zoom needs a close-up to go 'to'");
  Object& close_up = context.object_at("~" + target.text(), target);
  if (!close_up.get<ZoomObjectInfo>()) target.fail(close_up.path() + " is no close-up");

  // A fade would reach its backdrop alone, and leave the things on it afloat over the room.
  step.fadeTime = 0;
  // Reading after the zero is set lets a 'fade' written in the scene win. The close-up is added
  // last, so that a 'show' list adds to it and does not replace it.
  read_parameters(name, rest, step, context);
  step.activeStateArray.push_back(&close_up);
}

void read_step(const Node& name, const Node& values, MyEvent& step, const ReadContext& context) {
  // Look and Zoom return without setting myEventType, so they depend on the kind that a fresh
  // MyEvent starts with.
  if (name.text() == "Look") return read_look(name, values, step, context);
  if (name.text() == "Zoom") return read_zoom(name, values, step, context);

  // 'Music' is a BgmChange that leaves the track alone if it is already playing.
  step.keeps_same_track = name.text() == "Music";
  step.myEventType = step.keeps_same_track ? BgmChange : read_as<MyEventType>(name, context);
  // Set before the parameters are read, so a 'command' in the scene can still replace it.
  if (step.myEventType == BgmChange) step._bgmtype = GameManagers::BGM_Sound_type::Change;
  read_parameters(name, values, step, context);
  // Derived once the parameters are in: a dialogue without 'music' keeps bgm_none and so leaves
  // the room's music playing.
  step.isDialogueBGM = step.dialogueBGM != GameManagers::BGM_Sound_id::bgm_none;
}

void append_steps(const Node& list, EventList& steps, const ReadContext& context) {
  // Nested lists are flattened in order to any depth: [a, [b, c], d] gives a, b, c, d.
  for (const Node& item : list.items()) {
    if (item.is_list()) {
      append_steps(item, steps, context);
    } else {
      steps.push_back(read_as<MyEvent>(item, context));
    }
  }
}

}  // namespace
}  // namespace game

namespace engine {

using game::EventList;
using game::MyEvent;

void Codec<MyEvent>::read(const Node& node, MyEvent& step, const ReadContext& context) {
  step.owner = &context.owner;
  // MyState::check reports this position when the steps can never play.
  step.where = node.where();
  // A bare word is a step without parameters; a map must hold exactly one kind, since two would
  // have no clear order.
  if (node.is_text()) return game::read_step(node, {}, step, context);
  if (node.entries().size() != 1) node.fail("a step is a kind, or one 'Kind: parameters'");
  game::read_step(node.entries().front().key, node.entries().front().value, step, context);
}

std::string Codec<MyEvent>::print(const MyEvent& step) {
  MyEvent copy = step;
  return Fields::of(copy).print();
}

void Codec<EventList>::read(const Node& node, EventList& steps, const ReadContext& context) {
  // Reading replaces what the list held, while append_steps only ever adds.
  steps.clear();
  game::append_steps(node, steps, context);
}

std::string Codec<EventList>::print(const EventList& steps) {
  std::vector<std::string> printed;
  for (const MyEvent& step : steps) printed.push_back(Codec<MyEvent>::print(step));
  return json_list(printed);
}

}  // namespace engine
