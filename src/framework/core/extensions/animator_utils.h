#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace Corvana::Tools::Extensions::AnimatorUtils {

/// Plays a state from its start, and ends when it has played once or the layer has left it. The caller starts it.
inline engine::Routine PlayAndWaitAnimationEnd(engine::Ref<engine::Animator> animator, std::string stateName,
                                               int layerIndex = 0) {
  animator->Play(stateName, layerIndex, 0.0f);
  const auto isPlaying = [&] {
    const engine::AnimatorStateInfo state = animator->CurrentState(layerIndex);
    return state.name == stateName && state.normalizedTime < 1;
  };
  do {
    co_await engine::NextFrame{};
  } while (isPlaying());
}

}  // namespace Corvana::Tools::Extensions::AnimatorUtils
