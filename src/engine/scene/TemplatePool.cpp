/*
 * Recycles copies of a template instead of destroying them. Spawn takes a waiting copy off its
 * template's shelf or instantiates a new one, while Return leads, at once or through a delayed
 * call, to Shelve, which switches the copy off and puts it back. The component on each copy
 * records its template and whether it is waiting.
 */
#include "engine/scene/TemplatePool.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Global.h"
#include "engine/scene/Instantiate.h"

namespace engine {

namespace {

class PoolTicket;

/// The waiting copies of each template.
Global<std::unordered_map<Ref<Object>, std::vector<Ref<PoolTicket>>>> shelves;

/// Rides on a copy, so that what the pool knows of it ends with it.
class PoolTicket : public Component {
public:
    static void Describe(Type<PoolTicket>& type) { type.Operation("Shelve", &PoolTicket::Shelve); }

    /// A new copy can ask for its return in OnEnable, before Spawn has got to mark it.
    static PoolTicket& Of(Object& copy) {
        const Ref<PoolTicket> ticket = copy.GetComponent<PoolTicket>();
        return ticket ? *ticket : *copy.AddComponent<PoolTicket>();
    }

    void Shelve() {
        if (!source) {
            Destroy(GetObject());
            return;
        }
        // Set before the copy is switched off: a callback that answers by returning the copy again
        // then finds it waiting and stops, instead of shelving it twice.
        waiting = true;
        // With returns due after 2 and 5 seconds, the first shelves the copy and drops the second,
        // which could otherwise take it from its next user.
        CancelAllCalls();
        GetObject().SetActive(false);
        GetTransform().SetParent(nullptr, Transform::Keep::LocalPose);
        (*shelves)[source].push_back(this);
    }

    Ref<Object> source;
    bool waiting = false;
};

Ref<PoolTicket> TakeWaiting(Ref<Object> source) {
    std::vector<Ref<PoolTicket>>& shelf = (*shelves)[source];
    Ref<PoolTicket> ticket;
    // A copy destroyed while it waited has left a dead Ref here, which is dropped and the next one
    // tried.
    while (!ticket && !shelf.empty()) {
        ticket = shelf.back();
        shelf.pop_back();
    }
    return ticket;
}

}  // namespace

Ref<Object> TemplatePool::Spawn(Ref<Object> source, Vec3 position, Quat rotation,
                                Ref<Transform> parent) {
    const Vec3 scale = source->GetTransform().LocalScale();
    Ref<Object> copy;
    if (const Ref<PoolTicket> ticket = TakeWaiting(source)) {
        // Cleared before SetActive, so that a return asked for in OnEnable is not ignored.
        ticket->waiting = false;
        copy = ticket->GetObject();
        Transform& transform = copy->GetTransform();
        // The parent comes first, because SetPose converts the world pose through it.
        transform.SetParent(parent, Transform::Keep::LocalPose);
        transform.SetLocalScale(scale);
        transform.SetPose(position, rotation);
    } else {
        copy = Instantiate(source, position, rotation, parent);
        PoolTicket::Of(*copy).source = source;
    }
    copy->SetActive(true);
    return copy;
}

void TemplatePool::Return(Ref<Object> copy, float delay) {
    if (!copy) {
        return;
    }
    PoolTicket& ticket = PoolTicket::Of(*copy);
    if (ticket.waiting) {
        return;
    }
    if (delay > 0.0f) {
        ticket.CallAfter(delay, "Shelve");
    } else {
        ticket.Shelve();
    }
}

}  // namespace engine
