#pragma once

#include "foundation/common/CacheBehavior.h"
#include "runner/world/themes/ThemeConfig.h"

#include <memory>

namespace VORN {
class BoolVariable;
}

namespace VORN::Tarnox {

/// On every piece of a skyline.
class BackgroundLayerObject final : public CacheBehavior {
public:
    Bounds GetBounds() const;
    void SetMaterial(Shared<Material> material);

    Bounds CachedBounds; ///< As they were when it was made.

private:
    void OnCreate() override;

    Ref<Renderer> _renderer;
};

/// Owns the pieces of one layer of the skyline, and slides them sideways.
class BackgroundLayerController {
public:
    static constexpr int SkylineFirstDrawQueue = 1900;

    /// Null for a style that has no controller.
    static std::unique_ptr<BackgroundLayerController>
    CreateLayerController(Transform& parent, const BackgroundLayer& layerConfig, const Material& baseMaterial);

    BackgroundLayerController(Transform& parent, const BackgroundLayer& config, const Material& baseMaterial);
    BackgroundLayerController(const BackgroundLayerController&) = delete;
    BackgroundLayerController& operator=(const BackgroundLayerController&) = delete;
    virtual ~BackgroundLayerController();

    /// Makes the pieces, between a left and a right limit.
    virtual void Prepare(Vec2 limits) = 0;
    /// `delta` is the distance that the runner has covered.
    virtual void Update(float delta) = 0;
    /// Draws the layer before all else, whatever its distance, and gives each piece a copy that writes its depth.
    void ForceSkylineToBack(const Shared<Material>& depthMaterial, int queueOffset);

protected:
    /// At random or in turn, by the layer's style.
    size_t Pick(size_t count);
    BackgroundLayerObject& AddObject(Ref<BackgroundLayerObject> original);
    /// Moves a piece and its depth copy.
    void Place(size_t index, float x, bool shown = true);
    float XOf(size_t index) const { return _objects[index]->GetTransform().LocalPosition().x; }

    BackgroundLayer _config;
    Vec2 _limits;
    std::vector<Ref<BackgroundLayerObject>> _objects;

private:
    Ref<Transform> _parent;
    Shared<Material> _sharedMaterial;
    std::vector<Ref<BackgroundLayerObject>> _depthObjects;
    size_t _picks = 0;
};

/// Keeps the current city's skyline at a fixed distance ahead of the runner.
class BackgroundController final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override { _layers.clear(); }
    void LateUpdate() override;
    void HandleThemePrepared(Ref<ThemeConfig> config);

    Ref<BoolVariable> _runPaused;
    Shared<Material> _baseMaterial;
    Shared<Material> _depthMaterial;
    float _distanceFromPlayer = 0;
    std::vector<std::unique_ptr<BackgroundLayerController>> _layers;
};

/// Sets how the shaders curve the world away to the left and down.
class BendShaderController {
public:
    static BendShaderController& Instance();
    /// Ahead of `start` (world units from the camera), a point at distance d moves by (x, y) * (d - start)².
    static void ApplyBend(float x, float y, float start = 0);

    void EnableBend() const { ApplyBend(_defaultBend.x, _defaultBend.y, _bendStart); }
    void DisableBend() const { ApplyBend(0, 0); }

private:
    BendShaderController() { EnableBend(); }

    // The track stays straight for the first 1.5 s at top speed (some 340 from the camera); beyond that it sinks away
    // hard, so that the far end and the foot of the backdrop, 1,000 beyond the runner, are hidden. Sideways it turns
    // only a little: up to the far plane no lane moves by half a lane, so that a train is seen over the rails of its
    // own lane from where it first shows.
    Vec2 _defaultBend{-0.000006f, -0.00051f};
    float _bendStart = 240;
};

} // namespace VORN::Tarnox
