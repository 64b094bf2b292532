#pragma once

#include "foundation/settings/SettingsReaderFiles.h"

namespace VORN {

/// Reads the built-in data, where any error but a missing file is a fault of the build and is thrown.
class SettingsReaderStreamingAssets final : public SettingsReaderFiles {
public:
    using SettingsReaderFiles::SettingsReaderFiles;

    Outcome ReadWithExceptions(const Type& type) const override;
};

} // namespace VORN
