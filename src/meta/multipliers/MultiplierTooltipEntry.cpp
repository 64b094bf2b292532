/*
 * Fills one tooltip row with a multiplier and, where there is a countdown, the time left. The row
 * can be initialized again at any time, as it sets its own visibility anew.
 */
#include "meta/multipliers/MultiplierTooltipEntry.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void MultiplierTooltipEntry::Initialize(int multiplier, TimeSpan timeLeft) {
    Owner().SetActive(multiplier > 0);
    // A hidden row keeps its old text and countdown, which the next positive multiplier replaces.
    if (multiplier <= 0)
        return;
    _multiplierAmount->SetText(Format("+{0}", multiplier));
    if (!_timeIndicator)
        return;
    // A zero or negative span, such as that of an end already past, hides the countdown but keeps
    // the amount.
    _timeIndicator->Owner().SetActive(timeLeft > TimeSpan());
    if (timeLeft > TimeSpan())
        _timeIndicator->SetTimeSpan(timeLeft);
}
VORN_REFLECT(MultiplierTooltipEntry, Component) {
    FIELDS(_timeIndicator, _multiplierAmount);
}

} // namespace VORN::Tarnox
