#pragma once

#include "core/Exception.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VORN {

/// An asset is missing or broken. The message names its file and, where there is one, the line and key.
struct AssetException : Exception {
    using Exception::Exception;
};

/// Authored data as a tree. Scalars stay text until a reader knows which type it wants.
struct DataNode {
    enum class Form : uint8_t { Null, Scalar, List, Map };

    Form Kind = Form::Null;
    uint32_t Line = 0;           ///< In the authored file, from 1.
    std::string Key;             ///< Its key in the enclosing map; an item of a list has the list's.
    std::string Text;            ///< Of a scalar.
    std::vector<DataNode> Items; ///< Of a list or a map, in authored order.

    static DataNode Scalar(std::string key, std::string text) {
        return {Form::Scalar, 0, std::move(key), std::move(text)};
    }

    bool IsNull() const { return Kind == Form::Null; }
    bool IsScalar() const { return Kind == Form::Scalar; }
    bool IsList() const { return Kind == Form::List; }
    bool IsMap() const { return Kind == Form::Map; }

    /// A map's entry, or null.
    const DataNode* Find(std::string_view key) const;
    /// A map's entry, or a null node.
    const DataNode& operator[](std::string_view key) const;
    /// A list's items; nothing for null; anything else counts as a list of one.
    std::span<const DataNode> AsList() const;

    /// The packed form, which `Unpack` reads without parsing text.
    std::string Pack() const;
    /// Throws `AssetException` for damaged bytes.
    static DataNode Unpack(std::string_view bytes);
};

} // namespace VORN
