#include "records/crew/ItemSkinIdentifier.h"

namespace VORN::Tarnox {

ItemSkinIdentifier ItemSkinIdentifier::FromId(std::string_view id) {
    const size_t dot = id.find(StringSeparator);
    return {std::string(id.substr(0, dot)), std::string(dot == std::string_view::npos ? "" : id.substr(dot + 1))};
}

std::string ItemSkinIdentifier::Join(std::string_view item, std::string_view skin) {
    return std::string(item).append(1, StringSeparator).append(skin);
}

} // namespace VORN::Tarnox
