#pragma once

#include <string>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"

namespace engine {

class TextLayout;

/// A text, rasterised at the size at which it is shown. One that is too large for its rectangle shrinks to fit.
class Label : public Graphic {
 public:
  static void Describe(TypeBuilder<Label>& type);

  /// The translation of the label's localisation key while it has one, and otherwise its own text.
  const std::string& Text() const;
  /// Drops the key.
  void SetText(std::string_view text);
  void SetKey(std::string_view key);

  void SetFontSize(float size) { Change(_size, size); }

  /// The room that the text takes in the present rectangle, after wrapping and shrinking.
  Vec2 TextExtent() const;
  /// Where in the present rectangle the text stands, in that rectangle's units.
  Rect TextBox() const;

  void OnFieldsChanged() override;

 protected:
  void OnEnable() override { Hug(); }

 private:
  void BuildMesh(GraphicMesh& mesh, const MeshContext& context) override;
  /// The result lasts until any label is arranged again.
  const TextLayout& Arrange(Vec2 box) const;
  void Hug();

  std::string _text;
  std::string _key;
  float _size = 48;
  Alignment _align = Alignment::Center;
  bool _wrap = false;
  bool _bestFit = true;
  bool _hug = false;   ///< The rectangle's width follows the text, for a row that centres it beside an icon.
  float _outline = 0;  ///< In font sizes, as is the shadow, so that both shrink with the text.
  float _shadow = 0;   ///< How far the outline is drawn out downwards.
  Color _outlineColor = kBlack;
};

}  // namespace engine
