#pragma once

#include "records/ads/ATTrackingManagerAuthorizationStatus.h"
#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

enum class ConsentStatus { Default, NotAsked, Given, Refused };

/// The personal-data jobs that were asked of the backend and are not closed yet. These are bits.
enum class DataProtectionJobStatus { None = 0, AskForDeletion = 2, AskForDownload = 4 };

/// The player's privacy state: age, consent, tracking permission and region.
class DataConsentModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "data_consent.json";

    std::string_view Identifier() const override { return "dataConsent"; }
    std::string_view FileName() const override { return FilePath; }

    void SetAge(int value);
    /// Raises OnConsentStatusChanged even when the status stays the same.
    void SetConsent(ConsentStatus status);
    void SetATTAuthorizationStatus(Ads::ATTrackingManagerAuthorizationStatus status);
    void UpdateJobStatus(DataProtectionJobStatus flag);
    void ClearJobStatus();

    bool HasJobStatus(DataProtectionJobStatus flag) const;
    bool HasAgeData() const { return Age != 0; }
    bool IsTrackingRefused() const;
    bool IsConsentGiven() const { return Consent == ConsentStatus::Given && !IsTrackingRefused(); }
    /// The entered age plus the whole years since, from 0 to 200.
    int GetAge() const;

    Event<> OnConsentStatusChanged;

    /// In years, as entered; 0 while unknown, which counts as too young for consent. Read clamped to 0 to 200.
    int Age = 0;
    DateTime RegistrationDate; ///< The local date on which Age was entered; a later date than today adds no years.
    /// Default asks at the next start; NotAsked asks once the player is old enough. An unknown name reads as Default.
    ConsentStatus Consent = ConsentStatus::Default;
    /// Restricted or Denied refuses tracking even with consent; an unknown name reads as NotDetermined.
    Ads::ATTrackingManagerAuthorizationStatus ATTAuthorizationStatus{};
    /// Lower case; overwritten from the device at every start, so a wrong one lasts one start.
    std::string Region = "us";
    /// The open requests to the backend, as bits; None asks it nothing, AskForDeletion asks at start.
    DataProtectionJobStatus DataJobStatus = DataProtectionJobStatus::None;
};

} // namespace VORN::Tarnox
