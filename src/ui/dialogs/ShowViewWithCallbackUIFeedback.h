#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/Event.h"
#include "ui/dialogs/UIEnqueueFeedback.h"

namespace VORN::Tarnox {

struct StateInfoWithCallbacks;

/// Opens a view whose slice is an `InfoSlice`, and is done when that closes.
class ShowViewWithCallbackUIFeedback : public UIEnqueueFeedback {
public:
    ShowViewWithCallbackUIFeedback(Shared<StateInfoWithCallbacks> data, std::string viewConfigId);

    void Execute() override;
    void Dismiss() override;

private:
    Shared<StateInfoWithCallbacks> _data;
    std::string _viewConfigId;
};

} // namespace VORN::Tarnox
