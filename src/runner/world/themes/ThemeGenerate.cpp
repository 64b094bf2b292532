/*
 * Starts a route and finishes on the worker queue's next done signal, which it subscribes to
 * before any work is queued.
 */
#include "runner/world/themes/ThemeGenerate.h"

#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

void ThemeGenerate::Clean() {
    WorkerQueue::Instance()->OnWorkDone.RemoveAll(this);
}

void ThemeGenerate::OnExecute() {
    WorkerQueue::Instance()->OnWorkDone.Add(this, &ThemeGenerate::OnWorkDone);
    _routeGeneration->PrepareRoute();
}

void ThemeGenerate::OnWorkDone() {
    // Unsubscribed first, so later work can't finish this step twice.
    Clean();
    ThemeSystem::Instance().NotifyOnRouteGenerated();
    Finish();
}

} // namespace VORN::Tarnox
