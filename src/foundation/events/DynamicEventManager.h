#pragma once

#include "foundation/events/EventKey.h"
#include "foundation/events/EventTable.h"

namespace foundation {

using DynamicArgEvent = EventTable<const std::any&>;
using DynamicArgsEvent = EventTable<ObjectArray&>;

/// A second bus, for untyped arguments. It follows EventManager's rules but shares no table with
/// it.
///
/// A handler of one value would also accept an array, so it must be named as a
/// `DynamicArgEvent::Handler`.
class DynamicEventManager {
public:
    static DisposeContainer Add(const EventKey& key, DynamicArgEvent::Handler handler);
    static void Remove(const EventKey& key, const DynamicArgEvent::Handler& handler);
    static void Invoke(const EventKey& key, const std::any& argument);

    static DisposeContainer Add(const EventKey& key, DynamicArgsEvent::Handler handler);
    static void Remove(const EventKey& key, const DynamicArgsEvent::Handler& handler);
    static void Invoke(const EventKey& key, ObjectArray& arguments);
};

}  // namespace foundation
