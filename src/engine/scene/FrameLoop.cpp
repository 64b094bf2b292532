#include "engine/scene/FrameLoop.h"

#include "core/EngineLog.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/Scene.h"
#include "platform/Service.h"

#include <mutex>
#include <vector>

namespace VORN {
namespace {

/// An event whose listeners fail alone.
struct Phase : Event<> {
    void Run() const {
        const Snapshot snapshot = Load();
        if (!snapshot)
            return;
        for (const Detail::Listener& listener : *snapshot)
            Guarded([&] { Listener::Invoke(listener); });
    }
};

/// What `DestroyAtShutdown` was given, oldest first.
struct Endings {
    std::mutex Mutex;
    std::vector<std::function<void()>> Waiting;

    /// The newest, or nothing once there is none.
    std::function<void()> TakeLast() {
        const std::scoped_lock lock(Mutex);
        if (Waiting.empty())
            return nullptr;
        std::function<void()> last = std::move(Waiting.back());
        Waiting.pop_back();
        return last;
    }
};

Endings& TheEndings() {
    static Endings& endings = *new Endings; // Never destroyed: a worker may still make something at exit.
    return endings;
}

Phase& At(FramePhase phase) {
    static std::array<Phase, static_cast<size_t>(FramePhase::Shutdown) + 1> phases;
    return phases[static_cast<size_t>(phase)];
}

} // namespace

void FrameLoop::Add(FramePhase phase, Delegate<> listener) {
    At(phase).Add(listener);
}

void FrameLoop::Remove(FramePhase phase, const Delegate<>& listener) {
    At(phase).Remove(listener);
}

void FrameLoop::Step(float seconds) {
    Time::Advance(seconds);
    At(FramePhase::Input).Run();
    MainThread::Drain();

    ComponentScheduler::RunStarts();
    ComponentScheduler::Run(ComponentScheduler::Update);
    ComponentScheduler::RunRoutines(false);
    At(FramePhase::Animation).Run();
    At(FramePhase::Physics).Run();

    // What was made during the update is started before it is first drawn.
    ComponentScheduler::RunStarts();
    ComponentScheduler::Run(ComponentScheduler::LateUpdate);
    At(FramePhase::Layout).Run();
    At(FramePhase::Audio).Run();
    At(FramePhase::Render).Run();

    ComponentScheduler::RunRoutines(true);
    At(FramePhase::EndOfFrame).Run();
    FlushDestroyed();
}

bool FrameLoop::IsNextFrameAwaited() {
    return MainThread::HasWork() || ComponentScheduler::IsNextFrameAwaited();
}

void FrameLoop::Shutdown() {
    Scene::UnloadAll();
    ComponentScheduler::RunRoutines(true); // Their hosts are gone, so this only drops them.
    MainThread::Clear();
    Assets::UnloadAll();
    FlushDestroyed();
    At(FramePhase::Shutdown).Run();
    // The newest first, as statics end at exit; one that is made meanwhile goes too.
    while (const std::function<void()> end = TheEndings().TakeLast())
        Guarded(end);
    Platform::RestoreDefaultServices();
}

void FrameLoop::DestroyAtShutdown(std::function<void()> destroy) {
    const std::scoped_lock lock(TheEndings().Mutex);
    TheEndings().Waiting.push_back(std::move(destroy));
}

} // namespace VORN
