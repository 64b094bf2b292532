/*
 * Unhooks a step before reporting it done, since the report may start the next one.
 */
#include "ui/dialogs/UIEnqueueFeedback.h"

namespace VORN::Tarnox {

void UIEnqueueFeedback::Terminate() {
    Dismiss();
    NotifyDone();
}

} // namespace VORN::Tarnox
