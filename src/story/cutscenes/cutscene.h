// What the scripts of the cutscenes have in common: telling a group of lines, covering and
// uncovering their pictures, and a jolt. Each script is a plain sequence of these.
#pragma once

#include <functional>
#include <map>

#include "foundation/event_sound.h"
#include "story/dialogue/dialogue_table.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Cutscene : public Component {
 public:
  void describe(Fields& fields) override;

  Ref<Text> myText;      ///< Shows the lines.
  Ref<Image> fadeImage;  ///< Covers the pictures.

 protected:
  /// What happens before the line with a given index; after the last one, for the number of lines.
  using Interludes = std::map<int, Routine>;

  static constexpr float kUsualGap = 0.7F;

  /// Shows each line of the group for as long as its voice lasts, and `gap` seconds more.
  Routine tell(int group, float gap = kUsualGap, Interludes interludes = {});
  /// Drops the interludes that would follow the last line of the group, rather than precede one.
  static Interludes before_lines(int group, Interludes interludes);

  Routine uncover(float time);
  Routine cover(float time);
  /// Shakes the whole cutscene from side to side.
  Routine jolt(float time);

  /// Switches one picture off and the other on; either may be null.
  static void cut(const Ref<Object>& from, const Ref<Object>& to);
  /// The same as a routine, for an interlude.
  static Routine cut_later(Ref<Object> from, Ref<Object> to);

  static Routine fade_screen_out();
  static void change_music(BGM_Sound_id track);
  static void play_stinger();

  /// For check(): reports a group with fewer lines than the script counts on.
  void check_group(int group, int fewest_lines, Problems& problems) const;

 private:
  Routine fade_cover(float goal, float time);
};

}  // namespace game
