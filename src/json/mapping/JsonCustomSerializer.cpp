/*
 * Gives each of the four operations a default body that throws InvalidOperationException with the
 * operation's name. A subclass therefore overrides just the pair its type needs, and a call that
 * reaches the other pair fails at once instead of returning an empty result.
 */
#include "json/mapping/JsonCustomSerializer.h"

#include "core/Format.h"

namespace VORN {

namespace {

[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
    throw InvalidOperationException(Format("This custom serializer does not implement {0}.", operation));
}
} // namespace

std::shared_ptr<void> JsonCustomSerializer::Deserialize(const JsonDict*, JsonContext&) {
    ThrowNotImplemented("Deserialize");
}

JsonDict JsonCustomSerializer::Serialize(const void*, JsonContext&) {
    ThrowNotImplemented("Serialize");
}

std::shared_ptr<void> JsonCustomSerializer::DeserializeList(const JsonList*, JsonContext&) {
    ThrowNotImplemented("DeserializeList");
}

JsonList JsonCustomSerializer::SerializeList(const void*, JsonContext&) {
    ThrowNotImplemented("SerializeList");
}

} // namespace VORN
