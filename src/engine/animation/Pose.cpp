/*
 * Mixes sampled clip tracks into one value per animated property and writes the results to the
 * scene. On a clip's first use Bind turns its tracks into indexes into `_channels`, through
 * ChannelFor and Resolve, so clips that key the same property meet in one channel. Add gathers
 * weighted sums there, FinishLayer folds them over the layers below, and Apply writes the outcome,
 * so they must run in that order. Each channel keeps the rest value found at binding, for use
 * under partial weights and once it is no longer keyed.
 */
#include "engine/animation/Pose.h"

#include "core/Text.h"
#include "engine/assets/DataReader.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace VORN {
namespace {

// True when the track is to be left out: a mask is given and no name along the path is in it. With
// a mask of `Spine`, `Hips/Spine/Arm` moves and `Hips` does not.
bool IsMasked(const std::string& path, std::span<const std::string> mask) {
    const std::vector<std::string> names = Split(path, '/');
    return !mask.empty() && std::ranges::find_first_of(names, mask) == names.end();
}

/// Takes a suffix such as ".y" off the property.
int TakeLane(std::string_view& property) {
    // Both spellings share four lanes: `.y` is found at 1 and `.g` at 5, and 5 % 4 is 1 as well.
    // The property must not be empty here, which Resolve checks first.
    const size_t lane = std::string_view("xyzwrgba").find(property.back());
    if (property.size() < 3 || property[property.size() - 2] != '.' || lane == std::string_view::npos)
        return -1;
    property.remove_suffix(2);
    return static_cast<int>(lane % 4);
}

int FloatCount(const Type& type) {
    if (type.Is<Vec2>() || type.Is<Vec3>() || type.Is<Vec4>() || type.Is<Color>())
        return static_cast<int>(type.Fields.size());
    return type.Is<float>() ? 1 : 0;
}

} // namespace

Vec4 Pose::Channel::Read() const {
    const auto transform = [this] { return static_cast<const Transform*>(Target.Get()); };
    Vec4 value;
    switch (Property) {
    case Kind::Position: value = {transform()->LocalPosition(), 0}; break;
    case Kind::EulerAngles: value = {transform()->LocalEulerAngles(), 0}; break;
    case Kind::Scale: value = {transform()->LocalScale(), 0}; break;
    case Kind::Rotation: {
        const Quat& rotation = transform()->LocalRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Active: return Vec4(transform()->Owner().ActiveSelf());
    case Kind::Enabled: return Vec4(static_cast<const Component&>(*Target).Enabled());
    case Kind::BlendShape: return Vec4(static_cast<const SkinnedMeshRenderer&>(*Target).GetBlendShapeWeight(Index));
    case Kind::Floats: std::copy_n(static_cast<const float*>(Field), Index, &value.x); break;
    case Kind::Integer: return Vec4(static_cast<float>(*static_cast<const int*>(Field)));
    case Kind::Boolean: return Vec4(*static_cast<const bool*>(Field));
    }
    return value;
}

void Pose::Channel::Write(Vec4 value) const {
    if (!Target)
        return;
    // A single lane arrives in x. The other lanes are read afresh, so channels for `Position.x`
    // and `Position.y` do not undo each other.
    if (Lane >= 0) {
        const float keyed = value.x;
        value = Read();
        value[Lane] = keyed;
    }
    const auto transform = [this] { return static_cast<Transform*>(Target.Get()); };
    switch (Property) {
    case Kind::Position: return transform()->SetLocalPosition(value);
    // Blended rotations are no longer of unit length, hence the normalising; the Quat constructor
    // takes w first.
    case Kind::Rotation: return transform()->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Kind::EulerAngles: return transform()->SetLocalEulerAngles(value);
    case Kind::Scale: return transform()->SetLocalScale(value);
    case Kind::Active: return transform()->Owner().SetActive(value.x >= 0.5f);
    case Kind::Enabled: return static_cast<Component&>(*Target).SetEnabled(value.x >= 0.5f);
    case Kind::BlendShape: return static_cast<SkinnedMeshRenderer&>(*Target).SetBlendShapeWeight(Index, value.x);
    case Kind::Floats: std::copy_n(&value.x, Index, static_cast<float*>(Field)); break;
    case Kind::Integer: *static_cast<int*>(Field) = RoundToInt(value.x); break;
    case Kind::Boolean: *static_cast<bool*>(Field) = value.x >= 0.5f; break;
    }
    // Reached only by the kinds that write straight into memory; the cases above return after
    // calling a setter.
    Target->OnFieldsChanged();
}

std::optional<Pose::Channel> Pose::Resolve(Transform& object, std::string_view property) {
    static constexpr std::pair<std::string_view, Kind> OfTransform[] = {{"Position", Kind::Position},
                                                                        {"Rotation", Kind::Rotation},
                                                                        {"EulerAngles", Kind::EulerAngles},
                                                                        {"Scale", Kind::Scale},
                                                                        {"Active", Kind::Active}};
    if (property.empty())
        return std::nullopt;
    const int lane = TakeLane(property);
    for (const auto& [name, kind] : OfTransform) {
        if (property == name)
            return Channel{.Target = &object, .Property = kind, .Lane = lane};
    }

    const size_t dot = property.find('.');
    const std::string_view owner = property.substr(0, dot), member = property.substr(dot + 1);
    if (owner == "BlendShape")
        return Channel{object.Owner().GetComponent<SkinnedMeshRenderer>(), Kind::BlendShape, nullptr,
                       TryParseInt(member).value_or(0)};

    const Type* type = TypeRegistry::Find(owner);
    const VORN::Field* field = type ? DataReader::FindField(*type, member) : nullptr;
    // An unknown type or member is an error in the clip, while a component that the object lacks
    // merely leaves the track unbound.
    if (!field)
        throw ArgumentException("A clip cannot key '" + std::string(property) + "'.");
    void* component = object.Owner().GetByType(*type).Address();
    if (!component)
        return std::nullopt;

    const Type& value = *field->ValueType;
    Channel channel{static_cast<Object*>(type->Upcast(component, TypeOf<Object>())), Kind::Floats,
                    field->Address(component), FloatCount(value), lane};
    if (field->Name == "_enabled")
        channel.Property = Kind::Enabled;
    else if (value.Is<bool>() || value.Is<int>())
        channel.Property = value.Is<bool>() ? Kind::Boolean : Kind::Integer;
    return channel;
}

int Pose::ChannelFor(const ClipTrack& track) {
    Transform* object = track.Path.empty() ? &_root : _root.Find(track.Path).Get();
    std::optional<Channel> channel = object ? Resolve(*object, track.Property) : std::nullopt;
    if (!channel || !channel->Target)
        return -1;

    const auto identity = [](const Channel& c) {
        return std::tuple(c.Target.Identity(), c.Property, c.Field, c.Index, c.Lane);
    };
    if (const auto known = std::ranges::find(_channels, identity(*channel), identity); known != _channels.end())
        return static_cast<int>(known - _channels.begin());
    // Taken before this channel first writes. For a lane, the value is spread over the vector so
    // that x holds it, as Write expects.
    channel->Rest = channel->Lane < 0 ? channel->Read() : Vec4(channel->Read()[channel->Lane]);
    _channels.push_back(*channel);
    return static_cast<int>(_channels.size() - 1);
}

const Pose::Binding& Pose::Bind(const Shared<AnimationClip>& clip, std::span<const std::string> mask) {
    // Masks are told apart by the address of their first name, not by content, so a mask must stay
    // in place for as long as its binding is used.
    const std::string* maskId = mask.empty() ? nullptr : mask.data();
    for (const Binding& binding : _bindings) {
        if (binding.Clip == clip && binding.Mask == maskId)
            return binding;
    }
    Binding binding{clip, maskId};
    // Every track gets an entry, even if it is -1, so that Add can use one index for both lists.
    for (const ClipTrack& track : clip->Tracks)
        binding.Channels.push_back(IsMasked(track.Path, mask) ? -1 : ChannelFor(track));
    return _bindings.emplace_back(std::move(binding));
}

void Pose::Add(const Shared<AnimationClip>& clip, float time, float weight, std::span<const std::string> mask) {
    if (weight <= 0)
        return;
    const std::vector<int>& channels = Bind(clip, mask).Channels;
    for (size_t track = 0; track < channels.size(); ++track) {
        if (channels[track] < 0)
            continue;
        Channel& channel = _channels[channels[track]];
        const bool isRotation = channel.Property == Kind::Rotation;
        const Vec4 value = clip->Tracks[track].Sample(time, isRotation);
        // A quaternion and its negative are the same rotation, so one that points away from the
        // sum is added negated; otherwise the two would cancel out.
        channel.Sum += value * (isRotation && glm::dot(channel.Sum, value) < 0 ? -weight : weight);
        channel.Weight += weight;
    }
}

void Pose::FinishLayer() {
    for (Channel& channel : _channels) {
        if (channel.Weight <= 0)
            continue;
        // The first layer to key a channel lies over Rest, later ones over the result so far.
        const Vec4 below = std::exchange(channel.Keyed, true) ? channel.Value : channel.Rest;
        Vec4 layer = std::exchange(channel.Sum, {}) / channel.Weight;
        if (channel.Property == Kind::Rotation && glm::dot(below, layer) < 0)
            layer = -layer;
        // Values 2 and 4 at weight 0.25 each give a sum of 1.5 and a layer of 3; over a `below` of
        // 1, at weight 0.5, the result is 2.
        channel.Value = channel.Weight >= 1 ? layer : LerpUnclamped(below, layer, channel.Weight);
        channel.Weight = 0;
    }
}

void Pose::Apply(Unkeyed unkeyed) {
    // By index: switching an object on may start something that binds another clip.
    for (size_t i = 0; i < _channels.size(); ++i) {
        // Keyed is cleared for the next pose and passed on to WasKeyed, so a property that drops
        // out is put back once and then left alone.
        const bool keyed = std::exchange(_channels[i].Keyed, false);
        const bool wasKeyed = std::exchange(_channels[i].WasKeyed, keyed);
        if (keyed || (wasKeyed && unkeyed == Unkeyed::ReturnToRest))
            _channels[i].Write(keyed ? _channels[i].Value : _channels[i].Rest);
    }
}

void Pose::Unbind() {
    // Must come first, as the rest values are lost with the channels. Bindings hold indexes into
    // the channels, so both are cleared together.
    Apply(Unkeyed::ReturnToRest);
    _bindings.clear();
    _channels.clear();
}

} // namespace VORN
