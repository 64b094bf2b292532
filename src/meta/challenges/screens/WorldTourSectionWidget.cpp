/*
 * Fills a section's header and, when the section is empty, shows its empty text, raises the
 * minimum height and hides the sub-label.
 */
#include "meta/challenges/screens/WorldTourSectionWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Layout.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// An empty key leaves the label's present text alone.
void ShowKey(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (label && !key.empty())
        label->SetText([key] { return AppManagers::Localization().GetString(key); });
}
} // namespace

void WorldTourSectionWidget::Initialize(Shared<ChallengeUiCategory> setup, bool isEmptyCategory) {
    // Must come first: setup is moved away here, and the code below reads _categorySetup instead.
    WorldTourCategoryWidget::Initialize(std::move(setup), false);
    if (_emptySectionContainer)
        _emptySectionContainer->SetActive(isEmptyCategory);
    if (!isEmptyCategory || !_categorySetup)
        return;
    ShowKey(_emptySectionText, _categorySetup->EmptyLabel);
    // Adds to the present minimum, so 120 with 40 added gives 160. A second call would add again,
    // so an empty section is to be initialized once per widget.
    if (_layout)
        _layout->SetMinHeight(_layout->MinHeight() + _emptySectionAddedHeight);
    if (_subLabel)
        _subLabel->Owner().SetActive(false);
}

VORN_REFLECT(WorldTourSectionWidget, WorldTourCategoryWidget) {
    FIELDS(_emptySectionContainer, _emptySectionText, _layout, _emptySectionAddedHeight);
}

} // namespace VORN::Tarnox
