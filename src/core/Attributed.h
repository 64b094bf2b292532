#pragma once

#include <memory>
#include <vector>

namespace VORN {

/// Base of the marks that a description puts on a type or a field. The set is open: derive to add one.
struct Attribute {
    virtual ~Attribute() = default;
};

/// Something that carries attributes, in the order given.
struct Attributed {
    std::vector<std::shared_ptr<const Attribute>> Attributes;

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

} // namespace VORN
