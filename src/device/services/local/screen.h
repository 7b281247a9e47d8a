// A screen that a local service lays over the game. A scene supplies its look and its words
// (Shell/service_screens.yaml); while it is open it takes all touches and the back key.
#pragma once

#include "engine/scene/component.h"

namespace device {

class ServiceScreen : public engine::Component {
 public:
  /// Before the game sees the step's input: an open screen is closed by the back key instead.
  static void take_back_key();

  bool is_open() const { return panel_->is_active(); }
  void close();

  void describe(engine::Fields& fields) override;

 protected:
  void open() { panel_->show(); }
  virtual void on_closed() {}

 private:
  engine::Ref<engine::Object> panel_;
};

}  // namespace device
