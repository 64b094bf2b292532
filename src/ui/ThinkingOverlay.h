#pragma once

#include "core/Task.h"
#include "engine/animation/Tween.h"
#include "foundation/signals/EventChannelBool.h"

namespace VORN {
class Graphic;
}

namespace VORN::Tarnox {

/// The busy spinner over a dimmed screen. It shows from the first `Show` to the last matching `Hide`, and fades in
/// only after a moment, so a short wait is never seen. There is one, on the UI root; without it the calls do nothing.
class ThinkingOverlay : public Component {
public:
    static void Show();
    /// One too many is ignored.
    static void Hide();
    /// Shows it until the task has ended, in whichever way.
    template <class T>
    static Task<T> During(Task<T> task) {
        Show();
        task.ContinueWith(&Hide);
        return task;
    }
    static bool IsShowing() { return _instance && _instance->_showing; }

private:
    VORN_REFLECTED;
    static constexpr float FadeSeconds = 0.5f;

    void OnCreate() override;
    void Retain(bool show);
    void Display(bool show);

    static inline Ref<ThinkingOverlay> _instance;

    Ref<SceneObject> _mainLayer;
    Ref<Graphic> _background;
    Ref<Graphic> _spinner;
    float _displayDelay = 0.2f;           ///< Real seconds.
    Ref<EventChannelBool> _updateChannel; ///< True shows, false hides; may be unset.

    int _retainCount = 0;
    bool _showing = false;
    float _defaultAlpha = 0;
    Tween _showSequence;
};

} // namespace VORN::Tarnox
