/*
 * Keeps a picture as pixels in memory, as encoded file bytes or on the device, and tracks which
 * area has changed. Reads go through `Decoded`, which restores the pixels from the bytes if they
 * were let go. Changes drop the bytes, which no longer describe the picture.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  // An empty rectangle must not stretch the result towards its own corner.
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  // Two squares, 2 wide at (0, 0) and 1 wide at (5, 5), give one 6 wide at (0, 0).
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

Ref<Texture> Texture::CreateEncoded(std::string bytes, Bitmap decoded) {
  const Ref<Texture> texture = Create(std::move(decoded));
  // Must follow `Create`, whose `SetPixels` clears the bytes.
  texture->_encoded = std::move(bytes);
  return texture;
}

const Bitmap& Texture::Decoded() const {
  if (_encoded.empty() || !_bitmap.pixels.empty()) return _bitmap;
  std::optional<Bitmap> decoded = Bitmap::Decode(_encoded);
  // The bytes gave this size when they were first decoded.
  if (decoded && decoded->width == _bitmap.width && decoded->height == _bitmap.height)
    _bitmap.pixels = std::move(decoded->pixels);
  // When decoding fails or gives another size, the bitmap keeps its size and has no pixels.
  return _bitmap;
}

const Bitmap& Texture::Pixels() const {
  if (!_readable) throw InvalidOperationError(fmt::format("Texture '{}' is not readable", Name()));
  return Decoded();
}

Bitmap& Texture::EditPixels(const PixelRect& area) {
  // `Pixels` also decodes, so `_bitmap` is filled before the caller gets it.
  if (!Pixels().Contains(area)) throw ArgumentError(fmt::format("The area lies outside texture '{}'", Name()));
  _changed = Union(_changed, area);
  _encoded = std::string();
  return _bitmap;
}

void Texture::SetPixels(Bitmap pixels) {
  _bitmap = std::move(pixels);
  _changed = _bitmap.Area();
  _drawnOn = false;
  _encoded = std::string();
}

Bitmap Texture::ExchangePixels(Bitmap pixels) {
  // `SetPixels` drops the bytes, so the old picture has to be decoded before that.
  Decoded();
  Bitmap old = std::move(_bitmap);
  SetPixels(std::move(pixels));
  return old;
}

bool Texture::Decode(std::string_view bytes) {
  std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
  if (decoded) SetPixels(std::move(*decoded));
  return decoded.has_value();
}

void Texture::Resize(int width, int height) { SetPixels(Decoded().Scaled(width, height)); }

void Texture::Storage::MoveToDevice(Texture& texture) {
  // Assigning a new vector gives up the memory, which `clear` would keep; width and height stay.
  texture._bitmap.pixels = std::vector<Color32>();
  texture._encoded = std::string();
  texture._changed = {};
  texture._drawnOn = true;
}

void Texture::Storage::Uploaded(Texture& texture) {
  // Without the bytes these pixels could not be decoded again, so they stay.
  if (!texture._encoded.empty()) texture._bitmap.pixels = std::vector<Color32>();
}

}  // namespace engine
