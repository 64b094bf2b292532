/*
 * Fills one row of the multiplier list by passing the value of a single multiplier to the nested
 * badge widget.
 */
#include "meta/multipliers/ScoreMultiplierInfoWidget.h"

#include "content/gamedata/GameDataManager.h"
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
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

// Needs a non-null `multiplier` and an assigned `_multiplier`, as neither is checked. It is
// virtual, so a list can fill plain and event rows through the same base type.
void ScoreMultiplierInfoWidget::SetData(const Shared<AddedScoreMultiplier>& multiplier) {
    _multiplier->SetMultiplier(multiplier->Value);
}
VORN_REFLECT(ScoreMultiplierInfoWidget, Component) {
    FIELDS(_multiplier);
}

} // namespace VORN::Tarnox
