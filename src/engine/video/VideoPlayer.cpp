/*
 * Plays a video by comparing its own clock with the due times of the decoder's pictures. Prepare
 * starts Open, which fetches the bytes, builds the decoder on a worker and shows the first
 * picture; Update then advances the clock, feeds the voice and uploads a picture when one is due.
 * Stop raises `_attempt`, and Open compares it after its waits, so an overtaken preparation ends
 * without effect.
 */
#include "engine/video/VideoPlayer.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"
#include "platform/HttpClient.h"

namespace VORN {
namespace {

constexpr double DownloadTimeoutSeconds = 60;

// The URL is taken by value, so the coroutine keeps its own copy while it is suspended.
Task<std::shared_ptr<const std::string>> Download(std::string url) {
    Platform::HttpClient client;
    client.TimeoutSeconds = DownloadTimeoutSeconds;
    Platform::HttpResponse response = co_await client.Send({.Url = url});
    if (!response.IsSuccessStatusCode()) {
        throw IOException(fmt::format("The server answered {} for the video", response.StatusCode));
    }
    co_return std::make_shared<const std::string>(std::move(response.Body));
}

void ImportVideo(AssetImport& import) {
    import.Add(std::make_shared<VideoClip>(import.ReadBytes()));
}

const AssetImporter importers[] = {{".webm", &ImportVideo}, {".mp4", &ImportVideo}};

} // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Shared<VideoClip> clip) {
    Stop();
    _clip = std::move(clip);
    _url.clear();
}

void VideoPlayer::SetUrl(std::string url) {
    SetClip(nullptr);
    _url = std::move(url);
}

void VideoPlayer::Prepare() {
    // Further calls while a preparation is running do nothing.
    if (!std::exchange(_preparing, true)) {
        Open(_attempt);
    }
}

Task<> VideoPlayer::Open(int attempt) {
    co_await Yield();
    std::shared_ptr<VideoDecoder> decoder = _decoder;
    std::string error;
    try {
        // A player that is already prepared skips the loading and only raises OnPrepared again.
        if (!decoder && attempt == _attempt) {
            std::shared_ptr<const std::string> file = _clip ? _clip->File : nullptr;
            if (!file) {
                file = co_await Download(_url);
            }
            decoder = co_await RunOnWorker([file] { return std::make_shared<VideoDecoder>(file); });
        }
    } catch (const Exception& failure) {
        error = failure.Message();
    }
    // A Stop during the waits changes `_attempt`: a preparation started as 3 finds 4 and must
    // leave the flags alone, as they may belong to a newer one.
    if (attempt != _attempt || !IsAlive()) {
        co_return;
    }

    _preparing = false;
    if (!decoder) {
        _playWhenPrepared = false;
        OnError.Raise(error);
        co_return;
    }
    if (!IsPrepared()) {
        _decoder = std::move(decoder);
        // This stream is opened only to learn whether there is sound; Begin opens the one that is
        // played.
        _hasSound = _decoder->OpenSound() != nullptr;
        SeekTo(0);
    }
    OnPrepared.Raise();
    // Read after OnPrepared, so a handler that calls Pause or Stop cancels the pending Play.
    if (std::exchange(_playWhenPrepared, false)) {
        Play();
    }
}

void VideoPlayer::Play() {
    if (!IsPrepared()) {
        _playWhenPrepared = true;
        Prepare();
        return;
    }
    if (_playing || !IsActiveAndEnabled()) {
        return;
    }
    if (_outOfPictures) {
        SeekTo(0);
    }
    Begin();
    OnStarted.Raise();
}

// Opens a fresh sound stream at `_time` on each start, which also brings the sound back in step
// after SetFrame.
void VideoPlayer::Begin() {
    _playing = true;
    if (_hasSound && AudioDevice::IsOpen()) {
        _voice.Play(_decoder->OpenSound(), static_cast<float>(_time));
    }
}

void VideoPlayer::Pause() {
    _playing = false;
    _playWhenPrepared = false;
    _voice.Stop();
}

void VideoPlayer::Stop() {
    Pause();
    ++_attempt;
    _preparing = false;
    _hasSound = false;
    _time = 0;
    _decoder.reset();
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    _pixels = std::vector<uint8_t>();
}

int VideoPlayer::Width() const {
    return _decoder ? _decoder->Width() : 0;
}

int VideoPlayer::Height() const {
    return _decoder ? _decoder->Height() : 0;
}

double VideoPlayer::Length() const {
    return _decoder ? _decoder->Seconds() : 0;
}

int64_t VideoPlayer::Frame() const {
    // The small addition keeps rounding errors from losing a frame: 2.9999999 counts as 3, not 2.
    return _decoder ? TruncateToInt64(_time * _decoder->FrameRate() + 1e-6) : 0;
}

void VideoPlayer::SetFrame(int64_t frame) {
    if (!IsPrepared()) {
        return;
    }
    // Frame 75 at 25 frames a second is 3 seconds. Times outside the video go to its nearer end.
    SeekTo(std::clamp(static_cast<double>(frame) / _decoder->FrameRate(), 0.0, Length()));
    if (_playing) {
        Begin();
    }
}

void VideoPlayer::SetAudioTrackMuted(int track, bool muted) {
    if (track == 0) {
        _voice.Apply({.Gain = muted ? 0.0f : 1.0f});
    }
}

void VideoPlayer::Update() {
    if (!_playing) {
        return;
    }
    _time += Time::UnscaledDeltaTime();
    _voice.Feed();
    ShowDuePicture();
    if (!_outOfPictures) {
        return;
    }
    if (Loop) {
        SetFrame(0);
    } else {
        Pause();
    }
    // Raised last, so that handlers find the player already rewound or paused and may change its
    // state.
    OnEnded.Raise();
}

void VideoPlayer::SeekTo(double seconds) {
    _decoder->Seek(seconds);
    _time = seconds;
    // Makes the sought time due at once, so at least one picture is decoded. After landing on a
    // key frame at 8 for a seek to 10, the loop decodes on until the next picture would be due
    // after 10.
    _nextPictureAt = seconds;
    _outOfPictures = false;
    ShowDuePicture();
}

void VideoPlayer::ShowDuePicture() {
    // Pictures that are already late are decoded but never converted.
    bool decoded = false;
    while (_nextPictureAt <= _time && !_outOfPictures) {
        const std::optional<double> at = _decoder->NextFrame();
        _outOfPictures = !at;
        // Holds for the last call only. When the end is reached the decoder's frame is empty, and
        // the texture keeps its picture.
        decoded = at.has_value();
        // A damaged time stamp must not hold one picture for ever.
        _nextPictureAt = std::min(at.value_or(0) + 1 / _decoder->FrameRate(), _time + 1);
    }
    if (!decoded) {
        return;
    }
    if (!TargetTexture) {
        TargetTexture = New<Texture>(Width(), Height());
    }
    _pixels.resize(size_t{4} * TargetTexture->Width() * TargetTexture->Height());
    _decoder->CopyFrame(_pixels, TargetTexture->Width(), TargetTexture->Height());
    TargetTexture->SetPixels(_pixels);
}

VORN_REFLECT(VideoClip, DataAsset) {}

VORN_REFLECT(VideoPlayer, Component) {
    FIELDS(_clip, _url, Loop);
    METHODS(Play, Pause, Stop);
}

} // namespace VORN
