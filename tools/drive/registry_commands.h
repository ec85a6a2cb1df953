#pragma once

#include "drive/commands.h"

/// Commands that reach the first live component of a type, an active one if there is any, through the registry.
namespace drive {

/// `get Type.member`: a field or a property.
void GetMember(Driver& driver, Arguments& arguments, engine::Node& answer);

/// `call Type.Operation [JSON arguments]`: a JSON list of the arguments, or the arguments separated by commas.
void CallOperation(Driver& driver, Arguments& arguments, engine::Node& answer);

}  // namespace drive
