#pragma once

namespace VORN {

/// A rule for values, which can also mend one that breaks it.
template <class T>
class Validator {
public:
    virtual ~Validator() = default;

    virtual bool IsValid(const T& value) const = 0;
    virtual T Validate(T value) const = 0;

    bool IsEnabled = true;
};

} // namespace VORN
