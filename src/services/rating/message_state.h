#pragma once

namespace Corvana::Services::MetaGame::Rating {

/// The player's answer to a native popup.
enum class MESSAGE_STATE { OK, YES, NO, RATED, REMIND, DECLINED, CLOSED };

}  // namespace Corvana::Services::MetaGame::Rating
