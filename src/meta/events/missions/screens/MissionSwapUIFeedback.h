#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

struct MissionEntry;

/// Shrinks a row, puts the next set's mission in it and grows it back.
class MissionSwapUIFeedback final : public UIEnqueueFeedback {
public:
    MissionSwapUIFeedback(Ref<MissionDisplayWidget> widget, Shared<MissionEntry> data, std::function<void()> callback)
        : _widget(std::move(widget)), _data(std::move(data)), _callback(std::move(callback)) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<MissionDisplayWidget> _widget;
    Shared<MissionEntry> _data;
    std::function<void()> _callback;
    Tween _swapSequence;
};

} // namespace VORN::Tarnox
