#pragma once

#include "core/Event.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <span>

namespace VORN {

class DrawList;
class PropertyId;
class RenderTexture;
class Shader;
struct PixelRect;

struct FrameStats {
    int Triangles = 0;
    int Draws = 0;
};

/// Draws the cameras onto the current Display. Without a display drawing is off: a frame then costs nothing here,
/// and nothing else behaves differently. Main thread only.
class RenderPipeline {
public:
    /// Draws one frame, for the host to present. The frame loop calls it.
    static void Draw();
    /// Whether the last frame was drawn. It is not when it would have given the picture already shown, which then
    /// needs no presenting either, or when it was left out.
    static bool IsPictureNew();
    /// What the last frame drawn changed of the screen, in a few parts; the rest of it shows what the frame before
    /// showed. Good until the next frame.
    static std::span<const PixelRect> ChangedParts();
    /// Leaves the next frame undrawn, the picture shown as it was, for a host that has no display due to show it on.
    /// The next frame drawn shows what has changed meanwhile. Captures are still made.
    static void LeaveOutNextFrame();
    /// Of the last frame drawn. With drawing off, of what a frame would draw now, which is worked out at the call.
    static FrameStats Stats();
    /// The pixels of a render texture, or for null of the frame just drawn. All clear with drawing off.
    static Bitmap ReadPixels(const RenderTexture* target = nullptr);

    /// Once this frame is drawn, draws it again, with every camera that draws on the screen and the overlay, into a
    /// picture `scale` times the screen's size, and hands that to `done`. All clear with drawing off.
    static void CaptureScreen(int scale, std::function<void(Bitmap)> done);

    /// Compiles a shader variant now, so that its first draw does not wait for it. False with drawing off, or when
    /// it does not compile.
    static bool WarmUp(const Shader& shader, std::span<const PropertyId> keywords, bool textured);

    /// For when a screen closes: the device's copies of pictures from files that the last frame drawn showed, and
    /// that the next few frames drawn no longer show, go then. They are decoded again if drawn later.
    static void LetDroppedPicturesGo();

    /// Raised after the last camera, for batches given in screen pixels (z = 0) that go over everything.
    static Event<DrawList&>& DrawingOverlay();
};

} // namespace VORN
