// A component that writes down every callback it gets, and does whatever a test tells it to.
#pragma once

#include "engine/scene/call.h"
#include "engine/scene/fields.h"
#include "support/stage_test.h"

class Probe : public engine::Component {
 public:
  enum class Mood { Calm, Cross = 3 };

  /// "name.callback", and whatever else the test notes.
  static inline std::vector<std::string> diary;
  /// What to do on such an entry.
  static inline std::map<std::string, std::function<void(Probe&)>> script;

  int number = 0;
  Mood mood = Mood::Calm;
  engine::Color color{0};
  std::string text;
  engine::Ref<Probe> other;
  engine::Call call;

  void describe(engine::Fields& fields) override {
    FIELD(number);
    FIELD(mood);
    FIELD(color);
    FIELD(text);
    FIELD(other);
    FIELD(call);
    OPERATION(add);
  }

  void add(int amount) { number += amount; }

  /// Notes "name.1", "name.2" and so on, a frame apart.
  engine::Routine count_to(int last) {
    for (int i = 1; i <= last; ++i) {
      if (i > 1) co_await engine::next_frame();
      note(std::to_string(i));
    }
  }

  void note(const std::string& what) {
    diary.push_back(object().name + "." + what);
    if (const auto action = script.find(diary.back()); action != script.end())
      action->second(*this);
  }

 private:
  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void on_disable() override { note("disable"); }
  void on_update() override {
    if (script.contains(object().name + ".update")) note("update");
  }
  void on_late_update() override {
    if (script.contains(object().name + ".late")) note("late");
  }
};

class ProbeTest : public StageTest {
 protected:
  ProbeTest() {
    Probe::diary.clear();
    Probe::script.clear();
  }

  /// The entries since the last call, joined by blanks.
  static std::string diary() {
    std::string joined;
    for (const std::string& entry : Probe::diary) joined += (joined.empty() ? "" : " ") + entry;
    Probe::diary.clear();
    return joined;
  }
};
