/*
 * Restarts its particle systems at a milestone. The F key goes through the same method, but just
 * while the effect is active, whereas a milestone asks only for an enabled component.
 */
#include "runner/world/effects/ThemeEffectBirthday.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "platform/Input.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemeEffectBirthday::OnMilestone() {
    std::ranges::for_each(_particles, &ParticleSystem::Restart);
}

void ThemeEffectBirthday::OnUpdateActiveEffect() {
    if (Input::KeyPressed(Key::F)) {
        OnMilestone();
    }
}

VORN_REFLECT(ThemeEffectBirthday, ThemeEffectBaseChallenge) {
    FIELD(_particles);
}

} // namespace VORN::Tarnox
