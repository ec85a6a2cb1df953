/*
 * Encodes the test video with FFmpeg's libraries. Each brightness becomes one raw frame, the
 * encoder turns frames into packets, and the muxer writes them to a file in a temporary folder,
 * which is read back as the result. The codec must be open before its parameters are copied to the
 * stream, and the header must precede the packets.
 */
#include "bridge/test_video.h"

#include <cstring>

#include "drive/temporary_folder.h"
#include "engine/storage/file_store.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

std::string EncodeTestVideo(const std::vector<int>& brightnesses) {
  constexpr int kSide = 32;
  constexpr int kNoColour = 128;
  av_log_set_level(AV_LOG_QUIET);
  const drive::TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "video.mp4";

  AVCodecContext* codec = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
  codec->width = codec->height = kSide;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // A frame's pts then counts tenths of a second.
  codec->time_base = {1, 10};
  // MP4 keeps the codec's configuration in the file's header, not in the packets. The flag has to
  // be set before the codec is opened.
  codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  avcodec_open2(codec, nullptr, nullptr);

  AVFormatContext* format = nullptr;
  avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str());
  AVStream* stream = avformat_new_stream(format, nullptr);
  avcodec_parameters_from_context(stream->codecpar, codec);
  avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE);
  // With the index in front, as on the web, a file that is cut short still opens.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "movflags", "faststart", 0);
  if (avformat_write_header(format, &options) < 0) throw std::runtime_error("cannot write an MP4 file");

  AVPacket* packet = av_packet_alloc();
  for (int i = 0; i < std::ssize(brightnesses); ++i) {
    AVFrame* frame = av_frame_alloc();
    frame->width = frame->height = kSide;
    frame->format = codec->pix_fmt;
    frame->pts = i;
    av_frame_get_buffer(frame, 0);
    // A row may be padded beyond the 32 pixels, so sizes use linesize. Half the plane is 16 rows,
    // and the first rows are the top of the picture.
    const int half = frame->linesize[0] * kSide / 2;
    std::memset(frame->data[0], brightnesses[i], half);
    std::memset(frame->data[0] + half, 0, half);
    // In YUV420P the two colour planes have half the height, hence 16 rows each.
    for (const int plane : {1, 2}) std::memset(frame->data[plane], kNoColour, frame->linesize[plane] * kSide / 2);
    avcodec_send_frame(codec, frame);
    av_frame_free(&frame);
    while (avcodec_receive_packet(codec, packet) == 0) {
      // The duration is in codec ticks and must be set before rescaling, which converts it along
      // with the timestamps. The stream's time base is read here because writing the header may
      // have changed it.
      packet->duration = 1;
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      av_interleaved_write_frame(format, packet);
    }
  }

  // The trailer completes the index and moves it to the front, so the file must still be open.
  av_write_trailer(format);
  avio_closep(&format->pb);
  av_packet_free(&packet);
  av_dict_free(&options);
  avformat_free_context(format);
  avcodec_free_context(&codec);
  return engine::ReadFile(file).value();
}
