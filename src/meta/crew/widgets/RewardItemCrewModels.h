#pragma once

#include "meta/rewards/widgets/RewardItemPart.h"

namespace VORN::Tarnox {

class CharacterRenderImage;
class HoverboardRenderImage;
enum class OutfitVisualMode;

/// Draws a character's or a board's model on a reward item through the item's render images.
class RewardItemCrewModels final : public RewardItemPart {
public:
    void Show(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    OutfitVisualMode _characterVisualMode{1};
    Ref<CharacterRenderImage> _characterRenderImage;   ///< May be unset.
    Ref<HoverboardRenderImage> _hoverboardRenderImage; ///< May be unset.
};

} // namespace VORN::Tarnox
