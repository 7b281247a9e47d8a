/*
 * Reads the advice files into a list and decides whether a piece of advice fits the present state
 * of the game. read_guides() parses each file, fills in the values for this run and turns the
 * items into Advice, whose order the explorer follows. Conditions are looked up in the running
 * game each time applies() is called.
 */
#include "playtest/explore/guide.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/prefab.h"
#include "engine/storage/resources.h"
#include "playtest/lookup.h"

namespace playtest {
namespace {

using namespace engine;

/// What a condition asks about may not exist in this scene, and then it does not hold.
bool holds(const std::string& condition) try {
  // Split at the first space, so the expected value may itself contain spaces.
  const std::size_t gap = condition.find(' ');
  return matches(read_field(condition.substr(0, gap)), condition.substr(gap + 1));
} catch (const Failure&) {
  return false;
}

Advice read_advice(const Node& node) {
  Advice advice;
  for (const Node& condition : node.at("when").items())
    advice.conditions.push_back(condition.text());
  // These three entries may be left out, and the defaults of Advice then stand: no code and a
  // chance of 1.
  if (const Node* code = node.find("needs")) advice.needs = code->text();
  if (const Node* code = node.find("learns")) advice.learns = code->text();
  if (const Node* chance = node.find("chance")) advice.chance = chance->number();
  std::istringstream script(node.at("do").text());
  // Each line becomes a command of its own, which the explorer runs and records separately.
  for (std::string line; std::getline(script, line);) advice.commands.push_back(line);
  return advice;
}

}  // namespace

bool Advice::applies(const std::set<std::string>& known_codes) const {
  // An empty `learns` passes because the explorer never adds an empty code to the set. The
  // conditions come last, as they have to search the scene.
  return (needs.empty() || known_codes.contains(needs)) && !known_codes.contains(learns) &&
         std::ranges::all_of(conditions, holds);
}

std::vector<Advice> read_guides(int episode, float going_back) {
  const Resources folder({LATCHKEY_PLAYTHROUGHS "/guides"});
  Node values;
  values.set("episode", {std::to_string(episode), {}});
  values.set("going_back", {fmt::format("{}", going_back), {}});
  values.set("parts", {LATCHKEY_PLAYTHROUGHS "/parts", {}});

  std::vector<Advice> guide;
  // The menus come first, so their advice is considered before that of the episode.
  for (const std::string& file :
       {std::string("menus.yaml"), fmt::format("episode_{}.yaml", episode)}) {
    const std::optional<std::string> text = folder.read(file);
    if (!text) throw Failure("there is no guide " + file);
    const Node list = substitute(parse_yaml(*text, file), values);
    std::ranges::transform(list.items(), std::back_inserter(guide), read_advice);
  }
  return guide;
}

}  // namespace playtest
