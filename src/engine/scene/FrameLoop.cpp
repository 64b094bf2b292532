#include "engine/scene/FrameLoop.h"

#include "core/EngineLog.h"
#include "engine/assets/Assets.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/Scene.h"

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
std::vector<std::function<void()>>& Endings() {
    static std::vector<std::function<void()>> endings;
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
    for (std::vector<std::function<void()>>& endings = Endings(); !endings.empty();) {
        const std::function<void()> end = std::move(endings.back());
        endings.pop_back();
        Guarded(end);
    }
}

void FrameLoop::DestroyAtShutdown(std::function<void()> destroy) {
    Endings().push_back(std::move(destroy));
}

} // namespace VORN
