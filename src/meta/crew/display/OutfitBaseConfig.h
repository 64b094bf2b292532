#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/CharacterOutfitVisuals.h"

namespace VORN::Tarnox {

/// One outfit of one character, for one mode.
class OutfitBaseConfig : public DataAsset {
public:
    /// "brisk_default_Run". An empty outfit is the default one.
    static std::string IdToOutfitConfig(std::string_view id, std::string_view outfitId, OutfitVisualMode visualMode);
    /// The silhouette.
    static std::string FallbackId(OutfitVisualMode visualMode) {
        return IdToOutfitConfig("silhouette", "", visualMode);
    }

    virtual void ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const;

private:
    VORN_REFLECTED;

    CharacterOutfitVisuals _visuals;
    Ref<CharacterEyesConfig> _eyeConfig;

protected:
    Ref<SceneObject> _props;
};

} // namespace VORN::Tarnox
