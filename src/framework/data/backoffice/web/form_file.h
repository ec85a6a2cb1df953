#pragma once

#include <optional>
#include <string>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Corvana::Services::DevTools::Request {

/// A file that travels as one part of a POST form.
class FormFile {
 public:
  /// A picture that was given no name.
  static constexpr char kPictureName[] = "image.png";

  FormFile(std::string bytes, std::string name, std::optional<std::string> mimeType = {});

  /// A named constructor, because bytes and a path are both texts. Without a name, the file keeps its own.
  static FormFile FromPath(const std::string& path, std::optional<std::string> name = {});

  /// A PNG of the whole texture, or of the sprite's own pixels.
  explicit FormFile(engine::Texture& texture, std::string name = kPictureName);
  explicit FormFile(engine::Sprite& sprite, std::string name = kPictureName);

  /// Without a type, the name's extension decides: "png", "json" or "assetbundle", in lower case.
  void Init(std::optional<std::string> bytes, std::string name, std::optional<std::string> mimeType = {});

  /// Nothing, and a line in the log, when the file cannot be read.
  static std::optional<std::string> GetBytes(const std::string& path);

  std::optional<std::string> Path;
  std::optional<std::string> Bytes;  ///< None when the file could not be read; a POST then rejects.
  std::string Name;
  std::optional<std::string> MimeType;

 private:
  FormFile() = default;
};

}  // namespace Corvana::Services::DevTools::Request
