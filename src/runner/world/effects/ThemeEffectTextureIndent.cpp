/*
 * Paints the runner's path into a small texture for each segment, one byte of depth a pixel. An
 * active update lets the base move the segments first, then FillIn deepens the pixel that PixelOn
 * finds under the runner, and a change in its result starts or stops the spray. A swap empties the
 * trail of the segment that moved and takes the plain ground along. The byte arrays hold the
 * depths, and changes to them are sent on to the textures.
 */
#include "runner/world/effects/ThemeEffectTextureIndent.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "runner/world/Runner.h"
#include "runner/world/ShaderConstants.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

constexpr int FullDepth = 255;
constexpr int ExplosionRadius = 8; ///< In pixels.

} // namespace

void ThemeEffectTextureIndent::Initialize(Transform& root) {
    // The trails come first: ground that needs no board starts within the segments' own Initialize.
    for (Trail& trail : _trails) {
        trail.Texture = New<Texture>(TextureSize, TextureSize, TextureFormat::R8);
        trail.Texture->SetPixels(trail.Pixels);
    }
    _rendererSegmentA->OwnMaterial()->SetTexture(ShaderConstants::_IndentTex, _trails[0].Texture);
    _rendererSegmentB->OwnMaterial()->SetTexture(ShaderConstants::_IndentTex, _trails[1].Texture);
    _untrodden = New<Texture>(1, 1, TextureFormat::R8);
    _untrodden->SetPixels(std::array<uint8_t, 1>{0});
    for (const Ref<MeshRenderer>& renderer : _staticSegment->Owner().GetComponentsInChildren<MeshRenderer>(true)) {
        renderer->OwnMaterial()->SetTexture(ShaderConstants::_IndentTex, _untrodden);
    }
    Detach(_staticSegment);
    // Hidden before the base Initialize, which may call StartEffect and show it.
    _staticSegment->Owner().SetActive(false);
    ThemeEffectSegments::Initialize(root);
}

void ThemeEffectTextureIndent::OnEnable() {
    ThemeEffectSegments::OnEnable();
    _isIndenting = true; // So that the first frame without a trail stops the spray.
}

void ThemeEffectTextureIndent::StartEffect() {
    ThemeEffectSegments::StartEffect();
    ClearTrails();
    // PixelOn treats a segment's position as its middle, so half a size further is its far edge.
    _staticSegment->SetPosition(Segment(ActiveSegment()).Position() + Axis::Forward * (SegmentSize() / 2));
    _staticSegment->Owner().SetActive(true);
}

void ThemeEffectTextureIndent::EndEffect() {
    ThemeEffectSegments::EndEffect();
    _staticSegment->Owner().SetActive(false);
    ClearTrails();
    // Updates stop reaching the spray once the effect is inactive, so a running spray has to be
    // stopped here.
    if (std::exchange(_isIndenting, false)) {
        OnIndentChange(false);
    }
}

void ThemeEffectTextureIndent::ClearTrails() {
    for (Trail& trail : _trails) {
        trail.Pixels = {};
        trail.Texture->SetPixels(trail.Pixels);
    }
}

void ThemeEffectTextureIndent::OnUpdateActiveEffect() {
    ThemeEffectSegments::OnUpdateActiveEffect();
    bool indents = false;
    if (ShouldIndent() && FindRunnerBody()->IsActive) {
        // The operator |= evaluates both calls, where || could skip segment 1. Both need painting,
        // since the two lie on the same spot after a reset.
        indents |= FillIn(0);
        indents |= FillIn(1);
    }
    if (std::exchange(_isIndenting, indents) != indents) {
        OnIndentChange(indents);
    }
}

void ThemeEffectTextureIndent::OnSegmentSwap() {
    // The base has already switched the index, so this is the segment that just moved ahead.
    // Uncleared, it would carry its old trail onto new ground.
    Trail& trail = _trails[ActiveSegment()];
    trail.Pixels = {};
    trail.Texture->SetPixels(trail.Pixels);
    _staticSegment->SetPosition(Segment(ActiveSegment()).Position() + Axis::Forward * (SegmentSize() / 2));
}

void ThemeEffectTextureIndent::OnIndentChange(bool isIndenting) {
    if (_playerParticleSpray) {
        isIndenting ? _playerParticleSpray->Play() : _playerParticleSpray->Stop();
    }
}

glm::ivec2 ThemeEffectTextureIndent::PixelOn(size_t segment) const {
    constexpr int Last = TextureSize - 1;
    const Vec3 offset = RunnerPosition() - Segment(segment).Position();
    // In the middle of a segment u and v are 8. With the default padding of 3 pixels the column is
    // 15 - trunc(3 + 10 * 7 / 15) = 8, and the row is 15 - 8 = 7. At the far edge v is 16 and the
    // row -1, off the texture.
    const int u = TruncateToInt((offset.x / _trackWidth + 0.5) * TextureSize);
    const int v = TruncateToInt((offset.z / SegmentSize() + 0.5) * TextureSize);
    const double padding = _UVPadding * TextureSize;
    return {Last - TruncateToInt(padding + (TextureSize - 2 * padding) * (u - 1) / Last), Last - v};
}

bool ThemeEffectTextureIndent::FillIn(size_t segment) {
    // This is 1 on the ground or below it, and 0 from one unit above it.
    const float intensity = SmoothStep(1, 0, Clamp01(RunnerPosition().y - Segment(segment).Position().y));
    const glm::ivec2 pixel = PixelOn(segment);
    if (intensity > 0 && std::min(pixel.x, pixel.y) >= 0 && std::max(pixel.x, pixel.y) < TextureSize) {
        uint8_t& depth = _trails[segment].Pixels[pixel.y * TextureSize + pixel.x];
        // On the ground the first frame adds ceil(127.5) = 128; the second would make 256, which
        // min holds at 255 so that the byte doesn't wrap to 0.
        depth = static_cast<uint8_t>(std::min(depth + CeilToInt(intensity * FullDepth / 2), FullDepth));
        _trails[segment].Texture->SetPixels(pixel.x, pixel.y, 1, 1, {&depth, 1});
    }
    // True even when the pixel lies off the texture, so the spray depends on height and not on the
    // painting.
    return intensity > 0;
}

void ThemeEffectTextureIndent::Explode() {
    for (size_t segment = 0; segment < _trails.size(); ++segment) {
        Trail& trail = _trails[segment];
        // The centre may lie off the texture; then just the part of the disc that reaches it is
        // filled.
        const Vec2 center = PixelOn(segment);
        for (int i = 0; i < std::ssize(trail.Pixels); ++i) {
            if (glm::distance(Vec2(i % TextureSize, i / TextureSize), center) <= ExplosionRadius) {
                trail.Pixels[i] = FullDepth;
            }
        }
        trail.Texture->SetPixels(trail.Pixels);
    }
}

VORN_REFLECT(ThemeEffectTextureIndent, ThemeEffectSegments) {
    FIELDS(_rendererSegmentA, _rendererSegmentB, _UVPadding, _trackWidth, _staticSegment, _playerParticleSpray);
}

} // namespace VORN::Tarnox
