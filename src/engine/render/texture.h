#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A picture that can be drawn with. Its pixels live in memory, and changes reach the screen by themselves; one from a
/// file may hold the file's bytes in their place. A PNG, JPEG or SVG file loads as one that repeats. Like any asset,
/// one made at run time stays until it is given to `Destroy`.
class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);

  static Ref<Texture> Create(int width, int height, Color32 fill = {});
  static Ref<Texture> Create(Bitmap pixels);
  /// The picture of a PNG, JPEG or SVG file's `bytes`, given decoded or by its size alone, to be decoded when first
  /// read or drawn. Once the graphics device holds its own copy the pixels are let go, to be decoded again if they are
  /// read, until the picture is changed.
  static Ref<Texture> CreateEncoded(std::string bytes, Bitmap decoded);

  int Width() const { return _bitmap.width; }
  int Height() const { return _bitmap.height; }
  Vec2 Size() const { return {Width(), Height()}; }

  /// These throw `InvalidOperationError` unless the texture is readable; `Graphics::Snapshot` reads any.
  const Bitmap& Pixels() const;
  std::string EncodePng() const { return Pixels().EncodePng(); }
  /// The whole picture, of which the caller is about to change `area` and no more.
  Bitmap& EditPixels(const PixelRect& area);

  /// Replaces the picture and its size.
  void SetPixels(Bitmap pixels);
  /// Replaces the picture and its size, and answers the picture it held, which has no pixels if the device held them.
  Bitmap ExchangePixels(Bitmap pixels);
  /// Replaces them with those of a PNG, JPEG or SVG file. Changes nothing, and answers false, for any other bytes.
  bool Decode(std::string_view bytes);
  /// Stretches the picture.
  void Resize(int width, int height);

  /// False for a render texture.
  bool IsReadable() const { return _readable; }
  void SetReadable(bool readable) { _readable = readable; }
  /// The name of the pixel format that the picture was made for. It is only a label: memory always holds RGBA bytes.
  const std::string& Format() const { return _format; }
  void SetFormat(std::string format) { _format = std::move(format); }

  bool Repeats() const { return _repeats; }
  void SetRepeats(bool repeats) { _repeats = repeats; }
  /// Keeps a picture that is drawn small from sparkling, at a cost for each change.
  bool HasMipmaps() const { return _mipmaps; }
  void SetMipmaps(bool mipmaps) { _mipmaps = mipmaps; }

  /// The back end's side of a texture.
  struct Storage;

 protected:
  /// Has a size but no pixels while it is blank, while the graphics device holds them, or while `_encoded` does.
  mutable Bitmap _bitmap;
  PixelRect _changed;
  bool _drawnOn = false;  ///< The picture is on the graphics device only.

 private:
  /// The pixels, decoded first if `_encoded` holds them alone.
  const Bitmap& Decoded() const;

  std::string _encoded;  ///< The file's bytes that the picture was decoded from, while it is unchanged.
  std::string _format = "RGBA32";
  bool _readable = true;
  bool _repeats = false;
  bool _mipmaps = false;
};

struct Texture::Storage {
  static const Bitmap& Of(const Texture& texture) { return texture.Decoded(); }
  /// What has changed in memory since the last call.
  static PixelRect TakeChanges(Texture& texture) { return std::exchange(texture._changed, {}); }
  static bool IsOnDevice(const Texture& texture) { return texture._drawnOn; }
  static void MoveToDevice(Texture& texture);
  /// The device holds a copy of the whole picture now: pixels that can be decoded again are let go.
  static void Uploaded(Texture& texture);
};

}  // namespace engine
