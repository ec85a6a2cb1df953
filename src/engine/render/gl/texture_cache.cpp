#include "engine/render/gl/texture_cache.h"

namespace engine::gl {
namespace {

constexpr int kRowsAtOnce = 64;  ///< Bounds the memory that converting a large picture takes.

Color32 Premultiplied(Color32 color) { return color * Color32{color.a, color.a, color.a, 255}; }

Color32 Straight(Color32 color) {
  if (color.a == 0 || color.a == 255) return color;
  const auto divided = [&](int channel) { return static_cast<uint8_t>(std::min(channel * 255 / color.a, 255)); };
  return {divided(color.r), divided(color.g), divided(color.b), color.a};
}

/// The next smaller level of a mipmapped picture, each pixel the mean of up to four of `level`'s: a box filter, as
/// generating them on the device would give, and much quicker than the software renderer's for a picture it has not
/// yet generated at that size.
std::vector<Color32> HalfSize(const std::vector<Color32>& level, int width, int height) {
  const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
  std::vector<Color32> half(static_cast<size_t>(halfWidth) * halfHeight);
  for (int y = 0; y < halfHeight; ++y) {
    const Color32* rows[] = {&level[static_cast<size_t>(2 * y) * width],
                             &level[static_cast<size_t>(std::min(2 * y + 1, height - 1)) * width]};
    for (int x = 0; x < halfWidth; ++x) {
      const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
      const auto mean = [&](uint8_t Color32::*channel) {
        const int sum =
            rows[0][left].*channel + rows[0][right].*channel + rows[1][left].*channel + rows[1][right].*channel;
        return static_cast<uint8_t>((sum + 2) / 4);
      };
      half[static_cast<size_t>(y) * halfWidth + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
                                                      mean(&Color32::a)};
    }
  }
  return half;
}

}  // namespace

void TextureCache::Bind(Texture* texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Refresh(texture && texture->Width() > 0 && texture->Height() > 0 ? *texture : *_white);
  glActiveTexture(GL_TEXTURE0);
}

TextureCache::Copy& TextureCache::Refresh(Texture& texture) {
  Copy& copy = _copies[&texture];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  PixelRect changed = Texture::Storage::TakeChanges(texture);
  if (copy.width != texture.Width() || copy.height != texture.Height()) {
    if (copy.width == 0) ++made;
    copy.width = texture.Width();
    copy.height = texture.Height();
    changed = {0, 0, copy.width, copy.height};
    for (int level = 0, width = copy.width, height = copy.height; level == 0 || texture.HasMipmaps(); ++level) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      if (width == 1 && height == 1) break;
      width = std::max(width / 2, 1);
      height = std::max(height / 2, 1);
    }
    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The nearer level only: blending two took a fifth of a textured floor's time on the software renderer, and on the
    // floors' and walls' gentle textures the step between levels does not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
  if (!changed.IsEmpty()) {
    const Bitmap& bitmap = Texture::Storage::Of(texture);
    Upload(bitmap, changed);
    if (texture.HasMipmaps()) {
      // A picture without pixels is transparent, as `Upload` has it.
      std::vector<Color32> level(static_cast<size_t>(bitmap.width) * bitmap.height, ToColor32(kClear));
      std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), level.begin(), Premultiplied);
      UploadSmallerLevels(std::move(level), bitmap.width, bitmap.height);
    }
    Texture::Storage::Uploaded(texture);
  }
  return copy;
}

void TextureCache::Upload(const Bitmap& bitmap, const PixelRect& area) {
  for (int y = area.y; y < area.y + area.height; y += kRowsAtOnce) {
    const int rows = std::min(kRowsAtOnce, area.y + area.height - y);
    _rows.assign(static_cast<size_t>(area.width) * rows, ToColor32(kClear));
    for (int row = 0; row < rows && !bitmap.pixels.empty(); ++row) {
      const Color32* first = &bitmap.At(area.x, y + row);
      std::transform(first, first + area.width, _rows.begin() + row * area.width, Premultiplied);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, y, area.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, _rows.data());
  }
}

void TextureCache::UploadSmallerLevels(std::vector<Color32> level, int width, int height) {
  for (int index = 1; width > 1 || height > 1; ++index) {
    level = HalfSize(level, width, height);
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
  }
}

GLuint TextureCache::FramebufferOf(Texture& texture) {
  Copy& copy = Refresh(texture);
  glBindTexture(GL_TEXTURE_2D, 0);
  Texture::Storage::MoveToDevice(texture);
  if (!copy.framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
  return *copy.framebuffer;
}

void TextureCache::FinishDrawing(Texture& texture) {
  if (!texture.HasMipmaps()) return;
  // Read back and reduced here, for the software renderer's own generation took up to 165 ms here for a model's
  // picture.
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture));
  std::vector<Color32> level(static_cast<size_t>(texture.Width()) * texture.Height());
  glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, level.data());
  Refresh(texture);
  UploadSmallerLevels(std::move(level), texture.Width(), texture.Height());
}

Bitmap TextureCache::Download(Texture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(texture));
  Bitmap bitmap(texture.Width(), texture.Height());
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), bitmap.pixels.begin(), Straight);
  return bitmap;
}

void TextureCache::Sweep() {
  std::erase_if(_copies, [](const auto& entry) { return !entry.first; });
}

}  // namespace engine::gl
