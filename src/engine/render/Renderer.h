#pragma once

#include "core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace VORN {

class Camera;
class DrawList;
class Material;
class ViewVolume;

/// Something that the cameras of its object's layer draw, while it is active and enabled.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// Every renderer that is active and enabled, in no order.
    static std::span<Renderer* const> Active();

    /// The first material; null when there is none.
    Shared<Material> SharedMaterial() const;
    void SetSharedMaterial(Shared<Material> material);
    /// The first material, replaced at the first call by a copy that only this renderer uses.
    Shared<Material> OwnMaterial();

    /// The box round it in the world, before any bend or displacement.
    virtual Bounds WorldBounds() const = 0;
    /// Whether some camera has it in view now. The answer is the same with drawing off.
    bool IsVisible() const;
    bool IsInside(const ViewVolume& volume, const Vec3& eye) const;
    /// Whether the camera's KeepInSight leaves it out.
    bool IsOutOfSight(const Camera& camera) const;
    virtual void Submit(DrawList& list) = 0;

    std::vector<Shared<Material>> Materials; ///< One for each sub-mesh. A null one hides its sub-mesh.
    int SortingOrder = 0;                    ///< Among blended things and canvases, higher is drawn later.

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// WorldBounds, with room for whatever those leave out.
    virtual Bounds CullingBounds() const { return WorldBounds(); }

private:
    void Unlist();

    int _activeIndex = -1;
    Shared<Material> _ownMaterial;
};

} // namespace VORN
