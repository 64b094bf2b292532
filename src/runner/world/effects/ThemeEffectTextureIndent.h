#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "runner/world/effects/ThemeEffectSegments.h"

#include <array>

namespace VORN {
class MeshRenderer;
class Texture;
} // namespace VORN

namespace VORN::Tarnox {

/// Ground, such as snow or sand, that the runner ploughs a trail into. His path is painted into a small texture on each
/// segment, which its shader reads as "_IndentTex".
class ThemeEffectTextureIndent : public ThemeEffectSegments {
public:
    static constexpr int TextureSize = 16;

    void Initialize(Transform& root) override;

protected:
    void OnEnable() override;
    void StartEffect() override;
    void EndEffect() override;
    void OnUpdateActiveEffect() override;
    void OnSegmentSwap() override;
    virtual void OnIndentChange(bool isIndenting);
    virtual bool ShouldIndent() const { return true; }

    /// Clears a wide disc round the runner.
    void Explode();

private:
    VORN_REFLECTED;

    struct Trail {
        Shared<VORN::Texture> Texture;
        std::array<uint8_t, TextureSize * TextureSize> Pixels{};
    };

    /// The runner's column and row on a segment; they may lie off its texture.
    glm::ivec2 PixelOn(size_t segment) const;
    /// Whether the runner is low enough to leave a mark.
    bool FillIn(size_t segment);
    /// Smooths over every trail.
    void ClearTrails();

    Ref<MeshRenderer> _rendererSegmentA;
    Ref<MeshRenderer> _rendererSegmentB;
    float _UVPadding = 0.1875f; ///< The part of the texture on either side that lies beside the track.
    float _trackWidth = 64;
    Ref<Transform> _staticSegment;            ///< Plain ground that reaches on from the segments.
    Ref<ParticleSystem> _playerParticleSpray; ///< May be null.
    std::array<Trail, 2> _trails;
    Shared<VORN::Texture> _untrodden; ///< The static ground's trail: none, where a missing one would read as deep.
    bool _isIndenting = false;
};

} // namespace VORN::Tarnox
