#pragma once

// Private to this folder: the OpenGL objects behind textures, meshes, shaders and render targets.

#include "engine/render/GpuCopy.h"
#include "engine/render/ShaderProperties.h"

#include <memory>
#include <span>
#include <vector>

namespace VORN {

class Mesh;
class Shader;

/// Owns one OpenGL object. One that outlives its context went with it, and is not deleted again.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlName() = default;
    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    bool IsLive() const;
    operator unsigned() const { return _name; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
    int _context = -1;
};

/// The attribute locations that shader_common.glsl declares.
enum GlAttribute : unsigned { AtPosition, AtColor, AtUv, AtNormal, AtParams, AtColor2, AtModelRows };

/// Vertex and index buffers with their layout.
struct GlGeometry : GpuCopy {
    GlName layout{GlName::Kind::VertexArray};
    GlName vertices{GlName::Kind::Buffer};
    GlName indices{GlName::Kind::Buffer};
    bool isMissing = false; ///< The mesh's arrays could not be read again; nothing of it is drawn.

    /// Uploads what has changed, and binds it. False, with nothing bound, for a mesh that cannot be drawn.
    static bool Bind(const Mesh& mesh);
    /// Geometry laid out for BatchVertex, with no data yet.
    static std::unique_ptr<GlGeometry> ForBatches();
};

/// Colour, and depth unless it is not wanted, to draw into. With multisampling, drawing goes to a second set that
/// Resolve folds down. The depth is its own, or `sharedDepth`: a buffer of its size and samples that other targets
/// draw with too, for targets whose passes each clear depth and need it no longer than the pass.
struct GlTarget {
    GlTarget(unsigned colorTexture, int width, int height, int samples, bool hasDepth,
             std::shared_ptr<const GlName> sharedDepth = nullptr);

    /// A depth buffer of that size and samples for targets to share; it lasts while one of them does.
    static std::shared_ptr<const GlName> SharedDepth(int width, int height, int samples);

    unsigned DrawFramebuffer() const { return samples > 1 ? multisampled : resolved; }
    void Resolve() const;

    int width;
    int height;
    int samples;
    GlName resolved{GlName::Kind::Framebuffer};
    GlName depth;
    std::shared_ptr<const GlName> sharedDepth;
    GlName multisampled;
    GlName multisampledColor;
};

struct GlTexture : GpuCopy {
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    GlName name{GlName::Kind::Texture};
    std::unique_ptr<GlTarget> target; ///< Only for a render texture that has been drawn into.

    /// Uploads what has changed, and binds it to the active texture unit.
    static GlTexture& Bind(const Texture& texture);
    /// Once a frame. Gives up the copies of pictures from files that have not been drawn for ten seconds, as the
    /// loading picture after the start; they are decoded again when next drawn. Written textures keep theirs.
    static void ForgetUnused();
    /// Once the pictures from files that the last drawn frame drew and the next few drawn frames do not draw have
    /// gone: what a screen that has just closed showed, and no screen still open shows. Those with smaller levels
    /// are the world's, which a screen over it hides for a while, and wait for ForgetUnused.
    static void ForgetDropped();
    /// While a ForgetDropped waits for the screen to settle: gives up at once the copies drawn before it, whenever,
    /// that `shown`, every texture that the frame about to be drawn draws, leaves out (but the world's). So what a
    /// closed screen alone showed has gone before the next screen's pictures are uploaded.
    static void ForgetDroppedUnlike(std::span<const Texture* const> shown);
    static bool IsDropPending();
    /// At the end of each frame that is drawn.
    static void EndDrawnFrame();
    /// Whether a copy has gone since the last call: storage that the driver may still hold for work it has drawn.
    static bool TakeStorageLetGo();

private:
    template <class Test>
    static void Forget(Test isUnused);

    GpuSlot* _forgettableFrom = nullptr; ///< The slot of the picture from a file that owns this copy.
    uint64_t _lastDrawn = 0;             ///< In the frames that ForgetUnused counts.
    bool _isWorlds = false;              ///< With smaller levels: the world draws it, whatever screen is open.
};

/// One variant of a shader, with the values that its uniforms hold now. Variants whose sources come out the same
/// share one: shaders that differ only in their pragmas (as one that blends otherwise), and keywords or a texture
/// that the source never asks about. Each costs the driver most of a megabyte.
struct GlProgram {
    struct Uniform {
        PropertyId id;
        int location;
        int components;
        Vec4 value{0};
    };

    bool linked = false;
    GlName name{GlName::Kind::Program};
    std::vector<Uniform> uniforms;
    std::vector<PropertyId> samplers; ///< In the order of their texture units.
    int viewProjection = -1;

    /// Compiles the variant at first use. Null when it does not compile, which is logged once.
    static GlProgram* For(const Shader& shader, std::span<const PropertyId> keywords, bool textured);
};

} // namespace VORN
