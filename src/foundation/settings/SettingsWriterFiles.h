/*
 * Joins the file-based reader and the read-write interface in one final type, which is constructed
 * with the same arguments as the reader.
 */
#pragma once

#include <memory>

#include "foundation/settings/ISettingsReadWriter.h"
#include "foundation/settings/SettingsReaderFiles.h"

namespace VORN {

class SettingsWriterFiles final : public SettingsReaderFiles, public ISettingsReadWriter {
public:
    using SettingsReaderFiles::SettingsReaderFiles;

    /// On the data folder's settings.
    static std::shared_ptr<SettingsWriterFiles> Personal();
};

} // namespace VORN
