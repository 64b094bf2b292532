/*
 * Implements two kinds of skyline layer: a filled strip that wraps round, and a single piece that
 * is replaced when it leaves. The factory chooses the kind by style, and the constructor gives the
 * layer its own material. Prepare then makes the pieces and stores the limits that Update tests
 * against. Both kinds move pieces by index through Place, which keeps a piece and its depth copy
 * together.
 */
#include "runner/world/themes/BackgroundLayerController.h"

#include "core/EngineRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "runner/world/ShaderConstants.h"
#include "runner/world/ShaderKeywords.h"

namespace VORN::Tarnox {

namespace {

/// An endless strip of pieces that touch.
class FilledBackgroundLayer final : public BackgroundLayerController {
public:
    using BackgroundLayerController::BackgroundLayerController;

    void Prepare(Vec2 limits) override {
        _limits = limits;
        for (float x = limits.x; x < limits.y && !_config.Templates.empty();) {
            const float width = AddObject(_config.Templates[Pick(_config.Templates.size())]).CachedBounds.Size().x;
            // A piece without width would never advance x, and the loop wouldn't end.
            if (width <= 0) {
                return;
            }
            // x is the piece's left edge, but Place takes its centre: with limits of -300 and 300,
            // no offset and pieces 200 wide, the centres are -200, 0 and 200.
            Place(_objects.size() - 1, x + _config.Offset.x + width / 2);
            x += width;
        }
    }

    void Update(float delta) override {
        if (_config.Speed == 0) {
            return;
        }
        for (size_t i = 0; i < _objects.size(); ++i) {
            Place(i, XOf(i) + _config.Speed * delta);
        }
        // Wrapping waits until all pieces have moved, so that it works from positions of the same
        // frame. The strip runs left to right by index, so the last piece goes to the left of the
        // first: with centres at -90, 110 and 310, pieces 200 wide and a limit of 300, the third
        // lands at -290.
        for (size_t i = 0; i < _objects.size(); ++i) {
            if (XOf(i) > _limits.y) {
                const size_t next = (i + 1) % _objects.size();
                Place(i, XOf(next) - _objects[next]->CachedBounds.Extents.x - _objects[i]->CachedBounds.Extents.x);
            }
        }
    }
};

/// One piece at a time.
class SingleBackgroundLayer final : public BackgroundLayerController {
public:
    using BackgroundLayerController::BackgroundLayerController;

    void Prepare(Vec2 limits) override {
        _limits = limits;
        for (const Ref<BackgroundLayerObject>& original : _config.Templates) {
            AddObject(original);
            Place(_objects.size() - 1, _config.Offset.x, false);
        }
        if (!_objects.empty()) {
            Place(_visible = Pick(_objects.size()), _config.Offset.x);
        }
    }

    void Update(float delta) override {
        if (_config.Speed == 0 || _objects.empty()) {
            return;
        }
        const float x = XOf(_visible) + _config.Speed * delta;
        Place(_visible, x, x <= _limits.y);
        // The old piece is hidden before the new pick is shown. The pick may be the same piece,
        // and the other order would leave it hidden.
        if (x > _limits.y) {
            Place(_visible = Pick(_objects.size()), _limits.x);
        }
    }

private:
    size_t _visible = 0;
};

} // namespace

std::unique_ptr<BackgroundLayerController>
BackgroundLayerController::CreateLayerController(Transform& parent, const BackgroundLayer& layerConfig,
                                                 const Material& baseMaterial) {
    switch (layerConfig.Style) {
    case BgLayerStyle::FillRandom:
    case BgLayerStyle::FillSequential:
        return std::make_unique<FilledBackgroundLayer>(parent, layerConfig, baseMaterial);
    case BgLayerStyle::SingleRandom: return std::make_unique<SingleBackgroundLayer>(parent, layerConfig, baseMaterial);
    case BgLayerStyle::SingleSequential: break;
    }
    return nullptr;
}

BackgroundLayerController::BackgroundLayerController(Transform& parent, const BackgroundLayer& config,
                                                     const Material& baseMaterial)
    : _config(config), _parent(&parent), _sharedMaterial(baseMaterial.Clone()) {
    // The clone may bring a colour mode from the base material, so all three are switched off
    // before the layer's own is set.
    Material& material = *_sharedMaterial;
    material.DisableKeyword(ShaderKeywords::COLOR_MODE_FULL.keyword);
    material.DisableKeyword(ShaderKeywords::COLOR_MODE_GRADIENT.keyword);
    material.DisableKeyword(ShaderKeywords::COLOR_MODE_VERTEX_COLOR.keyword);
    switch (config.ColorMode) {
    case BgLayerColorMode::Full:
        material.EnableKeyword(ShaderKeywords::COLOR_MODE_FULL.keyword);
        material.SetColor(ShaderConstants::_Color, config.Tint);
        break;
    case BgLayerColorMode::Gradient:
        material.EnableKeyword(ShaderKeywords::COLOR_MODE_GRADIENT.keyword);
        material.SetColor(ShaderConstants::_GradientA, config.GradientA);
        material.SetColor(ShaderConstants::_GradientB, config.GradientB);
        break;
    case BgLayerColorMode::VertexColor: material.EnableKeyword(ShaderKeywords::COLOR_MODE_VERTEX_COLOR.keyword); break;
    }
}

BackgroundLayerController::~BackgroundLayerController() {
    for (const auto* pieces : {&_objects, &_depthObjects}) {
        for (const Ref<BackgroundLayerObject>& piece : *pieces) {
            Destroy(piece ? &piece->Owner() : nullptr);
        }
    }
}

// Call this once, after Prepare. The copies are added in the order of _objects, since Place finds
// both by one index.
void BackgroundLayerController::ForceSkylineToBack(const Shared<Material>& depthMaterial, int queueOffset) {
    for (const Ref<BackgroundLayerObject>& piece : _objects) {
        BackgroundLayerObject& copy = *_depthObjects.emplace_back(Instantiate(piece, _parent.Get()));
        copy.GetComponent<Renderer>()->SetSharedMaterial(depthMaterial);
        for (const Transform* child : copy.GetTransform().Children()) {
            Destroy(&child->Owner());
        }
    }
    // Depth now comes from the copies. The queue is 1900 for an offset of 0 and 1902 for 2.
    _sharedMaterial->SetInt(ShaderConstants::_ZWrite, 0);
    _sharedMaterial->Queue = SkylineFirstDrawQueue + queueOffset;
}

// count must be above zero, which the callers check. In sequence, 3 templates give 0, 1, 2, 0, as
// _picks carries over between calls.
size_t BackgroundLayerController::Pick(size_t count) {
    return _config.Style == BgLayerStyle::FillSequential ? _picks++ % count
                                                         : EngineRandom::Range(0, static_cast<int>(count));
}

BackgroundLayerObject& BackgroundLayerController::AddObject(Ref<BackgroundLayerObject> original) {
    BackgroundLayerObject& piece = *_objects.emplace_back(Instantiate(original, _parent.Get()));
    piece.SetName(original->Name());
    piece.SetMaterial(_sharedMaterial);
    return piece;
}

void BackgroundLayerController::Place(size_t index, float x, bool shown) {
    for (const auto* pieces : {&_objects, &_depthObjects}) {
        // A layer without depth copies has an empty second list, which this test skips.
        if (index < pieces->size()) {
            (*pieces)[index]->GetTransform().SetLocalPosition({x, _config.Offset.y, _config.Offset.z});
            (*pieces)[index]->Owner().SetActive(shown);
        }
    }
}

} // namespace VORN::Tarnox
