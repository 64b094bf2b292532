#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Image;
}

namespace VORN::Tarnox {

class ImageLoader;
struct CrossPromotionPopupEntry;

/// The home screen's button for one of our other games: it shows the button entry's picture and opens the entry that
/// it is tied to. Hidden unless the promotions widget initialises it.
class CrossPromotionButton final : public Component {
public:
    /// False, with a warning, when the button entry has no display data.
    bool Initialize(Shared<CrossPromotionPopupEntry> buttonCrossPromotion,
                    Shared<CrossPromotionPopupEntry> relatedCrossPromotion);
    void HandleButtonPressed();

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _widgetIconLoader;
    Ref<Image> _backgroundImage;
    Shared<CrossPromotionPopupEntry> _buttonCrossPromotion;
    Shared<CrossPromotionPopupEntry> _relatedCrossPromotion;
};

} // namespace VORN::Tarnox
