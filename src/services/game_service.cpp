/*
 * Signs in through a chain of callbacks: the game service first, then a server access code, then
 * the cloud with that code. Each answer starts the next step. The last one hands the user id to
 * MyCloudService, whose reads and writes do nothing while that id is empty.
 */
#include "services/game_service.h"

#include "device/services/game_service.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "services/achievements.h"
#include "services/answer.h"
#include "services/cloud_copy.h"

namespace game {
namespace {

using device::GameService;

constexpr int kSignInAchievement = 10;
constexpr int kWhollyDone = 100;

}  // namespace

void MyGameService::on_start() {
  service<GameService>().activate(GameService::Log::Debug);
  service<GameService>().sign_in(answer_to(this, &MyGameService::on_signed_in));
}

void MyGameService::on_signed_in(device::Error error) {
  if (error) return;
  log_info("?????????? ?????? ????");
  service<GameService>().request_server_access(GameService::Refresh::Forced,
                                               answer_to(this, &MyGameService::on_access_code));
}

void MyGameService::on_access_code(device::Result<std::string> code) {
  if (code.error) return;
  // Raised as soon as the code has come and before the cloud is asked, so a failed cloud sign-in
  // does not withhold it. A repeat on a later start does no harm, because Check_Achivement ignores
  // one raised before.
  AchivementCtrl::instance->Check_Achivement(kSignInAchievement);
  Token = std::move(code.value);
  service<device::CloudSignIn>().sign_in(Token,
                                         answer_to(this, &MyGameService::on_cloud_signed_in));
}

void MyGameService::on_cloud_signed_in(device::CloudSignIn::Outcome outcome) {
  // Tested before the error, so a cancelled sign-in is logged as cancelled even if the outcome
  // carries an error too.
  if (outcome.is_cancelled) {
    log_error("The cloud sign-in was canceled.");
  } else if (outcome.error) {
    log_error("The cloud sign-in has failed: {}", *outcome.error);
  } else {
    log_info("User signed in successfully: {0} ({1})", outcome.display_name, outcome.user_id);
    MyCloudService::instance->uid = myUid = outcome.user_id;
  }
}

void MyGameService::ReportAchivenemt(std::string_view id) {
  service<GameService>().report_progress(id, kWhollyDone);
}

void MyGameService::describe(Fields& fields) { READOUT(myUid); }

void LogInTest::describe(Fields& fields) { FIELD(tmp_log); }

REGISTER_COMPONENT(MyGameService);
REGISTER_COMPONENT(LogInTest);

}  // namespace game
