#include "core/Format.h"
#include "drive/Script.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PixelRects.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Screen.h"

#include <algorithm>
#include <optional>
#include <ostream>

// How much of the screen the frames draw again: a still screen draws nothing, one that moves only round what moves.

namespace VORN::Tarnox {
namespace {

using Line = const ScriptLine&;

/// Runs the frames and gives, as a line of JSON, the share of the screen that they drew again a frame; fails when that
/// is more than SHARE, or when the screen that they leave is not what drawing all of it gives.
void ExpectRedrawnAtMost(Line line) {
    const double most = line.Number(0);
    const int frames = line.Int(1);
    double drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
        line.Game.Frames(1);
        if (!RenderPipeline::IsPictureNew())
            continue;
        for (const PixelRect& part : RenderPipeline::ChangedParts())
            drawn += static_cast<double>(part.Width) * part.Height;
    }
    const double share = drawn / (static_cast<double>(Screen::Width()) * Screen::Height() * std::max(frames, 1));
    line.Out << R"({"redrawn":)" << share << "}" << std::endl;
    if (share > most)
        throw DriveException(Format("The frames drew {0:F2} of the screen each, more than {1:F2}.", share, most));
    // What was left as it was must be what drawing all of it gives. A picture drawn apart from the screen may settle
    // a few ties of depth along a model's edges the other way; what a part left out would show is far more.
    std::optional<Bitmap> whole;
    RenderPipeline::CaptureScreen(1, [&](Bitmap picture) { whole = std::move(picture); });
    line.Game.Frames(1);
    const Bitmap screen = RenderPipeline::ReadPixels();
    if (!whole || whole->Pixels.size() != screen.Pixels.size())
        throw DriveException("The screen was not captured.");
    std::size_t differing = 0;
    for (std::size_t at = 0; at < screen.Pixels.size(); at += 4)
        differing += !std::equal(&screen.Pixels[at], &screen.Pixels[at] + 4, &whole->Pixels[at]);
    if (differing > screen.Pixels.size() / 4 / 1000)
        throw DriveException(
            Format("{0} pixels of the screen drawn in parts are not those of it drawn whole.", differing));
}

const ScriptCommand command("expect-redrawn-at-most SHARE FRAMES", &ExpectRedrawnAtMost);

} // namespace
} // namespace VORN::Tarnox
