#pragma once

namespace Corvana::Tools::Ambit::GameTimer {

/// The play clock: real seconds since start-up, less those spent without focus since the clock was first read.
float GetTime();

}  // namespace Corvana::Tools::Ambit::GameTimer
