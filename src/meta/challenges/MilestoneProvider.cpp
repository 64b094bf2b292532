#include "meta/challenges/MilestoneProvider.h"

#include "records/AppManagers.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

std::string MilestoneProvider::GetLocalizedReviveHintHeadline() const {
    return AppManagers::Localization().GetString("ui.revive.hintHeadline");
}

// TODO(milestones): the wording of the other types.
std::string MilestoneProvider::GetLocalizedReviveHintDescription() const {
    return AppManagers::Localization().FormatString("ui.revive.hintScore", data ? data->Target : 0);
}

} // namespace VORN::Tarnox
