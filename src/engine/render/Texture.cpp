#include "engine/render/Texture.h"

#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Reflect.h"
#include "core/Threads.h"
#include "engine/render/DrawnChanges.h"
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace VORN {

Texture::Texture(int width, int height, TextureFormat format, TextureSettings settings)
    : _width(width), _height(height), _format(format), _settings(settings) {
    DrawnChanges::Note();
    if (width < 1 || height < 1 || width > 4 * Bitmap::MaxSide || height > 4 * Bitmap::MaxSide) {
        throw Exception(fmt::format("A texture cannot be {}x{}", width, height));
    }
}

Texture::Texture(std::vector<std::byte> file, TextureSettings settings) : _settings(settings), _file(std::move(file)) {
    const auto [width, height] = Bitmap::Measure(_file);
    _width = width;
    _height = height;
    DrawnChanges::Note();
}

const Shared<Texture>& Texture::White() {
    static const Shared<Texture> white = [] {
        auto texture = New<Texture>(1, 1);
        texture->SetPixels(std::array<std::uint8_t, 4>{255, 255, 255, 255});
        return texture;
    }();
    return white;
}

Bitmap Texture::Decode() const {
    try {
        if (_decodedAhead.valid()) {
            return std::exchange(_decodedAhead, {}).get();
        }
        return Bitmap::Decode(_file);
    } catch (const Exception& error) {
        EngineLog::Error(fmt::format("Texture {}: {}", Name(), error.what()));
        return {1, 1, {255, 255, 255, 255}};
    }
}

void Texture::DecodeAhead() const {
    // The job holds the texture, whose file it reads, until it has run; an error reaches the Decode that takes it.
    const std::shared_ptr<const Object> owner = weak_from_this().lock();
    if (_file.empty() || _decodedAhead.valid() || !owner) {
        return;
    }
    auto decode = std::make_shared<std::packaged_task<Bitmap()>>(
        [texture = std::static_pointer_cast<const Texture>(owner)] { return Bitmap::Decode(texture->_file); });
    _decodedAhead = decode->get_future();
    Workers::Post([decode] { (*decode)(); });
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    const std::size_t rowSize = PixelSize() * width;
    const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _width - x && height <= _height - y;
    if (!_file.empty() || !inside || pixels.size() != rowSize * height) {
        throw Exception(fmt::format("Cannot write {}x{} pixels at ({}, {}) of this texture", width, height, x, y));
    }
    if (_writeAgain) {
        _writes.push_back({x, y, width, height, {pixels.begin(), pixels.end()}});
        DrawnChanges::Note();
        return;
    }
    _pixels.resize(RowSize() * _height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.data() + rowSize * row, rowSize, _pixels.data() + RowSize() * (y + row) + PixelSize() * x);
    }
    DrawnChanges::Note();
    auto& [first, end] = _changedRows;
    first = first < end ? std::min(first, y) : y;
    end = std::max(end, y + height);
}

void Texture::KeepOnDeviceOnly(std::function<void(Texture&)> writeAgain) {
    if (!_pixels.empty()) {
        _writes.push_back({0, 0, _width, _height, std::exchange(_pixels, {})});
    }
    _changedRows = {};
    _writeAgain = std::move(writeAgain);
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
