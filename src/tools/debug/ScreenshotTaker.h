#pragma once

#include "engine/scene/Component.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "platform/Input.h"

#include <set>
#include <string>

namespace VORN {
struct Bitmap;
}

namespace VORN::Tarnox {

/// Writes pictures of the whole screen, the menus included, at a multiple of its size into a folder of the data
/// folder: on its key, every so often, and when asked. One of the developers' tools; main thread only.
class ScreenshotTaker : public Component {
public:
    /// Captures once the frame is drawn.
    void TakeScreenshot();

    /// "Screenshot - @2x - 10.15.42.png", or with " (2)", " (3)" and so on before ".png" where `isTaken` says the
    /// plain one is.
    static std::string NameFor(int factor, std::string_view time,
                               const std::function<bool(const std::string&)>& isTaken);

protected:
    void Update() override;

private:
    VORN_REFLECTED;

    void Write(const Bitmap& picture);

    std::string _screenshotPath = "Screenshots"; ///< A folder of the data folder; made by the first picture.
    int _supersizeFactor = 4;                    ///< Times the screen's size, 1 to 8; a wrong value is clamped.
    float _captureInterval = 1; ///< Seconds of game time between automatic pictures; 0 or less takes none.
    Key _manualCaptureKey = Key::Space;
    float _captureTimer = 0;
    std::set<std::string> _written; ///< Names given in this process, whose files may still be on their way.
    Log _log = LogChannels::Engine("ScreenshotTaker", LogLevel::Error | LogLevel::Info);
};

} // namespace VORN::Tarnox
