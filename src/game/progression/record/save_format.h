#pragma once

#include <string>
#include <string_view>

#include "game/progression/record/player_data.h"

/// The save file's bytes: one MS-NRBF stream whose root is a `SaveData`.
namespace SaveFormat {

std::string Encode(const SaveData& save);

/// Throws `engine::FormatError` unless the bytes hold a `SaveData`. Values are not range-checked here.
SaveData Decode(std::string_view bytes);

}  // namespace SaveFormat
