#pragma once

#include "core/Ref.h"

#include <string>

namespace VORN::Tarnox {

/// The texts and colours that all displays of a promotion start from.
struct SharedPromotionDisplayData {
    /// A copy for one display. `overrider` may be null; its empty fields change nothing.
    Shared<SharedPromotionDisplayData> With(const Shared<SharedPromotionDisplayData>& overrider) const;

    std::string HeadlineTextKey;         ///< A text key; empty in an override keeps the promotion's.
    std::string DescriptionTextKey;      ///< A text key; the same.
    std::string AddedValueTextKey;       ///< A text key; the same.
    std::string AdditionalTextKey;       ///< Cannot be overridden.
    std::string LastCallNotificationKey; ///< Only the promotion's own record has it.
    std::string ColorSchema;             ///< Names a colour scheme; the same.
};

} // namespace VORN::Tarnox
