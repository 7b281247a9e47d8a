/*
 * Checks how language, region, time zone and folders follow from the environment, and which links
 * are turned down. Each test sets its variables through Variable objects, which put the former
 * values back in reverse order when the test ends, so no test sees the settings of another.
 */
#include <cstdlib>

#include "device/folders.h"
#include "device/this_machine.h"
#include "support/stage_test.h"

namespace {

using device::Language;

/// Sets or, with null, removes a variable of the environment for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // The value is copied before set(), since setenv may invalidate the pointer from getenv. If
    // there was none, before_ stays empty and the destructor removes the variable again.
    if (const char* before = std::getenv(name)) before_ = before;
    set(value);
  }
  ~Variable() { set(before_ ? before_->c_str() : nullptr); }

 private:
  void set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> before_;
};

TEST(Locale, NamesALanguageAndARegion) {
  // A script such as Hans or Hant outweighs the region, and Chinese with neither counts as Other.
  // kok must not pass for Korean by its first two letters.
  const std::tuple<const char*, Language, const char*> kCases[] = {
      {"de_DE.UTF-8", Language::German, "DE"},
      {"es_ES@euro", Language::Spanish, "ES"},
      {"ko", Language::Korean, ""},
      {"fr_FR", Language::Other, "FR"},
      {"kok_IN", Language::Other, "IN"},
      {"zh_CN.UTF-8", Language::SimplifiedChinese, "CN"},
      {"zh_TW", Language::TraditionalChinese, "TW"},
      {"zh-Hant", Language::TraditionalChinese, ""},
      {"zh-Hans-HK", Language::SimplifiedChinese, "HK"},
      {"zh-Hant-CN", Language::TraditionalChinese, "CN"},
      {"zh_SG", Language::SimplifiedChinese, "SG"},
      {"zh_MO", Language::TraditionalChinese, "MO"},
      {"zh.UTF-8", Language::Other, ""},
      {"zh", Language::Other, ""},
      {"C.UTF-8", Language::Other, ""},
      {"", Language::Other, ""},
  };
  for (const auto& [name, language, region] : kCases) {
    EXPECT_EQ(device::Locale::named(name).language, language) << name;
    EXPECT_EQ(device::Locale::named(name).region, region) << name;
  }
}

TEST(ThisMachine, TakesLocaleAndTimeZoneFromTheEnvironment) {
  // An empty LC_ALL counts as not set, so LC_MESSAGES decides, ahead of LANG.
  const Variable all("LC_ALL", "");
  const Variable messages("LC_MESSAGES", "ja_JP.UTF-8");
  const Variable language("LANG", "en_US.UTF-8");
  // POSIX counts offsets westwards, so -5:30 lies east of UTC: 5 * 60 + 30 = 330 minutes.
  const Variable zone("TZ", "XXX-5:30");
  const device::ThisMachine machine;
  EXPECT_EQ(machine.locale.language, Language::Japanese);
  EXPECT_EQ(machine.now().offset_minutes, 330);
}

TEST(ThisMachine, OpensNothingButWebAndMailLinks) {
  for (const char* link : {"--help", "/bin/true", "file:///etc/passwd"}) {
    device::ThisMachine().open_link(link);
    EXPECT_THAT(engine::take_logged_errors(), ElementsAre(testing::HasSubstr("neither")));
  }
}

TEST(Folders, FollowTheBaseDirectories) {
  const Variable home("HOME", "/home/kim");
  const Variable data("XDG_DATA_HOME", "/saves");
  // A relative path is passed over in favour of the default under HOME, so without HOME there is
  // nothing left and the call throws.
  const Variable state("XDG_STATE_HOME", "relative");
  EXPECT_EQ(device::default_data_folder(), "/saves/latchkey");
  EXPECT_EQ(device::default_services_folder(), "/home/kim/.local/state/latchkey");

  const Variable no_home("HOME", nullptr);
  EXPECT_THROW(device::default_services_folder(), std::runtime_error);
}

}  // namespace
