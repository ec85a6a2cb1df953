#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollBar;
}  // namespace engine

class CompoundGrid;
class DragSprite;

/// Offers a freshly merged tile one more level, for keys or an advert.
class CompoundBreakPanel final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<CompoundBreakPanel>& type);

  void OpenPanel(CompoundGrid& slot);
  void OnClickExit();
  void OnClickUseKey();
  void OnClickLookAd();
  /// Raises the tile and closes. Does not raise a tile that has gone.
  void BreakLevel();

  engine::Ref<engine::Button> btnNoThanks;
  engine::Ref<engine::Button> btnLookAD;
  engine::Ref<engine::Button> btnUseKey;

 private:
  void OnStart() override;
  /// False once the boost or a finger has merged, sold or taken hold of the tile.
  bool HasTile() const;
  void Succeed();

  engine::Ref<engine::Label> levelLable;
  engine::Ref<engine::Label> nameLable;
  engine::Ref<engine::Label> levelBreakLable;
  engine::Ref<engine::Label> nameBreakLable;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> iconBreak;
  engine::Ref<engine::ScrollBar> attackBar;
  engine::Ref<engine::ScrollBar> breakAttackBar;
  engine::Ref<DragSprite> _tile;  ///< Not its slot, whose content may change while the panel is open.
};
