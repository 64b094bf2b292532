#pragma once

#include "core/FunctionRef.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonContext.h"

namespace VORN {

/// What reading and writing records have in common. A walker lives for one call into the library.
class JsonRecordWalker {
public:
    /// `owner`, if any, keeps the outermost value alive for as long as the context refers to a part of it.
    explicit JsonRecordWalker(JsonContext& context, std::shared_ptr<void> owner = nullptr)
        : _context(context), _owner(std::move(owner)) {}

protected:
    /// Throws when the type has no description, which would otherwise lose its data without a word.
    static const JsonClassInfo& ClassInfoOf(const Type& type);

    /// A pointer for the context to keep. A record held by value shares the life of the nearest one that is not.
    std::shared_ptr<void> Keep(void* record) const { return {_owner, record}; }

    /// Visits the fields that belong in the record's own JSON object, and queues those that are separate files.
    void ForEachField(const JsonClassInfo& info, void* record, FunctionRef<void(const JsonFieldInfo&)> visit) const;
    /// Files the record in the object store, unless it has no key or an empty one.
    void StoreByKey(const JsonClassInfo& info, Instance record) const;

    JsonContext& _context;

private:
    /// Whether the field is written to a file of its own.
    static bool NeedsFileReference(const JsonFieldInfo& field) { return !field.SerializedFileName.empty(); }
    void CreateFileReference(void* record, const JsonFieldInfo& field) const;

    std::shared_ptr<void> _owner;
};

} // namespace VORN
