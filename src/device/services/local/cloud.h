// The cloud as one SQLite file, "cloud.sqlite" of the services folder.
//
// A profile of the game service gets its user id at its first sign-in and keeps it. Only the user
// who is signed in reaches that user's nodes.
#pragma once

#include "device/services/cloud.h"
#include "engine/storage/database.h"

namespace device {

class LocalGameService;
class LocalHost;

class LocalCloud final : public CloudSignIn, public CloudDatabase {
 public:
  LocalCloud(LocalHost& host, LocalGameService& game_service);

  void sign_in(const std::string& access_code, Answer<Outcome> answer) override;
  std::shared_ptr<CloudNode> root(const std::string& address) override;

 private:
  class Node;

  Outcome exchange(const std::string& access_code);
  void open();

  LocalHost& host_;
  LocalGameService& game_service_;
  engine::Database database_;
  Error fault_;  ///< The database's first since this was last cleared.
  std::string user_id_;
};

}  // namespace device
