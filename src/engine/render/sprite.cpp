#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

/// A picture file's bytes and the size they decode to. Most pictures that a scene loads are not shown at once, and some
/// never, so their pixels are decoded when they are first needed.
struct EncodedPicture {
  std::string bytes;
  int width = 0, height = 0;
};

std::optional<EncodedPicture> ReadPicture(const std::filesystem::path& file) {
  std::string bytes = ReadFile(file).value_or("");
  const std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
  if (!decoded) return std::nullopt;
  return EncodedPicture{std::move(bytes), decoded->width, decoded->height};
}

Ref<Texture> LoadTexture(const std::filesystem::path& file, bool repeats) {
  std::optional<EncodedPicture> picture = Resources::Prepared<std::optional<EncodedPicture>>(file);
  if (!picture) throw DataError(fmt::format("{}: not a picture", file.string()));
  const Ref<Texture> texture = Texture::CreateEncoded(std::move(picture->bytes), picture->width, picture->height);
  texture->SetName(file.stem().string());
  texture->SetMipmaps(true);
  texture->SetRepeats(repeats);
  return texture;
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Field("texture", &Sprite::_texture).Field("rect", &Sprite::_rect);
  type.Field("pivot", &Sprite::_pivot).Field("border", &Sprite::_border);
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, const Rect& rect, Vec2 pivot) {
  if (rect.x < 0 || rect.y < 0 || rect.Max().x > texture->Size().x || rect.Max().y > texture->Size().y)
    throw ArgumentError(fmt::format("A sprite's rectangle reaches outside texture '{}'", texture->Name()));
  const Ref<Sprite> sprite = Create(texture);
  sprite->_rect = rect;
  sprite->_pivot = pivot;
  return sprite;
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture) {
  const Ref<Sprite> sprite = Resources::Create<Sprite>(texture->Name());
  sprite->_texture = texture;
  return sprite;
}

Rect Sprite::GetRect() const { return _rect.value_or(_texture ? Rect::FromCorners({}, _texture->Size()) : Rect{}); }

Rect Sprite::UvRect() const {
  if (!_rect || !_texture) return {0, 0, 1, 1};
  return Rect::FromCorners(_rect->Min() / _texture->Size(), _rect->Max() / _texture->Size());
}

void AddPictureLoaders() {
  using Path = const std::filesystem::path&;
  for (const char* extension : {".svg", ".png", ".jpg"}) {
    Resources::AddPreparer(extension, [](Path file) { return std::any(ReadPicture(file)); });
    Resources::AddLoader(extension, TypeOf<Sprite>(),
                         [](Path file) { return Sprite::Create(LoadTexture(file, false)); });
    Resources::AddLoader(extension, TypeOf<Texture>(), [](Path file) { return LoadTexture(file, true); });
  }
  // Pictures are the bulk of what a scene loads for itself alone.
  Resources::LetGoWhenUnused(TypeOf<Sprite>());
  Resources::LetGoWhenUnused(TypeOf<Texture>());
}

}  // namespace engine
