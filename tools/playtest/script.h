// The language of playtest scripts: a command to a line, as docs/playtest.md describes it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "playtest/words.h"

namespace playtest {

class Playtest;

class Script {
 public:
  /// What the commands print goes to `answers`, a line at a time.
  Script(Playtest& game, std::ostream& answers) : game_(game), answers_(answers) {}

  /// Runs each line as soon as it is read. Throws a Failure that begins with "name:line:".
  void run(std::istream& lines, const std::string& name);
  void run_file(const std::string& file);

  /// Makes an error in the game's log fail the line that it is logged in.
  bool fails_on_logged_errors = false;

 private:
  struct Command;

  static const Command& command_named(const std::string& name);

  void run_command(Words words);
  std::string text(const std::string& word) const;
  double number(const std::string& word) const;
  engine::vec2 point(Words words) const;
  std::string field(const std::string& address) const;
  void answer(const std::string& line);

  void survey(std::string (*print)());
  void tap(Words words);
  void drag(Words words);
  void expect(Words words);
  void until(Words words);
  void repeat(Words words);
  void read(Words words);
  void add(Words words);
  void include(Words words);

  Playtest& game_;
  std::ostream& answers_;
  Variables variables_;
  std::vector<std::string> open_files_;
};

/// Throws a Failure that lists the errors logged since they were last taken, if there are any.
void fail_on_logged_errors();

}  // namespace playtest
