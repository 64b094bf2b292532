#pragma once

#include <algorithm>
#include <memory>
#include <span>

namespace VORN {

/// Base of the marks that a description puts on a type or a field. The set is open: derive to add one.
struct Attribute {
    virtual ~Attribute() = default;
};

/// Something that carries attributes, in the order given.
struct Attributed {
    /// Kept by the type registry for the whole run; an inherited field shares them with its base's.
    std::span<const std::shared_ptr<const Attribute>> Attributes;

    /// The first attribute that is an `A`, or null.
    template <class A>
    const A* Find() const {
        for (const auto& attribute : Attributes) {
            if (const auto* found = dynamic_cast<const A*>(attribute.get()))
                return found;
        }
        return nullptr;
    }
};

namespace Detail {

/// Room for `count` attributes that lasts for the whole run.
std::span<std::shared_ptr<const Attribute>> KeepAttributes(size_t count);

/// The attributes followed by those added, in room of their own.
template <class... A>
std::span<const std::shared_ptr<const Attribute>>
WithAttributes(std::span<const std::shared_ptr<const Attribute>> attributes, A... added) {
    if constexpr (sizeof...(A) == 0) {
        return attributes;
    } else {
        const auto room = KeepAttributes(attributes.size() + sizeof...(A));
        auto at = std::ranges::copy(attributes, room.begin()).out;
        ((*at++ = std::make_shared<A>(std::move(added))), ...);
        return room;
    }
}

} // namespace Detail

} // namespace VORN
