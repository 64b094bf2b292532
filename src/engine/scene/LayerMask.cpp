/*
 * Turns layer names into masks, using a name's position in the `layers` data as its layer number.
 */
#include "engine/scene/LayerMask.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataReader.h"

namespace VORN {
namespace {

void ReadMask(LayerMask& mask, const DataNode& node, DataReader& reader) {
    // Reading replaces the earlier mask, so an empty list gives an empty one.
    mask = {};
    for (const DataNode& name : node.AsList())
        mask = mask | (name.Text == "Everything" ? LayerMask::Everything() : LayerMask::Of(reader.ReadLayer(name)));
}

} // namespace

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Of(NameToLayer(name));
    return mask;
}

// The third name in the list gives 2, an unknown name -1; reordering the data therefore renumbers
// the layers.
int LayerMask::NameToLayer(std::string_view name) {
    const std::vector<DataNode>& names = Assets::ReadData("layers").Items;
    const auto found = std::ranges::find(names, name, &DataNode::Text);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

VORN_REFLECT(LayerMask) {
    FIELD(Bits);
    type.Attribute(ReadWith(&ReadMask));
}

} // namespace VORN
