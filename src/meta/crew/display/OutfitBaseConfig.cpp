/*
 * Builds the ids of outfit configurations, and puts one outfit's visuals, eyes and props on a
 * character's graphics.
 */
#include "meta/crew/display/OutfitBaseConfig.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN::Tarnox {

std::string OutfitBaseConfig::IdToOutfitConfig(std::string_view id, std::string_view outfitId,
                                               OutfitVisualMode visualMode) {
    // Only an empty outfit id is replaced. An empty character id stays empty, so the result would
    // begin with an underscore.
    return fmt::format("{}_{}_{}", id, outfitId.empty() ? DefaultSkinId : outfitId, EnumName(visualMode));
}

void OutfitBaseConfig::ApplyToCharacter(CharacterGraphics& graphics, bool, bool spawnProps) const {
    graphics.ApplyVisuals(_visuals);
    graphics.ConfigureEyes(_eyeConfig);
    if (spawnProps)
        graphics.AddProps(_props);
}
VORN_REFLECT(OutfitBaseConfig, DataAsset) {
    FIELDS(_visuals, _eyeConfig, _props);
}

} // namespace VORN::Tarnox
