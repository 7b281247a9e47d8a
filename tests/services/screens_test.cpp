/*
 * Starts the game afresh in seven languages, scrolls the achievement list and shows the services'
 * panels, and fails if a text seen on the way reports that it does not fit.
 */
#include "services/review.h"
#include "services/services_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

using ServiceScreensTest = ServicesTest;

TEST_F(ServiceScreensTest, EveryTextFitsInEveryLanguage) {
  for (const char* locale : {"ko_KR", "en_US", "ja_JP", "zh_TW", "de_CH", "es_MX", "zh_CN"}) {
    SCOPED_TRACE(locale);
    device.locale = device::Locale::named(locale);
    reinstall();
    open_menu("achievements");
    move(point_on("achievement_list"));
    std::string texts;
    for (int page = 0; page < 8; ++page) texts += play("texts \n wheel -4");
    // Without this row the scroll could stop short, and the last check would pass on texts it
    // never saw.
    EXPECT_THAT(texts, HasSubstr("achievement_rows/51/task"));

    game::ReviewCtrl::instance->Show_ReviewPopup();
    for (const auto& screen : at("ServiceScreens").children()) screen->child("panel")->show();
    wait(2);
    EXPECT_THAT(texts + play("texts"), Not(HasSubstr(R"("fits":false)")));
  }
}

}  // namespace
