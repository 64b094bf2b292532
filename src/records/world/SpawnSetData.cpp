/*
 * Gives a spawn set two routes out of JSON: the reflected field list, and FromJsonDict, which
 * reads a dictionary by hand. Both spell out the same keys, so a renamed key has to change in
 * each. On the route by hand an unknown enum name throws, and no partly read set is returned.
 */
#include "records/world/SpawnSetData.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {
namespace {

template <class Enum>
Enum ParseName(std::string_view name) {
    // An unknown name gives an empty optional, which is turned into an exception that carries the
    // name.
    if (const auto value = TryParseEnum<Enum>(name))
        return *value;
    throw ArgumentException(Format("Requested value '{0}' was not found.", name));
}

// Its keys repeat those reflected for SpawnEntryData and have to stay in step with them.
SpawnEntryData ReadEntry(const JsonDict& dict) {
    SpawnEntryData entry{dict.GetString("spawnId"), dict.GetInt("weight"), dict.GetInt("minDistanceToPrevious"), {}};
    for (const JsonValue& group : dict.GetList("groups"))
        entry.Groups.push_back(ParseName<SpawnLocationGroup>(group.ToString()));
    return entry;
}
} // namespace

Shared<SpawnSetData> SpawnSetData::FromJsonDict(const JsonDict& dict) {
    auto set = New<SpawnSetData>();
    set->ID = dict.GetString("id");
    set->Priority = dict.GetInt("priority");
    set->AllowsOtherSpawnSets = dict.GetBool("allowsOtherSpawnSets");
    set->ActivationChance = dict.GetFloat("activationChance");
    set->MinDistanceToPrevious = dict.GetInt("minDistanceToPrevious");
    // An empty mode keeps the struct's default, Never, instead of being rejected as an unknown
    // name.
    if (const std::string mode = dict.GetString("activationMode"); !mode.empty())
        set->ActivationMode = ParseName<Tarnox::ActivationMode>(mode);

    const JsonList& entries = dict.GetList("spawnEntries");
    for (size_t i = 0; i < entries.size(); ++i)
        set->SpawnEntries.push_back(ReadEntry(entries.GetDict(i)));
    return set;
}

VORN_ENUM(ActivationMode, Always, Never, SeasonToken, Chance);

VORN_REFLECT(SpawnSetData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(Priority, SerializedAs("priority"));
    FIELD(AllowsOtherSpawnSets, SerializedAs("allowsOtherSpawnSets"));
    FIELD(ActivationMode, SerializedAs("activationMode"), EnumAsString());
    FIELD(ActivationChance, SerializedAs("activationChance"));
    FIELD(MinDistanceToPrevious, SerializedAs("minDistanceToPrevious"), MinimumValueAttribute(0));
    FIELD(SpawnEntries, SerializedAs("spawnEntries"));
}

} // namespace VORN::Tarnox
