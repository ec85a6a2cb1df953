/*
 * Gathers pointer, key, text and wheel input between frames and plays it back at the start of the
 * next. The feeding functions write to `pending`; OnInput swaps that into `current`, applies the
 * pointer changes in order and then raises the held event. The query functions read `current` and
 * the finger list. All of them share one global InputSystem.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/runtime/system.h"

namespace engine {
namespace {

struct PointerChange {
  enum class Kind { Down, Move, Up };

  Kind kind;
  int id;
  Vec2 position;
};

/// All that arrives between two frames.
struct Arrivals {
  void Clear() {
    pointers.clear();
    keys.reset();
    text.clear();
    scroll = 0;
  }

  std::vector<PointerChange> pointers;
  std::bitset<static_cast<std::size_t>(Key::Count)> keys;
  std::string text;
  float scroll = 0;
};

class InputSystem final : public System {
 public:
  Finger* Find(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
  }

  Arrivals pending;
  Arrivals current;
  std::vector<Finger> fingers;
  Vec2 pointerPosition{0};
  TouchSurface* surface = nullptr;
  Event<const Finger&> onDown;
  Event<const Finger&> onHeld;
  Event<const Finger&> onUp;

 private:
  void OnInput() override {
    // Whatever a handler feeds in from here on lands in `pending`, so the list being walked below
    // does not change.
    std::swap(current, pending);
    pending.Clear();
    for (Finger& finger : fingers) finger.delta = Vec2(0);
    for (const PointerChange& change : current.pointers) Apply(change);
    // Runs after all changes, so a finger that went down and up between two frames gets no held
    // event. The index copes with a list that shrinks during a handler.
    for (std::size_t i = 0; i < fingers.size(); ++i) Raise(onHeld, fingers[i]);
  }

  void OnFocus(bool focused) override {
    if (!focused) CancelFingers();
  }

  void OnPause(bool paused) override {
    if (paused) CancelFingers();
  }

  void Apply(const PointerChange& change) {
    pointerPosition = change.position;
    // A second Down for a listed finger counts as a move, and a Move or Up for an unknown one
    // changes only the pointer position.
    Finger* finger = Find(change.id);
    if (!finger) {
      if (change.kind == PointerChange::Kind::Down) Press({change.id, change.position});
      return;
    }
    if (finger->position != change.position) {
      // Movements add up over the frame: x going 10, 14, 11 leaves a delta of 1. An Up at a new
      // place moves the finger before lifting it.
      finger->delta += change.position - std::exchange(finger->position, change.position);
      if (surface) surface->OnFingerMoved(*finger);
    }
    // Passes the id, not `finger`, which may no longer point into the list once the surface has
    // run.
    if (change.kind == PointerChange::Kind::Up) Lift(change.id);
  }

  void Press(Finger finger) {
    // Listed before the event, so that a handler can already find the finger by its id.
    fingers.push_back(finger);
    Raise(onDown, finger);
    if (surface) surface->OnFingerDown(finger);
  }

  /// The finger stays listed while its handlers run, so that a drag's end can still read its last movement.
  void Lift(int id) {
    const Finger* listed = Find(id);
    if (!listed) return;
    // A copy, since a handler may change the list; the entry is erased by id for the same reason.
    const Finger finger = *listed;
    Raise(onUp, finger);
    if (surface) surface->OnFingerUp(finger);
    std::erase_if(fingers, [id](const Finger& other) { return other.id == id; });
  }

  void CancelFingers() {
    // Drops queued input as well, or a press from before the interruption would take effect after
    // it. Keys, text and scroll go too.
    pending.Clear();
    while (!fingers.empty()) {
      fingers.front().cancelled = true;
      Lift(fingers.front().id);
    }
  }

  static void Raise(const Event<const Finger&>& event, Finger finger) {
    RunGuarded({}, [&] { event.Raise(finger); });
  }
};

InputSystem& State() { return Global<InputSystem>(); }

}  // namespace

bool Finger::IsOverInterface() const { return State().surface && State().surface->Covers(position); }

namespace Input {

Event<const Finger&>& OnFingerDown() { return State().onDown; }
Event<const Finger&>& OnFingerHeld() { return State().onHeld; }
Event<const Finger&>& OnFingerUp() { return State().onUp; }

// A view of the live list: a later press or lift makes it stale.
std::span<const Finger> Fingers() { return State().fingers; }
const Finger* FindFinger(int id) { return State().Find(id); }
Vec2 PointerPosition() { return State().pointerPosition; }

bool WasPressed(Key key) { return State().current.keys.test(static_cast<std::size_t>(key)); }
const std::string& TypedText() { return State().current.text; }
float ScrollDelta() { return State().current.scroll; }

bool TakeKey(Key key) {
  const bool pressed = WasPressed(key);
  // Clears this frame's flag only; a press that is already pending is still reported in the next
  // frame.
  State().current.keys.reset(static_cast<std::size_t>(key));
  return pressed;
}

void PointerDown(int id, Vec2 position) {
  State().pending.pointers.push_back({PointerChange::Kind::Down, id, position});
}
void PointerMove(int id, Vec2 position) {
  State().pending.pointers.push_back({PointerChange::Kind::Move, id, position});
}
void PointerUp(int id, Vec2 position) { State().pending.pointers.push_back({PointerChange::Kind::Up, id, position}); }
void KeyDown(Key key) { State().pending.keys.set(static_cast<std::size_t>(key)); }
void TypeText(std::string_view text) { State().pending.text += text; }
void Scroll(float notches) { State().pending.scroll += notches; }

void SetSurface(TouchSurface& surface) { State().surface = &surface; }

}  // namespace Input
}  // namespace engine
