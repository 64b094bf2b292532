#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

struct MissionEntry;

/// Counts a row's bar and number up from what the player had seen to the progress now.
class MissionProgressUIFeedback final : public UIEnqueueFeedback {
public:
    MissionProgressUIFeedback(Ref<MissionDisplayWidget> widget, Shared<MissionEntry> data)
        : _widget(std::move(widget)), _data(std::move(data)) {}

    void Execute() override;
    void Dismiss() override;

private:
    void StartProgress();
    void OnBarDone();
    void OnNumberDone();

    Ref<MissionDisplayWidget> _widget;
    Shared<MissionEntry> _data;
    Tween _progressCountTween;
    Tween _introSequence;
    bool _isBarDone = false;
    bool _isNumberDone = false;
};

} // namespace VORN::Tarnox
