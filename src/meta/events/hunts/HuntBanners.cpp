/*
 * Turns the progress and completion events of both hunts into queued dropdowns on one panel. The
 * daily hunt's banners read their content when shown, since completing its word leaves that word
 * in place. The character hunt moves to the next name on completion, so its progress banner takes
 * its values when the event is raised, and its completion banner uses the name saved separately.
 */
#include "meta/events/hunts/HuntBanners.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "meta/events/WordHuntProgressDropdown.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/rewards/widgets/RewardDropdown.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/WordHuntModel.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void HuntBanners::SubscribeBanners(DropdownPanel& panel) {
    // Where a request has a function of its own, the hunt is read only when the banner's turn comes.
    const Ref<DropdownPanel> banners = &panel;
    AppManagers::WordHunt().OnWordHuntProgress.Add(this, [banners] {
        if (!banners)
            return;
        banners->QueueDropdown(DropdownType::WordHuntProgressDropdown, [](Dropdown& banner) {
            dynamic_cast<WordHuntProgressDropdown&>(banner).Initialize(
                AppManagers::WordHunt().CurrentWord(), AppManagers::WordHunt().WordHuntInstance.CurrentLetterIndex());
        });
    });
    // Completion does not refresh the daily hunt, so CurrentReward remains the one just paid until
    // the next Refresh.
    AppManagers::WordHunt().OnWordHuntCompleted.Add(this, [banners] {
        if (!banners)
            return;
        banners->QueueDropdown(DropdownType::WordHuntCompleteRewardDropdown, [](Dropdown& banner) {
            dynamic_cast<RewardDropdown&>(banner).Initialize(
                AppManagers::WordHunt().CurrentReward(),
                AppManagers::Localization().GetString("ui.run.wordHuntCompleted"));
        });
    });
    // The values are passed at once; read later, they could already belong to the next name.
    // Picking up a letter raises this event only after finding the profile's hunt model, on which
    // the dereferences here rely.
    AppManagers::CharacterHunt().OnCharacterHuntProgress.Add(this, [banners] {
        if (banners)
            banners->Queue<WordHuntProgressDropdown>(
                DropdownType::WordHuntProgressDropdown, AppManagers::CharacterHunt().CurrentWord(),
                AppManagers::Profiles().Current->CharacterHunt->CurrentLetterIndex);
    });
    AppManagers::CharacterHunt().OnCharacterHuntCompleted.Add(this, [banners] {
        if (!banners)
            return;
        banners->QueueDropdown(DropdownType::WordHuntCompleteRewardDropdown, [](Dropdown& banner) {
            const CharacterHuntManager& hunt = AppManagers::CharacterHunt();
            // A cast to a reference throws std::bad_cast if the dropdown type is mapped to another
            // class.
            dynamic_cast<RewardDropdown&>(banner).Initialize(
                hunt.CurrentReward(), AppManagers::Localization().FormatString("ui.run.charHuntCompleted",
                                                                               ToUpper(hunt.LastCharacterCompleted)));
        });
    });
}

VORN_REFLECT(HuntBanners, BannerSource) {}

} // namespace VORN::Tarnox
