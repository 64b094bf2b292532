#include "app/FramePacer.h"
#include "core/Task.h"
#include "core/Threads.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Application.h"

#include <gtest/gtest.h>

namespace VORN::Tarnox {
namespace {

using Clock = FramePacer::Clock;
using namespace std::chrono_literals;

/// A display that shows a picture a second, so that a frame is never due by accident.
struct Pacing : testing::Test {
    Pacing() { Application::TargetFrameRate = 1; }
    ~Pacing() override {
        Application::TargetFrameRate = 0;
        Application::Reset();
        MainThread::Clear();
    }

    /// A frame as the host runs it; `awaited` leaves a reply for the next frame.
    static Clock::time_point Frame(FramePacer& pacer, bool awaited) {
        const bool drawn = pacer.BeginFrame();
        FrameLoop::Step(1.0f / 60);
        if (awaited)
            (void)Yield();
        return pacer.EndFrame(drawn);
    }
};

TEST_F(Pacing, WhileTheGameStartsFramesThatWorkWaitsForGoOnAtOnceAndAreLeftOut) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.BeginFrame()) << "the first frame is due";
    FrameLoop::Step(1.0f / 60);
    (void)Yield();
    EXPECT_LE(pacer.EndFrame(true), Clock::now());

    // Eight frames in a row are left out of the picture; then the pacer waits for the display all the same.
    for (int frame = 1; frame < 8; ++frame)
        EXPECT_LE(Frame(pacer, true), Clock::now()) << frame;
    EXPECT_GT(Frame(pacer, true), Clock::now() + 500ms);
    EXPECT_FALSE(RenderPipeline::IsPictureNew());

    // A frame that nothing waits for waits for the display.
    FramePacer still;
    EXPECT_GT(Frame(still, false), Clock::now() + 500ms);
}

TEST_F(Pacing, OnceTheGameHasStartedEveryFrameIsDrawnAndWaitsForTheDisplay) {
    Application::IsStarting = false;
    FramePacer pacer;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(pacer.BeginFrame());
        FrameLoop::Step(1.0f / 60);
        (void)Yield();
        EXPECT_GT(pacer.EndFrame(true), Clock::now() + 500ms);
    }
}

} // namespace
} // namespace VORN::Tarnox
