/*
 * Looks up entries in a tree of authored data and turns the tree into compact bytes and back.
 * PutNode writes a node's fields and then its children, and Unpacker reads them in that same
 * order, so a change on one side needs the same change on the other. The bytes hold no field names
 * or markers: numbers show their own end and texts carry their length.
 */
#include "engine/assets/DataNode.h"

#include <algorithm>

namespace VORN {
namespace {

constexpr int MaximumDepth = 128;

// Seven bits go into each byte, lowest first, and the high bit says that more follow: 300 becomes
// AC 02.
void PutNumber(std::string& out, size_t value) {
    for (; value >= 0x80; value >>= 7)
        out += static_cast<char>(value | 0x80);
    out += static_cast<char>(value);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

void PutNode(std::string& out, const DataNode& node) {
    PutNumber(out, static_cast<size_t>(node.Kind));
    PutNumber(out, node.Line);
    PutText(out, node.Key);
    PutText(out, node.Text);
    PutNumber(out, node.Items.size());
    for (const DataNode& item : node.Items)
        PutNode(out, item);
}

class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) : _rest(bytes) {}

    void Node(DataNode& node, int depth) {
        Expect(depth < MaximumDepth);
        const size_t kind = Number();
        Expect(kind <= static_cast<size_t>(DataNode::Form::Map));
        node.Kind = static_cast<DataNode::Form>(kind);
        node.Line = static_cast<uint32_t>(Number());
        node.Key = Text();
        node.Text = Text();
        node.Items.resize(Count());
        for (DataNode& item : node.Items)
            Node(item, depth + 1);
    }

private:
    static void Expect(bool sound) {
        if (!sound)
            throw AssetException("the packed data is damaged");
    }

    size_t Number() {
        size_t value = 0;
        for (int shift = 0;; shift += 7) {
            // A number may take five bytes at most, so a run of continuation bytes cannot keep the
            // shift growing.
            Expect(!_rest.empty() && shift < 35);
            const auto byte = static_cast<uint8_t>(_rest.front());
            _rest.remove_prefix(1);
            value |= size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return value;
        }
    }

    /// A number of things that each take at least a byte.
    size_t Count() {
        const size_t count = Number();
        // Checked before a caller resizes or cuts by it, so a damaged count cannot ask for more
        // items than there are bytes left.
        Expect(count <= _rest.size());
        return count;
    }

    std::string_view Text() {
        const size_t size = Count();
        const std::string_view text = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return text;
    }

    std::string_view _rest;
};

} // namespace

const DataNode* DataNode::Find(std::string_view key) const {
    if (!IsMap())
        return nullptr;
    const auto found = std::ranges::find(Items, key, &DataNode::Key);
    return found == Items.end() ? nullptr : &*found;
}

const DataNode& DataNode::operator[](std::string_view key) const {
    // One shared empty node stands for a missing key, so lookups can be chained without null
    // checks.
    static const DataNode absent;
    const DataNode* found = Find(key);
    return found ? *found : absent;
}

std::span<const DataNode> DataNode::AsList() const {
    return IsList() || IsNull() ? std::span(Items) : std::span(this, 1);
}

std::string DataNode::Pack() const {
    std::string bytes;
    PutNode(bytes, *this);
    return bytes;
}

DataNode DataNode::Unpack(std::string_view bytes) {
    DataNode node;
    Unpacker(bytes).Node(node, 0);
    return node;
}

} // namespace VORN
