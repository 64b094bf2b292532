#pragma once

#include "core/Math.h"
#include "engine/audio/SampleStream.h"

#include <memory>
#include <vector>

namespace VORN {

class AudioMix;

/// The way out for sound, open for as long as this object lives; at most one at a time, on the main thread. Without one
/// the game is silent and otherwise behaves the same. The game mixes its own sound: on the speakers the system's audio
/// thread asks for it as it plays, and a loopback device mixes only when asked.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        Loopback, ///< Mixes only when Render is called.
    };
    /// Both outputs mix at this rate, in frames a second; the system converts for speakers that want another.
    static constexpr int LoopbackSampleRate = 44'100;

    /// A machine without sound is no error: the device just stays closed.
    explicit AudioDevice(Output output = Output::Speakers);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    static bool IsOpen();

    /// Mixes the next stretch of a loopback device as interleaved left and right samples; silence for speakers.
    std::vector<float> Render(int frames);

private:
    std::unique_ptr<AudioMix> _mix;
    unsigned _speakers = 0; ///< The system's device, 0 for none.
};

/// A short sound, decoded whole and shared by the voices that play it. Immutable, so the mix may read it on any thread.
class SoundBuffer {
public:
    /// Decodes the whole stream, up to a bound on its length.
    explicit SoundBuffer(SampleStream& stream);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// Interleaved when there are two channels.
    const std::vector<int16_t>& Samples() const { return _samples; }

private:
    int _channels;
    int _sampleRate;
    std::vector<int16_t> _samples;
};

/// One channel of the device's mix, playing a buffer or a stream. Every call is harmless without a device. It lives on
/// the main thread; what it plays stays alive until it stops, so the mix never reads memory that is gone.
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
    bool HasTrack() const;
    bool Acquire(int channels);
    void SendSettings();

    int _track = -1; ///< In the open device's mix; -1 for none.
    int _session = 0;
    Settings _settings;
    std::shared_ptr<const SoundBuffer> _buffer;
    std::unique_ptr<SampleStream> _stream;
    std::vector<int16_t> _queue; ///< What the stream has decoded ahead of the mix, in rotation; kept between plays.
};

} // namespace VORN
