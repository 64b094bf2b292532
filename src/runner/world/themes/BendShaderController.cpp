#include "runner/world/themes/BendShaderController.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/FrameLoop.h"
#include "runner/world/ShaderConstants.h"

namespace VORN::Tarnox {

namespace {

BendShaderController* instance = nullptr; // Its constructor sets the bend of the game that runs.

} // namespace

BendShaderController& BendShaderController::Instance() {
    if (!instance) {
        instance = new BendShaderController;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

void BendShaderController::ApplyBend(float x, float y, float start) {
    RenderSettings::Current().Globals.SetFloat(ShaderConstants::_BendX, x);
    RenderSettings::Current().Globals.SetFloat(ShaderConstants::_BendY, y);
    RenderSettings::Current().Globals.SetFloat(ShaderConstants::_BendStart, start);
}

} // namespace VORN::Tarnox
