#pragma once

namespace VORN::Tarnox {

/// Implemented by a component that has more to flip than its position when its chunk is mirrored.
class IMirrorableCallback {
public:
    virtual void MirrorCallback() = 0;

protected:
    ~IMirrorableCallback() = default;
};

} // namespace VORN::Tarnox
