#pragma once

#include "core/Event.h"
#include "core/Exception.h"
#include "core/Format.h"

namespace VORN {

/// A `switch` met a value that it has no case for.
struct SwitchDefaultException : Exception {
    explicit SwitchDefaultException(const FormatArgument& missingValue)
        : Exception(Format("Add case for '{0}'.", missingValue)) {}

    [[noreturn]] static void Throw(const FormatArgument& missingValue) { throw SwitchDefaultException(missingValue); }
};

struct InvalidOverrideException : Exception {
    using Exception::Exception;
};

struct InvalidDataException : Exception {
    using Exception::Exception;
};

/// A rule for values, which can also mend one that breaks it.
template <class T>
class Validator {
public:
    virtual ~Validator() = default;

    virtual bool IsValid(const T& value) const = 0;
    virtual T Validate(T value) const = 0;

    bool IsEnabled = true;
};

struct IAsset;
using AssetEvent = Event<IAsset*>;

/// An asset that announces when it has been checked.
struct IAsset {
    AssetEvent OnValidated;
};

/// Gives a plain value an identity, when held in a `Shared`.
template <class T>
struct ClassWrapper {
    T Value{};

    bool operator==(const ClassWrapper&) const = default;
};

} // namespace VORN

template <class T>
struct std::hash<VORN::ClassWrapper<T>> {
    size_t operator()(const VORN::ClassWrapper<T>& wrapper) const { return std::hash<T>()(wrapper.Value); }
};
