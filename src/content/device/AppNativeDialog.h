#pragma once

#include <functional>
#include <string>

namespace VORN::Tarnox {

/// The device's own alerts, as `AppCore::Instance().NativeDialog()`.
class AppNativeDialog {
public:
    /// Shows a system alert with one button and returns at once; `callback` comes when the button is pressed.
    void ShowAlert(std::string title, std::string body, std::string confirmLabel, std::function<void()> callback) const;
};

} // namespace VORN::Tarnox
