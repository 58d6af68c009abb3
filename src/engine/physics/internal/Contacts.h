#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "engine/physics/ContactListener.h"

class btDispatcher;

namespace engine::physics {

class Fixture;

/// Fills `listeners` with the components of that interface on a collider's object and its body's.
template <class Listener>
void ListListeners(const Collider& collider, std::vector<Ref<Listener>>& listeners) {
    const auto list = [&](const Object& object) {
        for (Component* component : object.Components()) {
            if (const Ref<Listener> listener = Ref(component).template As<Listener>()) {
                listeners.push_back(listener);
            }
        }
    };
    listeners.clear();
    list(collider.GetObject());
    if (const Object& carrier = collider.BodyObject(); &carrier != &collider.GetObject()) {
        list(carrier);
    }
}

/// Finds what touches after each step, and tells the listeners how that differs from the step
/// before. Pairs that nobody listens to are never looked at.
class Contacts {
public:
    void Find(btDispatcher& dispatcher, std::span<Fixture* const> fixtures);
    /// Calls into the game, pair by pair in the order the colliders were enabled.
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        /// The collider enabled earlier becomes the first.
        Pair(const Fixture& a, const Fixture& b, bool isTrigger);

        friend bool operator<(const Pair& a, const Pair& b) {
            return std::tie(a.serials, a.isTrigger) < std::tie(b.serials, b.isTrigger);
        }

        std::array<std::uint64_t, 2> serials;
        std::array<Ref<Collider>, 2> colliders;
        bool isTrigger = false;
        std::size_t pointCount = 0;
        std::array<ContactPoint, 4> points;  ///< As the first sees them.
    };

    /// A collider as the search for trigger contacts sees it.
    struct Candidate {
        Bounds reach;  ///< Over the whole step.
        Vec3 stride;
        Fixture* fixture = nullptr;
        bool isTrigger = false;
    };

    void FindCollisions(btDispatcher& dispatcher);
    void FindTriggerContacts(std::span<Fixture* const> fixtures);
    void TestTriggerContact(const Candidate& a, const Candidate& b);
    void Report(const Pair& pair, Phase phase);
    void Tell(const Pair& pair, std::size_t side, Phase phase);

    // Sorted.
    std::vector<Pair> _now;
    std::vector<Pair> _before;

    // Kept for their memory.
    std::vector<Candidate> _candidates;
    std::vector<Ref<IContactListener>> _listeners;
};

}  // namespace engine::physics
