#pragma once

#include <functional>
#include <optional>
#include <string>

namespace VORN::Platform {

/// A system dialog with one button.
struct Alert {
    std::string Title;
    std::string Body;
    std::string ConfirmLabel;
    std::function<void()> OnConfirm; ///< May be empty.
};

/// Alerts on their way to the player. Main thread only.
class Alerts {
public:
    /// Returns at once, and logs the alert. The window shows it between frames and then calls OnConfirm; without a
    /// window it waits for whoever stands in for the player.
    static void Show(Alert alert);
    /// Removes the oldest alert that is waiting.
    static std::optional<Alert> TakeNext();
};

} // namespace VORN::Platform
