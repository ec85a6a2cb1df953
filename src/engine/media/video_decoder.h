#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// One picture of a video.
struct VideoFrame {
  Bitmap picture;
  double time = 0;  ///< Seconds since the first frame.
};

/// Reads the pictures of an MP4 file that is held in memory; its sound is ignored.
class VideoDecoder {
 public:
  /// Null when the bytes are not a whole MP4 file with a video track.
  static std::unique_ptr<VideoDecoder> Open(std::string bytes);
  /// Whether at least one picture can be decoded from the bytes.
  static bool IsVideo(std::string bytes);

  ~VideoDecoder();

  /// Decodes the next picture into `frame`; false at the end, or where the file is damaged.
  bool Next(VideoFrame& frame);

 private:
  struct State;

  explicit VideoDecoder(std::unique_ptr<State> state);

  std::unique_ptr<State> _state;
};

}  // namespace engine
