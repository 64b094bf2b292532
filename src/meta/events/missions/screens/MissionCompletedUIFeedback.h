#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// Stamps a finished mission and ticks it.
class MissionCompletedUIFeedback final : public UIEnqueueFeedback {
public:
    explicit MissionCompletedUIFeedback(Ref<MissionDisplayWidget> widget) : _widget(std::move(widget)) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<MissionDisplayWidget> _widget;
    Tween _completedTextSequence;
    Tween _checkMarkSequence;
};

} // namespace VORN::Tarnox
