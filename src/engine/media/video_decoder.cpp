/*
 * Decodes the video track of an MP4 held in memory into upright RGBA pictures with times in
 * seconds. Open hands the bytes to a State, which sets up the demuxer and codec; each Next then
 * asks the codec for a picture, feeds it packets while it wants more, and converts the result. The
 * FFmpeg objects belong to State and are released with it.
 */
#include "engine/media/video_decoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

constexpr int kReadBufferSize = 16 * 1024;
constexpr std::int64_t kMaxPixels = 4096 * 4096;
constexpr int kBytesPerPixel = 4;
/// The colour converter writes whole vectors, so it may run past the end of a row.
constexpr int kConverterSlack = 64;

/// The file that the demuxer reads.
struct MemoryFile {
  std::string bytes;
  std::size_t position = 0;

  static int Read(void* opaque, std::uint8_t* buffer, int size) {
    auto& file = *static_cast<MemoryFile*>(opaque);
    const std::size_t count = std::min<std::size_t>(size, file.bytes.size() - file.position);
    // The end must be reported as an error code, since FFmpeg does not take a count of zero as the
    // end of the file.
    if (count == 0) return AVERROR_EOF;
    std::memcpy(buffer, file.bytes.data() + file.position, count);
    file.position += count;
    return static_cast<int>(count);
  }

  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(opaque);
    const auto size = static_cast<std::int64_t>(file.bytes.size());
    // FFmpeg asks for the file's length this way, and the position must not move.
    if (whence == AVSEEK_SIZE) return size;
    // Only absolute positions are served. The very end is allowed; the next read there reports the
    // end of the file.
    if (whence != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    file.position = static_cast<std::size_t>(offset);
    return offset;
  }
};

}  // namespace

struct VideoDecoder::State {
  // `input` keeps the address of this member, so a State must stay where it was created.
  MemoryFile file;
  AVIOContext* input = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* picture = av_frame_alloc();
  int track = -1;
  std::vector<std::uint8_t> rows;  ///< The converted picture, from the top.
  std::optional<std::int64_t> firstTimestamp;

  // Also runs after OpenTrack stopped halfway, which is why the pointers start out null. The
  // format goes before the input it reads through.
  ~State() {
    av_frame_free(&picture);
    av_packet_free(&packet);
    sws_freeContext(converter);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    // Frees the buffer that the context holds now, as FFmpeg may have replaced the one it was
    // given.
    if (input) av_freep(&input->buffer);
    avio_context_free(&input);
  }

  bool OpenTrack() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
    input = avio_alloc_context(buffer, kReadBufferSize, 0, &file, MemoryFile::Read, nullptr, MemoryFile::Seek);
    format = avformat_alloc_context();
    // Must be set before opening: with its own input the demuxer needs no file name, hence the
    // null below.
    format->pb = input;
    // The container is fixed, not probed: a download posing as a playlist could name other files.
    if (avformat_open_input(&format, nullptr, av_find_input_format("mp4"), nullptr) < 0) return false;

    const AVCodec* decoder = nullptr;
    track = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (track < 0 || IsCutShort()) return false;
    codec = avcodec_alloc_context3(decoder);
    // Has to be in place before the codec opens, so that larger pictures are refused from the
    // first one on.
    codec->max_pixels = kMaxPixels;
    return avcodec_parameters_to_context(codec, format->streams[track]->codecpar) >= 0 &&
           avcodec_open2(codec, decoder, nullptr) >= 0;
  }

  bool IsCutShort() const {
    AVStream* stream = format->streams[track];
    // The index tells where each packet lies: a last one at 9000 with 500 bytes needs a file of at
    // least 9500. An empty index gives null and counts as cut short.
    const AVIndexEntry* last = avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
    return !last || last->pos + last->size > std::ssize(file.bytes);
  }

  /// Hands the codec the track's next packet, or the end of the file.
  bool Feed() {
    while (av_read_frame(format, packet) >= 0) {
      const bool ours = packet->stream_index == track;
      const bool accepted = ours && avcodec_send_packet(codec, packet) >= 0;
      // The packet is reused, so its data is released on every path; the codec keeps its own
      // reference to what it accepted.
      av_packet_unref(packet);
      if (ours) return accepted;
    }
    // Any failure to read counts as the end. The null packet makes the codec give out the pictures
    // it still holds back.
    return avcodec_send_packet(codec, nullptr) >= 0;
  }

  bool Convert(VideoFrame& frame) {
    const int width = picture->width;
    const int height = picture->height;
    // Returns the same converter while size and format stay the same, and a new one when they
    // change within the track.
    converter = sws_getCachedContext(converter, width, height, static_cast<AVPixelFormat>(picture->format), width,
                                     height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter) return false;

    const int stride = width * kBytesPerPixel + kConverterSlack;
    rows.resize(static_cast<std::size_t>(stride) * height);
    std::uint8_t* planes[4] = {rows.data()};
    const int strides[4] = {stride};
    sws_scale(converter, picture->data, picture->linesize, 0, height, planes, strides);
    frame.picture = Bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      // Turns the picture over: with a height of 3, decoded row 0 goes to row 2. Only the pixels
      // are copied, not the slack.
      void* row = &frame.picture.At(0, height - 1 - y);
      std::memcpy(row, rows.data() + static_cast<std::size_t>(stride) * y, width * kBytesPerPixel);
    }

    // Times count from the first picture converted: timestamps 1000 and 1500 in a time base of
    // 1/1000 give 0 and 0.5.
    if (!firstTimestamp) firstTimestamp = picture->best_effort_timestamp;
    const double ticks = static_cast<double>(picture->best_effort_timestamp) - static_cast<double>(*firstTimestamp);
    frame.time = ticks * av_q2d(format->streams[track]->time_base);
    return true;
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
  // This setting holds for the whole process, not just for this decoder.
  av_log_set_level(AV_LOG_QUIET);
  auto state = std::make_unique<State>();
  // The bytes must be in their final place before OpenTrack, which already reads them.
  state->file.bytes = std::move(bytes);
  if (!state->OpenTrack()) return nullptr;
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

bool VideoDecoder::IsVideo(std::string bytes) {
  const auto decoder = Open(std::move(bytes));
  VideoFrame frame;
  // Opening does not decode anything, so the first picture has to come out as well.
  return decoder && decoder->Next(frame);
}

bool VideoDecoder::Next(VideoFrame& frame) {
  for (;;) {
    const int status = avcodec_receive_frame(_state->codec, _state->picture);
    if (status >= 0) return _state->Convert(frame);
    // EAGAIN means that the codec wants more data, and one packet need not complete a picture, so
    // this loops. The end of the track and a decoding error both give false.
    if (status != AVERROR(EAGAIN) || !_state->Feed()) return false;
  }
}

}  // namespace engine
