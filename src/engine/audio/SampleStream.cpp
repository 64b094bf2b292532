/*
 * Decodes Ogg Vorbis sound into 16-bit samples through vorbisfile, from bytes in memory or from an
 * open file. Both OpenVorbis overloads build the same stream class with a different set of
 * callbacks; the decoder is given the stream's own address and calls back through it for data. The
 * constructors check the sound, so a stream that exists has at most two channels and a positive
 * length. Read continues from wherever the last Read or Seek left the decoder.
 */
#include "engine/audio/SampleStream.h"

#include "core/Exception.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace VORN {
namespace {

constexpr long MaxSampleRate = 192'000;

/// Closes a file that a stream reads as it plays.
struct CloseDisk {
    void operator()(std::FILE* disk) const { std::fclose(disk); }
};
using DiskFile = std::unique_ptr<std::FILE, CloseDisk>;

class VorbisStream final : public SampleStream {
public:
    explicit VorbisStream(std::shared_ptr<const std::string> bytes) : _bytes(std::move(bytes)) {
        Open({ReadBytes, SeekBytes, nullptr, TellBytes});
    }
    explicit VorbisStream(DiskFile disk) : _disk(std::move(disk)) { Open({ReadDisk, SeekDisk, nullptr, TellDisk}); }
    // The decoder holds this object's address for its callbacks, so the object must stay where it
    // was built.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    // Clears the decoder before the members go, while its file or bytes are still there; with no
    // close callback, _disk alone closes the file.
    ~VorbisStream() override { ov_clear(&_file); }

    int Channels() const override { return _channels; }
    int SampleRate() const override { return _sampleRate; }
    double Seconds() const override { return _seconds; }
    void Seek(double seconds) override { ov_time_seek(&_file, seconds); }

    size_t Read(std::span<int16_t> samples) override {
        size_t written = 0;
        // The decoder hands out a piece at a time, so this repeats until the span is full; a short
        // count therefore means the end of the sound or an error.
        while (written < samples.size()) {
            const auto rest = samples.subspan(written);
            const long bytes =
                ov_read(&_file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                        std::endian::native == std::endian::big, sizeof(int16_t), 1, nullptr);
            if (bytes <= 0) {
                break;
            }
            // The count covers both channels: 4096 bytes are 2048 samples, or 1024 stereo frames.
            written += static_cast<size_t>(bytes) / sizeof(int16_t);
        }
        return written;
    }

private:
    void Open(const ov_callbacks& callbacks) {
        if (ov_open_callbacks(this, &_file, nullptr, 0, callbacks) != 0) {
            throw Exception("Not an Ogg Vorbis sound");
        }
        const vorbis_info& info = *ov_info(&_file, 0);
        _channels = info.channels;
        _sampleRate = static_cast<int>(info.rate);
        _seconds = ov_time_total(&_file, -1);
        // The length is tested by negation, so that a negative error code or NaN is refused along
        // with zero.
        if (ov_streams(&_file) != 1 || _channels > 2 || info.rate > MaxSampleRate || !(_seconds > 0)) {
            // A throwing constructor skips the destructor, so the decoder is cleared here.
            ov_clear(&_file);
            throw Exception("A sound must be one mono or stereo stream that is not empty");
        }
    }

    static size_t ReadBytes(void* target, size_t size, size_t count, void* opaque) {
        auto& self = *static_cast<VorbisStream*>(opaque);
        // Only whole items are handed over, as fread does; at the end of the bytes this gives 0.
        count = std::min(count, (self._bytes->size() - self._offset) / size);
        std::memcpy(target, self._bytes->data() + self._offset, count * size);
        self._offset += count * size;
        return count;
    }

    static int SeekBytes(void* opaque, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<VorbisStream*>(opaque);
        const size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self._offset : self._bytes->size();
        // A negative offset works by unsigned wraparound: -10 from an end at 100 gives 90, while
        // -10 from 0 gives a huge value that the check refuses.
        const size_t target = base + static_cast<size_t>(offset);
        if (target > self._bytes->size()) {
            return -1;
        }
        self._offset = target;
        return 0;
    }

    static long TellBytes(void* opaque) { return static_cast<long>(static_cast<VorbisStream*>(opaque)->_offset); }

    static size_t ReadDisk(void* target, size_t size, size_t count, void* opaque) {
        return std::fread(target, size, count, static_cast<VorbisStream*>(opaque)->_disk.get());
    }

    static int SeekDisk(void* opaque, ogg_int64_t offset, int whence) {
        return std::fseek(static_cast<VorbisStream*>(opaque)->_disk.get(), static_cast<long>(offset), whence) == 0 ? 0
                                                                                                                   : -1;
    }

    static long TellDisk(void* opaque) { return std::ftell(static_cast<VorbisStream*>(opaque)->_disk.get()); }

    /// Where the compressed sound comes from: bytes held in memory, or a file read as it plays.
    std::shared_ptr<const std::string> _bytes;
    DiskFile _disk;
    size_t _offset = 0;
    OggVorbis_File _file{};
    int _channels = 0;
    int _sampleRate = 0;
    double _seconds = 0;
};

} // namespace

std::unique_ptr<SampleStream> OpenVorbis(std::shared_ptr<const std::string> bytes) {
    return std::make_unique<VorbisStream>(std::move(bytes));
}

std::unique_ptr<SampleStream> OpenVorbis(const std::filesystem::path& file) {
    DiskFile disk(std::fopen(file.string().c_str(), "rb"));
    if (!disk) {
        throw Exception(fmt::format("{} cannot be read", file.string()));
    }
    // The decoder reads 2 KB at a time; a larger buffer saves most of the calls to the system as it plays.
    std::setvbuf(disk.get(), nullptr, _IOFBF, 16 * 1024);
    return std::make_unique<VorbisStream>(std::move(disk));
}

} // namespace VORN
