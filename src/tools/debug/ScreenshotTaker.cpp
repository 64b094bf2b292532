#include "tools/debug/ScreenshotTaker.h"

#include "core/DateTime.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderPipeline.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace VORN::Tarnox {

std::string ScreenshotTaker::NameFor(int factor, std::string_view time,
                                     const std::function<bool(const std::string&)>& isTaken) {
    const std::string stem = Format("Screenshot - @{0}x - {1}", factor, time);
    std::string name = stem + ".png";
    for (int copy = 2; isTaken(name); ++copy)
        name = Format("{0} ({1}).png", stem, copy);
    return name;
}

void ScreenshotTaker::Update() {
    if (_captureInterval > 0) {
        if (_captureTimer >= _captureInterval) {
            TakeScreenshot();
            _captureTimer -= _captureInterval;
        }
        _captureTimer += Time::DeltaTime();
    }
    if (Input::KeyPressed(_manualCaptureKey))
        TakeScreenshot();
}

void ScreenshotTaker::TakeScreenshot() {
    const Ref<ScreenshotTaker> self = this;
    RenderPipeline::CaptureScreen(std::clamp(_supersizeFactor, 1, 8), [self](Bitmap picture) {
        if (self)
            self->Write(picture);
    });
}

void ScreenshotTaker::Write(const Bitmap& picture) {
    const std::filesystem::path folder = Platform::Folders::Persistent() / _screenshotPath;
    const std::string name =
        NameFor(std::clamp(_supersizeFactor, 1, 8), DateTime::Now().ToString("HH.mm.ss"), [&](const std::string& n) {
            std::error_code error;
            return _written.contains(n) || std::filesystem::exists(folder / n, error);
        });
    _written.insert(name);
    try {
        const std::vector<std::byte> png = picture.EncodePng();
        auto bytes = std::make_shared<std::istringstream>(
            std::string(reinterpret_cast<const char*>(png.data()), png.size()), std::ios::binary);
        FileStorage(folder.string(), _log).Write(name, bytes);
        _log.InfoFormat("Wrote {0}", (folder / name).string());
    } catch (const std::exception& error) {
        _log.ErrorFormat("Could not write {0}: {1}", name, error.what());
    }
}

VORN_REFLECT(ScreenshotTaker, Component) {
    FIELDS(_screenshotPath, _supersizeFactor, _captureInterval, _manualCaptureKey);
    METHOD(TakeScreenshot);
}

} // namespace VORN::Tarnox
