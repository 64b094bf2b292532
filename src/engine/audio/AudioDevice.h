#pragma once

#include "core/Math.h"
#include "engine/audio/SampleStream.h"

#include <array>
#include <memory>
#include <vector>

namespace VORN {

/// The way out for sound, open for as long as this object lives; at most one at a time, on the main thread. Without one
/// the game is silent and otherwise behaves the same.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        Loopback, ///< Mixes only when Render is called.
    };
    static constexpr int LoopbackSampleRate = 44'100;

    /// A machine without sound is no error: the device just stays closed.
    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();

    static bool IsOpen();

    /// Mixes the next stretch of a loopback device as interleaved left and right samples.
    std::vector<float> Render(int frames);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

/// A short sound held by the device. It lapses when that device closes.
class SoundBuffer {
public:
    /// Decodes the whole stream. The device must be open.
    explicit SoundBuffer(SampleStream& stream);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    bool IsValid() const;

private:
    friend class Voice;

    unsigned _id = 0;
    int _session;
};

/// One channel of the device's mix, playing a buffer or a stream. Every call is harmless without a device.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Play(std::shared_ptr<const SoundBuffer> buffer, float fromSeconds);
    void Play(std::unique_ptr<SampleStream> stream, float fromSeconds);
    void Stop();

    struct Settings {
        float Gain = 1;
        float Pitch = 1;
        bool Loop = false;
        Vec3 Direction{0}; ///< Towards the sound in the listener's space; zero is centred.

        bool operator==(const Settings&) const = default;
    };
    void Apply(const Settings& settings);

    /// Keeps a stream supplied; call it every frame.
    void Feed();

private:
    /// A second and a half of music, enough to play through a loading hitch.
    static constexpr size_t QueueLength = 16;

    bool HasSource() const;
    bool Acquire();
    void SendSettings();
    bool QueueNextPiece();

    unsigned _source = 0;
    int _session = 0;
    Settings _settings;
    std::shared_ptr<const SoundBuffer> _buffer;
    std::unique_ptr<SampleStream> _stream;
    std::array<unsigned, QueueLength> _pieces{};
    size_t _piecesQueued = 0; ///< Since the stream began; the pieces are used in rotation.
};

} // namespace VORN
