/*
 * Interprets a playtest script one line at a time and acts on the game through `game_`. A line is
 * split into words, the first word picks an entry in the command table, and that entry's function
 * gets the rest as a view of the same words, with variables not yet expanded. Expansion is left to
 * the individual commands, so a command nested in `until` or `repeat` goes back through
 * run_command on each round and sees the values that variables hold by then. Mistakes travel up as
 * exceptions, and `run` puts the script's name and line number in front of them.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/scene/codec.h"
#include "engine/ui/survey.h"
#include "playtest/aim.h"
#include "playtest/clues.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kDeepestInclude = 16;
constexpr int kMostTries = 200;

std::string print_touchables() {
  std::vector<std::string> printed;
  for (const auto& [object, point] : touchables()) {
    printed.push_back(json_object({{"path", json_string(object->path())},
                                   {"x", fmt::format("{}", flip(point).x)},
                                   {"y", fmt::format("{}", flip(point).y)}}));
  }
  return json_list(printed);
}

std::string print_texts() {
  std::vector<std::string> printed;
  for (const auto& [object, text, fits] : visible_texts()) {
    printed.push_back(json_object({{"path", json_string(object->path())},
                                   {"text", json_string(text)},
                                   {"fits", Codec<bool>::print(fits)}}));
  }
  return json_list(printed);
}

bool is_digits(std::string_view text) { return text.find_first_not_of("0123456789") == text.npos; }

}  // namespace

// One row of the command table. `fewest` and `most` count the words after the name and are checked
// before `run` is called, so the handlers index their words without checking again.
struct Script::Command {
  std::string_view usage;  ///< Begins with its name.
  std::size_t fewest;
  std::size_t most;
  void (*run)(Script& s, Words w);
};

const Script::Command& Script::command_named(const std::string& name) {
  static constexpr Command kCommands[] = {
      {"tap PATH | X Y", 1, 2, [](Script& s, Words w) { s.tap(w); }},
      {"press PATH | X Y", 1, 2, [](Script& s, Words w) { s.game_.press(s.point(w)); }},
      {"move PATH | X Y", 1, 2, [](Script& s, Words w) { s.game_.move(s.point(w)); }},
      {"release", 0, 0, [](Script& s, Words) { s.game_.release(); }},
      {"drag X1 Y1 X2 Y2 | PATH DX DY", 3, 4, [](Script& s, Words w) { s.drag(w); }},
      {"pinch FACTOR", 1, 1, [](Script& s, Words w) { s.game_.pinch(s.number(w[0])); }},
      {"wheel N", 1, 1, [](Script& s, Words w) { s.game_.wheel(s.number(w[0])); }},
      {"back", 0, 0, [](Script& s, Words) { s.game_.back(); }},
      {"talk", 0, 0, [](Script& s, Words) { s.game_.talk(); }},
      {"select ITEM", 1, 1, [](Script& s, Words w) { s.game_.select(s.text(w[0])); }},
      {"reach PATH", 1, 1, [](Script& s, Words w) { s.game_.reach(s.text(w[0])); }},
      {"wait SECONDS", 1, 1, [](Script& s, Words w) { s.game_.wait(s.number(w[0])); }},
      {"settle", 0, 0, [](Script& s, Words) { s.game_.settle(); }},
      {"until FIELD VALUE [COMMAND]", 2, kAny, [](Script& s, Words w) { s.until(w); }},
      {"repeat N COMMAND", 2, kAny, [](Script& s, Words w) { s.repeat(w); }},
      {"print FIELD", 1, 1, [](Script& s, Words w) { s.answer(s.field(w[0])); }},
      {"expect FIELD VALUE", 2, kAny, [](Script& s, Words w) { s.expect(w); }},
      {"touchable", 0, 0, [](Script& s, Words) { s.survey(print_touchables); }},
      {"texts", 0, 0, [](Script& s, Words) { s.survey(print_texts); }},
      {"shot FILE.png", 1, 1, [](Script& s, Words w) { s.game_.shot(s.text(w[0])); }},
      {"read NAME PATH [count]", 2, 3, [](Script& s, Words w) { s.read(w); }},
      {"set NAME VALUE", 2, 2, [](Script& s, Words w) { s.variables_.set(w[0], s.text(w[1])); }},
      {"note NAME FIELD", 2, 2,
       [](Script& s, Words w) { s.variables_.set(w[0], unquoted(s.field(w[1]))); }},
      {"add NAME DIGITS", 2, 2, [](Script& s, Words w) { s.add(w); }},
      {"away SECONDS", 1, 1, [](Script& s, Words w) { s.game_.away(s.number(w[0])); }},
      {"relaunch", 0, 0, [](Script& s, Words) { s.game_.relaunch(); }},
      {"kill", 0, 0, [](Script& s, Words) { s.game_.kill(); }},
      {"include FILE", 1, 1, [](Script& s, Words w) { s.include(w); }},
  };
  for (const Command& command : kCommands) {
    // The name is the usage up to its first space. For a usage of one word, such as "release",
    // find gives npos and substr keeps the whole text.
    if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
  }
  throw Failure(fmt::format("there is no command '{}'", name));
}

// Stops at the first line that fails. An included script runs inside its includer's line, so its
// message gathers both places, as in "a:3: b:7: ...". Blank lines and comments count towards the
// line number, and the check for logged errors follows them too.
void Script::run(std::istream& lines, const std::string& name) {
  int line_number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++line_number;
    try {
      // The commands only get a span, so `words` has to own the strings until run_command returns.
      if (const auto words = split_words(line); !words.empty()) run_command(words);
      if (fails_on_logged_errors) fail_on_logged_errors();
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}:{}: {}", name, line_number, error.what()));
    }
  }
}

void Script::run_file(const std::string& file) {
  std::ifstream lines(file);
  // Opening a directory as a stream can succeed on some platforms, and it would then pass for an
  // empty script; hence the separate test.
  if (!lines || std::filesystem::is_directory(file)) {
    throw Failure(fmt::format("cannot read {}", file));
  }
  open_files_.push_back(file);
  run(lines, file);
  open_files_.pop_back();
}

void Script::run_command(Words words) {
  const Command& command = command_named(words.front());
  const Words arguments = words.subspan(1);
  if (arguments.size() < command.fewest || arguments.size() > command.most) {
    throw Failure(fmt::format("write it as: {}", command.usage));
  }
  command.run(*this, arguments);
}

std::string Script::text(const std::string& word) const {
  return unquoted(variables_.expand(word));
}

double Script::number(const std::string& word) const { return to_number(text(word)); }

vec2 Script::point(Words words) const {
  return words.size() == 1 ? game_.point_on(text(words[0]))
                           : vec2(number(words[0]), number(words[1]));
}

// Gives the value as printed text. A variable without a ':' is answered as a JSON string and
// "running" is answered directly, so both work while the game is not running; any other address
// needs a running game. Callers that want bare text, such as `note`, strip the quotes.
std::string Script::field(const std::string& address) const {
  if (address.starts_with('$') && address.find(':') == address.npos) {
    return json_string(text(address));
  }
  if (address == "running") return Codec<bool>::print(game_.is_running());
  game_.require_running();
  return read_field(text(address));
}

// endl flushes, so a program reading the answers gets each one before the next command runs.
void Script::answer(const std::string& line) { answers_ << line << std::endl; }

// Takes the printing function, not its result, so that the game is known to be running before
// anything is looked up.
void Script::survey(std::string (*print)()) {
  game_.require_running();
  answer(print());
}

// With a single path, taps once for each word that expand_each returns, so a variable holding "42"
// in the path taps two objects in turn. The game settles between taps but not after the last one.
void Script::tap(Words words) {
  if (words.size() == 2) return game_.tap(point(words));
  bool is_first = true;
  for (const std::string& path : variables_.expand_each(words[0])) {
    if (!std::exchange(is_first, false)) game_.settle();
    game_.tap(unquoted(path));
  }
}

// Three words are a path and an offset, four are two points. If the path's object is at (10, 20),
// an offset of 5 0 ends the drag at (15, 20), while "10 20 5 0" ends it at (5, 0).
void Script::drag(Words words) {
  const bool is_relative = words.size() == 3;
  const vec2 from = point(words.first(words.size() - 2));
  game_.drag(from, point(words.last(2)) + (is_relative ? from : vec2(0)));
}

void Script::expect(Words words) {
  // The value may span several words. They are joined by single spaces, so wider gaps survive only
  // inside quotes.
  const std::string wanted = variables_.expand(fmt::format("{}", fmt::join(words.subspan(1), " ")));
  if (const std::string seen = field(words[0]); !matches(seen, wanted)) {
    throw Failure(fmt::format("{} is {}, not {}", words[0], seen, wanted));
  }
}

// Tests before acting, so nothing runs if the field already matches. `wanted` is one word,
// expanded once at the start; what follows it is the command. Without a command, each round steps
// the game and the limit is kPatience counted in frames; with one, the command runs at most 200
// times and the field is tested once more after the last run. A Failure from the command itself is
// not caught here and ends the wait.
void Script::until(Words words) {
  const std::string wanted = variables_.expand(words[1]);
  const Words command = words.subspan(2);
  // What is waited for may not exist yet.
  std::string seen;
  const auto holds = [&] {
    try {
      seen = field(words[0]);
      return matches(seen, wanted);
    } catch (const Failure& failure) {
      // Kept as the last thing seen, so that a timeout reports why the field could not be read.
      seen = failure.what();
      return false;
    }
  };

  const int most =
      command.empty() ? static_cast<int>(Playtest::kPatience / kFrameTime) : kMostTries;
  for (int tries = 0; !holds(); ++tries) {
    if (tries == most) {
      throw Failure(fmt::format("{} never became {}; last seen: {}", words[0], wanted, seen));
    }
    if (command.empty()) {
      game_.step();
    } else {
      run_command(command);
      game_.settle();
    }
  }
}

void Script::repeat(Words words) {
  const double times = number(words[0]);
  // Zero or a negative count runs nothing. to_number caps the count at 1e9, which a 32-bit int can
  // hold.
  for (int i = 0; i < times; ++i) {
    if (i > 0) game_.settle();
    run_command(words.subspan(1));
  }
}

void Script::read(Words words) {
  const bool counts = words.size() == 3;
  if (counts && words[2] != "count") throw Failure(fmt::format("'{}' is not 'count'", words[2]));
  const Object& clue = find_object(text(words[1]));
  variables_.set(words[0], counts ? read_counts(clue) : read_digits(clue));
}

// Adds in decimal from the last column and keeps the length, leading zeros included: "007" and
// "005" give "012". The carry out of the first column is dropped, so "95" and "17" give "12".
// Working on text means that the length is not bound by any integer type.
void Script::add(Words words) {
  std::string sum = variables_.get(words[0]);
  const std::string addend = text(words[1]);
  if (sum.size() != addend.size() || !is_digits(sum + addend)) {
    throw Failure(fmt::format("cannot add {} to {} digit by digit", addend, sum));
  }
  int carry = 0;
  for (std::size_t i = sum.size(); i-- > 0;) {
    const int column = sum[i] - '0' + addend[i] - '0' + carry;
    sum[i] = static_cast<char>('0' + column % 10);
    carry = column / 10;
  }
  variables_.set(words[0], sum);
}

void Script::include(Words words) {
  // Each open script holds one entry until it ends, so a cycle of includes is stopped here instead
  // of exhausting the stack.
  if (open_files_.size() == kDeepestInclude) throw Failure("the scripts include each other");
  // A relative path starts from the including script's directory. With no script file open it
  // starts from the working directory, and an absolute path replaces the directory altogether.
  const std::filesystem::path includer = open_files_.empty() ? "" : open_files_.back();
  run_file(includer.parent_path() / text(words[0]));
}

void fail_on_logged_errors() {
  if (const std::vector<std::string> errors = take_logged_errors(); !errors.empty()) {
    throw Failure(fmt::format("the game logged an error: {}", fmt::join(errors, "\n")));
  }
}

}  // namespace playtest
