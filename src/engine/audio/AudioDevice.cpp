#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <span>

#include <SDL.h>

namespace VORN {
namespace {

constexpr size_t SamplesPerPiece = 8192;
constexpr int PiecesPerFeed = 3;
/// A second and a half of stereo music, enough to play through a loading hitch.
constexpr size_t QueueSamples = 16 * SamplesPerPiece;
constexpr size_t MaxBufferedSamples = size_t{32} << 20;
/// What the speakers ask for at a time: 23 ms, which is also how late a sound starts at most.
constexpr int SpeakerFrames = 1024;

/// Every Voice holds at most one track of the mix while it plays. The game's sounds come from pools of AudioSource,
/// one voice each: the run's effects (6), the character's moves (3) and its own sounds (10 pooled and 3 of its own),
/// the passing trains (3), the music (1) and a video (1): 27, which the pools outgrow only when each of their voices is
/// busy. A voice asked for beyond these is silent, and nothing else changes.
constexpr size_t TrackCount = 48;

/// The gain of one side for a mono sound at `x` across, from -1 (the far side) to 1 (this side): 0.6 straight ahead
/// and 1 alone at the side, falling off more steeply towards the far side than a constant-power pan.
float SideGain(float x) {
    return std::pow(std::sin((std::clamp(x, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4), 1.5f);
}

} // namespace

/// The state of the mix, shared by the main thread, which starts, changes and feeds the voices, and the thread that
/// mixes. Everything in it is read and written under `Lock`, and mixing allocates nothing.
class AudioMix {
public:
    struct Track {
        bool Taken = false;   ///< By a Voice; only the main thread looks at this.
        bool Playing = false; ///< False once a buffer has played to its end without looping.
        bool Streamed = false;
        bool Loop = false; ///< A buffer's; a stream loops as it is decoded.
        int Channels = 1;
        const int16_t* Samples = nullptr; ///< The buffer, or the stream's queue used in rotation.
        size_t Frames = 0;                ///< The buffer's length, or the queue's room.
        uint64_t Queued = 0;              ///< The frames of a stream decoded since it began.
        double Position = 0;              ///< Frames into the buffer, or since the stream began.
        double Step = 1;                  ///< The sound's frames to one frame of the mix.
        float Left = 0, Right = 0;        ///< The gains as last mixed.
        float ToLeft = 0, ToRight = 0; ///< The gains asked for, reached over one mix so that a change does not click.
    };

    /// Mixes the next frames into interleaved left and right samples.
    void Mix(std::span<float> out) {
        std::ranges::fill(out, 0.0f);
        const std::scoped_lock hold(Lock);
        for (Track& track : Tracks) {
            if (track.Playing) {
                Add(track, out);
            }
        }
        for (float& sample : out) {
            sample = std::clamp(sample, -1.0f, 1.0f);
        }
    }

    std::mutex Lock;
    std::array<Track, TrackCount> Tracks;

private:
    static void Add(Track& track, std::span<float> out) {
        const size_t frames = out.size() / 2;
        const float toLeft = (track.ToLeft - track.Left) / static_cast<float>(frames);
        const float toRight = (track.ToRight - track.Right) / static_cast<float>(frames);
        float left = track.Left;
        float right = track.Right;
        for (size_t frame = 0; frame < frames; ++frame, left += toLeft, right += toRight) {
            auto at = static_cast<uint64_t>(track.Position);
            if (track.Streamed && at >= track.Queued) {
                break; // It waits for more.
            }
            if (!track.Streamed && at >= track.Frames) {
                if (!track.Loop) {
                    track.Playing = false;
                    break;
                }
                track.Position = std::fmod(track.Position, static_cast<double>(track.Frames));
                at = static_cast<uint64_t>(track.Position);
            }
            uint64_t next = at + 1;
            if (track.Streamed) {
                next = std::min(next, track.Queued - 1);
            } else if (next == track.Frames) {
                next = track.Loop ? 0 : at;
            }
            const auto blend = static_cast<float>(track.Position - static_cast<double>(at));
            const int16_t* from = track.Samples + (at % track.Frames) * track.Channels;
            const int16_t* to = track.Samples + (next % track.Frames) * track.Channels;
            const auto read = [&](int side) {
                return std::lerp(static_cast<float>(from[side]), static_cast<float>(to[side]), blend) / 32768;
            };
            const float first = read(0);
            out[2 * frame] += first * left;
            out[2 * frame + 1] += (track.Channels == 2 ? read(1) : first) * right;
            track.Position += track.Step;
        }
        track.Left = track.ToLeft;
        track.Right = track.ToRight;
    }
};

namespace {

/// The mix of the open device, and the number of its opening, so that a voice of an earlier one is never used on a
/// later one. Null and 0 when closed.
AudioMix* openMix = nullptr;
int openSession = 0;
int sessionCount = 0;

void MixForSpeakers(void* mix, Uint8* stream, int bytes) {
    static_cast<AudioMix*>(mix)->Mix({reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)});
}

} // namespace

AudioDevice::AudioDevice(Output output) : _mix(std::make_unique<AudioMix>()) {
    if (output == Output::Speakers) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = LoopbackSampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = SpeakerFrames;
        wanted.callback = MixForSpeakers;
        wanted.userdata = _mix.get();
        // Whatever the speakers take, the system converts to it from what is asked.
        _speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (_speakers == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
    }
    openMix = _mix.get();
    openSession = ++sessionCount;
    if (_speakers != 0) {
        SDL_PauseAudioDevice(_speakers, 0);
    }
}

AudioDevice::~AudioDevice() {
    if (_speakers != 0) {
        SDL_CloseAudioDevice(_speakers); // Waits for the mix to finish.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (openMix == _mix.get()) {
        openMix = nullptr;
        openSession = 0;
    }
}

bool AudioDevice::IsOpen() {
    return openSession != 0;
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * 2);
    if (openMix == _mix.get() && _speakers == 0) {
        _mix->Mix(samples);
    }
    return samples;
}

SoundBuffer::SoundBuffer(SampleStream& stream) : _channels(stream.Channels()), _sampleRate(stream.SampleRate()) {
    // The length that a file claims is not trusted with an allocation.
    for (size_t read = SamplesPerPiece; read == SamplesPerPiece && _samples.size() < MaxBufferedSamples;) {
        const size_t start = _samples.size();
        _samples.resize(start + SamplesPerPiece);
        read = stream.Read(std::span(_samples).subspan(start));
        _samples.resize(start + read);
    }
    _samples.resize(_samples.size() - _samples.size() % _channels);
    _samples.shrink_to_fit();
}

Voice::~Voice() {
    Stop();
}

bool Voice::HasTrack() const {
    return _track >= 0 && _session == openSession;
}

bool Voice::Acquire(int channels) {
    Stop();
    if (!openMix) {
        return false;
    }
    const auto free = std::ranges::find(openMix->Tracks, false, &AudioMix::Track::Taken);
    if (free == openMix->Tracks.end()) {
        return false;
    }
    free->Taken = true;
    _track = static_cast<int>(free - openMix->Tracks.begin());
    _session = openSession;
    const std::scoped_lock hold(openMix->Lock);
    free->Channels = channels;
    return true;
}

void Voice::Play(std::shared_ptr<const SoundBuffer> buffer, float fromSeconds) {
    if (!Acquire(buffer->Channels())) {
        return;
    }
    _buffer = std::move(buffer);
    AudioMix::Track& track = openMix->Tracks[_track];
    const std::scoped_lock hold(openMix->Lock);
    track.Samples = _buffer->Samples().data();
    track.Frames = _buffer->Samples().size() / track.Channels;
    track.Position = std::max(fromSeconds, 0.0f) * static_cast<double>(_buffer->SampleRate());
    track.Playing = track.Frames > 0;
    SendSettings();
    track.Left = track.ToLeft;
    track.Right = track.ToRight;
}

void Voice::Play(std::unique_ptr<SampleStream> stream, float fromSeconds) {
    if (!Acquire(stream->Channels())) {
        return;
    }
    _stream = std::move(stream);
    _stream->Seek(fromSeconds);
    _queue.resize(QueueSamples);
    {
        AudioMix::Track& track = openMix->Tracks[_track];
        const std::scoped_lock hold(openMix->Lock);
        track.Streamed = true;
        track.Samples = _queue.data();
        track.Frames = _queue.size() / track.Channels;
        track.Playing = true;
        SendSettings();
        track.Left = track.ToLeft;
        track.Right = track.ToRight;
    }
    Feed();
}

void Voice::Stop() {
    if (HasTrack()) {
        const std::scoped_lock hold(openMix->Lock);
        openMix->Tracks[_track] = {};
    }
    // Only now is nothing left in the mix that reads what it played.
    _track = -1;
    _buffer.reset();
    _stream.reset();
}

void Voice::Apply(const Settings& settings) {
    if (settings == _settings) {
        return;
    }
    _settings = settings;
    if (HasTrack()) {
        const std::scoped_lock hold(openMix->Lock);
        SendSettings();
    }
}

void Voice::SendSettings() {
    AudioMix::Track& track = openMix->Tracks[_track];
    const int rate = _buffer ? _buffer->SampleRate() : _stream->SampleRate();
    track.Step = std::max(_settings.Pitch, 0.0f) * static_cast<double>(rate) / AudioDevice::LoopbackSampleRate;
    track.Loop = _settings.Loop && !_stream;
    const float gain = std::max(_settings.Gain, 0.0f);
    if (track.Channels == 2) {
        track.ToLeft = track.ToRight = gain; // Two channels play as they were recorded.
        return;
    }
    const float length = glm::length(_settings.Direction);
    const float across = length > 0 ? _settings.Direction.x / length : 0;
    track.ToLeft = gain * SideGain(-across);
    track.ToRight = gain * SideGain(across);
}

void Voice::Feed() {
    if (!_stream || !HasTrack()) {
        return;
    }
    AudioMix::Track& track = openMix->Tracks[_track];
    const auto channels = static_cast<size_t>(_stream->Channels());
    for (int piece = 0; piece < PiecesPerFeed; ++piece) {
        uint64_t queued = 0;
        size_t room = 0;
        {
            const std::scoped_lock hold(openMix->Lock);
            queued = track.Queued;
            // A high pitch can step past what is queued while it waits for more.
            const uint64_t played = std::min(static_cast<uint64_t>(track.Position), queued);
            room = track.Frames - static_cast<size_t>(queued - played);
        }
        std::array<int16_t, SamplesPerPiece> samples;
        if (room * channels < samples.size()) {
            return;
        }
        size_t count = _stream->Read(samples);
        if (count < samples.size() && _settings.Loop) {
            _stream->Seek(0);
            count += _stream->Read(std::span(samples).subspan(count));
        }
        count -= count % channels;
        if (count == 0) {
            return;
        }
        // The mix reads only what is queued, so the new samples go in before they are counted.
        const size_t frames = count / channels;
        const size_t start = queued % track.Frames;
        const size_t first = std::min(frames, track.Frames - start);
        std::copy_n(samples.begin(), first * channels, _queue.begin() + static_cast<ptrdiff_t>(start * channels));
        std::copy_n(samples.begin() + static_cast<ptrdiff_t>(first * channels), (frames - first) * channels,
                    _queue.begin());
        const std::scoped_lock hold(openMix->Lock);
        track.Queued += frames;
    }
}

} // namespace VORN
