#include "services/accounts/backend/AppServicesSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/Settings.h"
#include "services/accounts/backend/AppServiceSettingIdAttribute.h"
#include "services/accounts/backend/AppServiceSettings.h"

namespace VORN::Tarnox {

const AppServiceSettings& AppServicesSettings::Get(std::string_view id) const {
    static const AppServiceSettings none;
    for (const Field& field : TypeOf<AppServicesSettings>().Fields) {
        if (const auto* serviceId = field.Find<AppServiceSettingIdAttribute>(); serviceId && serviceId->Id == id)
            return *static_cast<const AppServiceSettings*>(field.Address(this));
    }
    return none;
}

VORN_REFLECT(AppServicesSettings) {
    type.Attribute(SettingsAttribute("app_services_settings"));
    type.Attribute(SettingsPresentationAttribute("Backend services", "Mocks of the backend's services"));
    FIELD(MailBox, AppServiceSettingIdAttribute("mailbox"));
    FIELD(Profile, AppServiceSettingIdAttribute("profile"));
    FIELD(PromoCodes, AppServiceSettingIdAttribute("promo_codes"));
    FIELD(TopRun, AppServiceSettingIdAttribute("top_run"));
    FIELD(Friends, AppServiceSettingIdAttribute("friends"));
    FIELD(DataProtection, AppServiceSettingIdAttribute("data_protection"));
    FIELD(Challenges, AppServiceSettingIdAttribute("challenge"));
}

} // namespace VORN::Tarnox
