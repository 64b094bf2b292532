/*
 * Decides what the player's age and consent allow, and runs the backend jobs that export or delete
 * their data. The answers live in the active profile's consent model, and a change there is passed
 * on to the ads, the attribution and the social integration. Job requests share one path that
 * remembers the last job found, which later tells whether a finished deletion still has to be
 * carried out on this device. The queries cope with having no profile, whereas the setters and job
 * methods that write to the model need one.
 */
#include "services/analytics/privacy/DataProtectionManager.h"

#include "content/gamedata/GameDataManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/social/FriendsManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "services/analytics/events/AgeDefinedDataEvent.h"
#include "services/analytics/events/DataConsentEvent.h"
#include "ui/ThinkingOverlay.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/navigation/ViewConfigLibrary.h"

namespace VORN::Tarnox {
namespace {

/// Empty before a profile is active.
Shared<DataConsentModel> Model() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile ? profile->DataConsent : nullptr;
}

} // namespace

void DataProtectionManager::Initialize() {
    // Subscribes on each profile load, because every profile brings its own consent model.
    AppManagers::Profiles().OnProfileLoaded.Add(this, [this](const ProfileModel& profile) {
        DataConsentModel& consent = *profile.DataConsent;
        // Capturing the model by reference works because the handler is held by that same model's
        // event.
        consent.OnConsentStatusChanged.Add(this, [&consent] { PassOnConsent(consent); });
    });
}

void DataProtectionManager::PassOnConsent(const DataConsentModel& consent) {
    const bool isGiven = consent.IsConsentGiven();
    // The first answer comes before the ads have started; they read it then.
    if (Ads::AdManager& ads = Ads::AdManager::Instance(); ads.IsInitialized())
        ads.SetUserConsent(isGiven);
    AppCore::Instance().UserAttribution->SetUserConsent(isGiven);
    AppManagers::Auth().SocialIntegration.UpdateUserContent();
}

// Falls back to built-in ages while the game data has no table. The reference points into the game
// data's own object or the static default, so use it at once and don't store it.
const AgeGroupsData& DataProtectionManager::AgeGroups() const {
    static const AgeGroupsData DefaultAgeGroups{.DataConsentAge = {16}, .SocialProviderUsageAge = {13}};
    const Shared<AgeGroupsData> groups = GameDataManager::Instance().AgeGroups();
    return groups ? *groups : DefaultAgeGroups;
}

// Needs an active profile, because the region comes from its model.
int DataProtectionManager::GetLocalMinimumConsentAge() const {
    return AgeGroups().DataConsentAge.GetAge(Model()->Region);
}

bool DataProtectionManager::HasAgeData() const {
    return Model() && Model()->HasAgeData();
}

// `HasAgeData` comes first because the minimum age reads the model without a null check. With a
// minimum of 16, age 15 gives false and 16 gives true.
bool DataProtectionManager::IsOfLegalAgeForConsent() const {
    return HasAgeData() && Model()->GetAge() >= GetLocalMinimumConsentAge();
}

// `Default` asks at any age, `NotAsked` only from the local minimum age on, and `Given` or
// `Refused` not at all. Without a profile the status counts as `Default`, so the answer is true.
bool DataProtectionManager::ShouldAskForDataConsent() const {
    const ConsentStatus consent = Model() ? Model()->Consent : ConsentStatus::Default;
    return consent == ConsentStatus::Default || (consent == ConsentStatus::NotAsked && IsOfLegalAgeForConsent());
}

// Compares with the single default age, so unlike the consent age it does not vary with the
// player's region.
bool DataProtectionManager::AreSocialProvidersAllowed() const {
    return Model() && Model()->GetAge() >= AgeGroups().SocialProviderUsageAge.DefaultAge;
}

// Uses the fixed threshold and not the game data: 15 fails, 16 passes, and having no profile fails
// too.
bool DataProtectionManager::IsOfSafeAge() const {
    return Model() && Model()->GetAge() >= SafeAgeOfConsentThreshold;
}

void DataProtectionManager::SetUserAge(int age) {
    Model()->SetAge(age);
    AppManagers::Analytics().LogEvent(AgeDefinedDataEvent().Configure(age));
}

// Changes the tracking status only where it contradicts the choice: refusing turns an authorized
// status into denied, and agreeing turns a refused one into authorized. A refusal while the status
// is undetermined leaves it alone. The status is settled before the consent is stored.
void DataProtectionManager::SetConsent(ConsentStatus status) {
    using enum Ads::ATTrackingManagerAuthorizationStatus;
    DataConsentModel& model = *Model();
    if (status == ConsentStatus::Refused &&
        model.ATTAuthorizationStatus == ATTrackingManagerAuthorizationStatusAuthorized)
        model.SetATTAuthorizationStatus(ATTrackingManagerAuthorizationStatusDenied);
    if (status == ConsentStatus::Given && model.IsTrackingRefused())
        model.SetATTAuthorizationStatus(ATTrackingManagerAuthorizationStatusAuthorized);
    model.SetConsent(status);
    AppManagers::Analytics().LogEvent(DataConsentEvent().Configure(status));
}

DataProtectionManager::JobTask DataProtectionManager::RequestDownload() {
    return FollowRequest(Service->RequestDownload(), DataProcessingJobKind::Assemble,
                         DataProtectionJobStatus::AskForDownload);
}

// The advertising identifier is sent along with the deletion request.
DataProtectionManager::JobTask DataProtectionManager::RequestDeletion() {
    return FollowRequest(Service->RequestDeletion({.Gaid = AppManagers::Analytics().GetIdentifiers().IDFA}),
                         DataProcessingJobKind::Delete, DataProtectionJobStatus::AskForDeletion);
}

// Shared by both requests. `kind` is the job the caller wants, and `flag` is the status saved in
// the profile once the backend accepts it.
DataProtectionManager::JobTask DataProtectionManager::FollowRequest(Task<DataProcessingResponse> request,
                                                                    DataProcessingJobKind kind,
                                                                    DataProtectionJobStatus flag) {
    DataProcessingResponse response = co_await request;
    // A conflict means another job already exists, so its status is fetched. If a download was
    // asked for and the existing job is also `Assemble`, that job is returned as if newly made; if
    // it is `Delete`, the response is blanked and the caller gets no job.
    if (response.StatusCode == InternalHttpStatusCode::CONFLICT) {
        // The job that is in the way serves only if it is the one that was asked for.
        response = co_await Service->GetStatus();
        if (!response.Job || response.Job->Kind != kind)
            response = {};
    }
    if (response.IsSuccess)
        Model()->UpdateJobStatus(flag);
    // Stores and returns in one step, so a response without a job also clears the remembered one.
    co_return _lastJobFound = response.Job;
}

DataProtectionManager::JobTask DataProtectionManager::GetStatus() {
    const DataProcessingResponse response = co_await Service->GetStatus();
    // The backend can say "no job" in two ways: a success without a job, or the not-found error.
    // Other failures, such as a lost connection, leave the saved status as it was.
    if ((response.IsSuccess && !response.Job) || response.kind == JobNotFoundErrorKind)
        Model()->ClearJobStatus();
    co_return _lastJobFound = response.Job;
}

// Clears both places that hold job state, the profile's status and the job remembered here.
void DataProtectionManager::CleanJobStatus() {
    Model()->ClearJobStatus();
    _lastJobFound.reset();
}

// Relies on the last job that a request or `GetStatus` brought back, so it is false until one of
// them has run. A deletion still in progress gives false as well.
bool DataProtectionManager::HasAnyDeletionJobPending() const {
    return _lastJobFound && _lastJobFound->Kind == DataProcessingJobKind::Delete &&
           _lastJobFound->State == DataProcessingJobState::Done;
}

void DataProtectionManager::RequestFinishDeletionAction() {
    using namespace LocalizationHelper;
    ViewConfigLibrary::ShowDialog(UIDialogWindowStateInfo::AsMessage(
        Text(NAMESPACE_UI, "myData", "title"), Text(NAMESPACE_UI, "myData", "deletionComplete"), GetCommonText("ok"),
        false, UIDialogWindowResult::Positive, {this, &DataProtectionManager::OnFinishDeletionAction}));
}

Task<> DataProtectionManager::OnFinishDeletionAction() {
    co_await ThinkingOverlay::During(FinishDeletion());
}

// Wipes the local traces first, then replaces the account. Consent, friends, job status, name and
// picture are reset while the old profile is still current; next come disconnecting the providers,
// deleting the account and creating a new user. Each await finishes before the next step starts,
// so keep this order.
Task<> DataProtectionManager::FinishDeletion() {
    SetConsent(ConsentStatus::Refused);
    AppManagers::Friends().Clear();
    Model()->ClearJobStatus();
    AppManagers::Profiles().Current->Identity->ClearNameAndProfilePicture();
    co_await AppManagers::Auth().DisconnectFromAllProviders();
    co_await AppManagers::Auth().Delete();
    co_await AppManagers::Auth().InitializeUser();
    // Runs after `InitializeUser`, as it needs the new account; an empty function is skipped.
    if (RefetchForNewAccount)
        co_await RefetchForNewAccount();
    // Forgotten last, so `HasAnyDeletionJobPending` remains true until all the steps above are
    // done.
    _lastJobFound.reset();
}

} // namespace VORN::Tarnox
