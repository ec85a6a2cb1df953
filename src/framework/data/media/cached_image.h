#pragma once

#include "engine/render/sprite.h"
#include "framework/core/json/json_based_class.h"

namespace Corvana::Services::DevTools {

/// A picture as the static data keeps it: {"suffix", "image64"}.
class CachedImage final : public Libs::JSON::JSONBasedClass {
 public:
  static constexpr engine::Vec2 PIVOT{0.5f, 0.5f};

  CachedImage() = default;
  explicit CachedImage(const Libs::JSON::JSONObjectPtr& json) { Init(json); }
  CachedImage(std::string suffix, engine::Ref<engine::Sprite> sprite) : _suffix(std::move(suffix)), _sprite(sprite) {}

  using JSONBasedClass::Init;
  void Init(const Libs::JSON::JSONObjectPtr& json) override;
  Libs::JSON::JSONObjectPtr ToJSON() const override;

  /// Made on first use; it and its texture are then the caller's to destroy. Throws `FormatError` for a broken picture.
  engine::Ref<engine::Sprite> GetSprite();

  bool SuffixEquals(std::string_view suffix) const { return _suffix == suffix; }

 private:
  const std::string& GetBase64() const;

  std::string _suffix;           ///< The query of the URL that the picture came from.
  mutable std::string _image64;  ///< A picture file in Base64; made from the sprite when it is first written.
  engine::Ref<engine::Sprite> _sprite;
};

}  // namespace Corvana::Services::DevTools
