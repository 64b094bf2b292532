#pragma once

namespace VORN {

class JsonDict;
class JsonList;
class JsonValue;

/// The container that a value holds, else a shared empty one that lives as long as the program.
const JsonDict& DictOrEmpty(const JsonValue* value);
const JsonList& ListOrEmpty(const JsonValue* value);

} // namespace VORN
