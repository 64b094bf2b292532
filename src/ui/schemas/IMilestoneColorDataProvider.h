/*
 * Lets a schema offer milestone colours without the caller knowing its concrete type.
 */
#pragma once

#include "core/Ref.h"
#include "ui/schemas/MilestoneColorData.h"

namespace VORN::Tarnox {

class IMilestoneColorDataProvider {
public:
    virtual Shared<MilestoneColorData> GetMilestoneColorData() const = 0;

protected:
    ~IMilestoneColorDataProvider() = default;
};

} // namespace VORN::Tarnox
