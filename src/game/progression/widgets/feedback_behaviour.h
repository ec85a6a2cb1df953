#pragma once

#include "engine/scene/behaviour.h"

namespace Corvana::VKT::FeedbackHaptic {

/// Lets a control in a scene make the device vibrate.
class FeedbackBehaviour final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<FeedbackBehaviour>& type);

  void FeedbackLight();
  void FeedbackMedium();
  void FeedbackHard();
  void FeedbackSelectionChange();
  void FeedbackSucess();
  void FeedbackFailure();
  void FeedbackWarning();
  void FeedbackNone();
};

}  // namespace Corvana::VKT::FeedbackHaptic
