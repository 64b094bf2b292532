/*
 * Fills the word hunt's tab from the profile's model and the hunt manager. `Show` does all the
 * work, on enabling and again when `Update` sees that the current word is no longer `_shownWord`.
 * It refreshes the manager first, then reads the word, rewards and streak from the refreshed
 * state.
 */
#include "meta/events/hunts/screens/WordHuntPanel.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Reflect.h"
#include "meta/events/hunts/WordHuntManager.h"
#include "meta/events/hunts/screens/WordHuntStateWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/events/WordHuntModel.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void WordHuntPanel::OnEnable() {
    TabbedPanel::OnEnable();
    Show();
}

void WordHuntPanel::Show() {
    // Without a profile there is neither game data nor progress to show.
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const Shared<WordHuntModel> model = profile ? profile->WordHunt : nullptr;
    if (!model)
        return;
    WordHuntManager& hunt = AppManagers::WordHunt();
    hunt.Refresh();
    // Remembered for `Update`, which would otherwise call `Show` again on every frame.
    _shownWord = hunt.WordHuntInstance.CurrentWord;
    if (_wordHuntStateWidget)
        _wordHuntStateWidget->SetData(model, &hunt.WordHuntInstance);

    const std::vector<Shared<RewardItemData>> rewards = hunt.GetWordHuntRewards();
    // Limited by the shorter list: 7 rewards and 5 widgets show 5 days, and the fifth is then
    // marked as the last.
    const int shown = static_cast<int>(std::min(rewards.size(), _rewardWidgets.size()));
    const std::vector<WordHuntDayStatus> statuses =
        WordHuntDayStatuses(shown, model->CurrentStreak, hunt.HasCompletedHunt());
    // Runs over all widgets, not just the shown ones, so that spare ones are hidden. The `day <
    // shown` test comes first and keeps `rewards` from being read past its end.
    for (int day = 0; day < std::ssize(_rewardWidgets); ++day) {
        const Ref<WordHuntDayRewardWidget>& widget = _rewardWidgets[static_cast<size_t>(day)];
        widget->Owner().SetActive(day < shown && rewards[static_cast<size_t>(day)]);
        if (day >= shown || !rewards[static_cast<size_t>(day)])
            continue;
        widget->SetData(*rewards[static_cast<size_t>(day)], day + 1, day == shown - 1);
        widget->SetRewardStatus(statuses[static_cast<size_t>(day)].Current,
                                statuses[static_cast<size_t>(day)].Collected);
    }
}

void WordHuntPanel::Update() {
    // Both sides are optionals, so going from no word to a word, or back, counts as a change too.
    if (AppManagers::Profiles().Current && AppManagers::WordHunt().WordHuntInstance.CurrentWord != _shownWord)
        Show();
}
VORN_REFLECT(WordHuntPanel, TabbedPanel) {
    FIELDS(_wordHuntStateWidget, _rewardWidgets);
}

} // namespace VORN::Tarnox
