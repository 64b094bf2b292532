#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The first scene's spine: builds the services and the managers, then ticks the managers every frame.
class AppCoreLoader : public Component {
public:
    /// Frames left unticked after the application comes back, whose first steps span the whole absence.
    static constexpr int MaxFramesToSkip = 2;

private:
    void OnCreate() override;
    void Update() override;
    void OnFocusChanged(bool hasFocus);
    void OnPauseChanged(bool pauseStatus) { OnFocusChanged(!pauseStatus); }

    int _skipFrameCount = 0;
};

} // namespace VORN::Tarnox
