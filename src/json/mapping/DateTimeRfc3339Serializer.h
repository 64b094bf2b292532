#pragma once

#include "json/JsonDict.h"
#include "json/mapping/JsonCustomSerializer.h"

namespace VORN {

class JsonContext;

/// Writes a DateTime as {"rfc3339":"..."}. What does not parse reads as the start of 1970.
class DateTimeRfc3339Serializer : public JsonCustomSerializer {
public:
    std::shared_ptr<void> Deserialize(const JsonDict* json, JsonContext& context) override;
    JsonDict Serialize(const void* obj, JsonContext& context) override;
};

} // namespace VORN
