/*
 * Narrows the file reader's error handling: a missing file is returned as an error for ReadSafe to
 * log, and other exceptions reach the caller.
 */
#include "foundation/settings/SettingsReaderStreamingAssets.h"

#include "foundation/settings/SettingsReader.h"

namespace VORN {

SettingsReader::Outcome SettingsReaderStreamingAssets::ReadWithExceptions(const Type& type) const {
    try {
        return {.Value = Read(type)};
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) {
            throw;
        }
        return {.Errors = {std::current_exception()}};
    }
}

} // namespace VORN
