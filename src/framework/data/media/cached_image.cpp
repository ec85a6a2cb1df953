#include "framework/data/media/cached_image.h"

#include "engine/base/crypto.h"
#include "engine/base/errors.h"

namespace Corvana::Services::DevTools {

using namespace Libs::JSON;

void CachedImage::Init(const JSONObjectPtr& json) {
  _suffix = json["suffix"].ToText().value_or("");
  _image64 = json["image64"].ToText().value_or("");
}

JSONObjectPtr CachedImage::ToJSON() const {
  const JSONObjectPtr json = JSONObject::Create();
  json->Add("suffix", _suffix);
  json->Add("image64", GetBase64());
  return json;
}

engine::Ref<engine::Sprite> CachedImage::GetSprite() {
  if (_sprite) return _sprite;
  std::optional<engine::Bitmap> picture = engine::Bitmap::Decode(engine::FromBase64(_image64));
  if (!picture) throw engine::FormatError("The cached image is not a picture");
  const auto texture = engine::Texture::Create(*std::move(picture));
  return _sprite = engine::Sprite::Create(texture, engine::Rect::FromCorners({0, 0}, texture->Size()), PIVOT);
}

const std::string& CachedImage::GetBase64() const {
  if (_image64.empty() && _sprite) _image64 = engine::ToBase64(_sprite->GetTexture()->EncodePng());
  return _image64;
}

}  // namespace Corvana::Services::DevTools
