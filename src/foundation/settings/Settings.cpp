#include "foundation/settings/Settings.h"

#include "core/Exception.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/SettingsReader.h"
#include "platform/Folders.h"

namespace VORN {
namespace {

/// Copies what the file gives, and the numbers and flags whether it gives them or not.
void MergeDefault(const Type& type, void* target, const SettingsFile& source) {
    ReadRecord(source.Text, type, target, OmittedFields::ResetNumbers);
}

} // namespace

SettingsManager::SettingsManager(std::shared_ptr<ISettingsReadWriter> writer,
                                 std::vector<std::shared_ptr<ISettingsReader>> readers)
    : _writer(std::move(writer)), _readers(std::move(readers)) {}

std::shared_ptr<void> SettingsManager::Fetch(const Type& type, Merge merge, bool fresh) {
    if (const std::scoped_lock lock(_cacheMutex); !fresh && _cache.contains(&type)) {
        return _cache.at(&type);
    }
    const std::shared_ptr<void> built = Build(type, merge);
    const std::scoped_lock lock(_cacheMutex);
    std::shared_ptr<void>& cached = _cache[&type];
    if (fresh || !cached) {
        cached = built;
    }
    return cached;
}

std::shared_ptr<void> SettingsManager::Build(const Type& type, Merge merge) const {
    if (!type.FindInherited<SettingsBaseAttribute>()) {
        throw InvalidOperationException(Format("Setting of ${0} does not have the SettingsAttribute", type.Name));
    }
    std::shared_ptr<void> record = SettingsHelper::MakeDefault(type);
    for (auto reader = _readers.rbegin(); reader != _readers.rend(); ++reader) {
        try {
            if (const auto file = (*reader)->HasContainer(type) ? (*reader)->ReadSafe(type) : std::nullopt) {
                merge ? merge(record.get(), file->Record.get()) : MergeDefault(type, record.get(), *file);
            }
        } catch (...) {
            EngineLog::Write(LogType::Exception, DescribeException(std::current_exception()));
        }
    }
    return record;
}

SettingsManager& Settings::Manager() {
    static SettingsManager manager(GetWriterForEnvironment(), GetReadersForEnvironment());
    return manager;
}

std::vector<std::shared_ptr<ISettingsReader>> Settings::GetReadersForEnvironment() {
    const auto serializer = std::make_shared<SettingsSerializerJson>();
    return {
        std::make_shared<SettingsReaderFiles>(serializer, Platform::Folders::Persistent() / SettingsFolderName),
        std::make_shared<SettingsReaderStreamingAssets>(serializer, Platform::Folders::BuiltIn() / SettingsFolderName)};
}

std::shared_ptr<ISettingsReadWriter> Settings::GetWriterForEnvironment() {
    return SettingsWriterFiles::Personal();
}

} // namespace VORN
