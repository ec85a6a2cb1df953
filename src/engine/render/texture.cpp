#include "engine/render/texture.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Property("Width", &Texture::Width).Property("Height", &Texture::Height);
}

Ref<Texture> Texture::Create(int width, int height, Color32 fill) { return Create(Bitmap(width, height, fill)); }

Ref<Texture> Texture::Create(Bitmap pixels) {
  const Ref<Texture> texture = Resources::Create<Texture>();
  texture->SetPixels(std::move(pixels));
  return texture;
}

const Bitmap& Texture::Pixels() const {
  if (!_readable) throw InvalidOperationError(fmt::format("Texture '{}' is not readable", Name()));
  return _bitmap;
}

Bitmap& Texture::EditPixels(const PixelRect& area) {
  if (!Pixels().Contains(area)) throw ArgumentError(fmt::format("The area lies outside texture '{}'", Name()));
  _changed = Union(_changed, area);
  return _bitmap;
}

Bitmap Texture::ExchangePixels(Bitmap pixels) {
  Bitmap old = std::exchange(_bitmap, std::move(pixels));
  _changed = _bitmap.Area();
  _drawnOn = false;
  return old;
}

bool Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
  if (decoded) SetPixels(std::move(*decoded));
  return decoded.has_value();
}

void Texture::Resize(int width, int height) { SetPixels(_bitmap.Scaled(width, height)); }

void Texture::Storage::MoveToDevice(Texture& texture) {
  texture._bitmap.pixels = {};
  texture._changed = {};
  texture._drawnOn = true;
}

}  // namespace engine
