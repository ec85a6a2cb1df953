#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}  // namespace engine

class EnhanceItem;

/// A carousel of skins or weapons that moves by whole slots. `EnhanceShow` gives it its cards and curves.
class EnhancelScrollView final : public engine::Behaviour {
 public:
  /// Orders images from the smallest to the largest.
  struct CompareDepthMethod {
    static int Compare(const engine::Image& left, const engine::Image& right);
  };

  static void Describe(engine::TypeBuilder<EnhancelScrollView>& type);

  /// The last one that woke.
  static engine::Ref<EnhancelScrollView> GetInstance();

  void Init();
  /// Starts to bring a card to the centre. Ignored during a move.
  void SetHorizontalTargetItemIndex(int index);
  void OnBtnLeftClick() { Step(-1); }
  void OnBtnRightClick() { Step(1); }

  float GetXPosValue(float value, float offset) const {
    return positionCurve.Evaluate(value + offset) * posCurveFactor;
  }
  float GetScaleValue(float value, float offset) const { return scaleCurve.Evaluate(value + offset); }
  void UpdateEnhanceScrollView(float value);
  /// How many slots lie between `x` and the centre; -1 when `x` is no slot.
  int GetMoveCurveFactorCount(float x) const;
  void SortDepth();
  /// Renumbers the two rearmost cards after the centred one.
  void AA();

  engine::Curve scaleCurve;
  engine::Curve positionCurve;
  std::vector<engine::Ref<EnhanceItem>> scrollViewItems;
  engine::Ref<EnhanceItem> centerItem;
  bool isWeapon = false;
  float dFactor = 0.1f;  ///< From one slot to the next on the curves.
  int MaxShowCount = 5;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Step(int slots);

  float posCurveFactor = 9000;
  float yPositionValue = 46;
  std::vector<engine::Ref<engine::Image>> imageTargets;
  engine::Ref<EnhanceItem> preCenterItem;
  bool canChangeItem = true;  ///< No move is running.
  std::vector<float> moveHorizontalValues;
  std::vector<float> dHorizontalValues;  ///< Each card's offset on the curves.
  float horizontalValue = 0;             ///< The row's offset on the curves.
  float horizontalTargetValue = 0.1f;
  float originHorizontalValue = 0.1f;
  float duration = 0.2f;
  float currentDuration = 0;
  bool isInit = false;
  bool isref = false;  ///< A move has started and its end is not logged yet.
};
