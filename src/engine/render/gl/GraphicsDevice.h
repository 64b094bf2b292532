#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <optional>
#include <span>

namespace VORN {

class PropertyId;
class RenderTexture;
class Shader;
class ShaderProperties;
class Texture;

/// Turns draw lists into OpenGL ES 3.0 calls. Main thread only. It serves the Display that is current when it is
/// made; resources may outlive both, and are uploaded again for the next.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    /// False once its display has gone.
    bool IsLive() const;
    /// Whether the driver draws on the processor, where every pixel is dear.
    bool IsSoftware() const;

    /// `samples` above 1 multisamples render textures, and the screen too (until ResolveScreen) if `smoothScreen`.
    void BeginFrame(int samples, bool smoothScreen);
    /// After the passes of a frame that was drawn.
    void EndFrame();
    /// Lets the copies of pictures from files go once the screen has settled without them, as after a screen
    /// closes: those that the frame before drew and the next few drawn frames no longer draw.
    static void ForgetDroppedPictures();
    /// Whether a ForgetDroppedPictures waits for the screen to settle.
    static bool IsForgettingDropped();
    /// While one waits: lets go at once the copies that it would let go and that `shown`, all that the frame about to
    /// be drawn draws, leaves out.
    static void ForgetDroppedUnlike(std::span<const Texture* const> shown);
    /// Until the frame ends, what is drawn or copied on the screen stays inside `parts`, and the rest of the screen
    /// keeps what the last frame left there. Each part costs a draw of every call that reaches it.
    void ClipScreen(std::span<const PixelRect> parts);
    /// Directs what follows at a part of `target`, or of the screen when that is null. `depthWithinPass`: every pass
    /// into `target` clears its depth and needs it no longer than the pass, so that it may share its depth buffer
    /// with other such targets of its size, as passes never overlap.
    void BeginPass(const RenderTexture* target, const PixelRect& viewport, bool depthWithinPass = false);
    void Clear(const std::optional<Color>& color, bool depth);
    /// Draws a finished list. `pass` holds the values that come from the camera; they override `globals`.
    void Draw(const DrawList& list, const Mat4& viewProjection, const ShaderProperties& pass,
              const ShaderProperties& globals);
    /// Copies the whole of `source`, pixel for pixel, to the pass's target, which must be as large and not be
    /// multisampled; far cheaper than drawing it.
    void Copy(const RenderTexture& source);
    /// Copies the whole screen, which must not be multisampled, to the pass's target, a picture as large.
    void CopyScreen();
    void EndPass();
    /// Moves a multisampled picture to the display, where later passes then draw. Depth does not move with it.
    void ResolveScreen();

    /// Fills `image` from `target`, or from the frame just ended when that is null.
    void Read(const RenderTexture* target, Bitmap& image);

    /// Compiles a variant now rather than at its first draw. False when it does not compile.
    bool WarmUp(const Shader& shader, std::span<const PropertyId> keywords, bool textured);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace VORN
