#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <memory>
#include <optional>

namespace VORN {

class RenderTexture;
class ShaderProperties;

/// Turns draw lists into OpenGL ES 3.0 calls. Made, used and destroyed on the main thread while a context is
/// current. Resources may outlive it, and are uploaded again by the next device.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();

    /// Whether the driver draws on the processor, where every pixel is dear.
    bool IsSoftware() const;

    /// `samples` above 1 turns multisampling on, for the screen and for render textures.
    void BeginFrame(int width, int height, int samples);
    /// Directs what follows at a part of `target`, or of the screen when that is null.
    void BeginPass(const RenderTexture* target, const PixelRect& viewport);
    void Clear(const std::optional<Color>& color, bool depth);
    /// Draws a finished list. `pass` holds the values that come from the camera; they override `globals`.
    void Draw(const DrawList& list, const Mat4& viewProjection, const ShaderProperties& pass,
              const ShaderProperties& globals);
    void EndPass();
    /// Leaves the picture in the window's back buffer, if there is a window.
    void EndFrame();

    /// The pixels of `target`, or of the frame just ended when that is null.
    Image Read(const RenderTexture* target);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace VORN
