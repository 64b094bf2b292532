#pragma once

#include "content/vantor/ValidationException.h"
#include "core/Digest.h"
#include "core/Text.h"

#include <typeinfo>

namespace VORN::Vantor {

/// The strict JSON of the client manifest's and the game data's records. Keys match exactly; unknown ones are skipped,
/// and a missing or null one leaves its field as it starts.
namespace VantorJson {

/// Empty for "null". Throws `ParsingException`.
template <class T>
std::optional<T> Deserialize(std::string_view json);
/// Compact, with every key.
template <class T>
std::string Serialize(const T& value);

} // namespace VantorJson

template <class T>
concept IValidatable = requires(const T& document) {
    { document.IsValid() } -> std::same_as<bool>;
};

namespace Validated {

inline std::string CalculateSHA1(std::string_view bytes) {
    return ToHex(Sha1(bytes));
}

/// Throws `ParsingException`, or `ValidationException` for a document that is null or not valid.
template <IValidatable T>
T Deserialize(std::string_view json) {
    std::optional<T> document = VantorJson::Deserialize<T>(json);
    if (!document || !document->IsValid())
        throw ValidationException(Replace(Demangle(typeid(T).name()), "::", ".") + " was invalid");
    return std::move(*document);
}

} // namespace Validated
} // namespace VORN::Vantor
