/*
 * Opens and shuts the eyes by switching one blend shape weight between two values. A single timer
 * serves both phases: Update counts up to the wait time, ToggleBlink flips the state, and
 * RestartWait picks the next wait from it. Initialize only stores the settings, so
 * EnableBlinkIfValid has to run once both they and the face renderer are in place.
 */
#include "meta/crew/model/CharacterBlinkController.h"

#include "core/EngineRandom.h"
#include "core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/model/BlendShapeListener.h"

namespace VORN::Tarnox {
namespace {

bool IsShown(const SkinnedMeshRenderer* face) {
    return face && face->Owner().ActiveInHierarchy();
}
} // namespace

void CharacterBlinkController::AssignMeshRenderer(SkinnedMeshRenderer* faceRenderer) {
    if (!faceRenderer)
        return;
    _faceRenderer = faceRenderer;
    EnableBlinkIfValid();
}

void CharacterBlinkController::Initialize(std::optional<EyeBlinkSettings> settings) {
    _blinkSettings = settings;
    _isBlinking = false;
    RestartWait();
}

void CharacterBlinkController::EnableBlinkIfValid() {
    if (!_faceRenderer || !_blinkSettings)
        return;
    // Indices count from 0: a mesh with 1 shape accepts index 0 and turns index 1 down.
    SetEnabled(_faceRenderer->SharedMesh && _blinkBlendShapeIndex < _faceRenderer->SharedMesh->BlendShapeCount());
    if (Enabled())
        _faceRenderer->SetBlendShapeWeight(_blinkBlendShapeIndex, _openEyeValue);
}

void CharacterBlinkController::DisableBlink() {
    if (_isBlinking) {
        // ToggleBlink does nothing once disabled, so the eyes must open before SetEnabled(false).
        ToggleBlink();
        RestartWait();
    }
    // Nothing else would hand the shape back to the clips.
    if (_headBlendShapeListener)
        _headBlendShapeListener->SetBlendShapeEnabled(_blinkBlendShapeIndex, true);
    SetEnabled(false);
}

void CharacterBlinkController::Blink() {
    // Fills the timer so that the next counted frame toggles; shut eyes are left to finish their
    // blink.
    if (!_isBlinking)
        _blinkTimer = _blinkWaitTime;
}

void CharacterBlinkController::ToggleBlink() {
    if (!Enabled())
        return;
    _isBlinking = !_isBlinking;
    _faceRenderer->SetBlendShapeWeight(_blinkBlendShapeIndex, _isBlinking ? _closedEyeValue : _openEyeValue);
}

void CharacterBlinkController::Update() {
    if (!IsShown(_faceRenderer) || !_blinkSettings)
        return;
    // One writer at a time: the listener drives the shape only while a clip has the eyes.
    if (_headBlendShapeListener)
        _headBlendShapeListener->SetBlendShapeEnabled(_blinkBlendShapeIndex, IsEyeBeingAnimated);
    if (IsEyeBeingAnimated)
        return;
    _blinkTimer += Time::DeltaTime();
    if (_blinkTimer >= _blinkWaitTime) {
        ToggleBlink();
        RestartWait();
    }
}

// Call after the state flips: shut eyes wait BlinkDuration, open ones a random time.
void CharacterBlinkController::RestartWait() {
    _blinkTimer = 0;
    if (!_blinkSettings)
        _blinkWaitTime = 0;
    else if (_isBlinking)
        _blinkWaitTime = _blinkSettings->BlinkDuration;
    else
        _blinkWaitTime =
            EngineRandom::Range(_blinkSettings->MinTimeBetweenBlinks, _blinkSettings->MaxTimeBetweenBlinks);
}
VORN_REFLECT(CharacterBlinkController, Component) {
    FIELDS(_blinkBlendShapeIndex, _closedEyeValue, _openEyeValue);
    METHODS(Blink, ToggleBlink);
}

} // namespace VORN::Tarnox
