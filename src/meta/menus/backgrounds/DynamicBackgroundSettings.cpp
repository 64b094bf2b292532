/*
 * Names the values of the particle direction and the fields of the background settings for
 * reflection, and holds no logic of its own.
 */
#include "meta/menus/backgrounds/DynamicBackgroundSettings.h"

#include "engine/render/effects/ParticleSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/challenges/ChallengeData.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"

namespace VORN::Tarnox {

VORN_ENUM(ParticleDirection, ByContext, Regular, Reversed);
VORN_REFLECT(DynamicBackgroundSettings) {
    FIELDS(ShowParticles, Direction, ChangeParticleSpeed, ParticleSpeedChangeTime, ParticleSpeedChangeCurve);
}

} // namespace VORN::Tarnox
