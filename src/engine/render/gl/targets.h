#pragma once

#include <memory>
#include <optional>

#include "engine/math/color.h"
#include "engine/render/gl/object.h"

namespace engine::gl {

/// A few rows kept blank, of an image's width, formats and samples, and copied down over the image to clear it. The
/// software renderer clears by writing sample after sample, and copies memory about ten times faster: a 4-sample
/// colour of 540×960 took 6.6 ms of processor time to clear and 0.5 to copy over. Copying needs OpenGL ES 3.2; where
/// the device lacks it, `Make` gives none and the image is cleared as before.
class BlankRows {
 public:
  /// `colorFormat` 0 for an image with depth alone; `samples` 0 for one without multisampling.
  static std::unique_ptr<BlankRows> Make(int width, int samples, GLenum colorFormat, GLenum depthFormat);

  BlankRows(int width, int samples, GLenum colorFormat, GLenum depthFormat);

  /// Fills that rectangle of `image` with the blank colour, which it makes `color` (alpha multiplied in) first.
  void CopyColor(Color color, GLuint image, int x, int y, int width, int height);
  /// Fills the first `height` rows of `image` with the farthest depth.
  void CopyDepth(GLuint image, GLenum imageTarget, int height) const;

 private:
  void CopyDown(GLuint blank, GLuint image, GLenum imageTarget, int x, int y, int width, int height) const;

  int _width, _rows;
  RenderbufferObject _color, _depth;
  FramebufferObject _framebuffer;
  std::optional<Color> _colorHeld;  ///< What the colour rows hold, premultiplied; none before the first fill.
};

/// Where a camera draws before its picture is smoothed into a texture: colour and depth, several samples to a pixel.
class MultisampleTarget {
 public:
  /// Pictures drawn between two clears of the depth. Each picture after a clear is drawn in a slice of the depth range
  /// nearer than the one before, and whatever the earlier ones left lies behind all of it: cleared sample by sample,
  /// as where the device cannot copy images, the depth costs a sixteenth of a floor's processor time, and copied, a
  /// little. A slice keeps 22 of the depth's 24 bits.
  static constexpr int kDepthSlices = 4;

  MultisampleTarget(int width, int height);

  bool Is(int width, int height) const { return width == _width && height == _height; }
  bool Holds(int width, int height) const { return width <= _width && height <= _height; }
  int Area() const { return _width * _height; }
  void Bind() const;
  /// Binds it and readies its depth for a new picture, in every row whatever the scissor. The colour is left as it is.
  void BeginPicture();
  /// Fills its colour with `color`, within the scissor if it is on, as a clear would.
  void ClearColor(Color color);
  /// Draws into its lower left corner of that size, until `Bind`. A clear takes the scissor to keep within it.
  void BindCorner(int width, int height) const;
  /// `destination` is a framebuffer of the same size.
  void Resolve(GLuint destination) const { ResolveCorner(destination, _width, _height); }
  /// Of the corner that `BindCorner` gave, into a framebuffer of that size.
  void ResolveCorner(GLuint destination, int width, int height) const;

  int lastFrame = 0;  ///< In which it was last bound, as the device counts them.

 private:
  int _width, _height;
  int _pictures = 0;  ///< Begun since it was made.
  RenderbufferObject _color, _depth;
  FramebufferObject _framebuffer;
  std::unique_ptr<BlankRows> _blank;
};

/// The depth of the world as the sun sees it. Its outermost texels stay empty, so that a point that maps outside it
/// samples clear sky at its clamped edge and the lit shader needs no test of its own for where the map ends.
class ShadowMap {
 public:
  static constexpr int kTextureUnit = 7;  ///< Past any that a material uses; the map stays bound to it.

  explicit ShadowMap(int size);

  int Size() const { return _size; }
  /// Makes it the target, and empties it or, with `fromStill`, fills it with the still casters' picture; until `End`,
  /// it keeps what is drawn off its edge.
  void Begin(bool fromStill = false) const;
  void End() const;

  /// Whether it can keep a picture of the casters that stand still, drawn once and copied in for each map.
  bool CanKeepStill() const { return _blank != nullptr; }
  /// Makes that picture the target and empties it, until `End`.
  void BeginStill();

 private:
  void Bind(GLuint framebuffer) const;
  /// Of the framebuffer that is bound.
  void MakeBlank(GLuint depth, GLenum depthTarget) const;
  void KeepRim() const;

  int _size;
  TextureObject _depth;
  FramebufferObject _framebuffer;
  std::unique_ptr<BlankRows> _blank;
  /// The still casters' picture, made at its first use.
  RenderbufferObject _still;
  FramebufferObject _stillFramebuffer;
  bool _hasStill = false;
};

}  // namespace engine::gl
