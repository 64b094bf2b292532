/*
 * Keeps uniform values in flat lists keyed by numbers that stand for names. One table for the
 * whole program gives each new name the next number, and nothing is taken out of it, so a number
 * keeps its meaning until exit. The setters go through Store, which notes a change only when a
 * value is new or different; the getters go through Lookup, a linear search.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/render/DrawnChanges.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace VORN {
namespace {

struct NameTable {
    std::mutex mutex;
    std::deque<std::string> names; // never moves its elements, which the keys below point into
    std::unordered_map<std::string_view, int> indices;
};

NameTable& Names() {
    static NameTable table;
    return table;
}

// The pointer is good until an entry is added, which may move the list's storage.
auto* Lookup(auto& entries, PropertyId id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry.first == id; });
    return found == entries.end() ? nullptr : &found->second;
}

template <class T>
void Store(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, T value, bool notes) {
    if (T* existing = Lookup(entries, id)) {
        // An equal value returns before the note; for a texture, equal means the same object,
        // whatever its pixels.
        if (*existing == value) {
            return;
        }
        *existing = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
    if (notes) {
        DrawnChanges::Note();
    }
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Names();
    const std::scoped_lock lock(table.mutex);
    if (const auto found = table.indices.find(name); found != table.indices.end()) {
        _index = found->second;
        return;
    }
    // The count before the name is added is its number: the first name gets 0, the next 1. The key
    // has to view the stored string, because the caller's may not last.
    _index = static_cast<int>(table.names.size());
    table.indices.emplace(table.names.emplace_back(name), _index);
}

// The view stays good after the lock is released, since names are neither moved nor removed. The
// lock guards the deque against another thread adding a name meanwhile.
std::string_view PropertyId::Name() const {
    const std::scoped_lock lock(Names().mutex);
    return Names().names[_index];
}

void ShaderProperties::SetVector(PropertyId id, const Vec4& value) {
    Store(_values, id, value, _notesChanges);
}

void ShaderProperties::SetTexture(PropertyId id, Shared<Texture> texture) {
    Store(_textures, id, std::move(texture), _notesChanges);
}

Color ShaderProperties::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 ShaderProperties::GetVector(PropertyId id) const {
    const Vec4* value = Find(id);
    return value ? *value : Vec4(0);
}

Shared<Texture> ShaderProperties::GetTexture(PropertyId id) const {
    const auto* texture = Lookup(_textures, id);
    return texture ? *texture : Shared<Texture>();
}

// Null tells an unset property from one set to zero, which GetVector cannot.
const Vec4* ShaderProperties::Find(PropertyId id) const {
    return Lookup(_values, id);
}

// Null also when the property was set, but to no texture.
const Texture* ShaderProperties::FindTexture(PropertyId id) const {
    const auto* texture = Lookup(_textures, id);
    return texture ? texture->get() : nullptr;
}

} // namespace VORN
