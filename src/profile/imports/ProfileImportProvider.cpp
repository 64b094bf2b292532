/*
 * Loads an old save in two steps. Load reads and parses the file on a worker and keeps the
 * resulting function; Migrate, to be called after it, runs that function and writes the profile
 * through the local provider.
 */
#include "profile/imports/ProfileImportProvider.h"

#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "platform/Files.h"
#include "profile/imports/MorveBsonParser.h"
#include "profile/storage/ProfileLocalProvider.h"
#include "records/AppCore.h"
#include "records/economy/ProductData.h"

namespace VORN::Tarnox {

bool ProfileImportProvider::HasData() const {
    // With the error code, a failed check counts as no file instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(_fileName, ignored);
}

void ProfileImportProvider::Delete() const {
    std::filesystem::remove(_fileName);
}

Task<bool> ProfileImportProvider::Load(CancellationToken ct) {
    if (!HasData()) {
        co_await Yield();
        co_return false;
    }
    try {
        _preparedProfile = co_await RunOnWorker([this] { return Parse(Platform::ReadFile(_fileName)); });
    } catch (const std::exception&) {
        // On a first load the function is still empty here, so Load returns false.
        FirebaseCrashlyticsWrapper::LogTarnoxException(_failureReport, std::current_exception());
    }
    co_return _preparedProfile != nullptr;
}

Task<Shared<ProfileModel>> ProfileImportProvider::Migrate(CancellationToken ct) {
    if (!_preparedProfile) {
        co_await Yield();
        co_return nullptr;
    }
    const Shared<ProfileModel> profile = _preparedProfile();
    co_await _localProvider.Write(profile, _origin);
    co_return profile;
}

} // namespace VORN::Tarnox
