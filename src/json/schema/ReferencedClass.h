/*
 * A plain record of a text and a number.
 */
#pragma once

#include <string>

namespace VORN {

struct ReferencedClass {
    std::string DudeName;
    float MyDudeness = 0;
};

} // namespace VORN
