#pragma once

#include "runner/world/themes/BackgroundLayer.h"
#include "runner/world/themes/BackgroundLayerObject.h"
#include "runner/world/themes/ThemeConfig.h"

#include <memory>

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
