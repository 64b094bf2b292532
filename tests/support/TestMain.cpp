#include "core/Threads.h"
#include "core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// Starts every test from a clean state, whatever ran before it in the process. Before its fixture is built, the test
/// gets a data folder of its own, new and empty. Once the fixture is gone, the frame loop shuts down as a game that
/// ends does, which also forgets what a test without a fixture had the game make; then the folder is deleted and the
/// machine says again what it is.
class CleanState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _folder.emplace();
        VORN::Platform::Folders::SetPersistent(_folder->Path());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        VORN::Workers::WaitUntilIdle();
        VORN::FrameLoop::Shutdown();
        VORN::Time::Reset();
        VORN::Platform::Folders::SetPersistent({});
        _folder.reset();
        VORN::Platform::Device::Override = {};
    }

    std::optional<VORN::Platform::TemporaryFolder> _folder;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // What the tests' own statics had the game make, such as settings read from no test's folder, is made again.
    VORN::FrameLoop::Shutdown();
    testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
    return RUN_ALL_TESTS();
}
