#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace VORN {

class Texture;
class VideoDecoder;

/// A `.webm` or `.mp4` file, still compressed.
class VideoClip final : public DataAsset {
public:
    explicit VideoClip(std::string file) : File(std::make_shared<std::string>(std::move(file))) {}

    const std::shared_ptr<const std::string> File;
};

/// Plays a video into a texture, with its sound, on real time. Disabling it pauses it.
class VideoPlayer final : public Component {
public:
    /// Where the pictures go, stretched to fit. Without one, preparing makes a texture of the video's size.
    Shared<Texture> TargetTexture;
    bool Loop = false;

    Event<> OnPrepared;
    /// Each time it starts or resumes.
    Event<> OnStarted;
    /// At the end of each pass. Unless it loops it has paused on the last picture.
    Event<> OnEnded;
    /// The video could not be fetched or decoded; the player is unprepared.
    Event<std::string> OnError;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Each replaces the other, and stops the player.
    void SetClip(Shared<VideoClip> clip);
    void SetUrl(std::string url);
    const Shared<VideoClip>& Clip() const { return _clip; }
    const std::string& Url() const { return _url; }

    /// Fetches and opens the video and shows its first picture. The outcome is never raised inside the call.
    void Prepare();
    bool IsPrepared() const { return _decoder != nullptr; }
    /// Prepares first when needed, and starts over after the end.
    void Play();
    void Pause();
    /// Also lets go of the video, which must then be prepared again.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// 0 until it is prepared.
    int Width() const;
    int Height() const;
    double Length() const;
    int64_t Frame() const;
    void SetFrame(int64_t frame);

    /// Only a video's main sound track is played, so this is 0 or 1.
    int AudioTrackCount() const { return _hasSound ? 1 : 0; }
    void SetAudioTrackMuted(int track, bool muted);

private:
    VORN_REFLECTED;

    void Update() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Stop(); }

    Task<> Open(int attempt);
    void Begin();
    void SeekTo(double seconds);
    void ShowDuePicture();

    Shared<VideoClip> _clip;
    std::string _url;

    std::shared_ptr<VideoDecoder> _decoder;
    std::vector<uint8_t> _pixels;
    Voice _voice;
    double _time = 0;
    double _nextPictureAt = 0;
    int _attempt = 0; ///< Tells a preparation that it was overtaken.
    bool _preparing = false;
    bool _playWhenPrepared = false;
    bool _playing = false;
    bool _outOfPictures = false;
    bool _hasSound = false;
};

} // namespace VORN
