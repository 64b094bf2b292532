#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace VORN::Tarnox {

/// The capture's messages: "waiting" while frames are written, then "done" for a second and a half.
class AnimPreviewerCaptureDialog : public Component {
public:
    static constexpr float CompleteSeconds = 1.5f; ///< Game time.

    void OpenWaiting();
    void OpenComplete();
    void Close();
    void OpenSettings() {}

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { _closeIn.reset(); }

private:
    VORN_REFLECTED;

    Ref<SceneObject> _groupWaitingMessages;
    Ref<SceneObject> _waitingMessage;
    Ref<SceneObject> _completeMessage;
    std::string _defaultOutput;    ///< "recordings" of the data folder, for the settings this build leaves out.
    std::optional<float> _closeIn; ///< Seconds until the done message goes.
};

} // namespace VORN::Tarnox
