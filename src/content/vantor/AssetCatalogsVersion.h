/*
 * Pairs a build identifier with the content tag listed for it.
 */
#pragma once

#include <string>

namespace VORN::Vantor {

struct AssetCatalogsVersion {
    std::string BuildIdentifier;
    std::string ContentTag;
};

} // namespace VORN::Vantor
