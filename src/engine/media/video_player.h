#pragma once

#include <filesystem>
#include <memory>

#include "engine/media/video_decoder.h"
#include "engine/scene/behaviour.h"

namespace engine {

class RawImage;
class Texture;

enum class VideoEvent { FirstFrameReady, FinishedPlaying };

/// Plays an MP4 file once, in real time and without its sound, on a raw image. Disabling it closes the file.
class VideoPlayer final : public Behaviour {
 public:
  static void Describe(TypeBuilder<VideoPlayer>& type);

  /// Plays from the next frame on. False, with nothing playing, when the file is missing or no video.
  bool Open(const std::filesystem::path& file);
  void Close();
  bool IsPlaying() const { return _decoder != nullptr; }

  Event<VideoEvent> Events;

 private:
  void OnUpdate() override;
  void OnDisable() override { Close(); }

  Ref<RawImage> _display;
  Ref<Texture> _texture;  ///< Its own; there from the first frame until it is closed.
  std::unique_ptr<VideoDecoder> _decoder;
  VideoFrame _next;
  double _time = 0;
};

}  // namespace engine
