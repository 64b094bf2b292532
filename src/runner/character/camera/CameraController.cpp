/*
 * Chooses which config films the runner and eases the camera toward the pose it yields. Landings
 * and config switches lead to `SelectConfig`; each gameplay frame then lets the chosen config's
 * modifiers fill `_context`, from which position, rotation and field of view are taken. The menu
 * update bypasses all this and places the camera directly. `Initialize` must come first, since it
 * sets the runner, the starting config and the sorted list that the selection searches.
 */
#include "runner/character/camera/CameraController.h"

#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraConfigEventWrapper.h"
#include "runner/character/camera/CameraConfigWrapper.h"
#include "runner/character/motor/CharacterMotor.h"

namespace VORN::Tarnox {

void CameraController::Initialize(Ref<CharacterInfo> character) {
    _character = character;
    _config = _defaultConfig;
    _context = {.Camera = _camera, .Focus = _focus, .Anchor = &character->GetTransform()};
    // What holds both the runner and the camera holds the chaser and the tutorial's arrows too.
    _sightSpared = &_camera->GetTransform();
    // Climbs from the camera to the nearest ancestor that also contains the runner, or ends at
    // null if they share none.
    while (_sightSpared && !character->GetTransform().IsChildOf(_sightSpared.Get())) {
        _sightSpared = _sightSpared->Parent();
    }

    CharacterMotorEvents& events = character->Motor()->Events();
    events.OnLand.Add(this, &CameraController::SelectConfig);
    events.OnFlightStarted.Add(this, [this] { _flightConfigWrapper.SetIsActive(true); });
    events.OnFlightFinished.Add(this, [this] { _flightConfigWrapper.SetIsActive(false); });

    // These pointers reach into `_eventStates`, so that vector must not grow or shrink afterwards.
    _configStates = {&_flightConfigWrapper};
    for (CameraConfigEventWrapper& wrapper : _eventStates) {
        _configStates.push_back(&wrapper);
    }
    // Ascending, so the first match in `SelectConfig` is the one with the lowest number. Equal
    // priorities keep their order, with flight ahead of the event configs. Every wrapper needs a
    // config here.
    std::ranges::stable_sort(_configStates, {},
                             [](const CameraConfigWrapper* wrapper) { return wrapper->Config->Priority; });
    for (CameraConfigWrapper* wrapper : _configStates) {
        // Comes before the subscription, so switching a wrapper off at the start doesn't trigger a
        // selection.
        wrapper->Initialize();
        wrapper->StateChanged.Add(this, &CameraController::SelectConfig);
    }
    ResetController();
}

void CameraController::OnDestroy() {
    for (CameraConfigWrapper* wrapper : _configStates) {
        wrapper->Uninitialize();
    }
}

void CameraController::ResetController() {
    // A run that was quit in mid-air never reported the end of its flight.
    if (_flightConfigWrapper.IsActive()) {
        _flightConfigWrapper.SetIsActive(false);
        // Has to follow the switch, which itself runs `SelectConfig`: in mid-air that may leave
        // the flight config in place.
        ResetCameraConfig();
    }
    _context.FieldOfView = _config->FieldOfView;
    _shakeLength = 0;
}

// On the ground any active config qualifies, in the air only those that apply instantly. With
// priority 1 waiting for the landing and priority 3 instant, 3 films the jump and 1 takes over on
// landing. If nothing qualifies in the air, the current config stays.
void CameraController::SelectConfig() {
    const bool grounded = _character->Motor()->Grounded();
    const auto chosen = std::ranges::find_if(_configStates, [grounded](const CameraConfigWrapper* wrapper) {
        return wrapper->IsActive() && (grounded || wrapper->Config->ApplyInstantly);
    });
    if (chosen != _configStates.end()) {
        _config = (*chosen)->Config;
    } else if (grounded || !_config) {
        ResetCameraConfig();
    }
}

void CameraController::UpdateGameplay() {
    if (!_config || !_cameraGameplay->Value()) {
        return;
    }
    // Set before the modifiers run, so one of them can still change the speed for this frame.
    _context.Speed = _config->Speed;
    _config->ApplyModifiers(_context);

    Transform& transform = _camera->GetTransform();
    // The share of the gap closed this frame: speed 5 at 0.02 seconds closes a tenth. The clamp
    // keeps a long frame from overshooting the target.
    const Vec3 follow = glm::clamp(_context.Speed * Time::DeltaTime(), 0.0f, 1.0f);
    const Vec3 current = transform.Position();
    Vec3 position = current + (_context.Position - current) * follow;
    if (!_isAlive->Value()) {
        // After death the camera stops travelling along the track but still settles sideways and
        // in height.
        position.z = current.z;
    }

    // Only the vertical part of the focus offset is eased, at the rate of the height, so that the
    // tilt keeps step with the camera's rise and fall.
    _tiltOffset = Lerp(_tiltOffset, _context.FocusOffset.y, follow.y);
    transform.SetRotation(
        LookRotation(_context.Focus + Vec3(_context.FocusOffset.x, _tiltOffset, _context.FocusOffset.z)));
    transform.SetPosition(position + NextShakeOffset());
    _camera->FieldOfView = _context.FieldOfView;
    _camera->KeepInSight =
        Sightline{_character->Motor()->WorldBodyCenterPosition(), _sightRadius, _sightLayers, _sightSpared.Get()};
}

// Uses up shake time with each call, so it must run once a frame.
Vec3 CameraController::NextShakeOffset() {
    if (_shakeLength <= 0) {
        return {};
    }
    const auto seed = static_cast<float>(_shakeLength * Time::Now());
    _shakeLength -= Time::DeltaTime();
    // Doubling and subtracting 1 centres the noise on zero: 0.75 becomes 0.5, or 1.5 units at the
    // default power. Swapping the arguments gives the two axes different values.
    return Vec3(2 * PerlinNoise(seed, 0.5f) - 1, 2 * PerlinNoise(0.5f, seed) - 1, 0) * _shakePower;
}

void CameraController::UpdateMenu() {
    if (!_menuConfig) {
        return;
    }
    _menuHandheldPhase += Time::DeltaTime() * MenuHandheldSpeed * MenuHandheldDistance;
    const Vec3 sway{std::cos(_menuHandheldPhase.x), std::sin(_menuHandheldPhase.y), std::sin(_menuHandheldPhase.z)};
    _camera->GetTransform().SetLocalPosition(_menuConfig->Offset + sway);
    _camera->GetTransform().SetLocalRotation(LookRotation(_focus));
    _camera->FieldOfView = _menuConfig->FieldOfView;
    // Drops the sightline of the last run, which would otherwise stay set on the home screen.
    _camera->KeepInSight.reset();
    // The next run eases its tilt from level and not from where the last one ended.
    _tiltOffset = 0;
}

void CameraController::WorldReposition(float amount) {
    Transform& transform = _camera->GetTransform();
    // Shifts the camera at once, past the easing, so the whole amount takes effect in this call.
    transform.SetPosition(transform.Position() + Axis::Back * amount);
}

VORN_REFLECT(CameraController, Component) {
    // `_config`, `_context` and `_configStates` are left out, as `Initialize` fills them.
    FIELDS(_camera, _focus, _shakePower, _effects, _arrowRoot, _environmentModifier, _defaultConfig, _menuConfig,
           _flightConfigWrapper, _eventStates, _isAlive, _cameraGameplay, MenuHandheldDistance, MenuHandheldSpeed,
           _sightRadius, _sightLayers);
    METHOD(Shake);
}

} // namespace VORN::Tarnox
