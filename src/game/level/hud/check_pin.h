#pragma once

#include "engine/scene/behaviour.h"

namespace Ostrel::UI {

/// One pin of a row of things to collect. Its looks are states of the animator on its object.
class CheckPin final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CheckPin>& type);

  void Todo() { Show(false, false); }
  void Doing() { Show(false, true); }
  void Done() { Show(true, false); }

 private:
  void Show(bool done, bool doing);
};

}  // namespace Ostrel::UI
