/*
 * A record that holds a list of shared ReferencedClass objects.
 */
#pragma once

#include "core/Ref.h"
#include "json/schema/ReferencedClass.h"

namespace VORN {

struct SubModel {
    std::vector<Shared<ReferencedClass>> ManyDudes;
};

} // namespace VORN
