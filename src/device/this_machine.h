// The device as it really is: the system's clock, locale and programs.
#pragma once

#include "device/device.h"

namespace device {

class ThisMachine final : public Device {
 public:
  ThisMachine();

  engine::DateTime now() const override;
  void open_link(const std::string& link) override;

  std::string store_page;  ///< On the web.
};

}  // namespace device
