#include "content/device/AppNativeDialog.h"

#include "platform/Alerts.h"

namespace VORN::Tarnox {

void AppNativeDialog::ShowAlert(std::string title, std::string body, std::string confirmLabel,
                                std::function<void()> callback) const {
    Platform::Alerts::Show({std::move(title), std::move(body), std::move(confirmLabel), std::move(callback)});
}

} // namespace VORN::Tarnox
