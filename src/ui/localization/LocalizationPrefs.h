#pragma once

#include "ui/localization/IPluralRule.h"

namespace VORN::Tarnox {

/// The player's language, kept on the device.
class LocalizationPrefs {
public:
    static bool HasSavedLanguage();
    /// English when none is saved or the saved name is of no known culture.
    static Culture Language();
    static void SetLanguage(const Culture& culture);
};

} // namespace VORN::Tarnox
