/*
 * Defines the exception thrown when AdManager is used before initialisation.
 */
#pragma once

#include "core/Exception.h"

namespace VORN::Ads {

class AdManager;

struct AdManagerNotInitialized : Exception {
    AdManagerNotInitialized() : Exception("AdManager is not initialized.") {}
};

} // namespace VORN::Ads
