#pragma once

#include "core/Math.h"
#include "foundation/common/KeyAsset.h"
#include "runner/world/themes/BackgroundLayer.h"
#include "runner/world/themes/LegendaryPieceConfig.h"

namespace VORN {
class AnimatorOverrideController;
class AudioClip;
class Material;
class Mesh;
} // namespace VORN

namespace VORN::Tarnox {

class BoundaryConfig;
class Theme;
class ThemeEffect;

/// All that makes a city look and sound like itself. The asset is named "<City>_Config".
class ThemeConfig final : public KeyAsset {
public:
    /// Sets fog, sky and light for the whole game.
    void ApplyRenderSettings() const;
    /// In lower case.
    std::string GetCityId() const;

    Ref<Tarnox::Theme> Theme;
    Ref<BoundaryConfig> Boundaries;

    // The chasers keep their own looks where these are null.
    Shared<Mesh> GuardMesh;
    Shared<Mesh> DogMesh;
    Shared<Material> GuardAndDogMaterial;
    Shared<AnimatorOverrideController> GuardAnimatorControllerOverride;
    Shared<AnimatorOverrideController> DogAnimatorControllerOverride;

    Shared<AudioClip> BackgroundMusic;
    float BackgroundMusicVolume = 0.3f;

    Shared<Material> Lights; ///< Of the moving trains' lamps.
    Color TrainLight{1, 0.6627451f, 0, 1};
    std::vector<Ref<ThemeEffect>> ThemeEffects;
    Color BushCollisionColor{0.09411765f, 0.509804f, 0.1764706f, 1};
    Color RollDirtRockColor = Colors::Clear;
    Color RollDirtDustColorMin = Colors::Clear;
    Color RollDirtDustColorMax = Colors::Clear;

    Color FogColor = Colors::Clear;
    float FogStartDistance = 0;
    float FogEndDistance = 0;
    float CameraFar = 1100; ///< Must reach the skyline.
    float LightDirect = 0.25f;
    float LightAmbient = 0.75f;
    Vec3 LightDirection = Axis::Up; ///< Towards the sun.
    Color LightColor;
    Shared<Material> OverrideShadowMaterial;
    Shared<Material> Skybox;

    float DistanceFromPlayer = 1000; ///< Of the skyline.
    Vec2 Limits;                     ///< Its left and right ends.
    bool ForceSkylineToBack = false;
    std::vector<BackgroundLayer> BackgroundLayers;
    std::vector<LegendaryPieceConfig> LegendaryPieces;
};

} // namespace VORN::Tarnox
