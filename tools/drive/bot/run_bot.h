#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace drive {

class Driver;
struct PlayReport;

/// Where the thumb that walks the agent rests, in the driver's pixels.
inline constexpr engine::Vec2 kThumb{270, 720};

/// How long a bot waits for a safe way, in looks of a tenth of a second. After `kPatience`, a narrow gap is better than
/// none for `kBoldSpell`; after `kDespair` there is no way on, as behind a boss's last cover with too few shots fired,
/// and it goes and loses.
inline constexpr int kPatience = 120;
inline constexpr int kBoldSpell = 30;
inline constexpr int kDespair = 400;

/// Reads what has stopped the walk and answers it: it fights the boss, or takes hack button `choice`, counted round and
/// round. The finger must be up.
void AnswerPrompt(Driver& driver, std::size_t choice);

/// In a run, on the game page, neither hacking nor at the end of the run.
bool IsFreeToWalk();

/// The rooms of the floor that is played.
std::vector<engine::Ref<engine::SceneObject>> FloorRooms();

/// The agent that the player walks.
engine::SceneObject& Agent();

/// Whether something has stopped the walk, as a hacking phase does.
bool IsWalkLocked();

/// Plays one run by touches alone: it holds and lifts a finger, chooses what to hack and dismisses the boss.
class RunBot {
 public:
  /// A `reckless` bot never waits. `choice` is the hack button that it takes, counted round and round. With `presses`,
  /// it walks in presses of seeded lengths, lifting the finger for a moment between two.
  RunBot(Driver& driver, bool reckless, std::size_t choice, bool presses = false);

  /// Counts, into `report`, the times that the agent stands for two seconds with the finger down while it is free to
  /// walk: in a run, on the game page, and neither hacking nor at the end; and the times that it is left waiting where
  /// it looks arrived.
  void WatchStandStills(PlayReport& report) { _report = &report; }

  /// Plays on for a moment. Call it for as long as the game page shows.
  void Step();

  /// Lifts the finger.
  void Stop() { Hold(false); }

 private:
  void Hold(bool held);
  void Press(bool walk);
  bool WantsToWalk();
  void Watch(double seconds);
  /// Lifts the finger, and waits, if the agent has come to look arrived at a stop. Tells whether it did.
  bool LetGoOnArrival();
  /// Whether the pad or the elevator takes him, with the finger up, rather than leave him standing.
  bool IsTakenWithoutAPress();
  void NoteMetStops();
  std::string Where() const;

  Driver& _driver;
  bool _reckless;
  std::size_t _choice;
  bool _holding = false;
  int _ticksWaited = 0;  ///< Since the last step forward.
  int _boldTicks = 0;    ///< For so many more, it does without a margin.

  bool _presses;
  engine::Random _pressLengths;
  double _pressEnd = 0;  ///< On the virtual clock.

  std::vector<engine::Ref<engine::SceneObject>> _metStops;  ///< Those that it has seen him arrive at.

  PlayReport* _report = nullptr;
  double _stillFor = 0;  ///< Seconds with the finger down and the agent where it was.
  engine::Vec3 _lastPosition{0};
};

}  // namespace drive
