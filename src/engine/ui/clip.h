#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Hides, from eyes and fingers, whatever of the objects below it lies outside its rectangle. For overlay canvases.
class Clip final : public Widget {
 public:
  void Affect(Appearance& appearance) const override;
};

}  // namespace engine
