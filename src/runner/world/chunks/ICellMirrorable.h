#pragma once

namespace VORN::Tarnox {

/// Implemented by a component that reaches to the right of its origin, so that mirroring must shift it.
class ICellMirrorable {
public:
    virtual int MirrorCellWidth() const = 0;

protected:
    ~ICellMirrorable() = default;
};

} // namespace VORN::Tarnox
