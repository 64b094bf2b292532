#pragma once

namespace VORN {

/// For a record that decides itself how a file's values combine with its own.
template <class T>
class ISettingsMergable {
public:
    /// In `other`, every field that the file leaves out is zero or empty.
    virtual void MergeSettings(const T& other) = 0;

protected:
    ~ISettingsMergable() = default;
};

} // namespace VORN
