#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Fades an object and everything below it. A faded group still takes touches unless it is made untouchable.
class CanvasGroup final : public Widget {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  void SetAlpha(float alpha) { _alpha = alpha; }

  void Affect(Appearance& appearance) const override;

 private:
  float _alpha = 1;
  bool _touchable = true;
};

}  // namespace engine
