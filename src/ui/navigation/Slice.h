#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "ui/navigation/NavigationContext.h"
#include <functional>

namespace VORN {
class Camera;
}

namespace VORN::Tarnox {

class AnimationTargets;
class LegacyEventLibrary;

/// One part of a screen, on the root of its template, with cameras of its own. Every screen derives from it. The
/// slice manager makes an instance, takes it through the steps below in their order, and destroys it; going back to
/// its view makes a new one. An override calls the base, which raises the event of the same name.
class Slice : public Component {
public:
    virtual void Initialize();
    /// Read the payload from `NavigationContext` here.
    virtual void PrepareShow() { OnPrepareShow.Raise(); }
    /// Its show transition has ended.
    virtual void Show() { OnShow.Raise(); }
    /// A later navigation, or a go-back, reuses it with another context.
    virtual void UpdateContext() { OnUpdateContext.Raise(); }
    /// Each time that its view has come to rest on top.
    virtual void ViewFullyShown();
    /// Every frame while it is active.
    virtual void UpdateSlice() { OnUpdateSlice.Raise(); }
    /// Also stops its back key.
    virtual void PrepareHide();
    virtual void Hide();
    virtual void Cleanup() { OnCleanup.Raise(); }

    /// The navigation's payload of exactly that type; empty when it has none.
    template <class T>
    Shared<T> Payload() const {
        return NavigationContext ? NavigationContext->TryGet<T>() : nullptr;
    }
    /// An empty context is refused with a warning.
    void SetNavigationContext(Shared<Tarnox::NavigationContext> context);

    int CameraCount() const { return static_cast<int>(_cameras.size()); }
    /// Its cameras take the depths from this one up.
    void SetRenderingDepth(int firstCameraDepth);
    int GetRenderingDepth() const;
    /// The first orthographic one, or null.
    Ref<Camera> GetOrthoCamera() const;
    void ToggleCameras(bool enable);
    void EnableCameras() { ToggleCameras(true); }
    Ref<AnimationTargets> GetAnimationTargets() const;
    virtual std::string ToString() const;

    /// On a template: the name that its instances get.
    const std::string& TemplateSliceName() const { return SliceName.empty() ? Name() : SliceName; }

    /// A view that lists an active slice's name reuses that slice. Left empty, the id of its template.
    std::string SliceName;
    int Identifier = 0;
    void SetIdentifier(int identifier) { Identifier = identifier; }
    Shared<Tarnox::NavigationContext> NavigationContext;

    Event<> OnInitialize, OnPrepareShow, OnShow, OnUpdateContext, OnViewFullyShown, OnUpdateSlice, OnPrepareHide,
        OnHide, OnCleanup;
    /// For any slice, with its name; tooltips come and go by these.
    static inline Event<std::string> OnAnyFirstFullyShown;
    static inline Event<std::string> OnAnyHidden;

protected:
    /// An override must call this one.
    void OnCreate() override;

    /// What the back key does while this slice's view is on top, in place of what was set before; hiding the slice
    /// ends it. The key reaches only the view on top (`NavigationManager::HandleBackKey`).
    void ListenToBackKey(std::function<void()> handler);
    void StopListeningToBackKey();

    Ref<LegacyEventLibrary> _eventLibrary; ///< From `Initialize` on; null before the main scene is there.

private:
    VORN_REFLECTED;

    /// Back to front; left empty, the cameras of the template in hierarchy order.
    std::vector<Ref<Camera>> _cameras;
    Ref<AnimationTargets> _animationTargets; ///< Left empty, the one on this object.
    bool _wasShown = false;
};

} // namespace VORN::Tarnox
