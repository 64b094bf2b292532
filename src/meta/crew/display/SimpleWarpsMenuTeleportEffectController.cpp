/*
 * Plays a menu teleport with two warp objects. Initialize saves their rotations and hides them;
 * TeleportStart hides rider and board and shows the start warp; TeleportEnd shows the end warp,
 * and Update brings rider and board back once its time is up. The state runs from None through
 * Disappearing and Appearing to None, without using Invisible. Cleanup can cut this short from any
 * state.
 */
#include "meta/crew/display/SimpleWarpsMenuTeleportEffectController.h"

#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

void SimpleWarpsMenuTeleportEffectController::Initialize(Ref<MenuCharacter> menuCharacter) {
    MenuTeleportEffectController::Initialize(menuCharacter);
    // Each pair holds a pointer to the rotation field, so that the loop can write to it. Either
    // warp may be missing.
    for (auto [warp, rotation] : {std::pair{_startWarp, &_startWarpRotation}, {_endWarp, &_endWarpRotation}}) {
        if (!warp)
            continue;
        *rotation = warp->GetTransform().LocalRotation();
        warp->SetActive(false);
    }
}

void SimpleWarpsMenuTeleportEffectController::ShowRider(bool show) const {
    SetRenderersVisible(show);
    // Without a character or a current shadow there is nothing more to switch, but the renderers
    // have already changed.
    if (!Character || !Character->EffectsController() || !Character->EffectsController()->CurrentShadow())
        return;
    show ? Character->ShowShadow() : Character->EffectsController()->HideShadow();
}

void SimpleWarpsMenuTeleportEffectController::TeleportStart() {
    // A second start during a teleport is ignored, so the running one keeps its state and timer.
    if (_teleportState != TeleportEffectState::None)
        return;
    Enter(TeleportEffectState::Disappearing);
    // Update leaves the end warp active, so it has to be switched off before the next teleport.
    for (const Ref<SceneObject>& warp : {_startWarp, _endWarp}) {
        if (warp)
            warp->SetActive(false);
    }
    ShowRider(false);
    PlayNextWarp();
}

// Does not check the state; a repeated call starts the wait again from zero.
void SimpleWarpsMenuTeleportEffectController::TeleportEnd() {
    Enter(TeleportEffectState::Appearing);
    PlayNextWarp();
}

void SimpleWarpsMenuTeleportEffectController::PlayNextWarp() {
    const bool starting = _teleportState == TeleportEffectState::Disappearing;
    const Ref<SceneObject> warp = starting ? _startWarp : _endWarp;
    if (!warp)
        return;
    warp->GetTransform().SetRotation(starting ? _startWarpRotation : _endWarpRotation);
    // Without an attach point the warp plays from where it already is.
    if (const Ref<Transform> point = WarpAttachPoint(_warpAttachPoint.Get()))
        warp->GetTransform().SetPosition(point->Position());
    warp->SetActive(true);
}

void SimpleWarpsMenuTeleportEffectController::Update() {
    if (_teleportState == TeleportEffectState::None)
        return;
    _timer += Time::DeltaTime();
    // Only Appearing ends by time; Disappearing lasts until TeleportEnd. With the default 0.2 and
    // frames of 0.125 seconds, the first update reaches 0.125 and the second 0.25, which shows the
    // rider.
    if (_teleportState == TeleportEffectState::Appearing && _timer >= _teleportEndDuration) {
        ShowRider(true);
        _teleportState = TeleportEffectState::None;
    }
}

void SimpleWarpsMenuTeleportEffectController::Cleanup() {
    _teleportState = TeleportEffectState::None;
    ShowRider(true);
    // Playing a warp changes its rotation. Putting the saved local one back lets a later
    // Initialize read the same value again.
    for (auto [warp, rotation] : {std::pair{_startWarp, _startWarpRotation}, {_endWarp, _endWarpRotation}}) {
        if (warp)
            warp->GetTransform().SetLocalRotation(rotation);
    }
}
VORN_REFLECT(SimpleWarpsMenuTeleportEffectController, MenuTeleportEffectController) {
    FIELDS(_startWarp, _endWarp, _warpAttachPoint, _teleportEndDuration);
}

} // namespace VORN::Tarnox
