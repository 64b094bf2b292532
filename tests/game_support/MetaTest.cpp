#include "game_support/MetaTest.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/TarnoxGameData.h"
#include "core/Text.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/economy/DataProcessor.h"
#include "meta/scheduler/SchedulerManager.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/profile/IdentityModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "json/JsonApi.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

namespace {

void Merge(JsonDict& into, const JsonDict& changes) {
    for (const auto& [name, value] : changes) {
        if (JsonDict* inner = into[name].AsDict(); inner && value.AsDict())
            Merge(*inner, *value.AsDict());
        else
            into[name] = value;
    }
}

} // namespace

struct MetaTest::SetClock final : IDateTimeClock {
    DateTime Now() const override { return Time; }
    bool Compare(const IDateTimeClock* other) const override { return other == this; }

    DateTime Time{2025, 1, 6, 12, 0, 0, DateTimeKind::Local};
};

MetaTest::MetaTest() : _clock(New<SetClock>()) {
    AppCore::Time().Client.Clock = _clock;
    for (const Field& field : TypeOf<TarnoxGameData>().Fields) {
        const std::string& name = field.Find<SerializedAs>()->SerializeAsName;
        _data[name] = Section(name);
    }
}

JsonDict MetaTest::Section(const std::string& name) {
    return JsonDict::Deserialize(
        Platform::ReadFile(Platform::Folders::BuiltIn() / "vantor/gamedata" / (ToLower(name) + ".json")));
}

void MetaTest::Change(const std::string& section, std::string_view json) {
    const JsonDict changes = JsonDict::Deserialize(json);
    ASSERT_FALSE(changes.empty()) << json;
    Merge(_data.GetOrCreateDict(section), changes);
}

void MetaTest::Start() {
    GameDataManager::Instance().SetDataObject(JsonApi::Deserialize<TarnoxGameData>(_data.Serialize()), "", false);
    AppManagers::Instance().Initialize();
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.SetActiveProfile(Profile);
    DataProcessor::ProcessPreparedData();
    profiles.ConfigureAsNewProfile();
    profiles.OnProfileLoaded.Raise(*Profile);
}

void MetaTest::StartAds() {
    // A new profile has no account yet; the ad library wants someone to name.
    if (Profile->Identity->ProfileID.empty())
        Profile->Identity->ProfileID = "meta-test-player";
    Profile->DataConsent->SetAge(30);
    Profile->DataConsent->SetConsent(ConsentStatus::Given);
    Ads::AdManager::Instance().Initialize(LogChannels::Engine("AdManager", LogLevel::Error),
                                          {.UserId = Profile->Identity->ProfileID,
                                           .Age = Profile->DataConsent->GetAge(),
                                           .ExplicitConsent = Profile->DataConsent->IsConsentGiven(),
                                           .UserCreationDate = Profile->Identity->CreationDate},
                                          false);
}

void MetaTest::SetTime(std::string_view localTime) {
    _clock->Time = DateTime::TryParse(localTime).value().WithKind(DateTimeKind::Local);
    if (AppManagers::Profiles().Current)
        AppManagers::Scheduler().Update();
}

} // namespace VORN::Tarnox
