/*
 * Hands one character's eye settings to the blink and focus controllers of its graphics. Each
 * controller is optional, and each is initialized before it is enabled, so that enabling works
 * from the new settings.
 */
#include "meta/crew/model/CharacterEyesConfig.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "meta/crew/model/BlendShapeListener.h"
#include "meta/crew/model/CharacterBlinkController.h"
#include "meta/crew/model/CharacterEyeFocusController.h"

namespace VORN::Tarnox {
namespace {

// A disabled block becomes an empty optional, so the controllers get either complete settings or
// none and need not read Enable themselves.
template <class Settings>
std::optional<Settings> IfEnabled(const Settings& settings) {
    return settings.Enable ? std::optional(settings) : std::nullopt;
}
} // namespace

void CharacterEyesConfig::ApplyToCharacter(CharacterGraphics& graphics) const {
    if (_forceResetSettings)
        graphics.EyeControlSwitchTransform()->SetLocalPosition({});
    if (const auto blink = graphics.BlinkController()) {
        blink->Initialize(IfEnabled(_blinkSettings));
        blink->EnableBlinkIfValid();
    }
    if (const auto focus = graphics.EyeFocusController()) {
        focus->Initialize(graphics, IfEnabled(_focusSettings));
        focus->EnableEyeFocusIfValid();
    }
}
VORN_REFLECT(CharacterEyesConfig, DataAsset) {
    FIELDS(_forceResetSettings, _blinkSettings, _focusSettings);
}

} // namespace VORN::Tarnox
