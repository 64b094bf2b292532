#pragma once

#include "engine/physics/Collider.h"
#include "foundation/math/Vector3i.h"
#include "runner/world/chunks/ICellMirrorable.h"

namespace VORN::Tarnox {

class CameraZoneDetector;

/// A box of whole cells in a route piece. While the runner is inside, it caps a camera's height or freezes it.
class CameraZone final : public Component, public ICellMirrorable {
public:
    float GetMaxHeight() const;
    bool StopsCamera() const { return _stopsCamera; }
    int MirrorCellWidth() const override { return _size.x; }

    Ref<CameraZoneDetector> Detector; ///< The one that entered last.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDisable() override;

    Vector3i _size{3, 2, 4};
    float _topOffsetY = 1; ///< Kept clear under the top.
    bool _stopsCamera = false;
};

} // namespace VORN::Tarnox
