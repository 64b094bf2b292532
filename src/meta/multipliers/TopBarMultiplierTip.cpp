/*
 * Fills the top bar's multiplier tooltip when it is initialized. The mission line is put together
 * here from a localized header and a coloured level, while the four other sources each go to an
 * entry widget as a value and a remaining time. Values come from the score multiplier manager, and
 * the current profile tells which character and board to ask it about. Everything is read once per
 * initialization, so later changes show only after the next one.
 */
#include "meta/multipliers/TopBarMultiplierTip.h"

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
#include "ui/UIHelper.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIAnimation.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void TopBarMultiplierTip::OnInitialize(const Shared<Tarnox::TooltipData>&) {
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    // With a mission multiplier of 5 and a maximum of 30 this gives "5/30". It is kept apart from
    // the header so that the colour covers the level alone.
    const std::string level = Format("{0}/{1}", multipliers.MissionSetMultiplier, multipliers.MaxMissionMultiplier());
    _missionMultiplierText->SetText(Format("{0} {1}", AppManagers::Localization().GetString(HeaderTextId),
                                           UIHelper::ColorText(level, _missionTargetColor)));

    // Outside a season there is no end to count down to; the rows then show none.
    const Shared<SeasonHunt> season = AppManagers::Season().CurrentSeasonHunt;
    // A season that ends at 18:00, seen at 15:30 client time, leaves two and a half hours. The
    // crew, character and board entries all get this one value, so they cannot disagree.
    const TimeSpan timeLeft = season ? season->TimeSlot.EndTime - AppCore::Time().ClientTime() : TimeSpan();
    // Dereferenced without a check: a current profile has to exist before the tooltip is opened.
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    // The purchased multiplier gets an empty time span even during a season, as it does not run
    // out with it.
    _permanentMultiplierEntry->Initialize(multipliers.PurchasedModifierMultiplier, {});
    _crewMultiplierEntry->Initialize(multipliers.CrewMultiplierTotal(), timeLeft);
    _characterMultiplierEntry->Initialize(
        multipliers.GetCharacterTotalMultiplierValue(profile.Characters->SelectedCharacter.Character), timeLeft);
    _boardMultiplierEntry->Initialize(multipliers.GetBoardTotalMultiplierValue(profile.Boards->SelectedBoard),
                                      timeLeft);
}
VORN_REFLECT(TopBarMultiplierTip, SimpleTooltip<VORN::Tarnox::TooltipData>) {
    FIELDS(_missionTargetColor, _missionMultiplierText, _permanentMultiplierEntry, _crewMultiplierEntry,
           _characterMultiplierEntry, _boardMultiplierEntry);
}

} // namespace VORN::Tarnox
