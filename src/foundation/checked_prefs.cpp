/*
 * Stores each integer with an MD5 digest made from it and two installed strings, and gives it back
 * only if the digest still matches. set_int picks one of the integrity strings by chance and
 * stores its index, from which get_int rebuilds the digest. A value that fails the check reads as
 * 0.
 */
#include "foundation/checked_prefs.h"

#include <fmt/core.h>

#include "engine/scene/stage.h"
#include "engine/storage/md5.h"
#include "engine/storage/preferences.h"
#include "foundation/prelude.h"

namespace game {
namespace {

constexpr char kCheckSuffix[] = "_encryption_check";
// A key `gold` takes three entries: gold, gold_encryption_check and gold_used_key.
constexpr char kIndexSuffix[] = "_used_key";

struct Keys {
  std::string private_string;
  std::vector<std::string> integrity_strings;

  int count() const { return static_cast<int>(integrity_strings.size()); }

  std::string digest(int index, int value) const {
    return md5_hex(fmt::format("int_{}_{}_{}", private_string, integrity_strings.at(index), value));
  }
};

}  // namespace

// Has to run before set_int, which needs a string to pick; until then get_int returns 0.
void CheckedPrefs::install_keys(std::string private_string,
                                std::vector<std::string> integrity_strings) {
  service<Keys>() = {std::move(private_string), std::move(integrity_strings)};
}

bool CheckedPrefs::has(const std::string& key) { return service<Preferences>().has(key); }

int CheckedPrefs::get_int(const std::string& key) {
  auto& store = service<Preferences>();
  const auto& keys = service<Keys>();
  const int value = store.get_int(key);
  const int index = store.get_int(key + kIndexSuffix);
  if (index < 0 || index >= keys.count()) return 0;
  return store.get_string(key + kCheckSuffix) == keys.digest(index, value) ? value : 0;
}

void CheckedPrefs::set_int(const std::string& key, int value) {
  auto& store = service<Preferences>();
  const auto& keys = service<Keys>();
  const int index = chance().integer(0, keys.count());
  // Computed before the batch, so an exception from `at` leaves the store as it was.
  const std::string digest = keys.digest(index, value);
  store.batch([&] {
    store.set_int(key, value);
    store.set_string(key + kCheckSuffix, digest);
    store.set_int(key + kIndexSuffix, index);
  });
}

}  // namespace game
