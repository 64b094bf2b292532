#include "foundation/pooling/TemplatesDict.h"

#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"

namespace VORN {
namespace {

std::string KeysOf(const auto& map) {
    return Format("[{0}]", Join(map, ", ", [](const auto& entry) { return entry.first; }));
}
} // namespace

std::string TemplatesDict::ToString() const {
    return KeysOf(_templates);
}

} // namespace VORN
