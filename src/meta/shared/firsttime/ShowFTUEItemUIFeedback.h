#pragma once

#include "engine/scene/Component.h"
#include "meta/shared/firsttime/FTUEPopupItem.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// Shows a first-time popup and is done when it closes, or at once when it is neither due nor forced.
class ShowFTUEItemUIFeedback final : public UIEnqueueFeedback {
public:
    ShowFTUEItemUIFeedback(Shared<StateInfoWithCallbacks> data, Shared<FTUEPopupItem> item, bool forceShow)
        : _ftueItem(std::move(item)), _data(std::move(data)), _forceShow(forceShow) {}

    void Execute() override;
    void Dismiss() override;

private:
    Shared<FTUEPopupItem> _ftueItem;
    Shared<StateInfoWithCallbacks> _data;
    bool _forceShow;
};

} // namespace VORN::Tarnox
