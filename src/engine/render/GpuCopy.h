#pragma once

#include <memory>

namespace VORN {

/// The graphics device's copy of a texture, mesh or shader. The device makes it at the first draw, so with drawing
/// off there never is one.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Where a resource keeps its GpuCopy. A copy of the resource starts without one.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) = delete;

    std::unique_ptr<GpuCopy> copy;
};

} // namespace VORN
