#include "app/FramePacer.h"

#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Application.h"
#include "platform/Screen.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

FramePacer::Clock::duration FramePeriod() {
    using namespace std::chrono_literals;
    const int rate = Application::TargetFrameRate > 0 ? Application::TargetFrameRate : Screen::RefreshRate();
    return FramePacer::Clock::duration(1s) / rate;
}

} // namespace

bool FramePacer::BeginFrame() {
    const bool draw = !Application::IsStarting || Clock::now() >= _due;
    if (!draw) {
        RenderPipeline::LeaveOutNextFrame();
    }
    _leftOut = draw ? 0 : _leftOut + 1;
    return draw;
}

FramePacer::Clock::time_point FramePacer::EndFrame(bool drawn) {
    const Clock::time_point now = Clock::now();
    if (drawn) {
        // Where presenting waits for the display this has nothing left to wait; a late frame is not made up for.
        _due = std::max(_due + FramePeriod(), now);
    }
    const bool goesOn = Application::IsStarting && _leftOut < MostLeftOut && FrameLoop::IsNextFrameAwaited();
    return goesOn ? now : _due;
}

} // namespace VORN::Tarnox
