#include "tools/debug/ScreenCaptureController.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/storage/Convert.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Screen.h"
#include "tools/debug/AnimationPreviewerParts.h"

#include <algorithm>
#include <sstream>

namespace VORN::Tarnox {

using AnimPreviewerParts::SetActive;

void ScreenCaptureController::Start() {
    FetchCameraSettings();
}

void ScreenCaptureController::OnDestroy() {
    if (_camera)
        _camera->TargetTexture = nullptr;
    _lastRenderTexture.reset();
}

void ScreenCaptureController::FetchCameraSettings() {
    const Shared<AnimationPreviewerSettings> settings = AnimationPreviewerSettings::Fetch();
    _captureName = settings->CaptureName;
    _resolutionWidth = settings->ResolutionWidth;
    _resolutionHeight = settings->ResolutionHeight;
    _useScreenResolution = settings->UseScreenResolution;
    _output = settings->Output;
}

Vec2 ScreenCaptureController::PreviewSize() const {
    const float width = static_cast<float>(_lastRenderTexture ? _lastRenderTexture->Width() : _resolutionWidth);
    const float height = static_cast<float>(_lastRenderTexture ? _lastRenderTexture->Height() : _resolutionHeight);
    if (width <= 0 || height <= 0)
        return {0, 0};
    return width > height ? Vec2(512, height * 512 / width) : Vec2(width * 512 / height, 512);
}

void ScreenCaptureController::SetUp() {
    if (!_camera)
        return;
    _capturing = true;
    _renderedOnce = false;
    RenderSettings::Current().Globals.SetFloat("_BGDistanceFromPlayer", 50000);
    int width = _useScreenResolution ? Screen::Width() : _resolutionWidth;
    int height = _useScreenResolution ? Screen::Height() : _resolutionHeight;
    if (_overrideSettings) {
        width = _overrideSettings->ResolutionWidth;
        height = _overrideSettings->ResolutionHeight;
    }
    _lastRenderTexture = New<RenderTexture>(std::max(width, 1), std::max(height, 1));
    _camera->TargetTexture = _lastRenderTexture;
    if (_previewRender) {
        _previewRender->Owner().SetActive(true);
        _previewRender->SetTexture(_lastRenderTexture);
        _previewRender->Owner().GetRectTransform().SetSizeDelta(PreviewSize());
    }
}

void ScreenCaptureController::OverwriteSetting(std::string name, std::string path, Vec2 resolution,
                                               AnimationPreviewerCameraPreset preset) {
    _overrideSettings =
        New<AnimationPreviewerSettings>(AnimationPreviewerSettings{.Output = std::move(path),
                                                                   .CaptureName = std::move(name),
                                                                   .ResolutionWidth = static_cast<int>(resolution.x),
                                                                   .ResolutionHeight = static_cast<int>(resolution.y)});
    _overridePreset = std::move(preset);
    if (_camera)
        _overridePreset->ApplySettings(*_camera);
}

void ScreenCaptureController::ClearOverrideSettings() {
    _overrideSettings.reset();
    _overridePreset.reset();
}

void ScreenCaptureController::TakeScreenShot() {
    if (_capturing)
        return;
    _framesLeftToCapture = 1;
    FetchCameraSettings();
    SetUp();
}

void ScreenCaptureController::CaptureAnimation() {
    if (_capturing)
        return;
    if (_animPreviewerPlayer)
        _animPreviewerPlayer->StopCharacterAnimation();
    FetchCameraSettings();
    // A clip of no frames still gives one picture.
    _framesLeftToCapture = std::max(_animPreviewerPlayer ? _animPreviewerPlayer->GetTotalFrames() : 0, 1);
    SetUp();
}

// The camera draws into the picture in the frame's render phase, after this; so each capture reads what the frame
// before drew, and the first waits for one frame to be drawn.
void ScreenCaptureController::LateUpdate() {
    if (!_capturing)
        return;
    if (!std::exchange(_renderedOnce, true))
        return;
    Capture();
}

void ScreenCaptureController::Capture() {
    const std::string name = _overrideSettings ? _overrideSettings->CaptureName + ".png"
                                               : Format("{0}_Frame_{1:D4}.png", _captureName, _framesCaptured);
    const Bitmap picture = RenderPipeline::ReadPixels(_lastRenderTexture.get());
    try {
        const std::vector<std::byte> png = picture.EncodePng();
        auto bytes = std::make_shared<std::istringstream>(
            std::string(reinterpret_cast<const char*>(png.data()), png.size()), std::ios::binary);
        FileStorage storage(_overrideSettings ? _overrideSettings->Output : _output, _log);
        storage.Write(name, InputStream(bytes));
    } catch (const std::exception& error) {
        _log.ErrorFormat("Could not write {0}: {1}", name, error.what());
    }
    ++_framesCaptured;
    if (--_framesLeftToCapture <= 0)
        return Finish();
    // Each picture is a later frame of the clip.
    if (_animPreviewerPlayer)
        _animPreviewerPlayer->StepFrame();
}

void ScreenCaptureController::Finish() {
    _capturing = false;
    _framesCaptured = 0;
    if (_camera)
        _camera->TargetTexture = nullptr;
    OnCaptureReady.Raise();
}

VORN_REFLECT(ScreenCaptureController, Component) {
    FIELDS(_camera, _animPreviewerPlayer, _previewRender);
    METHODS(TakeScreenShot, CaptureAnimation);
}

} // namespace VORN::Tarnox
