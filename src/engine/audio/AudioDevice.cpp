#include "engine/audio/AudioDevice.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace VORN {
namespace {

constexpr size_t SamplesPerPiece = 8192;
constexpr int PiecesPerFeed = 3;
constexpr size_t MaxBufferedSamples = size_t{32} << 20;

/// Numbers the openings of the device, so that names from an earlier one are never used on a later one. 0 when closed.
int openSession = 0;
int sessionCount = 0;

/// Every Voice holds at most one of the device's sources while it plays. The game's sounds come from pools of
/// AudioSource, one voice each: the run's effects (6), the character's moves (3) and its own sounds (10 pooled and 3
/// of its own), the passing trains (3), the music (1) and a video (1): 27, which the pools outgrow only when each of
/// their voices is busy. A voice asked for beyond these is silent, and nothing else changes.
constexpr ALCint MonoVoices = 40;
constexpr ALCint StereoVoices = 8;

void Upload(ALuint buffer, const SampleStream& stream, std::span<const int16_t> samples) {
    alBufferData(buffer, stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), stream.SampleRate());
}

ALint SourceValue(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

struct AudioDevice::Context {
    /// Calls the library's functions: taking their addresses makes the dynamic loader warn.
    struct Closer {
        void operator()(ALCdevice* opened) const { alcCloseDevice(opened); }
        void operator()(ALCcontext* created) const { alcDestroyContext(created); }
    };

    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
};

AudioDevice::AudioDevice(Output output) : _context(std::make_unique<Context>()) {
    // No sound goes through an effect, so no voice needs room for sends to one. The library keeps room for every
    // voice that it is allowed, mixed or not, so it is allowed what the game can mix rather than its default.
    static constexpr ALCint SpeakerAttributes[] = {
        ALC_MAX_AUXILIARY_SENDS, 0, ALC_MONO_SOURCES, MonoVoices, ALC_STEREO_SOURCES, StereoVoices, 0};
    static constexpr ALCint LoopbackAttributes[] = {ALC_MAX_AUXILIARY_SENDS,
                                                    0,
                                                    ALC_MONO_SOURCES,
                                                    MonoVoices,
                                                    ALC_STEREO_SOURCES,
                                                    StereoVoices,
                                                    ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    LoopbackSampleRate,
                                                    0};
    const bool loopback = output == Output::Loopback;
    _context->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (!_context->device) {
        return;
    }
    _context->context.reset(
        alcCreateContext(_context->device.get(), loopback ? LoopbackAttributes : SpeakerAttributes));
    if (!_context->context) {
        return;
    }
    alcMakeContextCurrent(_context->context.get());
    alDistanceModel(AL_NONE); // Sources work out their own roll-off.
    openSession = ++sessionCount;
}

AudioDevice::~AudioDevice() {
    if (_context->context) {
        openSession = 0;
        alcMakeContextCurrent(nullptr);
    }
}

bool AudioDevice::IsOpen() {
    return openSession != 0;
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    if (_context->context) {
        alcRenderSamplesSOFT(_context->device.get(), samples.data(), frames);
    }
    return samples;
}

SoundBuffer::SoundBuffer(SampleStream& stream) : _session(openSession) {
    // The length that a file claims is not trusted with an allocation.
    std::vector<int16_t> samples;
    for (size_t read = SamplesPerPiece; read == SamplesPerPiece && samples.size() < MaxBufferedSamples;) {
        const size_t start = samples.size();
        samples.resize(start + SamplesPerPiece);
        read = stream.Read(std::span(samples).subspan(start));
        samples.resize(start + read);
    }
    alGenBuffers(1, &_id);
    Upload(_id, stream, samples);
}

SoundBuffer::~SoundBuffer() {
    if (IsValid()) {
        alDeleteBuffers(1, &_id);
    }
}

bool SoundBuffer::IsValid() const {
    return _id != 0 && _session == openSession;
}

Voice::~Voice() {
    Stop();
}

bool Voice::HasSource() const {
    return _source != 0 && _session == openSession;
}

bool Voice::Acquire() {
    Stop();
    if (!AudioDevice::IsOpen()) {
        return false;
    }
    _session = openSession;
    alGenSources(1, &_source); // Leaves 0 when every channel is taken.
    return HasSource();
}

void Voice::Play(std::shared_ptr<const SoundBuffer> buffer, float fromSeconds) {
    if (!Acquire()) {
        return;
    }
    _buffer = std::move(buffer);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer->_id));
    alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
    SendSettings();
    alSourcePlay(_source);
}

void Voice::Play(std::unique_ptr<SampleStream> stream, float fromSeconds) {
    if (!Acquire()) {
        return;
    }
    _stream = std::move(stream);
    _stream->Seek(fromSeconds);
    alGenBuffers(QueueLength, _pieces.data());
    SendSettings();
    Feed();
}

void Voice::Stop() {
    if (HasSource()) {
        alDeleteSources(1, &_source);
        if (_stream) {
            alDeleteBuffers(QueueLength, _pieces.data());
        }
    }
    _source = 0;
    _piecesQueued = 0;
    _buffer.reset();
    _stream.reset();
}

void Voice::Apply(const Settings& settings) {
    if (settings == _settings) {
        return;
    }
    _settings = settings;
    if (HasSource()) {
        SendSettings();
    }
}

void Voice::SendSettings() {
    alSourcef(_source, AL_GAIN, _settings.Gain);
    alSourcef(_source, AL_PITCH, _settings.Pitch);
    alSourcei(_source, AL_LOOPING, _settings.Loop && !_stream);
    // The device's space is right-handed.
    alSource3f(_source, AL_POSITION, _settings.Direction.x, _settings.Direction.y, -_settings.Direction.z);
}

void Voice::Feed() {
    if (!_stream || !HasSource()) {
        return;
    }
    const bool ranDry = SourceValue(_source, AL_SOURCE_STATE) != AL_PLAYING;
    std::array<ALuint, QueueLength> played{};
    alSourceUnqueueBuffers(_source, SourceValue(_source, AL_BUFFERS_PROCESSED), played.data());

    const int room = std::min(static_cast<int>(QueueLength) - SourceValue(_source, AL_BUFFERS_QUEUED), PiecesPerFeed);
    int added = 0;
    while (added < room && QueueNextPiece()) {
        ++added;
    }
    if (ranDry && added > 0) {
        alSourcePlay(_source);
    }
}

bool Voice::QueueNextPiece() {
    std::array<int16_t, SamplesPerPiece> samples;
    size_t count = _stream->Read(samples);
    if (count < samples.size() && _settings.Loop) {
        _stream->Seek(0);
        count += _stream->Read(std::span(samples).subspan(count));
    }
    if (count == 0) {
        return false;
    }
    const ALuint piece = _pieces[_piecesQueued++ % QueueLength];
    Upload(piece, *_stream, std::span(samples).first(count));
    alSourceQueueBuffers(_source, 1, &piece);
    return true;
}

} // namespace VORN
