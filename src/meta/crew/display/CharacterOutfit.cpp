/*
 * Passes a request to dress a character on to the outfit config that belongs to the visual mode.
 */
#include "meta/crew/display/CharacterOutfit.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"

namespace VORN::Tarnox {

// The config for the mode must be set, as it is used directly. The switch has no default, so a new
// mode needs its own case.
void CharacterOutfit::ApplyToCharacter(CharacterGraphics& graphics, OutfitVisualMode visualMode, bool usePoseAnimator,
                                       bool spawnProps) const {
    switch (visualMode) {
    case OutfitVisualMode::Run: return Run->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
    case OutfitVisualMode::Menu: return Menu->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
    case OutfitVisualMode::Idle: return Idle->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
    }
}
VORN_REFLECT(CharacterOutfit) {
    FIELDS(OutfitId, Run, Idle, Menu);
}

} // namespace VORN::Tarnox
