#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/math/math.h"

namespace engine {

/// `Back` is the phone's back key and the desktop's Escape.
enum class Key { Back, Enter, Backspace, W, Count };

/// A touch, or the mouse while its button is held. Positions are screen pixels from the lower left corner.
struct Finger {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};           ///< The movement in this frame.
  bool cancelled = false;  ///< It was lifted because the application lost the focus, not by the player.

  /// Whether the interface would take a touch at `position` now.
  bool IsOverInterface() const;
};

/// What lies between the fingers and the game: the interface. It hears of each finger after the game has.
class TouchSurface {
 public:
  virtual bool Covers(Vec2 position) = 0;
  virtual void OnFingerDown(const Finger& finger) = 0;
  virtual void OnFingerMoved(const Finger& finger) = 0;
  virtual void OnFingerUp(const Finger& finger) = 0;

 protected:
  ~TouchSurface() = default;
};

/// Touches and keys. What the window or the driver feeds in takes effect, in order, at the start of the next frame.
/// Losing the focus or pausing lifts every finger at once.
namespace Input {

Event<const Finger&>& OnFingerDown();
/// Raised in every frame for each finger that is down, the frame in which it went down included.
Event<const Finger&>& OnFingerHeld();
Event<const Finger&>& OnFingerUp();

/// The fingers that are down, oldest first.
std::span<const Finger> Fingers();
/// Null once that finger is up.
const Finger* FindFinger(int id);
/// Where the mouse or a finger was last.
Vec2 PointerPosition();

/// These three tell what happened in this frame.
bool WasPressed(Key key);
const std::string& TypedText();
/// Notches of the wheel; positive away from the user.
float ScrollDelta();

/// As `WasPressed`, but whoever asks later in the frame does not hear of the key.
bool TakeKey(Key key);

void PointerDown(int id, Vec2 position);
/// A pointer that is not down moves `PointerPosition` only.
void PointerMove(int id, Vec2 position);
void PointerUp(int id, Vec2 position);
void KeyDown(Key key);
void TypeText(std::string_view text);
void Scroll(float notches);

void SetSurface(TouchSurface& surface);

}  // namespace Input
}  // namespace engine
