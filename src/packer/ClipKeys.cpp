#include "packer/ClipKeys.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace VORN {
namespace {

using Target = Model::Channel::Target;

/// In radians, between the rotations of two quaternions of either sign; exact however small, unlike an arc cosine.
double TurnBetween(const glm::dvec4& q, const glm::dvec4& r) {
    const glm::dvec4 a = glm::normalize(q), b = glm::normalize(r) * (glm::dot(q, r) < 0 ? -1.0 : 1.0);
    return 4 * std::atan2(glm::length(a - b), glm::length(a + b));
}

/// Whether a key's value, of `stride` lanes, is what playing gives at its time from the keys on either side.
class Fit {
public:
    Fit(const Model::Channel& channel, std::size_t stride, const KeyTolerance& tolerance)
        : _channel(channel), _stride(stride) {
        switch (channel.Property) {
        case Target::Position: _limit = tolerance.Position; break;
        case Target::Scale: _limit = tolerance.Scale; break;
        case Target::BlendShapeWeights: _limit = tolerance.Weight; break;
        case Target::Rotation: _limit = glm::radians(tolerance.Degrees); break;
        }
    }

    /// Whether every key strictly between `from` and `to` is given back within the tolerance.
    bool Spans(std::size_t from, std::size_t to) const {
        for (std::size_t key = from + 1; key < to; ++key) {
            if (!Gives(from, to, key)) {
                return false;
            }
        }
        return true;
    }

private:
    std::span<const float> Value(std::size_t key) const {
        return std::span(_channel.Values).subspan(key * _stride, _stride);
    }

    bool Gives(std::size_t from, std::size_t to, std::size_t key) const {
        const std::span<const float> wanted = Value(key);
        if (_channel.Stepped) {
            return std::ranges::equal(Value(from), wanted);
        }
        const std::span<const float> a = Value(from), b = Value(to);
        const float t0 = _channel.Times[from], t1 = _channel.Times[to];
        const float t = t1 > t0 ? (_channel.Times[key] - t0) / (t1 - t0) : 0;
        if (_channel.Property == Target::Rotation) {
            const glm::dvec4 p(a[0], a[1], a[2], a[3]), q(b[0], b[1], b[2], b[3]);
            const glm::dvec4 sampled = glm::normalize(glm::mix(p, glm::dot(p, q) < 0 ? -q : q, double(t)));
            return TurnBetween(sampled, glm::dvec4(wanted[0], wanted[1], wanted[2], wanted[3])) <= _limit;
        }
        for (std::size_t lane = 0; lane < _stride; ++lane) {
            if (std::abs(std::lerp(a[lane], b[lane], t) - wanted[lane]) > _limit) {
                return false;
            }
        }
        return true;
    }

    const Model::Channel& _channel;
    std::size_t _stride;
    float _limit = 0;
};

void Thin(Model::Channel& channel, const KeyTolerance& tolerance) {
    const std::size_t count = channel.Times.size();
    if (count < 3) {
        return;
    }
    const std::size_t stride = channel.Values.size() / count;
    const Fit fit(channel, stride, tolerance);
    // Each kept key reaches as far on as the keys between it and the next kept one allow.
    std::vector<std::size_t> kept{0};
    for (std::size_t key = 1; key + 1 < count; ++key) {
        if (!fit.Spans(kept.back(), key + 1)) {
            kept.push_back(key);
        }
    }
    kept.push_back(count - 1);

    std::vector<float> times, values;
    times.reserve(kept.size());
    values.reserve(kept.size() * stride);
    for (const std::size_t key : kept) {
        times.push_back(channel.Times[key]);
        values.insert(values.end(), channel.Values.begin() + key * stride, channel.Values.begin() + (key + 1) * stride);
    }
    channel.Times = std::move(times);
    channel.Values = std::move(values);
}

} // namespace

void ThinKeys(Model& model, const KeyTolerance& tolerance) {
    for (Model::Clip& clip : model.Clips) {
        for (Model::Channel& channel : clip.Channels) {
            Thin(channel, tolerance);
        }
    }
}

} // namespace VORN
