/*
 * Holds the eye settings as a data asset, apart from the model, so that ApplyToCharacter can be
 * called with any character's graphics and leaves the asset unchanged.
 */
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "meta/crew/model/EyeBlinkSettings.h"
#include "meta/crew/model/EyeFocusSettings.h"

namespace VORN::Tarnox {

class CharacterGraphics;

/// How one character's eyes behave.
class CharacterEyesConfig final : public DataAsset {
public:
    void ApplyToCharacter(CharacterGraphics& graphics) const;

private:
    VORN_REFLECTED;

    // When set, the eye control switch goes back to its local origin before the controllers are
    // set up.
    bool _forceResetSettings = false;
    EyeBlinkSettings _blinkSettings;
    EyeFocusSettings _focusSettings;
};

} // namespace VORN::Tarnox
