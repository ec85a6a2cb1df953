#pragma once

/// Marks a flag that a tool should show as a button. It means nothing to the running game.
struct EditorButtonAttribute {};
