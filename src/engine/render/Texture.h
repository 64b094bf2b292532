#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/PictureBlocks.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace VORN {

enum class TextureFormat { Rgba8, R8 };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Bilinear, Point };

struct TextureSettings {
    TextureWrap Wrap = TextureWrap::Clamp;
    TextureFilter Filter = TextureFilter::Bilinear;
    bool Mipmaps = true; ///< Only a texture made from a file has them.
};

/// A picture that shaders can sample; row 0 and v = 0 are at the bottom. Shared by whoever draws with it.
class Texture : public NamedObject {
public:
    /// A texture to write pixels into; it starts as all zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8, TextureSettings settings = {});
    /// From a PNG or JPEG file, or a picture of blocks (PictureBlocks), which is decoded only when first drawn. Throws
    /// when its header is bad or its size absurd; damage further in is logged then, and draws as white.
    explicit Texture(std::vector<std::byte> file, TextureSettings settings = {});
    /// From a PNG or JPEG file on disk that stays there: only its size is kept, and it is read again each time it is
    /// decoded. Throws as above, and when the file cannot be read now; a file that goes later draws as white.
    explicit Texture(const std::filesystem::path& file, TextureSettings settings = {});

    /// One white pixel.
    static const Shared<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    const TextureSettings& Settings() const { return _settings; }

    bool IsFromFile() const { return !_file.empty() || !_path.empty(); }
    /// Whether its file is a picture of blocks, which a device may take as it is.
    bool IsBlocks() const { return _isBlocks; }
    /// The blocks of a picture of blocks, read anew; nothing for a texture of another kind or a damaged file, which
    /// Decode then reports.
    std::optional<PictureBlocks> ReadBlocks() const;
    /// The file's pixels, decoded anew, or those that DecodeAhead made, waiting for them if need be. A damaged file
    /// is logged and gives one white pixel.
    Bitmap Decode() const;
    /// Starts decoding a texture from a file on a worker, for the next Decode to take, where it is about to be drawn.
    /// The pixels are held for half a second at most. A Decode that comes before the worker has begun decodes itself.
    /// Does nothing for a texture of another kind, one of blocks (read in a moment where it is drawn), or one already
    /// decoding. Main thread only.
    void DecodeAhead() const;
    /// A Decode to be called once, on any thread, while the texture lives: it takes what DecodeAhead is making, or
    /// decodes anew where that has not begun, which it then never will. Asked on the main thread.
    std::function<Bitmap()> DecodeElsewhere() const;

    /// Replaces a rectangle with tightly packed rows, the bottom one first. Throws when it does not fit, or when
    /// the texture came from a file.
    void SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
    void SetPixels(std::span<const std::uint8_t> pixels) { SetPixels(0, 0, _width, _height, pixels); }
    /// All that was written; empty before the first write, and always for a texture kept on the device only.
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

    /// Whether a graphics device holds a copy of it now.
    bool IsOnDevice() const { return _gpu.copy != nullptr; }

    /// Notes the size in pixels at which a draw shows the whole picture. A texture from a file without levels goes
    /// to the device halved as often as it stays at least as large as the largest size noted so far, as no pixel
    /// shows more; where a later draw shows it larger than the device's copy, the copy is made again. Main thread.
    void NoteShownAt(float width, float height) const;
    /// How often the device's next copy is halved.
    int DeviceHalvings() const;

    /// From now on what is written is kept only until the device has it, for a texture that nothing reads back.
    /// When the device loses its copy (a new context), `writeAgain` is called to write the whole of it once more.
    void KeepOnDeviceOnly(std::function<void(Texture&)> writeAgain);
    /// For a texture kept on the device only that takes the place of a smaller one, of its format, that has filled: it
    /// starts with the smaller one's pixels where they were. The device copies what it holds of them; what it has yet
    /// to take is written to both, and the smaller one draws as before. Throws unless called before the first write.
    void StartFrom(const Shared<Texture>& smaller);
    /// For a texture of which nothing is ever sampled but what was written: the device's copy does not start all
    /// zero, which spares writing every pixel of it and leaves the storage below what nothing covers untouched.
    void LeaveUnwrittenUnset() { _startsZero = false; }

private:
    friend struct GlTexture;

    /// A rectangle written to a texture kept on the device only, which the device has yet to take.
    struct Write {
        int X, Y, Width, Height;
        std::shared_ptr<const std::vector<std::uint8_t>> Pixels; ///< Shared with a larger texture that starts from it.
    };

    struct DecodingAhead;

    /// Throws when the file is damaged or cannot be read.
    Bitmap DecodeFile() const;
    /// DecodeFile, or the pixels that a worker decoded ahead, waiting for them; a damaged file is logged and gives one
    /// white pixel.
    Bitmap DecodeOrTake(const std::shared_ptr<DecodingAhead>& ahead) const;
    std::size_t PixelSize() const { return _format == TextureFormat::R8 ? 1 : 4; }
    std::size_t RowSize() const { return PixelSize() * _width; }

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::Rgba8;
    TextureSettings _settings;
    /// The bytes of the file, held; else the file's path, read again at each decode.
    std::vector<std::byte> _file;
    std::filesystem::path _path;
    bool _isBlocks = false;
    mutable std::shared_ptr<DecodingAhead> _decodingAhead; ///< From DecodeAhead to the Decode that takes it.
    std::vector<std::uint8_t> _pixels;
    mutable std::pair<int, int> _changedRows; ///< [first, end) that the device has not seen.
    mutable std::vector<Write> _writes;       ///< What the device has not seen, when it alone keeps the pixels.
    std::function<void(Texture&)> _writeAgain;
    mutable std::shared_ptr<const Texture> _startFrom; ///< On the device, whose pixels its first copy starts with.
    mutable bool _isOnDevice = false; ///< Whether a device has had a copy, so that one made afresh has lost it.
    bool _startsZero = true;          ///< What was never written reads as zero.
    mutable float _shownWidth = 0;    ///< The largest noted, in pixels; 0 while none is: the copy is whole.
    mutable float _shownHeight = 0;
    mutable int _halvedOnDevice = 0; ///< How often the device's copy was halved.
    mutable GpuSlot _gpu;
};

/// A texture with a depth buffer, for a Camera or a CommandBuffer to draw into. It starts clear. Blended things
/// leave their colour in it multiplied by alpha.
class RenderTexture final : public Texture {
public:
    /// Without `hasDepth`, only what neither tests nor writes depth may be drawn into it; it is copied into.
    RenderTexture(int width, int height, bool hasDepth = true) : Texture(width, height), _hasDepth(hasDepth) {}

    bool HasDepth() const { return _hasDepth; }

    /// Waits for the drawing to finish. All clear when drawing is off.
    Bitmap ReadPixels() const;

private:
    bool _hasDepth;
};

} // namespace VORN
