#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <thread>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

/// A picture file's bytes and what they decode to: only its size when a worker decoded it ahead. Most pictures that a
/// scene loads are not shown at once, and some never, so theirs are decoded again when they are first needed; one that
/// a load decodes for itself is about to be used.
struct PreparedPicture {
  std::string bytes;
  Bitmap decoded;
};

std::optional<PreparedPicture> ReadPicture(const std::filesystem::path& file, bool keepPixels) {
  std::string bytes = ReadFile(file).value_or("");
  std::optional<Bitmap> decoded = Bitmap::Decode(bytes);
  if (!decoded) return std::nullopt;
  if (!keepPixels) decoded->pixels = std::vector<Color32>();
  return PreparedPicture{std::move(bytes), std::move(*decoded)};
}

Ref<Texture> LoadTexture(const std::filesystem::path& file, bool repeats) {
  std::optional<PreparedPicture> picture = Resources::Prepared<std::optional<PreparedPicture>>(file);
  if (!picture) throw DataError(fmt::format("{}: not a picture", file.string()));
  const Ref<Texture> texture = Texture::CreateEncoded(std::move(picture->bytes), std::move(picture->decoded));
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
  const std::thread::id loading = std::this_thread::get_id();
  for (const char* extension : {".svg", ".png", ".jpg"}) {
    Resources::AddPreparer(
        extension, [loading](Path file) { return std::any(ReadPicture(file, std::this_thread::get_id() == loading)); });
    Resources::AddLoader(extension, TypeOf<Sprite>(),
                         [](Path file) { return Sprite::Create(LoadTexture(file, false)); });
    Resources::AddLoader(extension, TypeOf<Texture>(), [](Path file) { return LoadTexture(file, true); });
  }
  // Pictures are the bulk of what a scene loads for itself alone.
  Resources::LetGoWhenUnused(TypeOf<Sprite>());
  Resources::LetGoWhenUnused(TypeOf<Texture>());
}

}  // namespace engine
