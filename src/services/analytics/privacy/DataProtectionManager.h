#pragma once

#include "records/analytics/AgeGroupsData.h"
#include "records/analytics/DataConsentModel.h"
#include "services/accounts/backend/AppServices.h"
#include "services/accounts/backend/DataProtectionService.h"

#include <functional>

namespace VORN::Tarnox {

/// The rules about the player's age and consent, and the requests for a copy or the deletion of their data. Reached as
/// `AppManagers::DataProtection()`. Before a profile is active the player counts as a child who has not been asked.
class DataProtectionManager : public Trackable {
public:
    using JobTask = Task<std::optional<DataProcessingJob>>;

    static constexpr int SafeAgeOfConsentThreshold = 16;

    /// Once the profile has loaded, each consent answer goes on to the ads, the attribution and the social providers.
    void Initialize();

    /// The game data's, else `DefaultAgeGroups`.
    const AgeGroupsData& AgeGroups() const;
    int GetLocalMinimumConsentAge() const;

    bool HasAgeData() const;
    bool IsOfLegalAgeForConsent() const;
    /// Stays true for a player who is too young to be asked.
    bool ShouldAskForDataConsent() const;
    bool AreSocialProvidersAllowed() const;
    /// Old enough that the child-protection rules do not apply.
    bool IsOfSafeAge() const;

    void SetUserAge(int age);
    /// Brings the tracking permission into line with the choice, and reports it.
    void SetConsent(ConsentStatus status);

    // Each ends with the backend's job, or with none when that failed.
    JobTask RequestDownload();
    JobTask RequestDeletion();
    JobTask GetStatus();
    void CleanJobStatus();

    /// The backend has finished a deletion that this device has yet to carry out.
    bool HasAnyDeletionJobPending() const;
    /// Tells the player so, and then runs `FinishDeletion` behind the busy overlay.
    void RequestFinishDeletionAction();
    Task<> FinishDeletion();

    DataProtectionService* Service = &AppServices::Instance().DataProtection; ///< Never null.
    /// What `FinishDeletion` awaits once the fresh account exists, before it ends: the tournament fetches the group
    /// of the new account. Set by the managers' owner at start-up; may be empty.
    std::function<Task<>()> RefetchForNewAccount;

private:
    static constexpr int JobNotFoundErrorKind = 5;

    static void PassOnConsent(const DataConsentModel& consent);
    JobTask FollowRequest(Task<DataProcessingResponse> request, DataProcessingJobKind kind,
                          DataProtectionJobStatus flag);
    Task<> OnFinishDeletionAction();

    std::optional<DataProcessingJob> _lastJobFound;
};

} // namespace VORN::Tarnox
