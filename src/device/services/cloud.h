// The cloud: `service<device::CloudSignIn>()` tells who the player is, and
// `service<device::CloudDatabase>()` keeps a tree of texts in which each user owns "/<user id>".
#pragma once

#include <map>
#include <memory>

#include "device/services/answer.h"

namespace device {

class CloudSignIn {
 public:
  struct Outcome {
    bool is_cancelled = false;
    Error error;
    std::string user_id;
    std::string display_name;
  };

  virtual ~CloudSignIn() = default;

  /// With an access code of the game service.
  virtual void sign_in(const std::string& access_code, Answer<Outcome> answer) = 0;
};

/// A place in the tree, whether or not anything is there.
class CloudNode {
 public:
  using Children = std::map<std::string, std::string>;

  virtual ~CloudNode() = default;

  virtual std::shared_ptr<CloudNode> child(const std::string& name) const = 0;
  /// Unconfirmed.
  virtual void set(const std::string& text) = 0;
  /// The texts of its children, by their names.
  virtual void read(Answer<Result<Children>> answer) = 0;
};

class CloudDatabase {
 public:
  virtual ~CloudDatabase() = default;

  /// Null if there is no database at that address.
  virtual std::shared_ptr<CloudNode> root(const std::string& address) = 0;
};

}  // namespace device
