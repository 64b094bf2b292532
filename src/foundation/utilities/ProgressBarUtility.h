#pragma once

#include <string_view>

namespace VORN {

/// The editing tools' progress bar. The running game has none, so every call does nothing and nothing is shown.
namespace ProgressBarUtility {

inline bool IsAvailable() {
    return false;
}
inline bool HasProgressBar() {
    return false;
}
inline void DisplayProgressBar(std::string_view title, std::string_view info, float progress) {}
/// Never cancelled, since it is never shown.
inline bool DisplayCancelableProgressBar(std::string_view title, std::string_view info, float progress) {
    return false;
}
inline void ClearProgressBar() {}
inline void ClearProgressBarAfterDelay(float seconds) {}

} // namespace ProgressBarUtility

} // namespace VORN
