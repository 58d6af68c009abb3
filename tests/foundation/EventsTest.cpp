/*
 * Subscribes handlers to named events, raises them and checks who ran, in what order and how
 * often. Subscriptions are kept apart by kind of event and exact argument type, so one name can
 * stand for several events. Handlers written in code append letters to one string of the fixture,
 * so the expected text is the order of calls. Components spawned from data leave the same kind of
 * trace in CallRecorder.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "foundation/events/BusSenders.h"
#include "foundation/events/DynamicEventManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/events/GameEventComponents.h"
#include "support/Allocations.h"
#include "support/CallRecorder.h"
#include "support/World.h"

namespace foundation {
namespace {

using test::CallRecorder;

class EventBus : public testing::Test {
protected:
    engine::Action Says(char letter) {
        return [this, letter] { _heard += letter; };
    }

    // Also returns letters left by earlier calls made on the managers directly, as only this
    // empties the string.
    std::string Raise(const EventKey& key) {
        EventManager::Invoke(key);
        return std::exchange(_heard, {});
    }

    test::World _world{&CallRecorder::Register};
    std::string _heard;
};

TEST_F(EventBus, MembersAndTextsShareOneNamespace) {
    EventManager::Add("Win", Says('w'));
    // A value without a member goes by its decimal text. The positive counterpart of INT_MIN does
    // not fit an int, which makes it the hardest to write out.
    EventManager::Add("-2147483648", Says('n'));
    EventManager::Add("", Says('e'));

    EXPECT_EQ(Raise(MainEnumEvent::Win), "w");
    EXPECT_EQ(Raise(static_cast<MainEnumEvent>(INT_MIN)), "n");
    EXPECT_EQ(Raise(""), "e");
    EXPECT_EQ(Raise("win"), "");
}

TEST_F(EventBus, NamesThatDifferInOneByteAreDifferentEvents) {
    std::vector<std::string> names;
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t marked = 0; marked < length; ++marked) {
            const std::string name = std::string(length, '-').replace(marked, 1, "x");
            // All 210 names are added before the first is raised, so two taken for the same event
            // would be heard together.
            EventManager::Add(name, [this, name] { _heard += name; });
            names.push_back(name);
        }
    }
    for (const std::string& name : names) {
        EXPECT_EQ(Raise(name), name);
    }
}

TEST_F(EventBus, EachKindAndExactTypeHasItsOwnTable) {
    struct Base {};
    struct Derived : Base {};
    ObjectArray arguments{1};
    EventManager::Add("E", Says('0'));
    EventManager::Add<Base>("E", [&](Base) { _heard += 'b'; });
    EventManager::Add<Derived>("E", [&](Derived) { _heard += 'd'; });
    EventManager::Add("E", [&](ObjectArray& got) { _heard += &got == &arguments ? 'a' : '?'; });
    DynamicEventManager::Add("E", [&](ObjectArray&) { _heard += 'A'; });
    DynamicEventManager::Add("E", DynamicArgEvent::Handler([&](const std::any& got) {
                                 _heard += std::any_cast<char>(got);
                             }));

    // Letters come in the order of these calls. Derived does not reach the Base handler, int has
    // no handler and adds nothing, and the array arrives as the same object.
    EventManager::Invoke<Derived>("E", {});
    EventManager::Invoke<Base>("E", {});
    EventManager::Invoke<int>("E", 1);
    EventManager::Invoke("E", arguments);
    DynamicEventManager::Invoke("E", arguments);
    DynamicEventManager::Invoke("E", 'x');

    EXPECT_EQ(Raise("E"), "dbaAx0");
    // The count covers both managers: four handlers and two.
    EXPECT_EQ(EventManager::SubscriptionCount(), 6);
}

TEST_F(EventBus, AHandleUndoesOneSubscriptionOnce) {
    const engine::Action handler = Says('a');
    EventDisposal disposal;
    const DisposeContainer handle = EventManager::Add("E", handler).AddTo(disposal);
    EventManager::Add("E", handler);
    EXPECT_EQ(Raise("E"), "aa");

    // The same handler added twice makes two subscriptions. This handle, its repeat and the
    // disposal remove only one between them.
    handle.Invoke();
    handle.Invoke();
    disposal.Dispose();
    EXPECT_EQ(Raise("E"), "a");

    EventManager::Remove("E", handler);
    EventManager::Remove("Never", handler);
    EXPECT_EQ(EventManager::SubscriptionCount(), 0);
}

TEST_F(EventBus, ARaiseSeesChangesAndPassesOverNobody) {
    EventDisposal leaving;
    EventManager::Add("E", Says('a')).AddTo(leaving);
    // Removes a, itself and x while being called, and has to stay alive to its last line. The same
    // raise then skips x but goes on to c and the nine new handlers.
    EventManager::Add("E", [&] {
        leaving.Dispose();
        for (int count = 0; count < 9; ++count) {  // Enough to move the list.
            EventManager::Add("E", Says('n'));
        }
        _heard += 'b';
    }).AddTo(leaving);
    EventManager::Add("E", Says('c'));
    EventManager::Add("E", Says('x')).AddTo(leaving);

    EXPECT_EQ(Raise("E"), "abcnnnnnnnnn");
    EXPECT_EQ(Raise("E"), "cnnnnnnnnn");
}

TEST_F(EventBus, ANestedRaiseEndsBeforeTheOuterGoesOn) {
    // Declared first because the handler refers to it. Without removing itself before it raises,
    // the handler would call itself without end.
    DisposeContainer once;
    once = EventManager::Add("E", [&] {
        once.Invoke();
        _heard += '(';
        EventManager::Invoke("E");
        _heard += ')';
    });
    EventManager::Add("E", Says('a'));

    EXPECT_EQ(Raise("E"), "(a)a");
}

TEST_F(EventBus, AFailureEndsTheRaiseAndReachesTheRaiser) {
    EventManager::Add("E", Says('a'));
    const DisposeContainer failing = EventManager::Add("E", [] { throw std::runtime_error("no"); });
    EventManager::Add("E", Says('b'));

    EXPECT_THROW(EventManager::Invoke("E"), std::runtime_error);
    failing.Invoke();
    // The first a is left from the failed raise, which never got to b.
    EXPECT_EQ(Raise("E"), "aab");
}

TEST_F(EventBus, ARaiseAllocatesNothing) {
    const char* name = "A name that is too long for a string's own buffer";
    EventManager::Add(name, Says('a'));
    // A first raise takes any one-time cost out of the count. After it, even looking up this long
    // name must not build a string.
    Raise(name);

    const auto before = test::AllocationCount();
    EventManager::Invoke(name);
    EXPECT_EQ(test::AllocationCount(), before);
}

TEST_F(EventBus, SceneListenersHearTheirOwnTableWhileEnabled) {
    const auto object = _world.Spawn(R"(
components:
  - CallRecorder
  - MainEventSender: {_event: Win}
  - CustomVoidSender: {_eventName: Win}
  - CustomBoolSender: {_eventName: Win}
  - MainEventListener: {_event: Win, _callback: [{call: CallRecorder.Say, with: m}]}
  - CustomVoidListener: {_eventName: Win, _callback: [{call: CallRecorder.Say, with: v}]}
  - CustomBoolListener: {_eventName: Win, _callback: [{call: CallRecorder.Show}]}
  - CustomIntListener: {_eventName: Win, _callback: [{call: CallRecorder.Show}]}
  - CompositeCustomVoidListener:
      _events:
        - {eventName: Win, callback: [{call: CallRecorder.Say, with: a}]}
        - {eventName: Win, callback: [{call: CallRecorder.Say, with: b}]}
)");
    object->SetActive(false);
    EXPECT_EQ(EventManager::SubscriptionCount(), 0);
    object->SetActive(true);

    object->GetComponent<MainEventSender>()->Send();
    object->GetComponent<CustomVoidSender>()->Send();
    object->GetComponent<CustomBoolSender>()->Send();
    EventManager::Invoke<int>("Win", 7);
    EventManager::Invoke<Void>("Win", {});
    // Both void senders give mab, as they raise the plain event. CustomVoidListener hears only the
    // table of Void, hence the single v; T and 7 go to the bool and int listeners.
    EXPECT_EQ(CallRecorder::Take(), "mabmabT7v");
}

TEST_F(EventBus, ChannelsReachEachEnabledListenerOnce) {
    _world.Write("Channels", "assets: {Score: {type: IntEvent, _value: 5}, Go: {type: VoidEvent}}");
    // Win runs through VoidSender and Go to Score, which, invoked without a value, sends its own
    // 5. BoolListener has no channel and stays silent.
    const auto object = _world.Spawn(R"(
components:
  - CallRecorder
  - BoolListener
  - IntListener: {_gameEvent: $Channels#Score, _eventResponse: [{call: CallRecorder.Show}]}
  - VoidListener:
      _gameEvent: $Channels#Go
      _eventResponse: [{on: $Channels#Score, call: IntEvent.Invoke}]
  - VoidSender: {_event: $Channels#Go}
  - MainEventListener: {_event: Win, _callback: [{call: VoidSender.Send, with: {}}]}
)");
    const auto score = engine::Assets::Load<IntEvent>("Channels#Score");
    const auto listener = object->GetComponent<IntListener>();
    // The enabled listener is registered already, so this must not make it answer twice.
    score->RegisterListener(*listener);

    EventManager::Invoke(MainEnumEvent::Win);
    score->Invoke(8);
    listener->SetEnabled(false);
    score->Invoke(9);
    EXPECT_EQ(CallRecorder::Take(), "58");
}

}  // namespace
}  // namespace foundation
