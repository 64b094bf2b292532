#pragma once

#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/flow/audio/FootstepMapping.h"

namespace VORN::Tarnox {

class CharacterMotor;

/// A sound that depends on what the runner stands on.
class FootstepAudioClipInfo final : public AudioClipInfo {
public:
    Shared<AudioClip> Clip() const override { return Current().AudioClip; }
    float MinPitch() const override { return Current().MinPitch; }
    float MaxPitch() const override { return Current().MaxPitch; }
    float MinVolume() const override { return Current().MinVolume; }
    float MaxVolume() const override { return Current().MaxVolume; }

    /// Asks the motor at most once a frame.
    SurfaceKind GetSurface() const;
    /// The first of all, with a warning, when the surface has none.
    const FootstepMapping& GetMappingForSurface(SurfaceKind surface) const;

private:
    VORN_REFLECTED;
    const FootstepMapping& Current() const { return GetMappingForSurface(GetSurface()); }

    std::vector<FootstepMapping> _mapping;
    mutable Ref<CharacterMotor> _characterMotor; ///< The runner's, found on first use.
    mutable int64_t _lastSurfaceFetchFrame = -1;
    mutable SurfaceKind _lastSurface{};
};

} // namespace VORN::Tarnox
