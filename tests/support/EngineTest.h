#pragma once

#include "core/EngineLog.h"
#include "core/Task.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>

namespace VORN {

/// A test with the shipped assets, an empty world and a frame loop. It fails if an error reached the frame loop.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override;

    /// Adds authored YAML to the catalog under a file name such as "lamp.template.yaml".
    static void Author(std::string_view fileName, const std::string& yaml);
    /// A live instance of the template that `yaml` describes.
    static Ref<SceneObject> Spawn(const std::string& yaml, Transform* parent = nullptr);

    static void RunFrames(int count = 1, float step = 1.0f / 60);
    static void RunSeconds(float seconds, float step = 1.0f / 60);
    /// Runs frames until `task` ends, at the pace of real time while workers are busy, and gives its result.
    template <class T>
    static T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    /// Whether `condition` came true within `seconds` of game time.
    static bool RunUntil(FunctionRef<bool()> condition, float seconds = 60);

    /// How many errors the test means to reach the frame loop.
    int ExpectedErrors = 0;

private:
    int _errorsBefore = EngineLog::UnhandledCount();
};

} // namespace VORN
