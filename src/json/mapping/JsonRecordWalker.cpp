/*
 * Holds the steps that reading and writing share: finding a type's description, choosing which
 * fields to visit, and noting records and file fields in the context.
 */
#include "json/mapping/JsonRecordWalker.h"

#include "core/Format.h"
#include "json/JsonReflectionException.h"
#include "json/JsonSerializationException.h"
#include "json/mapping/JsonClassInfo.h"

namespace VORN {

const JsonClassInfo& JsonRecordWalker::ClassInfoOf(const Type& type) {
    if (!type.IsDescribed) {
        throw JsonReflectionException(Format("JSON cannot hold this {0}: it has no VORN_REFLECT.", type.DisplayName()));
    }
    return JsonClassInfo::GetJsonTypeReflection(type);
}

void JsonRecordWalker::ForEachField(const JsonClassInfo& info, void* record,
                                    FunctionRef<void(const JsonFieldInfo&)> visit) const {
    const auto visitAll = [&](const std::vector<JsonFieldInfo>& fields) {
        for (const JsonFieldInfo& field : fields) {
            // The filter comes first, so a rejected field is neither visited nor queued as a file.
            if (_context.ShouldFilterField && _context.ShouldFilterField(field)) {
                continue;
            }
            if (NeedsFileReference(field)) {
                CreateFileReference(record, field);
            } else {
                visit(field);
            }
        }
    };
    visitAll(info.CachedSerializedFields);
    if (_context.IncludeStatics) {
        visitAll(info.CachedSerializedStaticFields);
    }
}

void JsonRecordWalker::StoreByKey(const JsonClassInfo& info, Instance record) const {
    if (const auto key = info.GetKey(record); key && !key->empty()) {
        // The store refuses duplicates, so two records of one type with the same key in one job
        // make this throw.
        _context.ObjectStore.Set(*record.ValueType, *key, Keep(record.Address));
    }
}

void JsonRecordWalker::CreateFileReference(void* record, const JsonFieldInfo& field) const {
    if (!_context.JsonFileReferences) {
        throw JsonSerializationException(
            Format("The field {0} is a file of its own: use JsonFileSerializer.", field.SerializedName));
    }
    // The queue keeps the record through Keep but holds the field as a plain pointer into the
    // cached class description, which must outlive the queue.
    _context.JsonFileReferences->push_back({field.SerializedFileName, Keep(record), &field});
}

} // namespace VORN
