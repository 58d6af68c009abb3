/*
 * Turns the state after a simulation step into the enter, stay and exit calls that the game hears.
 * Find sets the last list aside and gathers a new one from two sources: Bullet's manifolds for
 * solid colliders, and its own overlap and sweep tests for triggers. It leaves the list sorted,
 * because Report tells old pairs from new by binary search. Call Report once after each Find, and
 * never Find from a listener, as Report is then still walking the lists.
 */
#include "engine/physics/internal/Contacts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/Dynamics.h"
#include "engine/physics/internal/Fixture.h"

namespace engine::physics {

namespace {

/// Solids this near, in metres, touch: what rests on something must not flicker in and out.
constexpr float kContactGap = 0.02f;
/// A shorter move, in metres, cannot carry one collider through another.
constexpr float kShortestSweep = 0.05f;

/// Whether `a` met `b` on its way, when `stride` is how it moved as seen from `b`.
bool PassedThrough(const Solid& a, const Solid& b, Vec3 stride) {
    // The sweep runs backwards from where `a` is now. Testing the length first also keeps a zero
    // stride from being divided by.
    const float length = glm::length(stride);
    return length > kShortestSweep && FirstImpact({a, -stride / length, length}, b);
}

}  // namespace

Contacts::Pair::Pair(const Fixture& a, const Fixture& b, bool isTrigger)
    : serials{a.Serial(), b.Serial()},
      colliders{a.GetCollider(), b.GetCollider()},
      isTrigger(isTrigger) {
    // A pair must compare equal whichever collider was found first: serials 7 and 3 become 3 and
    // 7, and the colliders change places with them.
    if (serials[1] < serials[0]) {
        std::swap(serials[0], serials[1]);
        std::swap(colliders[0], colliders[1]);
    }
}

void Contacts::Find(btDispatcher& dispatcher, std::span<Fixture* const> fixtures) {
    _before.swap(_now);
    _now.clear();
    FindCollisions(dispatcher);
    FindTriggerContacts(fixtures);
    std::sort(_now.begin(), _now.end());
    const auto same = [](const Pair& a, const Pair& b) { return !(a < b); };
    // Pairs compare by serials and kind alone, so of several manifolds between the same two
    // colliders one pair stays, with its own points.
    _now.erase(std::unique(_now.begin(), _now.end(), same), _now.end());
}

void Contacts::FindCollisions(btDispatcher& dispatcher) {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() == 0) {
            continue;
        }
        const btManifoldPoint& any = manifold.getContactPoint(0);
        Fixture& a = Fixture::Of(*Occupant::ColliderOf(*manifold.getBody0(), any.m_index0));
        Fixture& b = Fixture::Of(*Occupant::ColliderOf(*manifold.getBody1(), any.m_index1));
        if (!a.HasListeners() && !b.HasListeners()) {
            continue;
        }
        Pair pair(a, b, false);
        // Bullet's normal points from the second body to the first. With serial 7 for `a` and 3
        // for `b`, `b` is the pair's first, and -1 turns the normal towards it.
        const float side = a.Serial() < b.Serial() ? 1.0f : -1.0f;
        for (int at = 0; at < manifold.getNumContacts(); ++at) {
            const btManifoldPoint& point = manifold.getContactPoint(at);
            if (point.getDistance() < kContactGap || point.getAppliedImpulse() > 0.0f) {
                pair.points.at(pair.pointCount++) = {FromBullet(point.getPositionWorldOnB()),
                                                     FromBullet(point.m_normalWorldOnB) * side};
            }
        }
        if (pair.pointCount > 0) {
            _now.push_back(pair);
        }
    }
}

void Contacts::FindTriggerContacts(std::span<Fixture* const> fixtures) {
    _candidates.clear();
    for (Fixture* fixture : fixtures) {
        if (fixture->Locate()) {
            // Needs the pose that Locate has just refreshed, and starts the next stride there, so
            // a second call in the same search would give zero.
            const Vec3 stride = fixture->TakeStride();
            const Bounds& bounds = fixture->WorldBounds();
            // Stretches the bounds back over the way they came: 5 to 6 becomes 3 to 6 after a
            // stride of 2, and 5 to 8 after one of -2.
            const Bounds reach{bounds.min - glm::max(stride, kZero),
                               bounds.max - glm::min(stride, kZero)};
            _candidates.push_back({reach, stride, fixture, fixture->GetCollider().IsTrigger()});
        }
    }
    // Some dozens of triggers against some hundreds of boxes in a row: a tree would not pay.
    for (const Candidate& trigger : _candidates) {
        if (!trigger.isTrigger) {
            continue;
        }
        for (const Candidate& other : _candidates) {
            // Two triggers would meet twice, once from each side. Taking only the later one in the
            // list prevents that, and keeps a trigger from meeting itself.
            const bool isDone = other.isTrigger && &other <= &trigger;
            if (!isDone && Overlap(trigger.reach, other.reach)) {
                TestTriggerContact(trigger, other);
            }
        }
    }
}

void Contacts::TestTriggerContact(const Candidate& a, const Candidate& b) {
    Fixture& first = *a.fixture;
    Fixture& second = *b.fixture;
    const bool shareBody = first.AttachedBody() && first.AttachedBody() == second.AttachedBody();
    if (shareBody || !(first.IsMobile() || second.IsMobile()) ||
        !PhysicsSettings::Get().LayersMeeting(first.Layer()).Contains(second.Layer()) ||
        !(first.HasListeners() || second.HasListeners())) {
        return;
    }
    // What is mobile is convex.
    const Candidate& mover = first.IsMobile() ? a : b;
    const Candidate& other = first.IsMobile() ? b : a;
    const Solid& moverSolid = mover.fixture->GetSolid();
    const Solid& otherSolid = other.fixture->GetSolid();
    const Pair pair(first, second, true);
    // The way out of something always touches it, and must not put the exit off.
    if (Overlap(moverSolid, otherSolid) ||
        (!std::binary_search(_before.begin(), _before.end(), pair) &&
         PassedThrough(moverSolid, otherSolid, mover.stride - other.stride))) {
        // A pair that merely passed through is in `_before` at the next Find, which then accepts
        // only an overlap. Without one, its Enter now is followed by an Exit a step later.
        _now.push_back(pair);
    }
}

void Contacts::Report() {
    for (const Pair& pair : _before) {
        if (!std::binary_search(_now.begin(), _now.end(), pair)) {
            Report(pair, Phase::Exit);
        }
    }
    for (const Pair& pair : _now) {
        const bool isOld = std::binary_search(_before.begin(), _before.end(), pair);
        Report(pair, isOld ? Phase::Stay : Phase::Enter);
    }
}

// Disable sets a collider's serial to 0. A pair whose collider was destroyed or disabled since it
// was found therefore reaches neither side, not even as an Exit.
void Contacts::Report(const Pair& pair, Phase phase) {
    for (const std::size_t side : {0u, 1u}) {
        const Ref<Collider>& collider = pair.colliders[side];
        if (!collider || Fixture::Of(*collider).Serial() != pair.serials[side]) {
            return;
        }
    }
    // The second is told even if the first switches itself off on hearing of it.
    Tell(pair, 0, phase);
    Tell(pair, 1, phase);
}

void Contacts::Tell(const Pair& pair, std::size_t side, Phase phase) {
    const Ref<Collider> own = pair.colliders[side];
    const Ref<Collider> other = pair.colliders[1 - side];
    // The first side's listeners may have destroyed a collider by now. Serials are not compared
    // again, so one that was only disabled still counts.
    if (!own || !other || !Fixture::Of(*own).HasListeners()) {
        return;
    }
    ListListeners(*own, _listeners);

    std::array<ContactPoint, 4> points = pair.points;
    for (ContactPoint& point : points) {
        point.normal *= side == 0 ? 1.0f : -1.0f;
    }
    const Collision collision{
        *other, other->BodyObject(), {points.data(), phase == Phase::Exit ? 0 : pair.pointCount}};

    using Listener = IContactListener;
    constexpr std::array kOnTrigger{&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                    &Listener::OnTriggerExit};
    constexpr std::array kOnCollision{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                      &Listener::OnCollisionExit};
    // Indexes the two tables above, whose entries must keep the order of Phase: Enter 0, Stay 1,
    // Exit 2.
    const auto call = static_cast<std::size_t>(phase);
    for (const Ref<Listener>& listener : _listeners) {
        if (!listener || !other) {
            continue;
        }
        Guarded(own.Get(), [&] {
            if (pair.isTrigger) {
                (*listener.*kOnTrigger[call])(*other);
            } else {
                (*listener.*kOnCollision[call])(collision);
            }
        });
    }
}

}  // namespace engine::physics
