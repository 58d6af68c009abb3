/*
 * Keeps three lists of subscribers, one for each kind of update, and calls them from the matching
 * engine callback. Create makes the hub on an object that outlives scene changes, and the hub
 * makes itself the instance when it is created.
 */
#include "kit/obstacles/MainTweenHandler.h"

#include <algorithm>

namespace kit {

void MainTweenHandler::Describe(engine::Type<MainTweenHandler>& type) {
    type.Namespace("Durrow.Entities.Tweener.MainUpdate");
}

void MainTweenHandler::Create() {
    if (!Instance()) {
        const engine::Ref<engine::Object> holder = engine::Object::Create("[MainTweenHandler]");
        holder->MakePersistent();
        holder->AddComponent<MainTweenHandler>();
    }
}

void MainTweenHandler::Register(ITweenable& subscriber) {
    ListOf(subscriber).emplace_back(subscriber);
}

// Takes out one entry, so a subscriber registered twice stays in once; an unknown one is ignored.
// The list is picked by the present update type, and a changed type would search the wrong one.
void MainTweenHandler::Unregister(ITweenable& subscriber) {
    List& list = ListOf(subscriber);
    const auto found = std::ranges::find(list, engine::Ref<ITweenable>(subscriber));
    if (found != list.end()) {
        list.erase(found);
    }
}

void MainTweenHandler::Tick(List& subscribers) {
    // One that registered twice and left once would otherwise hold up the rest for good.
    std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber; });
    // Indexed with the size read afresh, because an update may register others and reallocate the
    // list; those are then ticked in this same pass.
    for (std::size_t index = 0; index < subscribers.size(); ++index) {
        subscribers[index]->InvokeUpdate();
    }
}

MainTweenHandler::List& MainTweenHandler::ListOf(const ITweenable& subscriber) {
    switch (subscriber.GetUpdateType()) {
        case UpdateType::Normal:
            return _normalSubscribers;
        case UpdateType::Fixed:
            return _fixedSubscribers;
        default:
            return _lateSubscribers;
    }
}

}  // namespace kit
