/*
 * Three small components that dress the runner: stars above the head, a roll's dirt in the theme's
 * colours, and trail particles paced by the motor. The stars follow in LateUpdate and the trail in
 * Update, while the dirt changes only when ApplyTheme is called.
 */
#include "runner/character/effects/RunnerEffects.h"

#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {

void DizzyStarsEffectsController::Attach(Transform& character, const ModelAttachPoints& attachPoints) {
    _character = &character;
    _target = attachPoints.GetAttachPoint(_dizzyStarsAttachPoint);
}

void DizzyStarsEffectsController::LateUpdate() {
    if (!_character || !_target)
        return;
    const Vec3 head = _target->Position();
    // Only x comes from the character; height and depth follow the head. A head at (1.2, 1.5, 10)
    // on a character at x 1 puts the stars at (1, 4.5, 10) with an offset of 3.
    GetTransform().SetPosition({_character->Position().x, head.y + _heightOffset, head.z});
}

void RollDirtEffectController::ApplyTheme(const ThemeConfig& theme) {
    _rockEffect->OwnMaterial()->SetMainColor(theme.RollDirtRockColor);
    _dustEffect->StartColor = theme.RollDirtDustColorMin;
    _dustEffect->StartColor2 = theme.RollDirtDustColorMax;
}

void TrailSpeedController::Update() {
    const auto runner = _mainCharacterSystem ? _mainCharacterSystem->MainCharacter() : nullptr;
    // Without a runner the particles keep the last speed they were given.
    if (!runner)
        return;
    const float speed = runner->Motor()->ForwardSpeedTarget() * _speedMultiplier;
    if (_speedMode == ParticleSpeedMode::StartSpeed)
        _particleSystem->StartSpeed = speed;
    else
        _particleSystem->SimulationSpeed = speed;
}

VORN_ENUM(ParticleSpeedMode, StartSpeed, SimulationSpeed);

VORN_REFLECT(DizzyStarsEffectsController, Component) {
    FIELDS(_heightOffset, _dizzyStarsAttachPoint);
}
VORN_REFLECT(RollDirtEffectController, Component) {
    FIELDS(_rockEffect, _dustEffect);
}
VORN_REFLECT(TrailSpeedController, Component) {
    FIELDS(_speedMultiplier, _speedMode, _particleSystem, _mainCharacterSystem);
}

} // namespace VORN::Tarnox
