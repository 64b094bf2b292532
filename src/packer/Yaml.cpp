/*
 * Turns YAML text into a tree of DataNodes. ParseYaml loads the text and Convert walks it depth
 * first, giving each node its form, key, line and children. Errors from the library and from
 * Convert share one exception type, so a single catch adds the source name to both.
 */
#include "packer/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace VORN {
namespace {

DataNode Convert(const YAML::Node& yaml, const std::string& key, const YAML::Mark& mark) {
    DataNode node{DataNode::Form::Null, static_cast<uint32_t>(mark.line + 1), key};
    if (yaml.IsScalar()) {
        node.Kind = DataNode::Form::Scalar;
        node.Text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.Kind = DataNode::Form::List;
        for (const YAML::Node& item : yaml)
            node.Items.push_back(Convert(item, key, item.Mark()));
    } else if (yaml.IsMap()) {
        node.Kind = DataNode::Form::Map;
        for (const auto& entry : yaml) {
            const std::string& name = entry.first.Scalar();
            if (node.Find(name))
                throw YAML::Exception(entry.first.Mark(), fmt::format("the key '{}' stands twice", name));
            // The child takes the mark of its key, so an error names the line where the key is
            // written, even if the value starts further down.
            DataNode child = Convert(entry.second, name, entry.first.Mark());
            if (name != "<<") {
                node.Items.push_back(std::move(child));
                continue;
            }
            for (DataNode& merged : child.Items) {
                // A key that the map writes itself wins over a merged one, wherever the "<<"
                // stands. Skipping it here also keeps the duplicate check above from tripping over
                // a merged key.
                if (!yaml[merged.Key])
                    node.Items.push_back(std::move(merged));
            }
        }
    }
    return node;
}

} // namespace

DataNode ParseYaml(const std::string& text, std::string_view source) {
    try {
        const YAML::Node document = YAML::Load(text);
        return Convert(document, "", document.Mark());
    } catch (const YAML::Exception& error) {
        throw AssetException(fmt::format("{}:{}: {}", source, error.mark.line + 1, error.msg));
    }
}

} // namespace VORN
