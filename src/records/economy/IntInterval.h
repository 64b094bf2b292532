#pragma once

#include "core/Type.h"

namespace VORN::Tarnox {

/// Two whole numbers that bound a range; what the ends mean is the user's.
class IntInterval {
public:
    constexpr IntInterval() = default;
    constexpr IntInterval(int start, int end) : _start(start), _end(end) {}

    constexpr int Start() const { return _start; }
    constexpr int End() const { return _end; }
    /// `End() - Start()`, negative when the ends are the wrong way round.
    constexpr int GetLength() const { return _end - _start; }

    constexpr bool operator==(const IntInterval&) const = default;

private:
    VORN_REFLECTED;

    int _start = 0;
    int _end = 0;
};

} // namespace VORN::Tarnox
