#pragma once

#include "core/Instance.h"
#include "json/JsonDict.h"
#include "json/JsonList.h"

namespace VORN {

class JsonContext;

/// Takes over the JSON form of one exact type. Override the list pair for a list type, else the other; the rest throw.
/// `obj` and the results point at a value of the registered type. `json` is null when the text held another kind.
class JsonCustomSerializer {
public:
    virtual ~JsonCustomSerializer() = default;

    virtual std::shared_ptr<void> Deserialize(const JsonDict* json, JsonContext& context);
    virtual JsonDict Serialize(const void* obj, JsonContext& context);
    virtual std::shared_ptr<void> DeserializeList(const JsonList* jsonList, JsonContext& context);
    virtual JsonList SerializeList(const void* obj, JsonContext& context);
};

} // namespace VORN
