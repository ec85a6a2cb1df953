/*
 * Rescales, encodes, loads, extracts and tints textures. Extraction reads pixels directly where it
 * can, and goes through a graphics snapshot for compressed textures. Some calls hand back the
 * texture they were given and others a new one, so ownership depends on the path taken.
 */
#include "framework/core/extensions/image_extensions.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "framework/core/tools/value_extension.h"

namespace Corvana::Tools::Extensions::ImageExtensions {
namespace {

using engine::Rect;
using engine::Ref;
using engine::Sprite;
using engine::Texture;

constexpr int kBlankSize = 2;
constexpr std::string_view kCompressedFormat = "PVRTC";

// The casts drop fractions, so an x of 10.7 starts at pixel 10.
engine::PixelRect WholePixels(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

}  // namespace

Ref<Texture> Rescale(Ref<Texture> texture, int width, int height, RESCALE_MODE fit) {
  // The size computation divides by both dimensions, so a zero has to be stopped before it.
  if (texture->Width() == 0 || texture->Height() == 0)
    throw engine::ArgumentError("An empty texture has no aspect to keep");
  // For 200 by 100 into 100 by 100, the factors are 0.5 and 1: FIT matches the width and gives 100
  // by 50, COVER matches the height and gives 200 by 100.
  const engine::Vec2 size = RescaledSize(texture->Size(), {width, height}, fit);
  texture->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
  return texture;
}

Ref<Sprite> Rescale(Ref<Sprite> sprite, int width, int height, RESCALE_MODE fit) {
  // The texture is resized in place, so whatever else uses it changes too. The new sprite shows
  // the part that starts at the origin.
  return Sprite::Create(Rescale(sprite->GetTexture(), width, height, fit), Rect::FromCorners({0, 0}, {width, height}),
                        PIVOT);
}

std::string GetBytes(Ref<Texture> texture) {
  std::string bytes = texture->EncodePng();
  // An empty encoding means failure, so callers never receive an empty string.
  if (bytes.empty()) throw engine::Error("Problem with image. Go to the Console to get details.");
  return bytes;
}

Ref<Texture> LoadTexture(std::optional<std::string_view> bytes) {
  return bytes ? ValueExtension::ToTexture2D(*bytes, kBlankSize, kBlankSize) : nullptr;
}

Ref<Texture> GetSpecificTexture(Ref<Sprite> sprite, bool canDecompress) {
  return SubGetSpecificTexture(sprite, canDecompress);
}

Ref<Texture> SubGetSpecificTexture(Ref<Sprite> sprite, bool canDecompress, bool /*afterSetRedable*/) {
  if (!sprite) return {};
  const Ref<Texture> texture = sprite->GetTexture();
  // Equal sizes mean that the sprite shows the whole texture. This is the sprite's own texture,
  // not a copy, so the caller must not destroy it as one.
  if (sprite->Size() == texture->Size()) return texture;

  const bool isCompressed = texture->Format().find(kCompressedFormat) != std::string::npos;
  if (isCompressed && !canDecompress) {
    engine::Log::Error("Sprite's texture '" + texture->Name() + "' is compressed!");
    return {};
  }
  try {
    return isCompressed ? DecompressTexture2D(sprite)
                        : Texture::Create(texture->Pixels().Cropped(WholePixels(sprite->GetRect())));
  } catch (const engine::Error& error) {
    // Only the compressed path logs its failure; an uncompressed texture that cannot be read gives
    // an empty result silently.
    if (isCompressed) engine::Log::Error(error.what());
    return {};
  }
}

Ref<Texture> DecompressTexture2D(Ref<Texture> source, const Rect& rect) {
  return source ? Texture::Create(engine::Graphics::Snapshot(*source).Cropped(WholePixels(rect))) : nullptr;
}

Ref<Texture> DecompressTexture2D(Ref<Texture> source) { return Texture::Create(engine::Graphics::Snapshot(*source)); }

Ref<Texture> DecompressTexture2D(Ref<Sprite> sprite) {
  return sprite ? DecompressTexture2D(sprite->GetTexture(), sprite->GetRect()) : nullptr;
}

Ref<Texture> DecompressFullTexture2D(Ref<Sprite> sprite) {
  return sprite ? DecompressTexture2D(sprite->GetTexture()) : nullptr;
}

Ref<Texture> Colorize(Ref<Texture> texture, engine::Color c) {
  if (!texture) return {};
  try {
    engine::Bitmap tinted = texture->Pixels();
    // The tint's alpha is forced to 1 so that the multiplication leaves the pixel's own alpha
    // alone.
    for (engine::Color32& pixel : tinted.pixels) pixel = engine::ToColor32(engine::ToColor(pixel) * c.WithAlpha(1));
    return Texture::Create(std::move(tinted));
  } catch (const engine::Error& error) {
    engine::Log::Error(error.what());
    // The result is then the argument itself, so compare the two before destroying either.
    return texture;
  }
}

Ref<Texture> GetTexture2D(Ref<engine::RenderTexture> renderTexture) {
  return renderTexture ? Texture::Create(engine::Graphics::Snapshot(*renderTexture)) : nullptr;
}

}  // namespace Corvana::Tools::Extensions::ImageExtensions
