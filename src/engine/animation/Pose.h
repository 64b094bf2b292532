#pragma once

#include "engine/animation/AnimationClip.h"

#include <span>

namespace VORN {

class Transform;

/// Blends clips, layer over layer, and writes the result to the objects under one root. Tracks are bound to their
/// objects on a clip's first use, so posing allocates nothing after that. A track whose object is missing is ignored.
class Pose {
public:
    /// What becomes of a property that an earlier pose keyed and this one does not.
    enum class Unkeyed { Leave, ReturnToRest };

    explicit Pose(Transform& root) : _root(root) {}

    /// Adds a clip at a time to the layer under way. A mask names the joints that it may move, with all below them.
    void Add(const Shared<AnimationClip>& clip, float time, float weight, std::span<const std::string> mask = {});
    /// Lays what was added over the layers before, as far as its weights reach.
    void FinishLayer();
    void Apply(Unkeyed unkeyed);
    /// Forgets the objects, after putting them back to rest.
    void Unbind();

private:
    enum class Kind { Position, Rotation, EulerAngles, Scale, Active, Enabled, BlendShape, Floats, Integer, Boolean };

    /// One property of one object, or one lane of it.
    struct Channel {
        Ref<Object> Target;
        Kind Property = Kind::Floats;
        void* Field = nullptr; ///< For the last three kinds.
        int Index = 0;         ///< Of a blend shape; for `Floats`, how many there are.
        int Lane = -1;         ///< -1 for all.

        Vec4 Rest, Value, Sum;
        float Weight = 0;
        bool Keyed = false;
        bool WasKeyed = false;

        Vec4 Read() const;
        void Write(Vec4 value) const;
    };

    struct Binding {
        Shared<AnimationClip> Clip;
        const std::string* Mask;
        std::vector<int> Channels; ///< For each track; -1 for none.
    };

    const Binding& Bind(const Shared<AnimationClip>& clip, std::span<const std::string> mask);
    int ChannelFor(const ClipTrack& track);
    static std::optional<Channel> Resolve(Transform& object, std::string_view property);

    Transform& _root;
    std::vector<Channel> _channels;
    std::vector<Binding> _bindings;
};

} // namespace VORN
