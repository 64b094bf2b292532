/*
 * Builds a settings record by starting from its default and laying each reader's file over it,
 * then caches the result by type. A record with its own MergeSettings receives the deserialized
 * file record; others are merged from the file's text, which still shows what was left out.
 */
#include "foundation/settings/SettingsManager.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/settings/SettingsBaseAttribute.h"
#include "foundation/settings/SettingsReader.h"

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
    // Built without the lock, so slow file reads do not block other fetches. Two threads may both
    // build a type; unless `fresh` is set, the first result stored is the one both return.
    const std::shared_ptr<void> built = Build(type, merge);
    const std::scoped_lock lock(_cacheMutex);
    std::shared_ptr<void>& cached = _cache[&type];
    if (fresh || !cached) {
        // A fresh fetch replaces only the cached pointer; earlier holders keep their old record.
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

} // namespace VORN
