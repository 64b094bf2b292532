#include "engine/render/gl/GraphicsDevice.h"

#include "engine/render/Material.h"
#include "engine/render/PixelRects.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlResources.h"
#include "platform/Device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace VORN {
namespace {

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetScissor(const PixelRect& rect) {
    glScissor(rect.X, rect.Y, std::max(rect.Width, 0), std::max(rect.Height, 0));
}

/// Pixel for pixel, as far as `part` reaches.
void Blit(const PixelRect& part) {
    const int right = part.X + part.Width;
    const int top = part.Y + part.Height;
    glBlitFramebuffer(part.X, part.Y, right, top, part.X, part.Y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SetBlend(BlendMode mode) {
    // Alpha always accumulates as coverage, so that a render texture can in turn be blended over something.
    const auto blend = [](GLenum source, GLenum destination) {
        glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    SetEnabled(GL_BLEND, mode != BlendMode::Off);
    switch (mode) {
    case BlendMode::Off: break;
    case BlendMode::Alpha: blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Premultiplied: blend(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Add: blend(GL_SRC_ALPHA, GL_ONE); break;
    case BlendMode::Keep: glBlendFunc(GL_ZERO, GL_ONE); break;
    }
}

void ApplyState(const Material& material) {
    static const PropertyId CullMode = "_CullMode";
    static const PropertyId ZTest = "_ZTest";
    static const PropertyId ZWrite = "_ZWrite";
    const int cull = material.GetInt(CullMode);
    SetBlend(material.GetShader().Blend());
    SetEnabled(GL_CULL_FACE, cull != 0);
    glCullFace(cull == 1 ? GL_FRONT : GL_BACK);
    SetEnabled(GL_DEPTH_TEST, material.GetInt(ZTest) != 0);
    glDepthMask(material.GetInt(ZWrite) != 0);
}

void ApplyUniforms(GlProgram& program, const Material& material, const ShaderProperties& pass,
                   const ShaderProperties& globals) {
    for (GlProgram::Uniform& uniform : program.uniforms) {
        const Vec4* found = material.Find(uniform.id);
        found = found ? found : pass.Find(uniform.id);
        const Vec4 value = found ? *found : globals.GetVector(uniform.id);
        if (std::exchange(uniform.value, value) == value) {
            continue;
        }
        constexpr std::array Setters{&glUniform1fv, &glUniform2fv, &glUniform3fv, &glUniform4fv};
        Setters[uniform.components - 1](uniform.location, 1, &value.x);
    }
}

/// Writes a list's vertices, indices or instances into a buffer that keeps its storage from list to list, grown to the
/// largest: storage made anew for each list would cost the driver an allocation, the first touch of its pages and
/// their return to the system, several times a frame. `capacity` is the buffer's storage in bytes.
template <class T>
void Stream(GLenum binding, const GlName& buffer, std::size_t& capacity, std::span<const T> data) {
    glBindBuffer(binding, buffer);
    if (data.size_bytes() > capacity) {
        capacity = std::max(data.size_bytes(), capacity + capacity / 2);
        glBufferData(binding, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (!data.empty()) {
        glBufferSubData(binding, 0, static_cast<GLsizeiptr>(data.size_bytes()), data.data());
    }
}

/// ES 3.0 cannot start a draw at a given instance, so the attributes are pointed at it instead.
void PointAtInstances(const GlName& buffer, std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (unsigned row = 0; row < 3; ++row) {
        glVertexAttribPointer(AtModelRows + row, 4, GL_FLOAT, GL_FALSE, sizeof(DrawList::Instance),
                              reinterpret_cast<const void*>(first * sizeof(DrawList::Instance) + row * sizeof(Vec4)));
    }
}

/// The software driver keeps each batch of drawing that it has finished, with the textures and targets that the batch
/// drew with, until it takes that batch for new drawing, and it takes the first one that is free. Batches made while
/// many were in flight at once, as when a screen draws several pictures of its own, are seldom taken again, and hold
/// the storage of pictures long gone, megabytes each, as long as the game runs. Trivial batches queued at once, each
/// behind the last, take the free ones in turn, and so let go of what they held.
class FinishedWork {
public:
    FinishedWork() {
        for (std::size_t i = 0; i < std::size(_targets); ++i) {
            constexpr std::uint32_t Clear = 0;
            glBindTexture(GL_TEXTURE_2D, _pictures[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &Clear);
            glBindFramebuffer(GL_FRAMEBUFFER, _targets[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pictures[i], 0);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    /// A texture's copy has gone: the next few drawn frames end by letting go, as a batch is taken only while the
    /// one before is still queued, which its drawing does not always outlast.
    void NoteLetGo() { _framesToTry = FramesToTry; }

    /// After the passes of a drawn frame.
    void EndFrame() {
        if (_framesToTry == 0) {
            return;
        }
        --_framesToTry;
        // With the driver idle, the first batch waits for a thread to wake, and those after it queue behind it.
        glFinish();
        glDisable(GL_SCISSOR_TEST);
        for (int batch = 0; batch < Batches; ++batch) {
            glBindFramebuffer(GL_FRAMEBUFFER, _targets[batch % std::size(_targets)]);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    /// More than the game's frames keep in flight; one too many costs the driver one more batch to keep.
    static constexpr int Batches = 8;
    static constexpr int FramesToTry = 4;

    // Two, so that each clear is a batch of its own: a switch of target ends one.
    std::array<GlName, 2> _pictures{GlName(GlName::Kind::Texture), GlName(GlName::Kind::Texture)};
    std::array<GlName, 2> _targets{GlName(GlName::Kind::Framebuffer), GlName(GlName::Kind::Framebuffer)};
    int _framesToTry = 0;
};

} // namespace

struct GraphicsDevice::State {
    bool software = false;
    /// Only on the software driver, which keeps what it drew with; null elsewhere.
    std::unique_ptr<FinishedWork> finishedWork;
    int maxSamples = 1;
    int samples = 1;
    bool smoothingScreen = false;
    std::unique_ptr<RenderTexture> screen; ///< Stands in for the screen while multisampling.
    const GlTarget* passTexture = nullptr;
    PixelRect viewport;
    std::vector<PixelRect> screenParts; ///< What the frame may change of the screen, when not all of it.
    bool isScreenClipped = false;
    bool isPassClipped = false; ///< The pass draws on a clipped screen.

    /// Where the pass draws what would cover `rect`: that, or its parts within the screen's parts.
    template <class F>
    void ForEachPart(const PixelRect& rect, F&& draw) const {
        if (!isPassClipped) {
            return draw(rect);
        }
        for (const PixelRect& part : screenParts) {
            if (const PixelRect inside = Intersection(rect, part); !IsEmpty(inside)) {
                draw(inside);
            }
        }
    }
    GlName instances{GlName::Kind::Buffer};
    std::unique_ptr<GlGeometry> batches = GlGeometry::ForBatches();
    /// Bytes of storage of the three buffers that each list is streamed into.
    std::size_t instanceCapacity = 0, vertexCapacity = 0, indexCapacity = 0;

    /// `sharesDepth` matters only to the pass that makes the target.
    GlTarget& TargetOf(const RenderTexture& texture, bool sharesDepth = false) const {
        GlTexture& copy = GlTexture::Bind(texture);
        if (!copy.target || copy.target->samples != samples) {
            const int width = texture.Width();
            const int height = texture.Height();
            copy.target = std::make_unique<GlTarget>(
                copy.name, width, height, samples, texture.HasDepth(),
                sharesDepth && texture.HasDepth() ? GlTarget::SharedDepth(width, height, samples) : nullptr);
        }
        return *copy.target;
    }
};

GraphicsDevice::GraphicsDevice() : _state(std::make_unique<State>()) {
    Platform::GraphicsInfo& info = Platform::Device::Graphics;
    info = {reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "OpenGLES3"};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.MaxTextureSize);
    glGetIntegerv(GL_MAX_SAMPLES, &_state->maxSamples);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    const std::string_view renderer = info.Name;
    _state->software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    if (_state->software) {
        _state->finishedWork = std::make_unique<FinishedWork>();
    }
    // What stands in for a missing texture is made now: made at its first draw, it would count as a change after the
    // frame that drew with it, and the still frame after it would be drawn again.
    Texture::White();
}

GraphicsDevice::~GraphicsDevice() = default;

bool GraphicsDevice::IsLive() const {
    return _state->instances.IsLive();
}

bool GraphicsDevice::IsSoftware() const {
    return _state->software;
}

void GraphicsDevice::BeginFrame(int samples, bool smoothScreen) {
    GlTexture::ForgetUnused();
    State& state = *_state;
    state.isScreenClipped = false;
    state.samples = std::max(std::min(samples, state.maxSamples), 1);
    state.smoothingScreen = smoothScreen && state.samples > 1;
    const bool fits =
        state.screen && state.screen->Width() == Screen::Width() && state.screen->Height() == Screen::Height();
    if (state.samples == 1) {
        state.screen.reset();
    } else if (smoothScreen && !fits) {
        state.screen = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
    }
}

void GraphicsDevice::EndFrame() {
    GlTexture::EndDrawnFrame();
    if (!_state->finishedWork) {
        return;
    }
    if (GlTexture::TakeStorageLetGo()) {
        _state->finishedWork->NoteLetGo();
    }
    _state->finishedWork->EndFrame();
}

void GraphicsDevice::ForgetDroppedPictures() {
    GlTexture::ForgetDropped();
}

bool GraphicsDevice::IsForgettingDropped() {
    return GlTexture::IsDropPending();
}

void GraphicsDevice::ForgetDroppedUnlike(std::span<const Texture* const> shown) {
    GlTexture::ForgetDroppedUnlike(shown);
}

void GraphicsDevice::ClipScreen(std::span<const PixelRect> parts) {
    _state->screenParts.assign(parts.begin(), parts.end());
    _state->isScreenClipped = true;
}

void GraphicsDevice::BeginPass(const RenderTexture* target, const PixelRect& viewport, bool depthWithinPass) {
    State& state = *_state;
    state.passTexture = target ? &state.TargetOf(*target, depthWithinPass) : nullptr;
    state.viewport = viewport;
    state.isPassClipped = !target && state.isScreenClipped;
    const RenderTexture* drawn = target || !state.smoothingScreen ? target : state.screen.get();
    glBindFramebuffer(GL_FRAMEBUFFER, drawn ? state.TargetOf(*drawn).DrawFramebuffer() : 0);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glEnable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Clear(const std::optional<Color>& color, bool depth) {
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glDepthMask(GL_TRUE);
    // The unused stencil shares its words with depth; clearing both spares a pass that would preserve it.
    _state->ForEachPart(_state->viewport, [&](const PixelRect& part) {
        SetScissor(part);
        glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    });
}

void GraphicsDevice::Draw(const DrawList& list, const Mat4& viewProjection, const ShaderProperties& pass,
                          const ShaderProperties& globals) {
    State& state = *_state;
    Stream(GL_ARRAY_BUFFER, state.instances, state.instanceCapacity, list.Instances());
    if (!list.BatchIndices().empty()) {
        glBindVertexArray(state.batches->layout);
        Stream(GL_ARRAY_BUFFER, state.batches->vertices, state.vertexCapacity, list.BatchVertices());
        Stream(GL_ELEMENT_ARRAY_BUFFER, state.batches->indices, state.indexCapacity, list.BatchIndices());
    }

    const GlProgram* lastProgram = nullptr;
    const Material* lastMaterial = nullptr;
    for (const DrawList::Call& call : list.Calls()) {
        const Material& material = *call.Material;
        const Texture* mainTexture = call.Texture ? call.Texture : material.FindTexture(Material::MainTextureId());
        GlProgram* program = GlProgram::For(material.GetShader(), material.Keywords(), mainTexture != nullptr);
        if (!program) {
            continue;
        }
        if (program != lastProgram) {
            glUseProgram(program->name);
            glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        }
        if (program != lastProgram || &material != lastMaterial) {
            ApplyState(material);
            ApplyUniforms(*program, material, pass, globals);
        }
        lastProgram = program;
        lastMaterial = &material;

        for (GLenum unit = GL_TEXTURE0; const PropertyId sampler : program->samplers) {
            const Texture* texture = sampler == Material::MainTextureId() ? mainTexture : material.FindTexture(sampler);
            glActiveTexture(unit++);
            GlTexture::Bind(texture ? *texture : *Texture::White());
        }
        if (!call.Mesh) {
            glBindVertexArray(state.batches->layout);
        } else if (!GlGeometry::Bind(*call.Mesh)) {
            continue;
        }
        PointAtInstances(state.instances, call.FirstInstance);
        glFrontFace(call.Mirrored ? GL_CCW : GL_CW);
        state.ForEachPart(call.Scissor.value_or(state.viewport), [&](const PixelRect& part) {
            SetScissor(part);
            glDrawElementsInstanced(GL_TRIANGLES, call.Range.IndexCount, GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(call.Range.FirstIndex * sizeof(std::uint32_t)),
                                    call.InstanceCount);
        });
    }
}

bool GraphicsDevice::WarmUp(const Shader& shader, std::span<const PropertyId> keywords, bool textured) {
    return GlProgram::For(shader, keywords, textured) != nullptr;
}

void GraphicsDevice::Copy(const RenderTexture& source) {
    const GlTarget& from = _state->TargetOf(source);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.resolved);
    _state->ForEachPart({0, 0, from.width, from.height}, Blit);
    glEnable(GL_SCISSOR_TEST);
}

void GraphicsDevice::CopyScreen() {
    const GlTarget& to = *_state->passTexture;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.resolved);
    glBlitFramebuffer(0, 0, to.width, to.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
}

void GraphicsDevice::EndPass() {
    glDisable(GL_SCISSOR_TEST);
    if (_state->passTexture) {
        _state->passTexture->Resolve();
    }
}

void GraphicsDevice::ResolveScreen() {
    if (!std::exchange(_state->smoothingScreen, false)) {
        return;
    }
    // Two steps, as a multisampled buffer resolves only into its own format, and the display's may differ.
    const GlTarget& target = _state->TargetOf(*_state->screen);
    target.Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GraphicsDevice::Read(const RenderTexture* target, Bitmap& image) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? _state->TargetOf(*target).resolved : 0u);
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
}

} // namespace VORN
