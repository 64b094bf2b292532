#include "engine/render/gl/GlResources.h"

#include "core/Digest.h"
#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Text.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/PictureBlocks.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace VORN {
namespace {

/// The slot's copy, made afresh when there is none or when it belongs to a context that has gone.
template <class Copy>
std::pair<Copy&, bool> Obtain(GpuSlot& slot, GlName Copy::* witness) {
    const bool fresh = !slot.copy || !(static_cast<Copy&>(*slot.copy).*witness).IsLive();
    if (fresh) {
        slot.copy = std::make_unique<Copy>();
    }
    return {static_cast<Copy&>(*slot.copy), fresh};
}

template <class V>
void DescribeAttribute(GlAttribute attribute, int components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(V),
                          reinterpret_cast<const void*>(offset));
}

template <class V>
void DescribeCommonLayout(const GlGeometry& geometry) {
    glBindVertexArray(geometry.layout);
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    DescribeAttribute<V>(AtPosition, 3, GL_FLOAT, offsetof(V, Position));
    DescribeAttribute<V>(AtColor, 4, GL_UNSIGNED_BYTE, offsetof(V, Color));
    DescribeAttribute<V>(AtUv, 2, GL_FLOAT, offsetof(V, Uv));
    for (unsigned row = 0; row < 3; ++row) {
        glEnableVertexAttribArray(AtModelRows + row);
        glVertexAttribDivisor(AtModelRows + row, 1);
    }
}

void AttachRenderbuffer(const GlName& buffer, GLenum attachment, GLenum format, const GlTarget& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples > 1 ? target.samples : 0, format, target.width,
                                     target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void ApplySettings(const TextureSettings& settings, bool mipmapped) {
    const GLint wrap = settings.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = settings.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Blending two levels would double the cost of every textured pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

void UploadFile(Bitmap image, bool mipmapped) {
    for (int level = 0;; ++level) {
        image.BleedEdges();
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Width, image.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels.data());
        if (!mipmapped || (image.Width == 1 && image.Height == 1)) {
            return;
        }
        image = image.Halved();
    }
}

/// The formats of blocks of the S3 family that PictureBlocks holds: four bits a pixel without alpha, eight with it.
constexpr GLenum BlocksOpaque = 0x83F0;
constexpr GLenum BlocksAlpha = 0x83F3;

/// Whether the current context samples blocks of the S3 family as they are, asked once for each context.
bool TakesBlocks() {
    static std::optional<std::pair<int, bool>> known;
    if (!known || known->first != Platform::Display::CurrentSerial()) {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        bool takes = false;
        for (GLint i = 0; i < count && !takes; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
            takes = name && std::string_view(name) == "GL_EXT_texture_compression_s3tc";
        }
        known = {Platform::Display::CurrentSerial(), takes};
    }
    return known->second;
}

/// Blocks go to the device as they are where it takes them, and are expanded a level at a time where it does not.
void UploadBlocks(const PictureBlocks& picture, bool mipmapped) {
    const int levels = mipmapped ? picture.Levels : 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    const bool asTheyAre = TakesBlocks();
    for (int level = 0; level < levels; ++level) {
        const auto [width, height] = picture.SizeOf(level);
        if (asTheyAre) {
            const std::span<const std::byte> blocks = picture.Level(level);
            glCompressedTexImage2D(GL_TEXTURE_2D, level,
                                   picture.Format == BlockFormat::Opaque ? BlocksOpaque : BlocksAlpha, width, height, 0,
                                   static_cast<GLsizei>(blocks.size()), blocks.data());
        } else {
            const Bitmap pixels = picture.Expand(level);
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.Pixels.data());
        }
    }
}

/// Level 0 of the bound texture all zero, a band of rows at a time, so that a large picture needs no block of its
/// own size for it: a full-screen one would otherwise add its size to the peak once more.
void WriteZeros(int width, int height, GLenum format, std::size_t rowSize) {
    constexpr std::size_t BandBytes = 64 << 10;
    const int rows = static_cast<int>(std::max<std::size_t>(BandBytes / rowSize, 1));
    const std::vector<std::uint8_t> zeros(rowSize * std::min(rows, height));
    for (int y = 0; y < height; y += rows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, std::min(rows, height - y), format, GL_UNSIGNED_BYTE,
                        zeros.data());
    }
}

/// Copies what the device holds of `from` into the lower left of the bound texture, which is at least as large; false
/// where it holds nothing of it.
bool CopyToBound(const GpuSlot& from, int width, int height) {
    const auto* copy = dynamic_cast<const GlTexture*>(from.copy.get());
    if (!copy || !copy->name.IsLive()) {
        return false;
    }
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const GlName frame(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy->name, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return true;
}

/// The programs of one shader's variants, as it has asked for them.
struct GlVariants : GpuCopy {
    struct Variant {
        std::vector<PropertyId> keywords;
        bool textured = false;
        std::shared_ptr<GlProgram> program;
    };

    GlName witness{GlName::Kind::Buffer};
    std::vector<Variant> variants;
};

/// The programs that some shader's variants hold, by their source without the stage.
std::map<std::string, std::weak_ptr<GlProgram>> programsBySource;

/// The defines and the text of a variant: only the keywords that the text names, and the texture only where it asks.
std::string SourceOf(const Shader& shader, std::span<const PropertyId> keywords, bool textured) {
    const std::string& text = shader.Source();
    std::string source =
        textured && text.find("TEXTURE_ENABLED") != std::string::npos ? "#define TEXTURE_ENABLED\n" : "";
    for (const PropertyId keyword : keywords) {
        if (text.find(keyword.Name()) != std::string::npos) {
            source += fmt::format("#define {}\n", keyword.Name());
        }
    }
    return source + text;
}

void CompileStage(const GlProgram& program, GLenum stage, const Shader& shader, std::string_view variantSource) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    source += stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    source += variantSource;

    const GLuint object = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(object, log.size(), nullptr, log.data());
        EngineLog::Error(fmt::format("Shader {}: {}", shader.Name(), log.data()));
    }
    glAttachShader(program.name, object);
    glDeleteShader(object);
}

void ListUniforms(GlProgram& program) {
    constexpr std::array<GLenum, 4> VectorTypes{GL_FLOAT, GL_FLOAT_VEC2, GL_FLOAT_VEC3, GL_FLOAT_VEC4};
    glUseProgram(program.name);
    program.viewProjection = glGetUniformLocation(program.name, "_ViewProjection");
    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program.name, name.data());
        if (type == GL_SAMPLER_2D) {
            glUniform1i(location, static_cast<GLint>(program.samplers.size()));
            program.samplers.emplace_back(name.data());
        } else if (const auto vector = std::ranges::find(VectorTypes, type); vector != VectorTypes.end()) {
            program.uniforms.push_back({name.data(), location, static_cast<int>(vector - VectorTypes.begin()) + 1});
        }
    }
}

/// Linked programs as the driver gives them back, kept between starts by their source, so that a later start
/// compiles none: a software driver's compiler, once it has compiled anything, holds some 6 MB of its own for as long
/// as the context lives, and compiling costs the start its time. A stored program is the driver's own format, which
/// it may refuse (another driver, or another version of it); it is then linked from its source and stored again.
/// The file: the format, the SHA-1 of what follows, and the program as the driver gave it.
class ProgramStore {
public:
    explicit ProgramStore(std::string_view source) {
        const std::filesystem::path folder = Platform::Folders::MachineCache();
        if (folder.empty()) {
            return;
        }
        // The driver and its version are in the key: a program that another one made is not even offered to it.
        const std::string key = fmt::format("{}\n{}\n{}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                                            reinterpret_cast<const char*>(glGetString(GL_VERSION)), source);
        _path = folder / "programs" / (ToHex(Sha1(key)) + ".bin");
    }

    /// Whether `program` is linked from what was stored.
    bool Read(const GlName& program) const {
        if (_path.empty()) {
            return false;
        }
        const std::optional<std::string> file = Platform::TryReadFile(_path);
        if (!file || file->size() <= HeaderSize) {
            return false;
        }
        const std::string_view binary = std::string_view(*file).substr(HeaderSize);
        if (file->compare(sizeof(GLenum), DigestSize, Sha1(binary)) != 0) {
            return false; // cut short or damaged: never handed to the driver
        }
        GLenum format = 0;
        std::memcpy(&format, file->data(), sizeof format);
        glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }

    /// Before linking from the source: a driver may keep back what it would not be asked for.
    void PrepareToWrite(const GlName& program) const {
        if (!_path.empty()) {
            glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        }
    }

    /// Stores a program just linked from its source, where the driver gives one back. A program not stored is
    /// linked from its source again at the next start.
    void Write(const GlName& program) const {
        GLint formats = 0;
        GLint length = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
        if (_path.empty() || formats == 0 || length <= 0) {
            return;
        }
        std::string binary(static_cast<std::size_t>(length), '\0');
        GLenum format = 0;
        GLsizei written = 0;
        glGetProgramBinary(program, length, &written, &format, binary.data());
        binary.resize(static_cast<std::size_t>(std::max(written, 0)));
        if (binary.empty()) {
            return;
        }
        std::string file(reinterpret_cast<const char*>(&format), sizeof format);
        file += Sha1(binary) + binary;
        // A name of its own until it is whole, as games on other data folders may store the same program at once.
        // Not flushed to the disk on the way, which would hold up the start: what a crash cuts short fails its digest.
        const std::filesystem::path finished = _path.native() + fmt::format(".{}.new", getpid());
        try {
            Platform::WriteFile(finished, file);
            std::filesystem::rename(finished, _path);
        } catch (const std::exception& error) {
            std::error_code ignored;
            std::filesystem::remove(finished, ignored);
            static bool told = false; // once: the next programs would fail alike
            if (!std::exchange(told, true)) {
                EngineLog::Warning(fmt::format("Linked programs are not stored: {}", error.what()));
            }
        }
    }

private:
    static constexpr std::size_t DigestSize = 20;
    static constexpr std::size_t HeaderSize = sizeof(GLenum) + DigestSize;

    std::filesystem::path _path; ///< Empty where programs are not stored.
};

void Link(GlProgram& program, const Shader& shader, std::string_view source) {
    const ProgramStore store(source);
    if (store.Read(program.name)) {
        program.linked = true;
        ListUniforms(program);
        return;
    }
    CompileStage(program, GL_VERTEX_SHADER, shader, source);
    CompileStage(program, GL_FRAGMENT_SHADER, shader, source);
    store.PrepareToWrite(program.name);
    glLinkProgram(program.name);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program.name, log.size(), nullptr, log.data());
        EngineLog::Error(fmt::format("Shader {}: {}", shader.Name(), log.data()));
        return;
    }
    program.linked = true;
    store.Write(program.name);
    ListUniforms(program);
}

} // namespace

GlName::GlName(Kind kind) : _kind(kind), _context(Platform::Display::CurrentSerial()) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlName& GlName::operator=(GlName&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GlName::~GlName() {
    if (!IsLive()) {
        return;
    }
    switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
    }
}

bool GlName::IsLive() const {
    return _context == Platform::Display::CurrentSerial();
}

bool GlGeometry::Bind(const Mesh& mesh) {
    auto [geometry, fresh] = Obtain(mesh._gpu, &GlGeometry::layout);
    if (fresh) {
        try {
            mesh.Held();
        } catch (const std::exception& fault) { // a mesh kept on the device only whose file went
            EngineLog::Error(fmt::format("Mesh {} is not drawn: {}", mesh.Name(), fault.what()));
            geometry.isMissing = true;
        }
    }
    if (geometry.isMissing) {
        return false;
    }
    if (fresh) {
        DescribeCommonLayout<Vertex>(geometry);
        DescribeAttribute<Vertex>(AtNormal, 3, GL_FLOAT, offsetof(Vertex, Normal));
        const std::vector<std::uint32_t> indices = mesh.DrawnIndices();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(geometry.layout);
    if (const bool changed = std::exchange(mesh._verticesChanged, false); changed || fresh) {
        glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices);
        const std::span<const Vertex> vertices = mesh.Held().Vertices;
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(),
                     changed ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    }
    if (fresh) {
        mesh.Uploaded();
    }
    return true;
}

std::unique_ptr<GlGeometry> GlGeometry::ForBatches() {
    auto geometry = std::make_unique<GlGeometry>();
    DescribeCommonLayout<BatchVertex>(*geometry);
    DescribeAttribute<BatchVertex>(AtParams, 4, GL_FLOAT, offsetof(BatchVertex, Params));
    DescribeAttribute<BatchVertex>(AtColor2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Color2));
    return geometry;
}

GlTarget::GlTarget(unsigned colorTexture, int width, int height, int samples, bool hasDepth,
                   std::shared_ptr<const GlName> sharedDepth)
    : width(width), height(height), samples(samples), sharedDepth(std::move(sharedDepth)) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    if (samples > 1) {
        multisampled = GlName(GlName::Kind::Framebuffer);
        multisampledColor = GlName(GlName::Kind::Renderbuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        AttachRenderbuffer(multisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, *this);
    }
    if (hasDepth && this->sharedDepth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *this->sharedDepth);
    } else if (hasDepth) {
        depth = GlName(GlName::Kind::Renderbuffer);
        AttachRenderbuffer(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, *this);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Exception(fmt::format("Cannot draw into a target of {}x{} with {} samples", width, height, samples));
    }
}

std::shared_ptr<const GlName> GlTarget::SharedDepth(int width, int height, int samples) {
    struct Shared {
        int width;
        int height;
        int samples;
        std::weak_ptr<const GlName> depth;
    };
    static std::vector<Shared> shared;
    std::erase_if(shared, [](const Shared& entry) { return entry.depth.expired(); });
    for (const Shared& entry : shared) {
        if (entry.width == width && entry.height == height && entry.samples == samples) {
            if (auto depth = entry.depth.lock(); depth->IsLive()) {
                return depth;
            }
        }
    }
    auto depth = std::make_shared<GlName>(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, *depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width, height);
    shared.push_back({width, height, samples, depth});
    return depth;
}

void GlTarget::Resolve() const {
    if (samples <= 1) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

namespace {

/// Ten seconds at 60 Hz. The world is drawn behind every menu, so what goes is what the menus alone show, as the logo
/// during a run; decoding it again costs a few milliseconds once.
constexpr uint64_t FramesBeforeForgetting = 600;

/// Drawn frames that a picture dropped from the screen must stay undrawn before its copy goes. The world behind the
/// home screen is drawn only every third frame, so a frame without a picture does not yet say that it has gone.
constexpr int DrawnFramesToSettle = 4;

uint64_t textureFrame = 0;
std::vector<GlTexture*> forgettableTextures; ///< Copies of pictures from files, which can always be made again.
uint64_t lastDrawnFrame = 0;                 ///< The last frame that was drawn, in the frames that textureFrame counts.
/// The last frames drawn before the first and the latest ForgetDropped since the last settling, while one is pending.
std::optional<std::pair<uint64_t, uint64_t>> dropped;
int drawnSinceDropped = 0;
bool isStorageLetGo = false; ///< A copy has gone since TakeStorageLetGo last asked.

} // namespace

template <class Test>
void GlTexture::Forget(Test isUnused) {
    std::vector<GpuSlot*> unused;
    for (const GlTexture* copy : forgettableTextures) {
        if (isUnused(*copy)) {
            unused.push_back(copy->_forgettableFrom);
        }
    }
    for (GpuSlot* slot : unused) {
        slot->copy.reset();
    }
}

GlTexture::~GlTexture() {
    if (_forgettableFrom) {
        std::erase(forgettableTextures, this);
    }
    isStorageLetGo = isStorageLetGo || name.IsLive();
}

bool GlTexture::TakeStorageLetGo() {
    return std::exchange(isStorageLetGo, false);
}

void GlTexture::ForgetUnused() {
    ++textureFrame;
    Forget([](const GlTexture& copy) { return textureFrame - copy._lastDrawn > FramesBeforeForgetting; });
}

void GlTexture::ForgetDropped() {
    dropped = {dropped ? dropped->first : lastDrawnFrame, lastDrawnFrame};
    drawnSinceDropped = 0;
}

bool GlTexture::IsDropPending() {
    return dropped.has_value();
}

void GlTexture::ForgetDroppedUnlike(std::span<const Texture* const> shown) {
    if (!dropped) {
        return;
    }
    std::vector<const GpuSlot*> slots;
    slots.reserve(shown.size());
    for (const Texture* texture : shown) {
        slots.push_back(&texture->_gpu);
    }
    std::ranges::sort(slots);
    // Whenever it was last drawn: below a holder, or on a still part of the screen, a closed screen's picture may
    // not have been drawn in the frames just before it closed.
    const uint64_t last = dropped->second;
    Forget([&](const GlTexture& copy) {
        return !copy._isWorlds && copy._lastDrawn <= last && !std::ranges::binary_search(slots, copy._forgettableFrom);
    });
}

void GlTexture::EndDrawnFrame() {
    lastDrawnFrame = textureFrame;
    if (!dropped || ++drawnSinceDropped < DrawnFramesToSettle) {
        return;
    }
    // Drawn in the frames before a screen closed, and in none since: what is still on the screen has been drawn
    // again in these frames.
    const auto [first, last] = *std::exchange(dropped, std::nullopt);
    Forget([first, last](const GlTexture& copy) {
        return !copy._isWorlds && copy._lastDrawn >= first && copy._lastDrawn <= last;
    });
}

GlTexture& GlTexture::Bind(const Texture& texture) {
    auto [copy, fresh] = Obtain(texture._gpu, &GlTexture::name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy._lastDrawn = textureFrame;

    const bool single = texture.Format() == TextureFormat::R8;
    const GLenum format = single ? GL_RED : GL_RGBA;
    const auto [firstRow, endRow] = std::exchange(texture._changedRows, {});
    const auto writeAgain = [&texture] {
        texture._writes.clear();
        texture._startFrom = nullptr;
        texture._writeAgain(const_cast<Texture&>(texture)); // every texture is made mutable; draws see it as const
    };
    if (fresh && texture._writeAgain && std::exchange(texture._isOnDevice, false)) {
        writeAgain();
    }
    texture._isOnDevice = true;
    if (fresh) {
        const bool mipmapped = texture.Settings().Mipmaps && texture.IsFromFile();
        ApplySettings(texture.Settings(), mipmapped);
        if (texture.IsFromFile()) {
            texture._halvedOnDevice = texture.DeviceHalvings();
            if (auto blocks = texture._halvedOnDevice == 0 ? texture.ReadBlocks() : std::nullopt) {
                UploadBlocks(*blocks, mipmapped);
            } else {
                Bitmap picture = texture.Decode();
                for (int i = 0; i < texture._halvedOnDevice; ++i) {
                    picture = picture.Halved();
                }
                UploadFile(std::move(picture), mipmapped);
            }
            copy._forgettableFrom = &texture._gpu;
            copy._isWorlds = mipmapped;
            forgettableTextures.push_back(&copy);
            return copy;
        }
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, format,
                     GL_UNSIGNED_BYTE, texture._pixels.empty() ? nullptr : texture._pixels.data());
        if (texture._pixels.empty() && texture._startsZero) {
            WriteZeros(texture.Width(), texture.Height(), format, texture.RowSize());
        }
        if (const auto from = std::exchange(texture._startFrom, nullptr);
            from && !CopyToBound(from->_gpu, from->Width(), from->Height())) {
            writeAgain(); // the smaller one's copy went with a device that has gone
        }
    } else if (firstRow < endRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), endRow - firstRow, format, GL_UNSIGNED_BYTE,
                        texture._pixels.data() + texture.RowSize() * firstRow);
    }
    for (const Texture::Write& write : std::exchange(texture._writes, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, write.X, write.Y, write.Width, write.Height, format, GL_UNSIGNED_BYTE,
                        write.Pixels->data());
    }
    return copy;
}

GlProgram* GlProgram::For(const Shader& shader, std::span<const PropertyId> keywords, bool textured) {
    textured = textured || shader.IsAlwaysTextured();
    auto& variants = Obtain(shader._gpu, &GlVariants::witness).first.variants;
    auto found = std::ranges::find_if(variants, [&](const GlVariants::Variant& variant) {
        return variant.textured == textured && std::ranges::equal(variant.keywords, keywords);
    });
    if (found == variants.end()) {
        std::string source = SourceOf(shader, keywords, textured);
        auto shared = programsBySource.find(source);
        std::shared_ptr<GlProgram> program = shared == programsBySource.end() ? nullptr : shared->second.lock();
        if (!program || !program->name.IsLive()) {
            program = std::make_shared<GlProgram>();
            Link(*program, shader, source);
            std::erase_if(programsBySource, [](const auto& entry) { return entry.second.expired(); });
            programsBySource.insert_or_assign(std::move(source), program);
        }
        variants.push_back({.keywords = {keywords.begin(), keywords.end()}, .textured = textured, .program = program});
        found = variants.end() - 1;
    }
    return found->program->linked ? found->program.get() : nullptr;
}

} // namespace VORN
