#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/type.h"

namespace Corvana::VKT::FeedbackHaptic {

enum class FeedbackHapticType {
  SelectionChange,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure,
  None
};

void Describe(engine::TypeBuilder<FeedbackHapticType>& type);

/// Vibrates the phone through the host. Without a host or a vibrator it does nothing. An `id` is the number of a
/// `FeedbackHapticType`.
namespace FeedbackHapticHandler {

void Trigger(FeedbackHapticType feedbackHapticType);

inline bool IsSupportedForPlateform() { return true; }

/// Whether the generator operations log; true at first.
bool Debug();
void SetDebug(bool debug);

/// Sets the generators up, once.
void Init();
void InstantiateFeedbackGenerator(int id);
void PrepareFeedbackGenerator(int id);
void ReleaseFeedbackGenerator(int id);
void TriggerFeedbackGenerator(int id, bool advanced);

void HandleAndroidVibration(int id);
void AndroidVibrate(std::int64_t milliseconds);

/// Milliseconds of waiting and of vibrating in turn, starting with a wait; played once.
void AndroidVibrate(const std::vector<std::int64_t>& pattern);

}  // namespace FeedbackHapticHandler

}  // namespace Corvana::VKT::FeedbackHaptic
