#pragma once

#include <optional>
#include <string>

#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "framework/core/extensions/rescale_mode.h"

/// A texture or sprite that is made here is the caller's to destroy.
namespace Corvana::Tools::Extensions::ImageExtensions {

inline constexpr engine::Vec2 PIVOT{0.5f, 0.5f};

/// Resamples the texture in place, keeping its aspect, and answers it.
engine::Ref<engine::Texture> Rescale(engine::Ref<engine::Texture> texture, int width, int height,
                                     RESCALE_MODE fit = RESCALE_MODE::FIT);

/// Rescales the sprite's texture, which must then cover `width` by `height`, and answers a new sprite of that size.
engine::Ref<engine::Sprite> Rescale(engine::Ref<engine::Sprite> sprite, int width, int height,
                                    RESCALE_MODE fit = RESCALE_MODE::FIT);

/// As PNG.
std::string GetBytes(engine::Ref<engine::Texture> texture);

/// Bytes that are not a picture give a blank texture of 2 by 2.
engine::Ref<engine::Texture> LoadTexture(std::optional<std::string_view> bytes);

/// The sprite's pixels: its own texture when it shows all of it, else a copy. Empty when they cannot be read.
engine::Ref<engine::Texture> GetSpecificTexture(engine::Ref<engine::Sprite> sprite, bool canDecompress = true);
engine::Ref<engine::Texture> SubGetSpecificTexture(engine::Ref<engine::Sprite> sprite, bool canDecompress = true,
                                                   bool afterSetRedable = false);

/// A readable copy, also of what is compressed or unreadable.
engine::Ref<engine::Texture> DecompressTexture2D(engine::Ref<engine::Texture> source, const engine::Rect& rect);
engine::Ref<engine::Texture> DecompressTexture2D(engine::Ref<engine::Texture> source);
engine::Ref<engine::Texture> DecompressTexture2D(engine::Ref<engine::Sprite> sprite);
engine::Ref<engine::Texture> DecompressFullTexture2D(engine::Ref<engine::Sprite> sprite);

/// A tinted copy with the same alpha. A texture that cannot be read is logged and answered as it is.
engine::Ref<engine::Texture> Colorize(engine::Ref<engine::Texture> texture, engine::Color c);

engine::Ref<engine::Texture> GetTexture2D(engine::Ref<engine::RenderTexture> renderTexture);

}  // namespace Corvana::Tools::Extensions::ImageExtensions
