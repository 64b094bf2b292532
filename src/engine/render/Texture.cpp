/*
 * Holds a picture for the renderer: either pixels written by SetPixels, or an image file, kept as
 * bytes or as a path, that is decoded when asked for. DecodeAhead may hand that decoding to a
 * worker; Decode and DecodeElsewhere then take its result if the worker has begun, and otherwise
 * claim the work themselves. After KeepOnDeviceOnly, writes are queued one by one instead of being
 * merged into a pixel buffer. What changes the picture is told to DrawnChanges.
 */
#include "engine/render/Texture.h"

#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Reflect.h"
#include "core/Threads.h"
#include "engine/assets/Assets.h"
#include "engine/render/DrawnChanges.h"
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <atomic>
#include <future>

namespace VORN {

Texture::Texture(int width, int height, TextureFormat format, TextureSettings settings)
    : _width(width), _height(height), _format(format), _settings(settings) {
    DrawnChanges::Note();
    if (width < 1 || height < 1 || width > 4 * Bitmap::MaxSide || height > 4 * Bitmap::MaxSide) {
        throw Exception(fmt::format("A texture cannot be {}x{}", width, height));
    }
}

Texture::Texture(std::vector<std::byte> file, TextureSettings settings) : _settings(settings), _file(std::move(file)) {
    // Only the size is read here; the pixels wait for a decode.
    const auto [width, height] = Bitmap::Measure(_file);
    _width = width;
    _height = height;
    _isBlocks = PictureBlocks::IsOne(_file);
    DrawnChanges::Note();
}

// Keeps the path and lets the bytes go, so each decode reads the file again and it has to stay in
// place. The path is made absolute so that a later change of working directory does not matter.
Texture::Texture(const std::filesystem::path& file, TextureSettings settings)
    : _settings(settings), _path(std::filesystem::absolute(file)) {
    const std::string bytes = Assets::ReadFile(file);
    const auto [width, height] = Bitmap::Measure(std::as_bytes(std::span(bytes)));
    _width = width;
    _height = height;
    _isBlocks = PictureBlocks::IsOne(std::as_bytes(std::span(bytes)));
    DrawnChanges::Note();
}

Bitmap Texture::DecodeFile() const {
    if (_path.empty()) {
        return Bitmap::Decode(_file);
    }
    const std::string bytes = Assets::ReadFile(_path);
    return Bitmap::Decode(std::as_bytes(std::span(bytes)));
}

std::optional<PictureBlocks> Texture::ReadBlocks() const {
    if (!_isBlocks) {
        return std::nullopt;
    }
    try {
        if (_path.empty()) {
            return PictureBlocks::Read(_file);
        }
        const std::string file = Assets::ReadFile(_path);
        const auto bytes = std::as_bytes(std::span(file));
        return PictureBlocks::Read({bytes.begin(), bytes.end()});
    } catch (const Exception&) {
        // A file that cannot be read gives the same answer as one that holds no blocks, and
        // nothing is logged here.
        return std::nullopt;
    }
}

// Made on the first call and shared by all callers, so writing to it would change it for everyone.
const Shared<Texture>& Texture::White() {
    static const Shared<Texture> white = [] {
        auto texture = New<Texture>(1, 1);
        texture->SetPixels(std::array<std::uint8_t, 4>{255, 255, 255, 255});
        return texture;
    }();
    return white;
}

/// Whoever claims it decodes: the worker, or a Decode that comes before the worker has begun.
struct Texture::DecodingAhead {
    std::atomic<bool> Claimed = false;
    std::promise<Bitmap> Pixels;
    std::future<Bitmap> Taken = Pixels.get_future();
};

Bitmap Texture::Decode() const {
    const auto ahead = std::exchange(_decodingAhead, nullptr);
    // If the flag was already set, the worker has begun, and taking the result may wait for it to
    // finish. If not, this call has just claimed the work and decodes here, and the worker will
    // skip it.
    return DecodeOrTake(ahead && ahead->Claimed.exchange(true) ? ahead : nullptr);
}

std::function<Bitmap()> Texture::DecodeElsewhere() const {
    // Claimed here, the worker of the decode ahead leaves it.
    auto ahead = std::exchange(_decodingAhead, nullptr);
    if (ahead && !ahead->Claimed.exchange(true)) {
        ahead = nullptr;
    }
    // The function holds a bare `this`, so the texture must outlive it. Call it once: a result
    // taken from the worker can be taken only once.
    return [this, ahead = std::move(ahead)] { return DecodeOrTake(ahead); };
}

Bitmap Texture::DecodeOrTake(const std::shared_ptr<DecodingAhead>& ahead) const {
    try {
        return ahead ? ahead->Taken.get() : DecodeFile();
    } catch (const Exception& error) {
        EngineLog::Error(fmt::format("Texture {}: {}", Name(), error.what()));
        // A file that fails to decode becomes a single white pixel, so the caller needs no error
        // path of its own.
        return {1, 1, {255, 255, 255, 255}};
    }
}

void Texture::DecodeAhead() const {
    // A screen that is built draws within a few frames, even at the start, when frames are long; pictures of what is
    // built for later, or that a screen replaces as it opens, would otherwise sit beside everything the screen holds.
    constexpr double HeldSeconds = 0.5;
    const std::shared_ptr<const Object> owner = weak_from_this().lock();
    // Without a shared owner, as inside a constructor, there is nothing for the job to hold on to,
    // so no decode is started.
    if (!IsFromFile() || _isBlocks || _decodingAhead || !owner || !MainThread::IsCurrent()) {
        return;
    }
    _decodingAhead = std::make_shared<DecodingAhead>();
    // The job holds the texture, whose file it reads, and hands it back to the main thread, where alone it may go. An
    // error reaches the Decode that takes the pixels.
    Workers::Post([ahead = _decodingAhead, texture = std::static_pointer_cast<const Texture>(owner)]() mutable {
        if (!ahead->Claimed.exchange(true)) {
            try {
                ahead->Pixels.set_value(texture->DecodeFile());
            } catch (...) {
                ahead->Pixels.set_exception(std::current_exception());
            }
        }
        // The posted function is empty and only carries the reference. The job is `mutable` so
        // that this is a true move; a copy would leave the worker a reference of its own.
        MainThread::Post([texture = std::move(texture)] {});
    });
    // Pixels that no draw took are let go.
    MainThread::PostAfter(HeldSeconds, [weak = std::weak_ptr(owner), ahead = std::weak_ptr(_decodingAhead)] {
        const auto texture = std::static_pointer_cast<const Texture>(weak.lock());
        // Both pointers are weak, so the timer keeps neither texture nor pixels alive. The
        // comparison matters when the first decode was taken and another begun since: that newer
        // one is left alone.
        if (texture && texture->_decodingAhead && texture->_decodingAhead == ahead.lock()) {
            texture->_decodingAhead = nullptr;
        }
    });
}

void Texture::NoteShownAt(float width, float height) const {
    if (!(width > _shownWidth || height > _shownHeight)) {
        return;
    }
    // Each side keeps its own maximum, so the two may come from different draws.
    _shownWidth = std::max(width, _shownWidth);
    _shownHeight = std::max(height, _shownHeight);
    // The copy on the device was halved more often than the new size allows, so it is dropped to
    // be made again sharper. A 1024x512 file shown at 200x100 is halved twice; shown later at
    // 300x100, only once.
    if (IsOnDevice() && DeviceHalvings() < _halvedOnDevice) {
        _gpu.copy.reset();
        DrawnChanges::Note();
    }
}

int Texture::DeviceHalvings() const {
    // A size not yet noted must stop here: with zeros, the loop below would never end.
    if (!IsFromFile() || _settings.Mipmaps || !(_shownWidth > 0 && _shownHeight > 0)) {
        return 0;
    }
    int halvings = 0;
    // Halves while the next step still covers the shown size on both sides. For 1024x512 shown at
    // 200x100, 512x256 and 256x128 pass and 128x64 does not, which gives 2.
    while (static_cast<float>(_width >> (halvings + 1)) >= _shownWidth &&
           static_cast<float>(_height >> (halvings + 1)) >= _shownHeight) {
        ++halvings;
    }
    return halvings;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t rowSize = PixelSize() * width;
    // Subtracts from the texture's size instead of adding to x and y, so that large arguments
    // cannot overflow. The order counts: x and y are known not to be negative by then.
    const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _width - x && height <= _height - y;
    if (IsFromFile() || !inside || pixels.size() != rowSize * height) {
        throw Exception(fmt::format("Cannot write {}x{} pixels at ({}, {}) of this texture", width, height, x, y));
    }
    if (_writeAgain) {
        // Kept in the order given, as a later write may cover an earlier one.
        _writes.push_back(
            {x, y, width, height, std::make_shared<const std::vector<uint8_t>>(pixels.begin(), pixels.end())});
        DrawnChanges::Note();
        return;
    }
    // The first write makes the whole buffer, zeroed; later ones find it at its full size.
    _pixels.resize(RowSize() * _height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.data() + rowSize * row, rowSize, _pixels.data() + RowSize() * (y + row) + PixelSize() * x);
    }
    DrawnChanges::Note();
    auto& [first, end] = _changedRows;
    // One run of rows, its end not included, spans all the changes: rows 10 to 20 and then 4 to 6
    // give 4 to 20, with the untouched rows between. An empty run starts at y instead of at its
    // old first row.
    first = first < end ? std::min(first, y) : y;
    end = std::max(end, y + height);
}

void Texture::KeepOnDeviceOnly(std::function<void(Texture&)> writeAgain) {
    if (!_pixels.empty()) {
        // Pixels written so far become the first write in the queue, covering the whole texture,
        // and the buffer is left empty.
        _writes.push_back(
            {0, 0, _width, _height, std::make_shared<const std::vector<uint8_t>>(std::exchange(_pixels, {}))});
    }
    // That first write holds every row, so none are left to track.
    _changedRows = {};
    _writeAgain = std::move(writeAgain);
}

void Texture::StartFrom(const Shared<Texture>& smaller) {
    // Both textures must have been through KeepOnDeviceOnly, and this one must have no writes
    // queued, not even pixels set before that call. `smaller` must not be null.
    if (!_writeAgain || !smaller->_writeAgain || !_writes.empty() || smaller->_format != _format ||
        smaller->_width > _width || smaller->_height > _height) {
        throw Exception(fmt::format("A texture of {}x{} cannot start from one of {}x{}", _width, _height,
                                    smaller->_width, smaller->_height));
    }
    // What the device already holds of the smaller one is its copy, or that of the one it started from.
    _startFrom = smaller->IsOnDevice() ? smaller : smaller->_startFrom;
    // The queue is copied but its pixel blocks are shared, which is sound because they are const.
    _writes = smaller->_writes;
    DrawnChanges::Note();
}

Bitmap RenderTexture::ReadPixels() const {
    return RenderPipeline::ReadPixels(this);
}

VORN_ENUM(TextureWrap, Clamp, Repeat);
VORN_ENUM(TextureFilter, Bilinear, Point);

VORN_REFLECT(TextureSettings) {
    FIELDS(Wrap, Filter, Mipmaps);
}
VORN_REFLECT(Texture, Object) {}
VORN_REFLECT(RenderTexture, Texture) {}

} // namespace VORN
