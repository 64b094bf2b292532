#pragma once

#include "core/Instance.h"
#include "core/Ref.h"
#include "core/Type.h"

#include <memory>
#include <string>

namespace VORN {

/// Base of scene objects, components and assets: things with a name and a life that `Destroy` ends.
/// The scene or the catalog owns them; everyone else holds a `Ref`. An asset made at run time with `New<T>()` lives
/// as long as its `Shared`. Main thread only.
class Object : public Trackable, public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A component and a transform go by the name of their object, and keep none of their own: a pool holds thousands.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    /// Unique in this process; positive for a loaded asset, negative for anything made at run time.
    int InstanceId() const { return _instanceId; }

    /// This object by its described dynamic type.
    Instance Reflected() { return TypeOf<Object>().MostDerived(this); }

    /// Called after fields were written by name from outside, as an animation clip does.
    virtual void OnFieldsChanged() {}

    /// Authoring marks that the game only stores.
    int HideFlags = 0;

protected:
    /// Runs the farewell callbacks, ends the lifetime and lets go of the memory at the end of the frame.
    virtual void Dismantle();
    /// Keeps `object`'s memory until the frame ends, so that callers up the stack stay safe.
    static void Bury(std::shared_ptr<Object> object);

    bool _dismantling = false;

private:
    friend class Assets;
    friend void DestroyImmediate(Object* object);

    int _instanceId;
};

/// An object that keeps its name itself: a scene object or an asset.
class NamedObject : public Object {
public:
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

private:
    std::string _name;
};

/// Destroys `object` (with its components and children) at the end of the frame, or of the first frame that is
/// `delay` seconds of game time away. Null is harmless.
void Destroy(Object* object, float delay = 0);
/// Destroys it now: handles read as null on return.
void DestroyImmediate(Object* object);

/// Carries out the destructions that are due and frees the memory. The frame loop calls it.
void FlushDestroyed();

/// A copy of a described asset's fields, such as a material of one's own.
std::shared_ptr<Object> CloneAsset(Object& original);
template <class T>
Shared<T> Clone(T& original) {
    return std::static_pointer_cast<T>(CloneAsset(original));
}

/// A designer-authored asset: tuning, a channel, a system. One instance is shared by all who refer to its id, and
/// it keeps its state until the game ends; nothing is written back.
class DataAsset : public NamedObject {
protected:
    /// After its fields were read. An asset that it refers to in a cycle may still be unread.
    virtual void OnEnable() {}
    /// Before it is unloaded.
    virtual void OnDisable() {}

    void Dismantle() override;

private:
    friend class DataReader;
    friend std::shared_ptr<Object> CloneAsset(Object& original);
};

} // namespace VORN
