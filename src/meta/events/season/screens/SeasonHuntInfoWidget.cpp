/*
 * Adds a token picture to a season tip: Init passes the two keys on to the base tip and then asks
 * the token loader, if set, to load the current season's token.
 */
#include "meta/events/season/screens/SeasonHuntInfoWidget.h"

#include "core/Reflect.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void SeasonHuntInfoWidget::Init(std::string headerKey, std::string descKey) {
    SeasonInfoWidget::Init(std::move(headerKey), std::move(descKey));
    if (_tokenLoader)
        _tokenLoader->LoadToken();
}
VORN_REFLECT(SeasonHuntInfoWidget, SeasonInfoWidget) {
    FIELDS(_tokenLoader);
}

} // namespace VORN::Tarnox
