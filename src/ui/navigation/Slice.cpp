/*
 * Implements the steps of a slice's life, mostly by raising the event that belongs to each, and
 * manages its cameras. The cameras start switched off and are turned on from outside when the
 * slice is to appear. Back key handlers are passed on to the NavigationManager, which decides when
 * they run, and are withdrawn before the slice hides.
 */
#include "ui/navigation/Slice.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/transitions/AnimationTargets.h"

namespace VORN::Tarnox {

void Slice::OnCreate() {
    if (_cameras.empty())
        _cameras = GetComponentsInChildren<Camera>();
    ToggleCameras(false);
}

void Slice::Initialize() {
    if (const auto systems = SystemProvider::Instance())
        _eventLibrary = systems->GetSystem<LegacyEventLibrary>();
    OnInitialize.Raise();
}

void Slice::ViewFullyShown() {
    // The static event comes once per instance, the other one each time the view comes to rest on
    // top.
    if (!std::exchange(_wasShown, true))
        OnAnyFirstFullyShown.Raise(SliceName);
    OnViewFullyShown.Raise();
}

void Slice::PrepareHide() {
    StopListeningToBackKey();
    OnPrepareHide.Raise();
}

void Slice::ListenToBackKey(std::function<void()> handler) {
    // Without a UI root or its navigation manager the handler is simply dropped.
    if (UIManager::IsInstantiated() && UIManager::Instance()->NavigationManager)
        UIManager::Navigation().ListenToBackKey(*this, std::move(handler));
}

void Slice::StopListeningToBackKey() {
    if (UIManager::IsInstantiated() && UIManager::Instance()->NavigationManager)
        UIManager::Navigation().StopListeningToBackKey(*this);
}

void Slice::Hide() {
    RenderPipeline::LetDroppedPicturesGo(); // what only this screen showed
    OnAnyHidden.Raise(SliceName);
    OnHide.Raise();
}

void Slice::SetNavigationContext(Shared<Tarnox::NavigationContext> context) {
    // A null context leaves the earlier one in place.
    if (context)
        NavigationContext = std::move(context);
    else
        AppLegacyLoggers::Instance().UI.WarningFormat("Slice {0} got a null NavigationContext parsed in.", SliceName);
}

// The list runs back to front: from 10, three cameras get 10, 11 and 12.
void Slice::SetRenderingDepth(int firstCameraDepth) {
    for (const Ref<Camera>& camera : _cameras)
        camera->Depth = static_cast<float>(firstCameraDepth++);
}

int Slice::GetRenderingDepth() const {
    // Throws when the slice has no cameras.
    return TruncateToInt(_cameras.at(0)->Depth);
}

Ref<Camera> Slice::GetOrthoCamera() const {
    const auto found = std::ranges::find_if(_cameras, [](const Ref<Camera>& camera) { return camera->Orthographic; });
    return found == _cameras.end() ? nullptr : *found;
}

void Slice::ToggleCameras(bool enable) {
    // Switches the whole object that holds the camera, not just the component.
    for (const Ref<Camera>& camera : _cameras)
        camera->Owner().SetActive(enable);
}

Ref<AnimationTargets> Slice::GetAnimationTargets() const {
    return _animationTargets ? _animationTargets : GetComponent<AnimationTargets>();
}

std::string Slice::ToString() const {
    return Format("[Slice (ID:{0}, Name:{1})]", Identifier, SliceName);
}
VORN_REFLECT(Slice, Component) {
    FIELDS(SliceName, _cameras, _animationTargets);
}

} // namespace VORN::Tarnox
