/*
 * Offers each kind of haptic feedback as an operation without arguments, so a caller that cannot
 * pass a `FeedbackHapticType` picks one by name. It keeps no state, and each method forwards one
 * fixed type to `FeedbackHapticHandler`.
 */
#include "game/progression/widgets/feedback_behaviour.h"

#include "services/haptics/feedback_haptic_handler.h"

namespace Corvana::VKT::FeedbackHaptic {

void FeedbackBehaviour::Describe(engine::TypeBuilder<FeedbackBehaviour>& type) {
  // The strings are registered apart from the C++ identifiers, so renaming a method does not
  // change the name its operation is found by.
  type.Operation("FeedbackLight", &FeedbackBehaviour::FeedbackLight)
      .Operation("FeedbackMedium", &FeedbackBehaviour::FeedbackMedium)
      .Operation("FeedbackHard", &FeedbackBehaviour::FeedbackHard)
      .Operation("FeedbackSelectionChange", &FeedbackBehaviour::FeedbackSelectionChange)
      .Operation("FeedbackSucess", &FeedbackBehaviour::FeedbackSucess)
      .Operation("FeedbackFailure", &FeedbackBehaviour::FeedbackFailure)
      .Operation("FeedbackWarning", &FeedbackBehaviour::FeedbackWarning)
      .Operation("FeedbackNone", &FeedbackBehaviour::FeedbackNone);
}

void FeedbackBehaviour::FeedbackLight() { FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight); }
void FeedbackBehaviour::FeedbackMedium() { FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactMedium); }
// "Hard" goes with `ImpactHeavy`; the two names differ.
void FeedbackBehaviour::FeedbackHard() { FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactHeavy); }
void FeedbackBehaviour::FeedbackSelectionChange() {
  FeedbackHapticHandler::Trigger(FeedbackHapticType::SelectionChange);
}
void FeedbackBehaviour::FeedbackSucess() { FeedbackHapticHandler::Trigger(FeedbackHapticType::Success); }
void FeedbackBehaviour::FeedbackFailure() { FeedbackHapticHandler::Trigger(FeedbackHapticType::Failure); }
void FeedbackBehaviour::FeedbackWarning() { FeedbackHapticHandler::Trigger(FeedbackHapticType::Warning); }
// Still calls the handler, which is left to decide what `None` means.
void FeedbackBehaviour::FeedbackNone() { FeedbackHapticHandler::Trigger(FeedbackHapticType::None); }

}  // namespace Corvana::VKT::FeedbackHaptic
