#include "meta/challenges/TopRunManager.h"

#include "content/gamedata/GameDataManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/challenges/TopRunData.h"
#include "records/challenges/TopRunModel.h"

#include <algorithm>

namespace VORN::Tarnox {

std::string TopRunManager::CurrentCountry() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!profile)
        return {};
    TopRunModel& model = *profile->TopRun;
    if (!model.CurrentCountry.empty())
        return model.CurrentCountry;
    const std::string& region = profile->DataConsent->Region;
    const Shared<TopRunData> data = GameDataManager::Instance().TopRun();
    const bool listed = data && std::ranges::find(data->Countries, region) != data->Countries.end();
    model.CurrentCountry = !region.empty() && listed ? region : "cz";
    return model.CurrentCountry;
}

} // namespace VORN::Tarnox
