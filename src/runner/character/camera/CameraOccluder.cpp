/*
 * Switches the camera by the occlusion that the navigation reports, and listens while the
 * component is enabled.
 */
#include "runner/character/camera/CameraOccluder.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void CameraOccluder::OnCreate() {
    _camera = GetComponent<Camera>();
}

void CameraOccluder::OnEnable() {
    // Without a UI there is nothing to listen to, and the camera stays as it is.
    if (!UIManager::IsInstantiated()) {
        return;
    }
    NavigationManager& navigation = UIManager::Navigation();
    navigation.OnOcclusionUpdate.Add(this, &CameraOccluder::OnOcclusionUpdate);
    // Takes over the present state at once; otherwise a camera enabled under a full-screen view
    // would keep rendering until the next update.
    if (navigation.HasCurrentView()) {
        OnOcclusionUpdate(navigation.CurrentView()->Occlusion);
    }
}

void CameraOccluder::OnDisable() {
    if (UIManager::IsInstantiated() && UIManager::Instance()->NavigationManager) {
        UIManager::Navigation().OnOcclusionUpdate.RemoveAll(this);
    }
}

void CameraOccluder::OnOcclusionUpdate(ViewOcclusion occlusion) {
    _camera->SetEnabled(occlusion != ViewOcclusion::FullScreen);
}

VORN_REFLECT(CameraOccluder, Component) {}

} // namespace VORN::Tarnox
