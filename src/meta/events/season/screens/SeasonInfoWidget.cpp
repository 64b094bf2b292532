/*
 * Shows a tip by handing a header key and a description key to two localized labels.
 */
#include "meta/events/season/screens/SeasonInfoWidget.h"

#include "core/Reflect.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- Info ------------------------------------------------------------------------------------------------------------

void SeasonInfoWidget::Init(std::string headerKey, std::string descKey) {
    // Both labels must be set before Init is called. The keys arrive by value, so they can be
    // moved on without touching the caller's strings.
    _headerText->SetKey(std::move(headerKey));
    _descriptionText->SetKey(std::move(descKey));
}
VORN_REFLECT(SeasonInfoWidget, Component) {
    FIELDS(_headerText, _descriptionText);
}

} // namespace VORN::Tarnox
