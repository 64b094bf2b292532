/*
 * Converts between records and JSON text. Each record type has one `Keys` overload that pairs
 * names with fields, and both directions use it, so a field added there is read and written at
 * once. `Read` and `Write` choose by type at compile time and call themselves for items and
 * fields, until they reach strings, life cycles and dates. `Deserialize` parses the text, limits
 * its depth and gathers failures into `ParsingException`; `Serialize` writes the tree out in the
 * order of the keys.
 */
#include "content/vantor/VantorJson.h"

#include "content/vantor/AssetCatalogsVersion.h"
#include "content/vantor/ClientManifest.h"
#include "content/vantor/GamedataManifest.h"
#include "content/vantor/GamedataManifestObject.h"
#include "content/vantor/GamedataReference.h"
#include "content/vantor/GamedataReferenceIndex.h"
#include "content/vantor/ParsingException.h"
#include "content/vantor/PinnedGamedata.h"
#include "core/Format.h"
#include "core/Type.h"

#include <nlohmann/json.hpp>

namespace VORN::Vantor {
namespace {

using Json = nlohmann::ordered_json;

// Each record's keys, in the order in which they are written; `key` is called with each name and field.

void Keys(AssetCatalogsVersion& record, auto key) {
    // The `Keys` overloads have to stand above `Read` and `Write`, whose calls find them by
    // ordinary lookup from where those templates are defined.
    key("buildIdentifier", record.BuildIdentifier);
    key("contentTag", record.ContentTag);
}

void Keys(ClientManifest& record, auto key) {
    key("game", record.Game);
    key("secret", record.Secret);
    key("version", record.Version);
    key("platform", record.Platform);
    key("lifecycle", record.Lifecycle);
    key("gamedata", record.Gamedata);
    key("assetCatalogs", record.AssetCatalogs);
    key("services", record.Services);
    key("metadata", record.Metadata);
}

void Keys(ClientExperiment& record, auto key) {
    key("experiment", record.Experiment);
    key("variant", record.Variant);
}

void Keys(PinnedGamedata& record, auto key) {
    key("version", record.Version);
    key("key", record.Key);
    key("experiment", record.Experiment);
}

void Keys(GamedataManifestObject& record, auto key) {
    key("filename", record.Filename);
    key("key", record.Key);
}

void Keys(GamedataManifest& record, auto key) {
    key("game", record.Game);
    key("spec", record.Spec);
    key("version", record.Version);
    key("variant", record.StatedVariant);
    key("experiment", record.StatedExperiment);
    key("objects", record.Objects);
}

void Keys(GamedataReference& record, auto key) {
    key("reference", record.Reference);
    key("version", record.Version);
    key("branch", record.Branch);
    key("lastModified", record.LastModified);
}

void Keys(GamedataReferenceIndex& record, auto key) {
    // Names are matched exactly, so the capital letter counts.
    key("References", record.References);
}

// Holds for containers whose elements are pairs. A vector of records fails it, as its elements
// have no `second`.
template <class T>
concept Map = requires(T& map) { map.begin()->second; };

ManifestLifecycle ReadLifecycle(const Json& json) {
    // The life cycle may come as a number or as a name. `Write` produces the text form.
    if (json.is_number_integer())
        return static_cast<ManifestLifecycle>(json.get<int>());
    const auto& members = TypeOf<ManifestLifecycle>().Members;
    // Anything but a string throws in `get`, and a name that no member has throws below.
    const auto member = std::ranges::find(members, json.get<std::string>(), &Type::Member::Name);
    if (member == members.end())
        throw FormatException("The life cycle is unknown.");
    return static_cast<ManifestLifecycle>(member->Value);
}

template <class T>
void Read(const Json& json, T& value) {
    // Null leaves the value as it was, which for a new record is its default. A missing key has
    // the same effect, as its field is not visited.
    if (json.is_null())
        return;
    // The order of the branches matters: a string is also a range, and so is a map, so both have
    // to be taken before the general range.
    if constexpr (std::is_same_v<T, std::string>) {
        json.get_to(value);
    } else if constexpr (std::is_same_v<T, ManifestLifecycle>) {
        value = ReadLifecycle(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto date = DateTime::TryParse(json.get<std::string>());
        value = date ? *date : throw FormatException("A date is malformed.");
    } else if constexpr (Map<T>) {
        // `get_ref` throws where the JSON is not an object, so a wrong kind is an error and not an
        // empty map.
        for (const auto& [name, item] : json.get_ref<const Json::object_t&>())
            Read(item, value[name]);
    } else if constexpr (std::ranges::range<T>) {
        // The element is added before it is read, so a null still counts: `[null, "a"]` gives two
        // strings, an empty one and `a`.
        for (const Json& item : json.get_ref<const Json::array_t&>())
            Read(item, value.emplace_back());
    } else {
        const auto& object = json.get_ref<const Json::object_t&>();
        // Looks up only the names that the record knows; other members of the document are
        // ignored.
        Keys(value, [&](const std::string& name, auto& field) {
            if (const auto member = object.find(name); member != object.end())
                Read(member->second, field);
        });
    }
}

// Takes a copy because `Keys` wants a record that is not const, though nothing is changed through
// it here.
template <class T>
Json Write(T value) {
    // Starts as an empty array or object, so a container without items is written as `[]` or `{}`
    // and not as `null`. Strings, life cycles and dates replace it.
    Json json = std::ranges::range<T> && !Map<T> ? Json::array() : Json::object();
    if constexpr (std::is_same_v<T, std::string>) {
        json = std::move(value);
    } else if constexpr (std::is_same_v<T, ManifestLifecycle>) {
        json = ToText(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        json = value.ToIso8601();
    } else if constexpr (Map<T>) {
        for (const auto& [name, item] : value)
            json[name] = Write(item);
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& item : value)
            json.push_back(Write(item));
    } else {
        Keys(value, [&](const char* name, const auto& field) { json[name] = Write(field); });
    }
    return json;
}

/// An ordered document copies its members as it grows, and copying recurses.
bool LimitDepth(int depth, Json::parse_event_t, Json&) {
    // The parser reports depth from 0 for the outermost value: 64 still passes, 65 throws. It
    // throws because returning false would only drop the value and parse on.
    constexpr int MaxDepth = 64;
    return depth <= MaxDepth ? true : throw FormatException("The document is nested too deeply.");
}

} // namespace

template <class T>
std::optional<T> VantorJson::Deserialize(std::string_view json) {
    try {
        const Json document = Json::parse(json, &LimitDepth);
        // A document that is just `null` gives an empty optional. Empty text is no JSON at all and
        // ends in `ParsingException`.
        std::optional<T> record;
        if (!document.is_null())
            Read(document, record.emplace());
        return record;
    } catch (const std::exception&) {
        // Callers get one type for malformed text, a wrong kind of value, an unknown life cycle or
        // a bad date; the first cause stays inside.
        throw ParsingException(std::current_exception());
    }
}

template <class T>
std::string VantorJson::Serialize(const T& value) {
    return Write(value).dump();
}

// The bodies of both templates are visible only here, so each type that other sources convert has
// to be instantiated below, or linking fails. A record that occurs only inside others needs just
// its `Keys`.
#define VANTOR_DOCUMENT(T)                                                                                             \
    template std::optional<T> VantorJson::Deserialize<T>(std::string_view);                                            \
    template std::string VantorJson::Serialize<T>(const T&)

VANTOR_DOCUMENT(ClientManifest);
VANTOR_DOCUMENT(ClientExperiment);
VANTOR_DOCUMENT(PinnedGamedata);
VANTOR_DOCUMENT(GamedataManifest);
VANTOR_DOCUMENT(GamedataReference);
VANTOR_DOCUMENT(GamedataReferenceIndex);

} // namespace VORN::Vantor
