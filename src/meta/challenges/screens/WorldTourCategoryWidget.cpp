/*
 * Shows the label and sub-label of one world tour category and answers whether the season hunt has
 * ended. `Initialize` keeps the setup and gives each label a function that looks up its localized
 * text.
 */
#include "meta/challenges/screens/WorldTourCategoryWidget.h"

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
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

// The key is captured by value, so the function does not depend on the setup staying alive. An
// empty key leaves the label's present text alone.
void ShowKey(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (label && !key.empty())
        label->SetText([key] { return AppManagers::Localization().GetString(key); });
}
} // namespace

bool IsSeasonOver() {
    // Mended: without a season hunt there was nothing to ask; no season is not an ended one.
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // False as well when the hunt has no `Data`: only a loaded and expired hunt counts as over.
    return hunt && hunt->Data && hunt->IsExpired;
}

void WorldTourCategoryWidget::Initialize(Shared<ChallengeUiCategory> setup, bool /*isEmptyCategory*/) {
    _categorySetup = std::move(setup);
    if (!_categorySetup)
        return;
    ShowKey(_label, _categorySetup->Label);
    ShowKey(_subLabel, _categorySetup->SubLabel);
}

VORN_REFLECT(WorldTourCategoryWidget, Component) {
    FIELDS(_label, _subLabel);
}

} // namespace VORN::Tarnox
