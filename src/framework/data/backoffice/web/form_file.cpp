#include "framework/data/backoffice/web/form_file.h"

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/file_store.h"
#include "framework/core/extensions/image_extensions.h"
#include "framework/core/log/harbek_log.h"

namespace Corvana::Services::DevTools::Request {
namespace {

namespace ImageExtensions = Tools::Extensions::ImageExtensions;

std::optional<std::string> TypeFromName(std::string_view name) {
  const std::string_view extension = engine::Split(name, '.').back();
  if (extension == "png") return "image/png";
  if (extension == "json") return "text/json";
  if (extension == "assetbundle") return "text";
  return std::nullopt;
}

/// Encodes a copy that was made for the purpose, and frees it.
std::string TakePng(const engine::Ref<engine::Texture>& copy) {
  std::string png = ImageExtensions::GetBytes(copy);
  engine::Destroy(copy);
  return png;
}

}  // namespace

FormFile::FormFile(std::string bytes, std::string name, std::optional<std::string> mimeType) {
  Init(std::move(bytes), std::move(name), std::move(mimeType));
}

FormFile FormFile::FromPath(const std::string& path, std::optional<std::string> name) {
  FormFile file;
  file.Path = path;
  file.Init(GetBytes(path), name.value_or(std::string(engine::Split(path, '/').back())));
  return file;
}

FormFile::FormFile(engine::Texture& texture, std::string name)
    : FormFile(TakePng(ImageExtensions::DecompressTexture2D(engine::Ref(texture))), std::move(name)) {}

FormFile::FormFile(engine::Sprite& sprite, std::string name)
    : FormFile(TakePng(ImageExtensions::DecompressTexture2D(engine::Ref(sprite))), std::move(name)) {}

void FormFile::Init(std::optional<std::string> bytes, std::string name, std::optional<std::string> mimeType) {
  MimeType = mimeType ? std::move(mimeType) : TypeFromName(name);
  Bytes = std::move(bytes);
  Name = std::move(name);
}

std::optional<std::string> FormFile::GetBytes(const std::string& path) {
  try {
    if (auto bytes = engine::ReadFile(path)) return bytes;
    HarbekLog::Log("Could not find the file " + path);
  } catch (const engine::StorageError& error) {
    HarbekLog::Log(error.what());
  }
  return std::nullopt;
}

}  // namespace Corvana::Services::DevTools::Request
