#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "tools/debug/AnimPreviewerPlayer.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/AnimationPreviewerCameraPreset.h"
#include "tools/debug/AnimationPreviewerSettings.h"

#include <optional>
#include <string>

namespace VORN {
class Camera;
class RawImage;
class RenderTexture;
} // namespace VORN

namespace VORN::Tarnox {

/// Renders the preview camera into a picture of the settings' size, shows it small, and writes captured frames as
/// PNG files into the settings' output folder: one snapshot, or one for each frame of the clip.
class ScreenCaptureController : public Component {
public:
    void TakeScreenShot();
    void CaptureAnimation();
    /// For one-off captures: every frame goes to `path` as `name` (so a run of frames leaves the last), at that
    /// resolution, seen through `preset`, which the camera takes at once.
    void OverwriteSetting(std::string name, std::string path, Vec2 resolution, AnimationPreviewerCameraPreset preset);
    void ClearOverrideSettings();
    bool IsCapturing() const { return _capturing; }
    Vec2 PreviewSize() const;

    Event<> OnCaptureReady;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void FetchCameraSettings();
    void SetUp();
    void Capture();
    void Finish();

    Ref<Camera> _camera;
    Ref<AnimPreviewerPlayer> _animPreviewerPlayer;
    Ref<RawImage> _previewRender;
    Shared<RenderTexture> _lastRenderTexture;
    Shared<AnimationPreviewerSettings> _overrideSettings; ///< Null but after OverwriteSetting.
    std::optional<AnimationPreviewerCameraPreset> _overridePreset;
    std::string _captureName;
    std::string _output;
    bool _useScreenResolution = false;
    int _resolutionWidth = 1920;
    int _resolutionHeight = 1090;
    int _framesLeftToCapture = 0;
    int _framesCaptured = 0;
    bool _capturing = false;
    bool _renderedOnce = false;
    Log _log = LogChannels::Engine("ScreenCaptureController", LogLevel::All);
};

} // namespace VORN::Tarnox
