/*
 * Blinks the train's lights by tweening the main colour of its cached copy of the theme's lights
 * material. With no helper, theme or matching material, no blink starts.
 */
#include "runner/world/entities/MovingTrainBlinker.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "runner/world/entities/TrainMaterialHelper.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void MovingTrainBlinker::OnCharacterEnter() {
    // Finishes a running blink first, so that two tweens do not write the same colour.
    _tweener.Complete();
    // Looked up each time: the pool gives the train other looks from use to use.
    const auto looks = GetTransform().Parent()->Owner().GetComponentInChildren<TrainMaterialHelper>();
    const Ref<ThemeConfig> theme = ThemeSystem::Instance().Theme();
    const Shared<Material> lights =
        looks && theme && theme->Lights ? looks->GetCachedMaterial(theme->Lights->InstanceId()) : nullptr;
    if (!lights) {
        return;
    }
    // Read from the theme's material, as an earlier blink may have changed the cached one.
    const Color lit = theme->Lights->MainColor();
    // The tweened value is an int, so the lamps switch instead of fading: 0 multiplies the colour
    // away, 1 gives it in full.
    _tweener = Tween::Value(*this, 0, 1, _config->Duration,
                            [=](int on) { lights->SetMainColor(lit * static_cast<float>(on)); })
                   .SetEase(_config->Animation)
                   .SetLoops(_config->Loops);
}

VORN_REFLECT(MovingTrainBlinker, Component) {
    FIELD(_config);
    METHOD(OnCharacterEnter);
}

} // namespace VORN::Tarnox
