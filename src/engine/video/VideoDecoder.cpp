/*
 * Loads the FFmpeg libraries at run time and uses them to decode the pictures or the sound of a
 * file held in memory. A Track owns a demuxer, a codec and a read position over shared bytes, so
 * picture and sound, each on a Track of its own, move independently. Data goes from the memory
 * callbacks through the demuxer to the codec, which hands back one frame at a time. CopyFrame
 * scales that frame to RGBA, while SoundTrack resamples it to 16-bit stereo. A frame lasts only
 * until the next Decode, so it must be copied or converted before then.
 */
#include "engine/video/VideoDecoder.h"

#include "core/Exception.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <fmt/format.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace VORN {
namespace {

constexpr int MaxSide = 4096;
constexpr int ReadBufferSize = 16 * 1024;
constexpr int SoundRate = 44'100;
constexpr int SoundChannels = 2;

void* LoadLibrary(const char* name, int version) {
    // The major version comes from the headers this was compiled with, because the code reads and
    // writes FFmpeg's structs directly and their layout may differ between major versions.
    void* library = dlopen(fmt::format("lib{}.so.{}", name, version).c_str(), RTLD_LAZY);
    if (!library) {
        throw Exception(fmt::format("Cannot play video: {}", dlerror()));
    }
    return library;
}

void* FindFunction(void* library, const char* name) {
    void* function = dlsym(library, name);
    if (!function) {
        throw Exception(fmt::format("Cannot play video: {} is missing", name));
    }
    return function;
}

// Members are initialised in the order of declaration, so the library handles must stay above the
// functions that are looked up in them.
struct FFmpeg {
    void* util = LoadLibrary("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* codec = LoadLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* format = LoadLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* scale = LoadLibrary("swscale", LIBSWSCALE_VERSION_MAJOR);
    void* resample = LoadLibrary("swresample", LIBSWRESAMPLE_VERSION_MAJOR);

// The type is taken from the header's declaration, so calls are still checked by the compiler.
// Since decltype does not evaluate its operand, nothing has to be linked against the libraries.
#define IMPORT(library, name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(FindFunction(library, #name))
    IMPORT(util, av_frame_alloc);
    IMPORT(util, av_frame_free);
    IMPORT(util, av_freep);
    IMPORT(util, av_log_set_level);
    IMPORT(util, av_malloc);
    IMPORT(util, av_strdup);
    IMPORT(codec, av_packet_alloc);
    IMPORT(codec, av_packet_free);
    IMPORT(codec, av_packet_unref);
    IMPORT(codec, avcodec_alloc_context3);
    IMPORT(codec, avcodec_flush_buffers);
    IMPORT(codec, avcodec_free_context);
    IMPORT(codec, avcodec_open2);
    IMPORT(codec, avcodec_parameters_to_context);
    IMPORT(codec, avcodec_receive_frame);
    IMPORT(codec, avcodec_send_packet);
    IMPORT(format, av_find_best_stream);
    IMPORT(format, av_read_frame);
    IMPORT(format, av_seek_frame);
    IMPORT(format, avformat_alloc_context);
    IMPORT(format, avformat_close_input);
    IMPORT(format, avformat_find_stream_info);
    IMPORT(format, avformat_open_input);
    IMPORT(format, avio_alloc_context);
    IMPORT(format, avio_context_free);
    IMPORT(scale, sws_freeContext);
    IMPORT(scale, sws_getCachedContext);
    IMPORT(scale, sws_scale);
    IMPORT(resample, swr_alloc);
    IMPORT(resample, swr_convert_frame);
    IMPORT(resample, swr_free);
#undef IMPORT

    FFmpeg() { av_log_set_level(AV_LOG_QUIET); }
};

// The first call loads everything, and a second thread arriving meanwhile waits for it. If loading
// throws, the static stays uninitialised and the next call tries again.
const FFmpeg& Av() {
    static const FFmpeg functions;
    return functions;
}

// Most of FFmpeg's free functions take the address of a pointer and null it; here that is just the
// local parameter. The scaler's takes the pointer itself.
struct Release {
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
    void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { Av().avformat_close_input(&format); }
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
    void operator()(AVIOContext* io) const {
        // Freeing the context does not free its buffer. The pointer is read from the context
        // because FFmpeg may have replaced the buffer that OpenContainer allocated.
        Av().av_freep(&io->buffer);
        Av().avio_context_free(&io);
    }
};
template <class T>
using Owned = std::unique_ptr<T, Release>;

/// Decodes the picture track or the sound track of a file in memory.
class Track {
public:
    // Throws for a container that cannot be opened, but a missing track or a codec that fails to
    // open just leaves `_stream` null, so that the owner can decide whether it matters. Decode,
    // Seek and FrameTime need a stream.
    Track(std::shared_ptr<const std::string> bytes, AVMediaType type) : _bytes(std::move(bytes)) {
        OpenContainer();
        const AVCodec* decoder = nullptr;
        const int index = Av().av_find_best_stream(_format.get(), type, -1, -1, &decoder, 0);
        if (index < 0) {
            return;
        }
        _codec.reset(Av().avcodec_alloc_context3(decoder));
        // This limits the area, 16,777,216 pixels, and not each side: 8192x2048 passes here and is
        // turned down by VideoDecoder's constructor.
        _codec->max_pixels = MaxSide * MaxSide;
        if (Av().avcodec_parameters_to_context(_codec.get(), _format->streams[index]->codecpar) >= 0 &&
            Av().avcodec_open2(_codec.get(), decoder, nullptr) >= 0) {
            _stream = _format->streams[index];
        }
    }
    // The I/O context holds `this` as its callback argument, so a Track must stay at the address
    // where it was built.
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    /// Null when the file has no such track that can be decoded.
    const AVStream* Stream() const { return _stream; }
    const std::shared_ptr<const std::string>& Bytes() const { return _bytes; }
    const AVFrame& Frame() const { return *_frame; }
    // The duration is in microseconds, so 2,500,000 gives 2.5. An unknown one is a large negative
    // number, which becomes 0.
    double Seconds() const { return std::max(0.0, static_cast<double>(_format->duration) / AV_TIME_BASE); }

    // Time stamps count in units of the stream's time base and need not begin at 0. With a base of
    // 1/90,000 and a start of 900, a stamp of 90,900 is due at 1 second.
    double FrameTime() const {
        const double start = _stream->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(_stream->start_time);
        return (static_cast<double>(_frame->best_effort_timestamp) - start) * av_q2d(_stream->time_base);
    }

    // Asks the codec for a frame first and feeds it a packet only when it wants more, since one
    // packet may give no frame or several. Once drained, the codec reports the end instead of
    // EAGAIN, which ends the loop after the last frame. False means the end or a decoding error.
    bool Decode() {
        int status = 0;
        while ((status = Av().avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN)) {
            if (Av().av_read_frame(_format.get(), _packet.get()) < 0) {
                Av().avcodec_send_packet(_codec.get(), nullptr); // Drains the frames held back.
                continue;
            }
            if (_packet->stream_index == _stream->index) {
                Av().avcodec_send_packet(_codec.get(), _packet.get());
            }
            // Packets of other streams are released here too, as the same packet object is filled
            // again by the next read.
            Av().av_packet_unref(_packet.get());
        }
        return status >= 0;
    }

    void Seek(double seconds) {
        // With -1 as the stream, the time is given in AV_TIME_BASE units. Flushing then drops
        // frames from the old position and lets a codec that was drained at the end accept packets
        // again.
        Av().av_seek_frame(_format.get(), -1, static_cast<int64_t>(seconds * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
        Av().avcodec_flush_buffers(_codec.get());
    }

private:
    void OpenContainer() {
        _io.reset(Av().avio_alloc_context(static_cast<uint8_t*>(Av().av_malloc(ReadBufferSize)), ReadBufferSize, 0,
                                          this, ReadBytes, nullptr, SeekBytes));
        AVFormatContext* format = Av().avformat_alloc_context();
        // Closing the format leaves a `pb` set by the caller alone, so `_io` remains its owner.
        // The whitelist string below does pass to the context, which is why it is a copy made by
        // FFmpeg's allocator.
        format->pb = _io.get();
        // Playlist formats would let a downloaded file name other files and addresses to open.
        format->format_whitelist = Av().av_strdup("mov,matroska,ogg");
        // On failure this call frees the context itself, so `_format` may take ownership only
        // after it has succeeded.
        if (Av().avformat_open_input(&format, "", nullptr, nullptr) < 0) {
            throw Exception("Not a video file");
        }
        _format.reset(format);
        // Reads ahead to fill in stream details that the header lacks. Those packets are kept and
        // still come out of later reads.
        Av().avformat_find_stream_info(format, nullptr);
    }

    // A file of 40,000 bytes read 16,384 at a time gives 16,384, 16,384 and 7,232 bytes, then the
    // end, which has to be reported as AVERROR_EOF and not as 0. `_offset` never passes the size,
    // so the subtraction cannot wrap.
    static int ReadBytes(void* opaque, uint8_t* target, int size) {
        auto& self = *static_cast<Track*>(opaque);
        const size_t count = std::min(static_cast<size_t>(size), self._bytes->size() - self._offset);
        std::memcpy(target, self._bytes->data() + self._offset, count);
        self._offset += count;
        return count == 0 ? AVERROR_EOF : static_cast<int>(count);
    }

    static int64_t SeekBytes(void* opaque, int64_t offset, int whence) {
        auto& self = *static_cast<Track*>(opaque);
        const auto size = static_cast<int64_t>(self._bytes->size());
        // A request for the file's length, which must not move the read position.
        if (whence == AVSEEK_SIZE) {
            return size;
        }
        // Only absolute positions are accepted. One equal to the size is valid, and the next read
        // then reports the end.
        if (whence != SEEK_SET || offset < 0 || offset > size) {
            return -1;
        }
        self._offset = static_cast<size_t>(offset);
        return offset;
    }

    std::shared_ptr<const std::string> _bytes;
    size_t _offset = 0;
    // Declared before `_format` and so destroyed after it, because the format reads through this
    // context.
    Owned<AVIOContext> _io;
    Owned<AVFormatContext> _format;
    Owned<AVCodecContext> _codec;
    Owned<AVPacket> _packet{Av().av_packet_alloc()};
    Owned<AVFrame> _frame{Av().av_frame_alloc()};
    // Points into `_format`, and is set only once the codec is open.
    const AVStream* _stream = nullptr;
};

class SoundTrack final : public SampleStream {
public:
    explicit SoundTrack(std::shared_ptr<const std::string> bytes) : _track(std::move(bytes), AVMEDIA_TYPE_AUDIO) {}

    bool Exists() const { return _track.Stream() != nullptr; }
    int Channels() const override { return SoundChannels; }
    int SampleRate() const override { return SoundRate; }
    double Seconds() const override { return _track.Seconds(); }

    // The container seek lands at or before the time asked for, so `_skipUntil` makes Refill drop
    // the frames that start earlier. Samples left from the old position are discarded.
    void Seek(double seconds) override {
        _track.Seek(seconds);
        _skipUntil = seconds;
        _pending = {};
    }

    // Counts single values, two for each moment of stereo sound. With 2048 pending and 3000
    // wanted, it copies 2048, refills and takes 952 more. A result short of the request means the
    // end or a failure.
    size_t Read(std::span<int16_t> samples) override {
        size_t written = 0;
        while (written < samples.size() && (!_pending.empty() || Refill())) {
            const size_t count = std::min(_pending.size(), samples.size() - written);
            std::ranges::copy(_pending.first(count), samples.subspan(written).begin());
            _pending = _pending.subspan(count);
            written += count;
        }
        return written;
    }

private:
    bool Refill() {
        do {
            if (!_track.Decode()) {
                return false;
            }
        } while (_track.FrameTime() < _skipUntil);

        // Read refills only when `_pending` is empty, so nothing still points into the frame
        // replaced here. The new frame has a format but no buffer; the conversion allocates one
        // and sets up the resampler from the two frames.
        _converted.reset(Av().av_frame_alloc());
        _converted->format = AV_SAMPLE_FMT_S16;
        _converted->sample_rate = SoundRate;
        _converted->ch_layout.order = AV_CHANNEL_ORDER_NATIVE;
        _converted->ch_layout.nb_channels = SoundChannels;
        _converted->ch_layout.u.mask = AV_CH_LAYOUT_STEREO;
        if (Av().swr_convert_frame(_resampler.get(), _converted.get(), &_track.Frame()) < 0) {
            return false;
        }
        // `nb_samples` counts per channel: 1024 of them are 2048 values. If the resampler gave
        // none, the span stays empty and Read refills again.
        _pending = {reinterpret_cast<const int16_t*>(_converted->data[0]),
                    static_cast<size_t>(_converted->nb_samples) * SoundChannels};
        return true;
    }

    Track _track;
    Owned<SwrContext> _resampler{Av().swr_alloc()};
    Owned<AVFrame> _converted;
    std::span<const int16_t> _pending; ///< The part of `_converted` not read yet.
    double _skipUntil = 0;
};

} // namespace

struct VideoDecoder::State {
    explicit State(std::shared_ptr<const std::string> bytes) : track(std::move(bytes), AVMEDIA_TYPE_VIDEO) {}

    Track track;
    Owned<SwsContext> scaler;
    std::vector<uint8_t> padded;
    int width = 0;
    int height = 0;
};

VideoDecoder::VideoDecoder(std::shared_ptr<const std::string> bytes)
    : _state(std::make_unique<State>(std::move(bytes))) {
    const AVStream* stream = _state->track.Stream();
    if (!stream) {
        throw Exception("The video has no picture that can be decoded");
    }
    _state->width = stream->codecpar->width;
    _state->height = stream->codecpar->height;
    // Also keeps later int arithmetic on the video's own size well within range.
    if (std::min(Width(), Height()) <= 0 || std::max(Width(), Height()) > MaxSide) {
        throw Exception(fmt::format("A video of {}x{} pixels cannot be played", Width(), Height()));
    }
}

// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
    return _state->width;
}

int VideoDecoder::Height() const {
    return _state->height;
}

double VideoDecoder::Seconds() const {
    return _state->track.Seconds();
}

double VideoDecoder::FrameRate() const {
    const AVRational rate = _state->track.Stream()->avg_frame_rate;
    // A rate that is unknown has a zero part and becomes 30, so callers can divide by the result.
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
}

std::optional<double> VideoDecoder::NextFrame() {
    return _state->track.Decode() ? std::optional(_state->track.FrameTime()) : std::nullopt;
}

// `rgba` must have room for width * height * 4 bytes. Nothing is written when there is no frame or
// no scaler.
void VideoDecoder::CopyFrame(std::span<uint8_t> rgba, int width, int height) {
    const AVFrame& frame = _state->track.Frame();
    // The codec clears the frame before it tries to fill it, so it is empty after the end as well
    // as before the first Decode.
    if (!frame.data[0]) {
        return;
    }
    // The old scaler is given up first because this call either returns it or frees it and makes
    // another when the sizes or formats have changed.
    _state->scaler.reset(Av().sws_getCachedContext(_state->scaler.release(), frame.width, frame.height,
                                                   static_cast<AVPixelFormat>(frame.format), width, height,
                                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_state->scaler) {
        return;
    }
    // The scaler works in whole vector registers and may write past the end of a row.
    const int rowBytes = width * 4;
    // A width of 100 has rows of 400 bytes, rounded up to 448 and padded to 512. The buffer also
    // gets one row more than the picture.
    const int strides[4] = {FFALIGN(rowBytes, 64) + 64};
    _state->padded.resize(static_cast<size_t>(strides[0] * (height + 1)));
    uint8_t* const planes[4] = {_state->padded.data()};
    Av().sws_scale(_state->scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    for (int row = 0; row < height; ++row) {
        // Drops the padding and turns the picture over: with a height of 3, row 0 is written as
        // row 2.
        std::copy_n(planes[0] + row * strides[0], rowBytes, rgba.begin() + (height - 1 - row) * rowBytes);
    }
}

void VideoDecoder::Seek(double seconds) {
    _state->track.Seek(seconds);
}

// The new stream starts at the beginning, wherever the picture is, so the caller has to seek it.
std::unique_ptr<SampleStream> VideoDecoder::OpenSound() const {
    auto sound = std::make_unique<SoundTrack>(_state->track.Bytes());
    return sound->Exists() ? std::move(sound) : nullptr;
}

} // namespace VORN
