#pragma once

#include "runner/world/effects/ThemeEffectBaseChallenge.h"

#include <array>

namespace VORN {
class Material;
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

    Ref<MeshRenderer> _rendererSegmentA;
    Ref<MeshRenderer> _rendererSegmentB;
    float _UVPadding = 0.1875f; ///< The part of the texture on either side that lies beside the track.
    float _trackWidth = 64;
    Ref<Transform> _staticSegment;            ///< Plain ground that reaches on from the segments.
    Ref<ParticleSystem> _playerParticleSpray; ///< May be null.
    std::array<Trail, 2> _trails;
    bool _isIndenting = false;
};

/// Snow, which each milestone blasts a crater into.
class ThemeEffectChristmas final : public ThemeEffectTextureIndent {
public:
    void Initialize(Transform& root) override;

private:
    VORN_REFLECTED;

    void OnUpdateActiveEffect() override;
    void OnBoardEnabled() override;
    void OnBoardDisabled() override;
    void OnMilestone() override;
    bool ShouldIndent() const override { return _snowTrailPauseTimer < 0; }
    Routine ExplodeLater();
    Routine ClearBoardParticlesLater();

    Ref<ParticleSystem> _milestoneEffect; ///< May be null.
    float _explosionDelay = 0.5f;         ///< Real seconds.
    float _explosionSnowPause = 0.5f;     ///< Seconds without a trail afterwards.
    ParticleSystems _boardParticles;
    float _snowTrailPauseTimer = 0;
    RoutineId _clearing = 0;
};

} // namespace VORN::Tarnox
