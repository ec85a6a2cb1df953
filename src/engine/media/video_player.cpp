/*
 * Plays a video by keeping one decoded picture ahead in _next. Open fetches the first one, and
 * each update shows what has fallen due. The clock stands still until the first update has shown a
 * picture, so time spent loading skips nothing.
 */
#include "engine/media/video_player.h"

#include "engine/render/texture.h"
#include "engine/storage/file_store.h"
#include "engine/ui/raw_image.h"

namespace engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
  type.Field("display", &VideoPlayer::_display).Property("IsPlaying", &VideoPlayer::IsPlaying);
}

bool VideoPlayer::Open(const std::filesystem::path& file) {
  Close();
  if (auto bytes = ReadFile(file)) _decoder = VideoDecoder::Open(std::move(*bytes));
  if (_decoder && !_decoder->Next(_next)) _decoder.reset();
  return IsPlaying();
}

void VideoPlayer::Close() {
  _decoder.reset();
  _time = 0;
  if (_display) _display->SetTexture({});
  Destroy(std::exchange(_texture, {}));
}

void VideoPlayer::OnUpdate() {
  if (!_decoder) return;
  const bool first = !_texture;
  if (first) {
    _texture = Texture::Create(0, 0);
  } else {
    _time += Time::RealDelta();
  }

  bool finished = false;
  // A slow update can pass several pictures: at _time 0.10, those at 0.04 and 0.08 are taken and
  // the one at 0.12 waits.
  while (!finished && _next.time <= _time) {
    _texture->SetPixels(std::move(_next.picture));
    finished = !_decoder->Next(_next);
  }
  if (finished) _decoder.reset();
  if (_display) _display->SetTexture(_texture);

  if (first) Events.Raise(VideoEvent::FirstFrameReady);
  if (finished) Events.Raise(VideoEvent::FinishedPlaying);
}

}  // namespace engine
