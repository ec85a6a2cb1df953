#pragma once

#include "engine/math/random.h"

namespace Corvana::Tools::Class::RandomUtils {

/// A biased coin, from the game's shared generator.
inline bool RandomBool(float successRate) { return engine::Random::Shared().Value() <= successRate; }

}  // namespace Corvana::Tools::Class::RandomUtils
