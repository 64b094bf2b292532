#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <string>

namespace VORN {

class SoundBuffer;
class Voice;

/// A sound from an `.ogg` file, shared by all who play it. A short one is decoded once, when first heard; a streamed
/// one (`stream: true` in its import settings) stays compressed and is decoded as it plays.
class AudioClip final : public DataAsset {
public:
    /// Throws when the bytes are not Ogg Vorbis.
    AudioClip(std::string oggFile, bool streamed);

    /// Seconds.
    float Length() const { return _length; }

    /// Does nothing without a device.
    void PlayOn(Voice& voice, float fromSeconds) const;

private:
    std::shared_ptr<const std::string> _file;
    bool _streamed;
    float _length;
    mutable std::shared_ptr<const SoundBuffer> _decoded;
};

} // namespace VORN
