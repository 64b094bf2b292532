#include "profile/imports/ProfileImports.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "profile/imports/MorveBsonParser.h"
#include "profile/imports/MorveCloudSave.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/storage/ProfileLocalProvider.h"
#include "records/AppCore.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/powers/ProductModifier.h"
#include "records/powers/UpgradesModel.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

void GrantDoubleCoins(UpgradesModel& upgrades) {
    const Shared<ProductModifier> doubler = GameDataManager::Instance().Products()->Modifiers.ValueOr("doubleCoins");
    if (!doubler)
        return;
    for (const auto& modifier : doubler->Modifiers)
        upgrades.SetPermanentModifier(*modifier);
}

bool ProfileImportProvider::HasData() const {
    std::error_code ignored;
    return std::filesystem::exists(_fileName, ignored);
}

void ProfileImportProvider::Delete() const {
    std::filesystem::remove(_fileName);
}

Task<bool> ProfileImportProvider::Load(CancellationToken ct) {
    if (!HasData())
        co_return false;
    try {
        _preparedProfile = co_await RunOnWorker([this] { return Parse(Platform::ReadFile(_fileName)); });
    } catch (const std::exception&) {
        FirebaseCrashlyticsWrapper::LogTarnoxException(_failureReport, std::current_exception());
    }
    co_return _preparedProfile != nullptr;
}

Task<Shared<ProfileModel>> ProfileImportProvider::Migrate(CancellationToken ct) {
    if (!_preparedProfile)
        co_return nullptr;
    const Shared<ProfileModel> profile = _preparedProfile();
    co_await _localProvider.Write(profile, _origin);
    co_return profile;
}

ProfileLegacyLocalProvider::ProfileLegacyLocalProvider(ProfileLocalProvider& localProvider,
                                                       const ProfileLegacyModelMigrator& modelMigrator)
    : ProfileImportProvider(localProvider, ProfileOrigin::FromLegacy,
                            std::filesystem::path(AppCore::PersistentPath()) / "Pemba" / LegacyFileName,
                            "[ProfileLegacyLocalStorage]::Read"),
      _modelMigrator(modelMigrator) {}

ProfileImportProvider::Import ProfileLegacyLocalProvider::Parse(std::string_view content) const {
    const Shared<ProfileLegacy> legacy = content.empty() ? nullptr : JsonApi::Deserialize<ProfileLegacy>(content);
    if (!legacy)
        return nullptr;
    return [this, legacy] { return _modelMigrator.From(*legacy); };
}

ProfileMorveLocalProvider::ProfileMorveLocalProvider(ProfileLocalProvider& localProvider)
    : ProfileImportProvider(localProvider, ProfileOrigin::FromMorvo, GetCloudsaveFilename(),
                            "[ProfileMorveLocalProvider]::Load") {}

std::filesystem::path ProfileMorveLocalProvider::GetCloudsaveFilename() {
    const std::string name = CLOUDSAVE_PREFIX + Platform::Preferences::GetString(CLOUDSAVE_TAGKEY);
    return std::filesystem::path(AppCore::PersistentPath()) / "morve" / CLOUDSAVE_FOLDER / name;
}

ProfileImportProvider::Import ProfileMorveLocalProvider::Parse(std::string_view content) const {
    const Shared<MorveCloudSave> save =
        JsonApi::ReflectionDeserializeDom<MorveCloudSave>(MorveBsonApi::ParseFile(content));
    return [save] { return MorveProfileMigrator::ToProfileModel(*save); };
}

} // namespace VORN::Tarnox
