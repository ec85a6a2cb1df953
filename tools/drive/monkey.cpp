/*
 * Plays at random until a set number of frames has run or the game asks to quit. Each round makes
 * one move, lifts the finger and rests. Points, lengths and choices come from one generator, and
 * holds, drags and rests are cut to the frames that are left.
 */
#include "drive/monkey.h"

#include <cmath>

#include "drive/driver.h"
#include "drive/interface_report.h"
#include "drive/touch.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/runtime/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/system/pointer_router.h"

namespace drive {
namespace {

using namespace engine;

constexpr std::string_view kQuitTag = "Quit";
constexpr Vec2 kOffScreen{-100, -100};

// The shares of its moves; the rest are pauses.
constexpr float kTapShare = 0.55f;
constexpr float kDragShare = 0.25f;
constexpr float kHoldShare = 0.14f;
constexpr float kBackShare = 0.03f;

constexpr int kLongestDrag = 20;  ///< In frames, as are the next two.
constexpr int kLongestHold = 180;
constexpr int kLongestRest = 20;
constexpr float kLongestPause = 90;  ///< Seconds.

class Monkey {
 public:
  // Seconds become frames at 60 a second, whatever the frames' real lengths: 10 seconds end 600
  // frames from now.
  Monkey(Driver& driver, double seconds)
      : _driver(driver), _lastFrame(Time::FrameCount() + std::llround(seconds * Driver::kFramesPerSecond)) {}

  void Run() {
    while (FramesLeft() > 0 && !_driver.GetEngine().QuitRequested()) {
      Act();
      Rest(kLongestRest);
    }
  }

 private:
  void Act() {
    float roll = _random.Value();
    // Takes each share off the roll until it falls below 0: 0.7 less 0.55 leaves 0.15, and less
    // 0.25 is negative, so it drags.
    const auto rolled = [&roll](float share) { return (roll -= share) < 0; };
    if (rolled(kTapShare)) {
      Down(_driver, PickPoint());
    } else if (rolled(kDragShare)) {
      Down(_driver, PickPoint());
      Slide(_driver, PickPoint(), PickFrames(kLongestDrag));
    } else if (rolled(kHoldShare)) {
      Down(_driver, PickPoint());
      Rest(kLongestHold);
    } else if (rolled(kBackShare)) {
      Back(_driver);
    } else {
      _driver.Pause(_random.Range(0.0f, kLongestPause));
    }
    Lift();
  }

  /// Slips off a control that would end the game.
  void Lift() {
    // Looked up at the release, since a slide or a new screen can put another control under the
    // finger.
    const Ref<SceneObject> control = PointerRouter::FindPressTarget(EventSystem::Hit(Input::PointerPosition()));
    if (control && control->Tag() == kQuitTag) Move(_driver, kOffScreen);
    Up(_driver);
  }

  Vec2 PickPoint() {
    if (_random.Range(0, 2) == 0) {
      std::vector<ControlReport> controls = ListControls();
      std::erase_if(controls, [](const ControlReport& control) { return !control.reachable; });
      // With no reachable control, the choice falls through to a random point.
      if (!controls.empty()) return controls[_random.Range(0, static_cast<int>(controls.size()))].rect.Center();
    }
    return Screen::Size() * Vec2{_random.Value(), _random.Value()};
  }

  void Rest(int mostFrames) {
    for (int frames = PickFrames(mostFrames); frames > 0; --frames) _driver.RunFrame();
  }

  // The upper bound of Range is exclusive, hence the 1 added. With no frames left the result is
  // not positive, and Rest runs none.
  int PickFrames(int most) {
    return static_cast<int>(std::min<std::int64_t>(_random.Range(1, most + 1), FramesLeft()));
  }
  std::int64_t FramesLeft() const { return _lastFrame - Time::FrameCount(); }

  Driver& _driver;
  std::int64_t _lastFrame;
  Random _random = Random::Fresh();
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) { Monkey(driver, seconds).Run(); }

}  // namespace drive
