/*
 * Turns access codes into users and keeps each user's tree of nodes as rows of a database.
 * sign_in() redeems the code with the game service, finds or makes the user's id and remembers it
 * in user_id_. A node is only an address and a path: it checks that id at each read and write, so
 * one made before the sign-in begins to work with it. The first sign-in with a valid code opens
 * the database, and its errors gather in fault_.
 */
#include "device/services/local/cloud.h"

#include <fmt/format.h>

#include "device/services/local/game_service.h"
#include "device/services/local/host.h"

namespace device {
namespace {

constexpr const char* kFile = kCloudFile;
constexpr int kUserIdLength = 20;

}  // namespace

class LocalCloud::Node final : public CloudNode {
 public:
  Node(LocalCloud& cloud, std::string address, std::vector<std::string> path)
      : cloud_(cloud), address_(std::move(address)), path_(std::move(path)) {}

  std::shared_ptr<CloudNode> child(const std::string& name) const override {
    const auto node = std::make_shared<Node>(*this);
    node->path_.push_back(name);
    return node;
  }

  // It lands at once, so that quitting right after a change loses nothing.
  void set(const std::string& text) override {
    // This also guards the lines below: the path is not empty, and the database is open, since a
    // user id comes only from an exchange that has read it there.
    if (!is_the_users()) return;
    cloud_.database_.execute("INSERT OR REPLACE INTO nodes VALUES (?, ?, ?, ?)",
                             {address_, path_to(path_.end() - 1), path_.back(), text});
  }

  void read(Answer<Result<Children>> answer) override {
    if (!is_the_users()) return cloud_.host_.reply(answer, {.error = "permission denied"});
    cloud_.fault_.reset();
    Children children;
    for (const auto& row :
         cloud_.database_.select("SELECT name, value FROM nodes WHERE address = ? AND parent = ?",
                                 {address_, path_to(path_.end())})) {
      children[row.text("name")] = row.text("value");
    }
    cloud_.host_.reply(answer, {children, cloud_.fault_});
  }

 private:
  bool is_the_users() const {
    return !path_.empty() && !cloud_.user_id_.empty() && path_.front() == cloud_.user_id_;
  }

  std::string path_to(std::vector<std::string>::const_iterator end) const {
    // For the path u, a, b, set() stores the name b under the parent /u/a, while read() looks for
    // rows whose parent is /u/a/b and so finds direct children only.
    return fmt::format("/{}", fmt::join(path_.begin(), end, "/"));
  }

  LocalCloud& cloud_;
  std::string address_;
  std::vector<std::string> path_;
};

LocalCloud::LocalCloud(LocalHost& host, LocalGameService& game_service)
    : host_(host), game_service_(game_service) {
  database_.set_error_listener([this](const std::string& error) {
    if (!fault_) fault_ = error;
  });
}

void LocalCloud::sign_in(const std::string& access_code, Answer<Outcome> answer) {
  const Outcome outcome = exchange(access_code);
  // A failed exchange leaves this empty, which signs out whoever was signed in before.
  user_id_ = outcome.user_id;
  host_.reply(answer, outcome);
}

std::shared_ptr<CloudNode> LocalCloud::root(const std::string& address) {
  if (address.empty()) return nullptr;
  return std::make_shared<Node>(*this, address, std::vector<std::string>());
}

CloudSignIn::Outcome LocalCloud::exchange(const std::string& access_code) {
  const std::optional<Profile> profile = game_service_.redeem(access_code);
  if (!profile) return {.error = "the access code is not valid"};

  // Cleared first, so that an error given below comes from this sign-in and not from an earlier
  // read or write.
  fault_.reset();
  if (!database_.is_open()) open();
  // For a known profile the insert does nothing and the fresh id is dropped; the select below then
  // finds the stored one.
  database_.execute("INSERT OR IGNORE INTO users VALUES (?, ?)",
                    {profile->id, host_.make_id(kUserIdLength)});
  const auto users = database_.select("SELECT id FROM users WHERE profile = ?", {profile->id});
  if (users.empty()) return {.error = fault_.value_or("the user cannot be stored")};
  return {.user_id = users.front().text("id"), .display_name = profile->name};
}

void LocalCloud::open() {
  database_.open_or_create(host_.folder, kFile);
  // With a log ahead of the file, a write is whole after a crash without waiting for the disk.
  database_.execute("PRAGMA journal_mode = WAL");
  database_.execute("PRAGMA synchronous = NORMAL");
  database_.execute("CREATE TABLE IF NOT EXISTS users (profile TEXT PRIMARY KEY, id TEXT UNIQUE)");
  database_.execute(
      "CREATE TABLE IF NOT EXISTS nodes (address TEXT, parent TEXT, name TEXT, value TEXT, "
      "PRIMARY KEY (address, parent, name))");
}

}  // namespace device
