/*
 * Drives the extra parts of a country's button: its flag, the pending mark and the mark of the
 * last selection. Each setter touches just its own part and skips it when unset, so a layout may
 * leave out whichever parts it does not show.
 */
#include "meta/menus/settings/TopRunCountryButtonWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/TopRunManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunModel.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

// The country code is first mapped to a flag sprite id, which the loader then requests without a
// completion callback.
void TopRunCountryButtonWidget::SetCountrySprite(const std::string& country) {
    if (_countryIconLoader)
        _countryIconLoader->Request(TopRunManager::FlagSpriteId(country), nullptr);
}

void TopRunCountryButtonWidget::SetPending(bool pending) {
    if (_pendingImage)
        _pendingImage->SetActive(pending);
}

void TopRunCountryButtonWidget::SetLastSelection(bool value) {
    if (_lastSelectionImage)
        _lastSelectionImage->SetActive(value);
}

VORN_REFLECT(TopRunCountryButtonWidget, SettingsButtonWidget) {
    FIELDS(_pendingImage, _lastSelectionImage, _countryIconLoader);
}

} // namespace VORN::Tarnox
