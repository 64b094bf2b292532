/*
 * Builds the skyline's layers when a theme's config is loaded, and carries them along with the
 * runner each frame. The layers hang under this object's transform, so moving it forward moves
 * them all, while each layer slides sideways in proportion to the distance covered in the frame.
 * Nothing moves while the run is paused or there is no runner.
 */
#include "runner/world/themes/BackgroundController.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/signals/EventVariable.h"
#include "runner/world/Runner.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void BackgroundController::OnCreate() {
    ThemeSystem::Instance().OnThemeConfigLoaded.Add(this, &BackgroundController::HandleThemePrepared);
}

void BackgroundController::LateUpdate() {
    const Ref<RunnerBody> motor = FindRunnerBody();
    if (!motor || _runPaused->Value()) {
        return;
    }
    GetTransform().SetPosition({0, 0, motor->WorldBodyCenterPosition().z + _distanceFromPlayer});
    for (const auto& layer : _layers) {
        layer->Update(motor->Velocity.z * Time::DeltaTime());
    }
}

void BackgroundController::HandleThemePrepared(Ref<ThemeConfig> config) {
    if (!_baseMaterial) {
        return EngineLog::Error("A base material is required in the BackgroundController");
    }
    _distanceFromPlayer = config->DistanceFromPlayer;
    _layers.clear();
    for (int i = 0; i < std::ssize(config->BackgroundLayers); ++i) {
        auto layer = BackgroundLayerController::CreateLayerController(GetTransform(), config->BackgroundLayers[i],
                                                                      *_baseMaterial);
        if (!layer) {
            continue;
        }
        // Prepare must come first, because ForceSkylineToBack copies the pieces that it makes. The
        // index i also counts skipped layers, so the draw order still follows the config's order.
        layer->Prepare(config->Limits);
        if (config->ForceSkylineToBack) {
            layer->ForceSkylineToBack(_depthMaterial, i);
        }
        _layers.push_back(std::move(layer));
    }
}

VORN_REFLECT(BackgroundController, Component) {
    FIELDS(_runPaused, _baseMaterial, _depthMaterial);
}

} // namespace VORN::Tarnox
