/*
 * Chooses the clip and its ranges by the surface under the runner. One ApplyTo calls five of these
 * getters, and each looks up the mapping again; they agree because GetSurface keeps its answer for
 * the frame.
 */
#include "runner/flow/audio/FootstepAudioClipInfo.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "foundation/common/SystemProvider.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/audio/FootstepMapping.h"

namespace VORN::Tarnox {

SurfaceKind FootstepAudioClipInfo::GetSurface() const {
    // The exchange stores this frame and returns the one before, so only the first call in a frame
    // gets past.
    if (std::exchange(_lastSurfaceFetchFrame, Time::FrameCount()) == Time::FrameCount())
        return _lastSurface;
    if (!_characterMotor)
        _characterMotor = SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Motor();
    return _lastSurface = _characterMotor->GetSurfaceKind();
}

const FootstepMapping& FootstepAudioClipInfo::GetMappingForSurface(SurfaceKind surface) const {
    if (const auto found = std::ranges::find(_mapping, surface, &FootstepMapping::SurfaceKind); found != _mapping.end())
        return *found;
    EngineLog::Warning(Format(
        "Unable to find audio clip for surface kind {0} for {1}! Something is not set up correctly, please fix!!",
        surface, Name()));
    // The list needs at least one entry, as at throws on an empty one.
    return _mapping.at(0);
}
VORN_REFLECT(FootstepAudioClipInfo, AudioClipInfo) {
    FIELD(_mapping);
}

} // namespace VORN::Tarnox
