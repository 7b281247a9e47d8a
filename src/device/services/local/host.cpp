#include "device/services/local/host.h"

namespace device {

std::string LocalHost::make_id(int length) {
  constexpr std::string_view kSigns = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string id;
  while (std::ssize(id) < length) id += kSigns[chance_.integer(0, kSigns.size())];
  return id;
}

}  // namespace device
