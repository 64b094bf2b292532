/*
 * Shows the two raised jackpots of an event and leads to the boxes in the store. SetData lets the
 * base store the event id and bind the texts, then reads one loot table entry per box for that id.
 * The button is wired when the panel is created and released when it is destroyed.
 */
#include "meta/events/live/screens/TerrificTuesdayPanel.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/store/screens/ShopSectionStateInfo.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableEntryData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationContext.h"
#include "ui/navigation/TabbedSliceStateInfo.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

const Log& PanelLog() {
    return AppLegacyLoggers::Instance().Meta;
}
} // namespace

void TerrificTuesdayPanel::OnCreate() {
    if (_buttonCheck)
        _buttonCheck->OnClick.Add(this, &TerrificTuesdayPanel::OpenStore);
}

void TerrificTuesdayPanel::OnDestroy() {
    // Removes what OnCreate added, so that a later click cannot reach a panel that is gone.
    if (_buttonCheck)
        _buttonCheck->OnClick.RemoveAll(this);
}

void TerrificTuesdayPanel::SetData(std::string eventId) {
    // Has to come first, as ShowJackpots looks its entries up by the id stored here.
    DailyEventPanel::SetData(std::move(eventId));
    ShowJackpots();
}

void TerrificTuesdayPanel::ShowJackpots() {
    const LiveEventsManager& events = AppManagers::LiveEvents();
    // Displays the entry's Max, the most the box can give from it. A missing entry is logged with
    // the box's name and leaves that label untouched, while the other box is still filled in. A
    // label that is not set is skipped quietly.
    const auto show = [](const Shared<LootTableEntryData>& entry, const Ref<TextLabel>& label, const char* box) {
        if (!entry)
            return PanelLog().ErrorFormat("TerrificTuesdayPanel : No loot table override found for {0}.", box);
        if (label)
            label->SetText(LocalizationExtensions::ToFormattedNumber(entry->Max));
    };
    show(events.GetMegaJackpotRewardEntry(EventId()), _mysteryJackpotText, "mystery box");
    show(events.GetSuperMegaJackpotRewardEntry(EventId()), _superMysteryJackpotText, "super mystery box");
}

void TerrificTuesdayPanel::OpenStore() {
    // The context carries two pieces of state: the tab to open in the store view, and the section
    // within the shop. Both must be set before the context is queued.
    const Shared<NavigationContext> context =
        NavigationContext::Build(std::string(ViewConfigIds::UiStoreView), New<TabbedSliceStateInfo>(1));
    context->Set(New<ShopSectionStateInfo>(std::string(BoxesSection)));
    UIManager::Navigation().QueueNavigation(context);
}
VORN_REFLECT(TerrificTuesdayPanel, DailyEventPanel) {
    FIELDS(_mysteryJackpotText, _superMysteryJackpotText, _buttonCheck);
}

} // namespace VORN::Tarnox
