/*
 * Fills a daily event's panel from the first character multiplier of the event's current
 * occurrence. SetData fetches that multiplier once and keeps it; the description text and the
 * button's handler read the kept copy later, so both must cope with null. The 3D picture needs its
 * camera and model root from SetRenderElements, and Cleanup passes on to it.
 */
#include "meta/events/live/screens/CharacterThursdayPanel.h"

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
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/RewardItemData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

const Log& PanelLog() {
    return AppLegacyLoggers::Instance().Meta;
}
} // namespace

void CharacterThursdayPanel::OnCreate() {
    if (_vornButton)
        _vornButton->OnClick.Add(this, &CharacterThursdayPanel::OpenCharacter);
}

void CharacterThursdayPanel::OnDestroy() {
    // Takes off the handler bound in OnCreate, so that the button cannot call a destroyed panel.
    if (_vornButton)
        _vornButton->OnClick.RemoveAll(this);
}

void CharacterThursdayPanel::SetData(std::string eventId) {
    // The base stores the id that EventId() returns, so it must run before the multiplier is
    // looked up.
    DailyEventPanel::SetData(std::move(eventId));
    _eventMultiplierData = AppManagers::LiveEvents().GetEventCharacterMultiplierData(EventId());
    // Without a multiplier the description still shows, as its text stands.
    SetDescriptionBoxTexts();
    // Null when the event is not happening or its occurrence has no character multiplier. There is
    // then no character to open or score to show, so the button and the multiplier widget are
    // hidden.
    if (!_eventMultiplierData) {
        PanelLog().Error("Thursday event: No multiplier found for event " + EventId() + "!");
        if (_vornButton)
            _vornButton->Owner().SetActive(false);
        if (_scoreMultiplier)
            _scoreMultiplier->Hide();
        return;
    }
    const std::string& character = _eventMultiplierData->Id;
    if (_eventRender) {
        _eventRender->Owner().SetActive(true);
        _eventRender->ShowCharacter(CharacterOutfitIdentifier::DefaultFromCharacter(character), OutfitVisualMode::Menu,
                                    false);
    }
    // This is the character's total from ScoreMultiplierManager, while the description quotes the
    // event's own value, so the two numbers on the panel may differ.
    if (_scoreMultiplier)
        _scoreMultiplier->SetMultiplier(AppManagers::ScoreMultiplier().GetCharacterTotalMultiplierValue(character));
}

// Runs whenever the label asks for its text, through the function bound in SetDescriptionBoxTexts,
// so the name is looked up anew each time.
std::string CharacterThursdayPanel::GetDescriptionText() const {
    const std::string text = DailyEventPanel::GetDescriptionText();
    if (!_eventMultiplierData)
        return text;
    // The value is the first argument and the name the second; localized texts depend on that
    // order.
    return Format(text, _eventMultiplierData->Value, LocalizationHelper::GetCharacterName(_eventMultiplierData->Id));
}

void CharacterThursdayPanel::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelsRoot) {
    if (_eventRender)
        _eventRender->SetRenderElements(renderCamera, modelsRoot);
}

void CharacterThursdayPanel::Cleanup() {
    if (_eventRender)
        _eventRender->Cleanup();
}

void CharacterThursdayPanel::OpenCharacter() {
    // The button is bound from OnCreate on, so a click may come before SetData has found a
    // multiplier.
    if (!_eventMultiplierData)
        return;
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiCharactersPopupView,
        New<ItemPanelStateInfo>(CharacterOutfitIdentifier::DefaultFromCharacter(_eventMultiplierData->Id)));
}
VORN_REFLECT(CharacterThursdayPanel, DailyEventPanel) {
    FIELDS(_vornButton, _scoreMultiplier, _eventRender);
}

} // namespace VORN::Tarnox
