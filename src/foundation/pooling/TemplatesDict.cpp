/*
 * Lists a spawn pool's templates as names, handles or text. Keys and Values walk the same ordered
 * map, so an index means the same entry in both while the map is unchanged.
 */
#include "foundation/pooling/TemplatesDict.h"

#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN {
namespace {

// Uses the names alone, as in "[Orc, Elf]"; an empty map gives "[]".
std::string KeysOf(const auto& map) {
    return Format("[{0}]", Join(map, ", ", [](const auto& entry) { return entry.first; }));
}
} // namespace

std::vector<std::string> TemplatesDict::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, original] : _templates) {
        keys.push_back(name);
    }
    return keys;
}

std::vector<Ref<Transform>> TemplatesDict::Values() const {
    std::vector<Ref<Transform>> values;
    for (const auto& [name, original] : _templates) {
        values.push_back(original);
    }
    return values;
}

std::string TemplatesDict::ToString() const {
    return KeysOf(_templates);
}

} // namespace VORN
