/*
 * Fills a list row for one multiplier and, if a live event grants it, adds the event's name and a
 * countdown. SetData stores the end time once, and Update compares it with the client's clock to
 * show or hide the countdown.
 */
#include "meta/multipliers/EventScoreMultiplierWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/EventScoreMultiplier.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void EventScoreMultiplierWidget::SetData(const Shared<AddedScoreMultiplier>& multiplier) {
    ScoreMultiplierInfoWidget::SetData(multiplier);
    const auto event = multiplier.As<EventScoreMultiplier>();
    if (!event)
        return;
    // The label gets a function instead of a fixed string, so the name can be asked for again.
    if (_eventNameLabel)
        _eventNameLabel->SetText([event] { return event->GetEventName(); });
    _expiry = event->GetExpiryDate();
    Update();
}

void EventScoreMultiplierWidget::Update() {
    if (!_timeIndicator)
        return;
    // The minimum date, given for an event that is over, is never later than the clock, so it
    // needs no case of its own.
    const bool running = _expiry > AppCore::Time().ClientTime();
    _timeIndicator->Owner().SetActive(running);
    if (running)
        _timeIndicator->SetTargetTime(_expiry);
}
VORN_REFLECT(EventScoreMultiplierWidget, ScoreMultiplierInfoWidget) {
    FIELDS(_eventNameLabel, _timeIndicator);
}

} // namespace VORN::Tarnox
