#pragma once

#include <limits>
#include <ranges>

#include "engine/scene/Transform.h"
#include "foundation/scene/IterationFilter.h"

namespace foundation {

class TransformExtensions {
public:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

    /// Of any range of Refs to components, the one nearest to `point` and no farther than
    /// `maxDistance`; the earliest of equals; unset when there is none. A dead element throws.
    /// Allocates nothing.
    template <std::ranges::input_range Range>
    static auto FindClosed(Range&& elements, engine::Vec3 point, float maxDistance = kAnyDistance) {
        return Scan(elements, point, maxDistance, false, [](const auto&) { return false; });
    }

    /// The same among those that the filter accepts.
    template <std::ranges::input_range Range, class T>
    static auto FindClosed(Range&& elements, engine::Vec3 point, const IterationFilter<T>& filter,
                           float maxDistance = kAnyDistance) {
        return Scan(elements, point, maxDistance, filter.IsFirstResult,
                    [&filter](const auto& element) { return filter.NeedIgnore(element); });
    }

    // Each replaces the named coordinates of the position and keeps the others.
    static void SetXPos(engine::Transform& transform, float x);
    static void SetYPos(engine::Transform& transform, float y);
    static void SetXPosLocal(engine::Transform& transform, float x);
    static void SetYPosLocal(engine::Transform& transform, float y);
    static void SetZPosLocal(engine::Transform& transform, float z);
    static void SetXZPosLocal(engine::Transform& transform, float x, float z);
    static void SetXZPosLocal(engine::Transform& transform, const engine::Transform& source);
    static void SetXZpos(engine::Transform& transform, const engine::Transform& source);

    static engine::Vec3 backward(const engine::Transform& transform) {
        return -transform.Forward();
    }
    static engine::Vec3 down(const engine::Transform& transform) { return -transform.Up(); }
    static engine::Vec3 left(const engine::Transform& transform) { return -transform.Right(); }

    /// A unit vector, or zero when the target is where the transform is.
    static engine::Vec3 DirectionTo(const engine::Transform& transform, engine::Vec3 target) {
        return engine::Normalized(target - transform.Position());
    }

private:
    template <class Range, class Ignores>
    static auto Scan(Range& elements, engine::Vec3 point, float maxDistance, bool takeFirst,
                     Ignores ignores) {
        using Element = std::ranges::range_value_t<Range>;
        Element best{};
        float bestDistance = kAnyDistance;
        VisitUntil(elements, [&](Element element) {
            if (ignores(element)) {
                return false;
            }
            const float distance = glm::distance(element->GetTransform().Position(), point);
            if (distance > maxDistance) {
                return false;
            }
            if (takeFirst || distance < bestDistance) {
                best = element;
                bestDistance = distance;
            }
            return takeFirst;
        });
        return best;
    }

    /// A list is walked by index, since a filter's condition may change it.
    template <class Range, class Visit>
    static void VisitUntil(Range& elements, Visit visit) {
        if constexpr (std::ranges::contiguous_range<Range>) {
            for (std::size_t index = 0; index < std::ranges::size(elements); ++index) {
                if (visit(std::ranges::data(elements)[index])) {
                    return;
                }
            }
        } else {
            std::ranges::find_if(elements, visit);
        }
    }
};

}  // namespace foundation
