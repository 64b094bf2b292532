/*
 * Steps the frame loop for a test, spawns templates from YAML, and at the end shuts the world down
 * and compares the errors counted since the start with those expected.
 */
#include "support/EngineTest.h"

#include "engine/scene/FrameLoop.h"
#include "packer/Yaml.h"

#include <thread>

namespace VORN {

EngineTest::~EngineTest() {
    // What the workers still do may refer to what the shutdown destroys.
    Workers::WaitUntilIdle();
    FrameLoop::Shutdown();
    Time::Reset();
    // Counted after the shutdown, so errors raised by it are included.
    EXPECT_EQ(EngineLog::UnhandledCount() - _errorsBefore, ExpectedErrors) << "errors reached the frame loop";
}

void EngineTest::Author(std::string_view fileName, const std::string& yaml) {
    Assets::Add(fileName, ParseYaml(yaml, fileName));
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml, Transform* parent) {
    // The running number gives each template a name of its own, so no spawn loads an earlier one.
    static int count = 0;
    const std::string id = "spawned_" + std::to_string(++count);
    Author(id + ".template.yaml", yaml);
    return Instantiate(Assets::Load<SceneObject>(id), parent);
}

void EngineTest::RunFrames(int count, float step) {
    while (count-- > 0)
        FrameLoop::Step(step);
}

void EngineTest::RunSeconds(float seconds, float step) {
    // Rounds, since a quotient just below a whole number would otherwise lose a frame.
    RunFrames(RoundToInt(seconds / step), step);
}

bool EngineTest::RunUntil(FunctionRef<bool()> condition, float seconds) {
    using namespace std::chrono_literals;
    for (const double end = Time::RealTime() + seconds; !condition(); RunFrames()) {
        if (Time::RealTime() >= end)
            return false;
        // Waits up to about 16 ms, roughly one frame, and stops as soon as the workers are idle.
        for (int waited = 0; waited < 16 && Workers::Busy(); ++waited)
            std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace VORN
