#pragma once

#include "engine/audio/SampleStream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace VORN {

/// Decodes the pictures of an MP4, WebM or Ogg video held in memory, in order. The codec libraries are large, so they
/// are loaded when the first decoder is made and not at start-up.
class VideoDecoder {
public:
    /// Throws when the libraries are missing or the bytes are no video of a sane size.
    explicit VideoDecoder(std::shared_ptr<const std::string> bytes);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double Seconds() const;
    double FrameRate() const;

    /// Decodes the next picture and returns when it is due, in seconds; nothing at the end or at damaged data.
    std::optional<double> NextFrame();
    /// Writes the picture last decoded as RGBA pixels, bottom row first, stretched to the size given.
    void CopyFrame(std::span<uint8_t> rgba, int width, int height);
    /// Goes back or forward to the last key frame at or before that time.
    void Seek(double seconds);

    /// A decoder of its own for the sound track; null when there is none.
    std::unique_ptr<SampleStream> OpenSound() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace VORN
