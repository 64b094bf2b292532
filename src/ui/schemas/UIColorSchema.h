#pragma once

#include <string>

namespace VORN::Tarnox {

/// A named look. Its id is unique among those of its type.
struct UIColorSchema {
    virtual ~UIColorSchema() = default;

    std::string ID;
};

} // namespace VORN::Tarnox
