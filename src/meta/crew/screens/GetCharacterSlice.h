#pragma once

#include "meta/rewards/BaseRewardSlice.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN {
class Transform;
}

namespace VORN::Tarnox {

class MenuCharacter;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
struct BoardVariationData;

/// The screen "ui_get_character_view": the new character, or outfit, plays its unlock idle under its name. A tap
/// after `_tapToContinueTime` closes it, even when the character is unknown or fails to load.
class GetCharacterSlice final : public BaseRewardSlice {
public:
    void PrepareShow() override;
    void PrepareHide() override;
    void UpdateSlice() override;
    void SetData(const RewardSliceStateInfo& stateInfo) override;
    void OnTapToContinue();

private:
    VORN_REFLECTED;

    void HandleCharacterLoaded();

    Ref<MenuCharacter> _characterModel;
    Ref<RichTextLocalized> _outfitNameLabel;
    Ref<SceneObject> _seasonHuntTitle;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    float _tapToContinueTime = 1; ///< Seconds in which taps are dropped; 0 takes the first.
    CharacterOutfitIdentifier _displayedCharacter;
    float _timer = 0;
    bool _isDefaultOutfit = false;
};

} // namespace VORN::Tarnox
