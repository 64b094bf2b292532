/*
 * Plain data: a main text and a sub text that may be empty.
 */
#pragma once

#include <string>

namespace VORN::Tarnox {

struct DescriptionTextPair {
    std::string MainText;
    std::string SubText;
};

} // namespace VORN::Tarnox
