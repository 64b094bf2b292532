#include "tools/debug/DebugOverlay.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {
namespace {

using DebugOverlay = EngineTest;

TEST_F(DebugOverlay, TheFrameRateIsTheMeanOfTheLastHalfSecond) {
    const Ref<FrameRateMonitor> monitor = SceneObject::Create("Monitor")->AddComponent<FrameRateMonitor>();
    EXPECT_EQ(monitor->FramesPerSecond(), 0);
    for (int frame = 0; frame < 60; ++frame)
        monitor->AddFrame(1.0f / 30);
    EXPECT_NEAR(monitor->FramesPerSecond(), 30, 0.5f);
    // Half a second of fast frames leaves the slow ones out, but for the one that the half second begins in.
    for (int frame = 0; frame < 60; ++frame)
        monitor->AddFrame(1.0f / 120);
    EXPECT_NEAR(monitor->FramesPerSecond(), 120, 8);
    // A long stall is a frame rate of its own.
    monitor->AddFrame(2);
    EXPECT_NEAR(monitor->FramesPerSecond(), 0.5f, 0.01f);
}

TEST(DebugOverlayChunk, IsNamedWithoutItsCopyMark) {
    EXPECT_EQ(CurrentChunkLabel::ChunkName("chunk_intro(Clone)"), "chunk_intro");
    EXPECT_EQ(CurrentChunkLabel::ChunkName("chunk_intro(Clone)(Clone)"), "chunk_intro");
    EXPECT_EQ(CurrentChunkLabel::ChunkName("chunk_intro"), "chunk_intro");
}

} // namespace
} // namespace VORN::Tarnox
