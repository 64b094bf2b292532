/*
 * Carries one reward as an id and an amount, which is 0 until set.
 */
#pragma once

#include <string>

namespace VORN::CrossPromo {

struct Reward {
    std::string Id;
    int Count = 0;
};

} // namespace VORN::CrossPromo
