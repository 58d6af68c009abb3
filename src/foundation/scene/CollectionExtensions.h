#pragma once

#include <algorithm>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/scene/TransformExtensions.h"

namespace foundation {

class CollectionExtensions {
public:
    /// For an empty range it draws nothing and gives a default element: an unset Ref, a null.
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> RandomElement(Range&& elements) {
        const auto count = static_cast<int>(std::ranges::distance(elements));
        if (count == 0) {
            return {};
        }
        return *std::ranges::next(std::ranges::begin(elements), engine::Random().Range(0, count));
    }

    template <std::ranges::random_access_range Range>
    static void Shuffle(Range&& elements) {
        const auto first = std::ranges::begin(elements);
        for (auto count = static_cast<int>(std::ranges::size(elements)); count > 1; --count) {
            std::iter_swap(first + (count - 1), first + engine::Random().Range(0, count));
        }
    }

    /// The first, after the last or for one that is not in the list. Throws for an empty list.
    template <class T>
    static T Next(const std::vector<T>& collection, const std::type_identity_t<T>& current) {
        const std::size_t next = IndexOf(collection, current) + 1;
        return collection.at(next < collection.size() ? next : 0);
    }

    /// The last, before the first or for one that is not in the list. Throws for an empty list.
    template <class T>
    static T Previous(const std::vector<T>& collection, const std::type_identity_t<T>& current) {
        const std::size_t index = IndexOf(collection, current);
        return collection.at((index > 0 ? index : collection.size()) - 1);
    }

    /// The transform of the nearest component. Throws for an empty range.
    template <std::ranges::forward_range Range>
    static engine::Transform& FindClosestPoint(Range&& elements, engine::Vec3 point) {
        if (std::ranges::empty(elements)) {
            throw std::invalid_argument("array: array argument empty");
        }
        return TransformExtensions::FindClosed(elements, point)->GetTransform();
    }

    /// 0, 1, ..., length - 1.
    static std::vector<int> GenerateIndexList(int length) {
        std::vector<int> indices(static_cast<std::size_t>(std::max(length, 0)));
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }

private:
    /// The size, for an element that is not there.
    template <class T>
    static std::size_t IndexOf(const std::vector<T>& collection, const T& element) {
        return static_cast<std::size_t>(std::find(collection.begin(), collection.end(), element) -
                                        collection.begin());
    }
};

}  // namespace foundation
