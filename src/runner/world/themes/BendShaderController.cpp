#include "runner/world/themes/BendShaderController.h"

#include "engine/render/RenderSettings.h"
#include "runner/world/ShaderConstants.h"

namespace VORN::Tarnox {

BendShaderController& BendShaderController::Instance() {
    static BendShaderController instance;
    return instance;
}

void BendShaderController::ApplyBend(float x, float y, float start) {
    RenderSettings::Current().Globals.SetFloat(ShaderConstants::_BendX, x);
    RenderSettings::Current().Globals.SetFloat(ShaderConstants::_BendY, y);
    RenderSettings::Current().Globals.SetFloat(ShaderConstants::_BendStart, start);
}

} // namespace VORN::Tarnox
