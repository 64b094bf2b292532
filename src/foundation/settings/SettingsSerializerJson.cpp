/*
 * Fills a newly made default record from JSON, resetting omitted public fields, and returns it
 * together with its text.
 */
#include "foundation/settings/SettingsSerializerJson.h"

#include "foundation/settings/RecordReader.h"
#include "foundation/settings/SettingsFile.h"
#include "foundation/settings/SettingsReader.h"

namespace VORN {

std::optional<SettingsFile> SettingsSerializerJson::Deserialize(const Type& type, std::string text) const {
    // The text is moved in here, so parsing must use file.Text.
    SettingsFile file{SettingsHelper::MakeDefault(type), std::move(text)};
    if (!ReadRecord(file.Text, type, file.Record.get(), OmittedFields::Reset)) {
        return std::nullopt;
    }
    return file;
}

} // namespace VORN
