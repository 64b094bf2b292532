#include "records/analytics/DataConsentModel.h"

#include "core/Reflect.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "records/AppCore.h"
#include "records/time/AppTime.h"
#include "json/SerializedAs.h"

#include <cstdint>

namespace VORN::Tarnox {

void DataConsentModel::SetAge(int value) {
    Age = value;
    RegistrationDate = DateTime::Today();
    NotifyChanges();
}

void DataConsentModel::SetConsent(ConsentStatus status) {
    Consent = status;
    OnConsentStatusChanged.Raise();
    NotifyChanges();
}

void DataConsentModel::SetATTAuthorizationStatus(Ads::ATTrackingManagerAuthorizationStatus status) {
    if (ATTAuthorizationStatus == status)
        return;
    ATTAuthorizationStatus = status;
    NotifyChanges();
}

void DataConsentModel::UpdateJobStatus(DataProtectionJobStatus flag) {
    DataJobStatus = static_cast<DataProtectionJobStatus>(static_cast<int>(DataJobStatus) | static_cast<int>(flag));
    NotifyChanges();
}

void DataConsentModel::ClearJobStatus() {
    DataJobStatus = DataProtectionJobStatus::None;
    NotifyChanges();
}

bool DataConsentModel::HasJobStatus(DataProtectionJobStatus flag) const {
    const int bits = static_cast<int>(flag);
    return (static_cast<int>(DataJobStatus) & bits) == bits;
}

bool DataConsentModel::IsTrackingRefused() const {
    using enum Ads::ATTrackingManagerAuthorizationStatus;
    return ATTAuthorizationStatus == ATTrackingManagerAuthorizationStatusRestricted ||
           ATTAuthorizationStatus == ATTrackingManagerAuthorizationStatusDenied;
}

int DataConsentModel::GetAge() const {
    constexpr int64_t MaxAge = 200;
    const DateTime today = AppCore::Time().ClientToday();
    int64_t age = Age;
    if (RegistrationDate != DateTime::MinValue() && RegistrationDate < today)
        age += DateTimeExtensions::GetYears(today - RegistrationDate);
    return static_cast<int>(std::clamp<int64_t>(age, 0, MaxAge));
}

VORN_ENUM(ConsentStatus, Default, NotAsked, Given, Refused);
VORN_FLAGS(DataProtectionJobStatus, None, AskForDeletion, AskForDownload);

VORN_REFLECT(DataConsentModel, ModelBase) {
    FIELD(Age, SerializedAs("age"));
    FIELD(RegistrationDate, SerializedAs("registrationDate"));
    FIELD(Consent, SerializedAs("consent"));
    FIELD(ATTAuthorizationStatus, SerializedAs("att_authorization"));
    FIELD(Region, SerializedAs("region"));
    FIELD(DataJobStatus, SerializedAs("dataJobStatus"));
}

} // namespace VORN::Tarnox
