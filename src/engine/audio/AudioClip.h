#pragma once

#include "engine/scene/Object.h"

#include <filesystem>
#include <memory>
#include <string>

namespace VORN {

class SampleStream;
class SoundBuffer;
class Voice;

/// A sound from an `.ogg` file, shared by all who play it. A short one is decoded once, when first heard, and keeps
/// only its samples; a streamed one (`stream: true` in its import settings) is decoded as it plays.
class AudioClip final : public DataAsset {
public:
    /// From the bytes of a file, held for as long as the clip lives. Throws when they are not Ogg Vorbis.
    AudioClip(std::string oggFile, bool streamed);
    /// From a file on disk that stays there: only its length is kept, and it is read when the clip is first heard, or,
    /// when streamed, as it plays. Throws as above, and when the file cannot be read now; a file that goes later plays
    /// as silence, with an error.
    AudioClip(const std::filesystem::path& oggFile, bool streamed);

    /// Seconds.
    float Length() const { return _length; }

    /// Does nothing without a device.
    void PlayOn(Voice& voice, float fromSeconds) const;

private:
    /// Throws when the file cannot be read or is damaged.
    std::unique_ptr<SampleStream> Open() const;

    /// The bytes of the file, held; else the file's path, opened at each play.
    std::shared_ptr<const std::string> _file;
    std::filesystem::path _path;
    bool _streamed;
    float _length;
    mutable std::shared_ptr<const SoundBuffer> _decoded;
    mutable bool _failed = false; ///< Its file went or was damaged; it was logged once and plays as silence.
};

} // namespace VORN
