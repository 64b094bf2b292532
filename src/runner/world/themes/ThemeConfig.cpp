/*
 * Pushes a city's look into the global render settings and derives the city's id from the asset's
 * name. ApplyRenderSettings overwrites the shared settings and shader globals, so the config
 * applied last is the one in force.
 */
#include "runner/world/themes/ThemeConfig.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "runner/world/ShaderConstants.h"
#include "runner/world/chunks/BoundaryConfig.h"
#include "runner/world/effects/ThemeEffect.h"
#include "runner/world/themes/BackgroundLayerController.h"
#include "runner/world/themes/Theme.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemeConfig::ApplyRenderSettings() const {
    RenderSettings& settings = RenderSettings::Current();
    settings.FogColor = FogColor;
    settings.FogStartDistance = FogStartDistance;
    settings.FogEndDistance = FogEndDistance;
    settings.Skybox = Skybox;
    // The colour goes into the lamp material itself, so it shows wherever that material is used.
    if (Lights) {
        Lights->SetMainColor(TrainLight);
    }

    // The layers needn't be sorted, as the smallest z offset is searched for. With
    // DistanceFromPlayer 1000 and offsets of 50 and -20, the shaders get 980; without layers they
    // get 1000.
    const auto nearest =
        std::ranges::min_element(BackgroundLayers, {}, [](const auto& layer) { return layer.Offset.z; });
    const float nearestOffset = nearest != BackgroundLayers.end() ? nearest->Offset.z : 0;
    settings.Globals.SetFloat(ShaderConstants::_BGDistanceFromPlayer, DistanceFromPlayer + nearestOffset);
    settings.Globals.SetFloat(ShaderConstants::_LightDirect, LightDirect);
    settings.Globals.SetFloat(ShaderConstants::_LightAmbient, LightAmbient);
    // A w of 0 marks a direction, not a point.
    settings.Globals.SetVector(ShaderConstants::_LightDirection, Vec4(LightDirection, 0));
    settings.Globals.SetColor(ShaderConstants::_SunColor, LightColor);
}

std::string ThemeConfig::GetCityId() const {
    // "Tokyo_Config" becomes "tokyo". The suffix is removed before lower-casing, while its capital
    // C still matches.
    return ToLower(Replace(Name(), "_Config", ""));
}
VORN_REFLECT(ThemeConfig, KeyAsset) {
    FIELDS(Theme, Boundaries, GuardMesh, DogMesh, GuardAndDogMaterial, GuardAnimatorControllerOverride,
           DogAnimatorControllerOverride);
    FIELDS(BackgroundMusic, BackgroundMusicVolume, Lights, TrainLight, ThemeEffects, BushCollisionColor,
           RollDirtRockColor, RollDirtDustColorMin, RollDirtDustColorMax);
    FIELDS(FogColor, FogStartDistance, FogEndDistance, CameraFar, LightDirect, LightAmbient, LightDirection, LightColor,
           OverrideShadowMaterial, Skybox);
    FIELDS(DistanceFromPlayer, Limits, ForceSkylineToBack, BackgroundLayers, LegendaryPieces);
}

} // namespace VORN::Tarnox
