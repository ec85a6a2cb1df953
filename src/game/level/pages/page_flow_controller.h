#pragma once

#include "engine/animation/animator_parameters.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Animator;
}

namespace Ostrel::UI {

/// The pages of the level's interface. `EMPTY` comes before the first.
enum class HUD_STATUS { HOME, GAME, WIN, LOOSE, EMPTY, ELEVATOR };

void Describe(engine::TypeBuilder<HUD_STATUS>& type);

/// Switches between the five pages, each a state of one animator, and does what goes with each: sound, statistics, the
/// skip button, the tutorial's tips and the end of a weapon trial.
class PageFlowController final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<PageFlowController>& type);
  static engine::Ref<PageFlowController> Instance();

  // The triggers of the pages' animator. A page is played by the name of its state, so scene bindings alone use all
  // but the hiding one.
  static constexpr engine::AnimatorId HomeTrigger{"Home"};
  static constexpr engine::AnimatorId GameTrigger{"Game"};
  static constexpr engine::AnimatorId ElevatorTrigger{"Elevator"};
  static constexpr engine::AnimatorId WinTrigger{"Win"};
  static constexpr engine::AnimatorId LooseTrigger{"Loose"};
  static constexpr engine::AnimatorId HideTrigger{"Hide"};

  void InstantiateSingleton();
  void Init();

  /// The page shown last.
  HUD_STATUS Status() const { return _status; }

  void DispHome();
  void DispGame();
  void DispElevator();
  void DispWin();
  void DispLoose();
  void HideUiPanels();

  engine::Event<> OnDispHome;
  engine::Event<> OnDispGame;
  engine::Event<> OnDispElevator;
  engine::Event<> OnDispWin;
  engine::Event<> OnDispLoose;

 private:
  void OnWake() override;
  void Show(HUD_STATUS page, const char* state);
  void DispWinSoon();

  engine::Ref<engine::Animator> _animator;
  HUD_STATUS _status = HUD_STATUS::EMPTY;
};

/// Shows the skip button if the last run was lost, unless this is the boss floor.
void OfferSkipButton();

}  // namespace Ostrel::UI
