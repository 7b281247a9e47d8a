// An outside service answers when it likes, perhaps after the scene that asked has gone.
#pragma once

#include <utility>

#include "foundation/prelude.h"

namespace game {

/// A callback that hands the answer to `handle`, after `first`, or drops it if `asker` is gone.
template <class Asker, class... Parameters, class... First>
auto answer_to(Asker* asker, void (Asker::*handle)(Parameters...), First... first) {
  return [asker = Ref<Asker>(asker), handle, first...](auto... answer) {
    if (asker) ((*asker).*handle)(first..., std::move(answer)...);
  };
}

}  // namespace game
