/*
 * Binds a home button to two promotion entries: one supplies the picture, the other is what a
 * press opens. Initialize must succeed before HandleButtonPressed does anything.
 */
#include "meta/ads/controls/CrossPromotionButton.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "meta/ads/crosspromo/CrossPromoPopupManager.h"
#include "records/AppManagers.h"
#include "records/ads/CrossPromotionPopupEntry.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"

namespace VORN::Tarnox {

bool CrossPromotionButton::Initialize(Shared<CrossPromotionPopupEntry> buttonCrossPromotion,
                                      Shared<CrossPromotionPopupEntry> relatedCrossPromotion) {
    if (!buttonCrossPromotion || !buttonCrossPromotion->DisplayData) {
        EngineLog::Warning("No display data defined for " + (buttonCrossPromotion ? buttonCrossPromotion->Id : ""));
        // Both entries are dropped, so a button that was bound before does not go on opening its
        // old promotion.
        _buttonCrossPromotion = nullptr;
        _relatedCrossPromotion = nullptr;
        return false;
    }
    _buttonCrossPromotion = std::move(buttonCrossPromotion);
    _relatedCrossPromotion = std::move(relatedCrossPromotion);
    const HomeButtonPromotionDisplayData& display = *_buttonCrossPromotion->DisplayData;
    // The background is optional: without the system, the image or a matching sprite, the former
    // picture stays and the binding still succeeds.
    if (const auto systems = SystemProvider::Instance())
        if (const auto visuals = systems->GetSystem<UIItemVisualsSystem>(); visuals && _backgroundImage)
            if (const Shared<Sprite> background = visuals->GetBackground(display.BackgroundImageId))
                _backgroundImage->SetSprite(background);
    if (_widgetIconLoader)
        _widgetIconLoader->Request(display.IconId);
    return true;
}

void CrossPromotionButton::HandleButtonPressed() {
    // Initialize accepts a null related entry and still returns true; such a button shows its
    // picture but ignores presses.
    if (!_relatedCrossPromotion || !_buttonCrossPromotion)
        return;
    // The entry marked as seen is the button's own, not the related one that opens.
    AppManagers::CrossPromotions().MarkCrossPromoAsSeen(_buttonCrossPromotion->Id);
    CrossPromoPopupManager::ShowCrossPromotionEntry(_relatedCrossPromotion);
}

VORN_REFLECT(CrossPromotionButton, Component) {
    FIELDS(_widgetIconLoader, _backgroundImage);
    METHODS(HandleButtonPressed);
}

} // namespace VORN::Tarnox
