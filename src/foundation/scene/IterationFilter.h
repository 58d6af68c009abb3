#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace foundation {

/// Which elements TransformExtensions::FindClosed accepts. It keeps nothing of a query, so build
/// one once and reuse it.
template <class T>
class IterationFilter {
public:
    using Set = std::unordered_set<engine::Ref<T>>;
    using Condition = std::function<bool(T&)>;

    IterationFilter& First(bool isFirst = true) {
        IsFirstResult = isFirst;
        return *this;
    }

    /// The first set given is shared with the caller; the members of later ones are added to it.
    IterationFilter& Ignore(std::shared_ptr<Set> elements) {
        if (!Ignoring) {
            Ignoring = std::move(elements);
        } else if (elements != Ignoring) {
            const Set& more = engine::Required(elements);
            Ignoring->insert(more.begin(), more.end());
        }
        return *this;
    }

    IterationFilter& Where(Condition condition) {
        Conditions.push_back(std::move(condition));
        return *this;
    }

    /// Whether all hold. They are asked in order, up to the first that does not.
    bool InvokeConditions(T& element) const {
        return std::ranges::all_of(Conditions,
                                   [&](const Condition& holds) { return holds(element); });
    }

    bool NeedIgnore(const engine::Ref<T>& element) const {
        return (Ignoring && Ignoring->contains(element)) || !InvokeConditions(*element);
    }

    bool IsFirstResult = false;  ///< The first accepted element wins, not the nearest.
    std::shared_ptr<Set> Ignoring;
    std::vector<Condition> Conditions;
};

}  // namespace foundation
