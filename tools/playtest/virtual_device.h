// A device whose clock moves only when it is told to, and which notes links instead of opening
// them.
#pragma once

#include <string>
#include <vector>

#include "device/device.h"

namespace playtest {

class VirtualDevice final : public device::Device {
 public:
  VirtualDevice() {
    locale = device::Locale::named("en_US");
    model = "Playtest";
    operating_system = "Virtual 1.0";
  }

  engine::DateTime now() const override { return clock; }
  void open_link(const std::string& link) override { opened_links.push_back(link); }

  engine::DateTime clock = engine::DateTime::from_local({2030, 1, 1, 12}, 0);
  std::vector<std::string> opened_links;
};

}  // namespace playtest
