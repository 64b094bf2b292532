/*
 * Holds a list of template pools under one name, through shared handles.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/pooling/TemplatePool.h"

namespace VORN {

struct TemplatePoolGroup {
    std::string name;
    std::vector<Shared<TemplatePool>> templatePools;
};

} // namespace VORN
