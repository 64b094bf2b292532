#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace VORN {

/// An asset that lists whatever has registered with it, in that order, so that nobody has to search the scene.
template <class T>
class RuntimeSet : public DataAsset {
public:
    /// An element that is already there is not added again.
    void Add(const T& element) {
        if (std::find(_elements.begin(), _elements.end(), element) == _elements.end()) {
            _elements.push_back(element);
        }
    }
    void Remove(const T& element) { std::erase(_elements, element); }

    int Count() const { return static_cast<int>(_elements.size()); }
    /// The live list: copy it before a loop that may add or remove.
    const std::vector<T>& Elements() const { return _elements; }

    static void Describe(TypeBuilder<RuntimeSet>& type) { type.template Base<DataAsset>().Abstract(); }

private:
    std::vector<T> _elements;
};

} // namespace VORN
