#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace VORN {

/// Sound that is decoded piece by piece, as interleaved 16-bit samples in one or two channels.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    virtual double Seconds() const = 0;
    /// Returns how many samples were written: fewer than asked for only at the end or where the data is damaged.
    virtual size_t Read(std::span<int16_t> samples) = 0;
    virtual void Seek(double seconds) = 0;
};

/// Decodes the bytes of an Ogg Vorbis file. Throws when they are anything else.
std::unique_ptr<SampleStream> OpenVorbis(std::shared_ptr<const std::string> bytes);
/// Decodes an Ogg Vorbis file on disk, read piece by piece as the stream is read. Throws as above, and when the file
/// cannot be opened.
std::unique_ptr<SampleStream> OpenVorbis(const std::filesystem::path& file);

} // namespace VORN
