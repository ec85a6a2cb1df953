#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// The root of a tree of graphics. An overlay canvas owns its transform: it covers the screen, so that world X and Y
/// are screen pixels, and is scaled so that its reference size just fits. A world canvas stands in the scene and takes
/// no touches. A canvas inside another only gives its objects a sort order of their own.
class Canvas final : public Widget {
 public:
  enum class Mode { Overlay, World };

  static void Describe(TypeBuilder<Canvas>& type);

  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode);

  /// Higher orders are drawn later and touched first.
  void SetSortOrder(int order) { _sortOrder = order; }

  /// When false, touches pass through everything on the canvas.
  void SetTouchable(bool touchable) { _touchable = touchable; }

  /// Screen pixels to a canvas unit; for a world canvas, how finely its text and corners are rasterised.
  float PixelsPerUnit() const { return _pixelsPerUnit; }

  /// The outermost canvas around this one, or this one.
  Canvas& RootCanvas();

  /// Follows a change of the screen's size. The toolkit calls it in every frame.
  void Fit();

  void Affect(Appearance& appearance) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Mode _mode = Mode::Overlay;
  int _sortOrder = 0;
  bool _touchable = true;
  bool _faceCamera = false;  ///< A world canvas is drawn turned to the main camera.
  Vec2 _referenceSize{1080, 1920};
  float _pixelsPerUnit = 1;
  Vec2 _fittedScreen{0};
};

void Describe(TypeBuilder<Canvas::Mode>& type);

}  // namespace engine
