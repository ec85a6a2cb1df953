/*
 * Paints two white discs into mipmapped textures with one shared routine, which differ only in how
 * far in from the rim their alpha rises.
 */
#include "engine/render/frame/disc_textures.h"

#include "engine/base/global.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kSide = 128;

/// `softness` is the share of the radius over which the disc fades out.
Ref<Texture> MakeDisc(float softness) {
  Bitmap pixels(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float radius = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
      // The radius is 1 at the rim. With a softness of 0.6 the disc is solid up to 0.4 and clear
      // from 1 outwards, corners included.
      pixels.At(x, y) = ToColor32(kWhite.WithAlpha(glm::smoothstep(0.0f, softness, 1 - radius)));
    }
  }
  const Ref<Texture> texture = Texture::Create(std::move(pixels));
  texture->SetMipmaps(true);
  return texture;
}

struct Discs {
  Ref<Texture> hard = MakeDisc(0.04f);
  Ref<Texture> soft = MakeDisc(0.6f);
};

}  // namespace

Texture& HardDisc() { return *Global<Discs>().hard; }
Texture& SoftDisc() { return *Global<Discs>().soft; }

}  // namespace engine
