#pragma once

#include "drive/commands.h"

namespace drive {

/// `state`. While the game scene is loading, it answers with what is known without it.
void ReportState(Driver& driver, Arguments& arguments, engine::Node& answer);

/// `play N [reckless]`.
void PlayFloors(Driver& driver, Arguments& arguments, engine::Node& answer);

}  // namespace drive
