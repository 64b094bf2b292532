/*
 * Shows how much of a promotion group's crew bonus the player owns, out of all that the group
 * offers. BuildElement takes the bonus entries from the shop and keeps them; RefreshSubBanner sums
 * them anew on a widget refresh and, while the widget is enabled, on each score multiplier update.
 * An update recounts ownership but does not fetch the entries again.
 */
#include "meta/events/season/SeasonSubheaderWidget.h"

#include <numeric>

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/SeasonTokenDisplayWidget.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/UIElementSpawner.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

bool SeasonSubheaderWidget::ShouldShowWidget(const Tarnox::ShopWidgetData& data) {
    return !AppManagers::Shop().BonusEntriesForWidgetData(data).empty();
}

void SeasonSubheaderWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                         LayoutCallback onUpdateLayout) {
    // Read before `data` is moved into the base call, and in place before the base builds the
    // widget. Null data gives an empty list, which hides the banner.
    _entries = data ? AppManagers::Shop().BonusEntriesForWidgetData(*data) : std::vector<CrewBonusEntryData>();
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

void SeasonSubheaderWidget::OnEnable() {
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, &SeasonSubheaderWidget::RefreshSubBanner);
}

void SeasonSubheaderWidget::OnDisable() {
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
}

void SeasonSubheaderWidget::RefreshWidget() {
    RefreshSubBanner();
}

void SeasonSubheaderWidget::RefreshSubBanner() {
    if (_subBannerRoot)
        _subBannerRoot->SetActive(!_entries.empty());
    const auto owns = [](const CrewBonusEntryData& entry) {
        // The id may belong to a character or to a board, so both managers are asked.
        return AppManagers::Characters().IsOwned(entry.CrewId) || AppManagers::Boards().IsOwned(entry.CrewId);
    };
    // With bonuses of 5, 10 and 20 of which only the 10 is owned, the labels read "+10" and "/35".
    // An empty list gives "+0" and "/0".
    int total = 0, owned = 0;
    for (const CrewBonusEntryData& entry : _entries) {
        total += entry.Bonus;
        if (owns(entry))
            owned += entry.Bonus;
    }
    if (_ownedMultiplier)
        _ownedMultiplier->SetText("+" + LocalizationExtensions::ToFormattedNumber(owned));
    if (_totalMultiplier)
        _totalMultiplier->SetText("/" + LocalizationExtensions::ToFormattedNumber(total));
}
VORN_REFLECT(SeasonSubheaderWidget, ShopWidget) {
    FIELDS(_subBannerRoot, _ownedMultiplier, _totalMultiplier);
}

} // namespace VORN::Tarnox
