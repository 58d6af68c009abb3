/*
 * Hands out identities from a table of slots and frees managed things in two steps. Adopt puts a
 * thing in a slot and stamps it with the slot's generation; Retire empties the slot and raises the
 * generation, so earlier identities stop matching; FreeRetired runs the destructors later.
 */
#include "engine/core/Managed.h"

#include "engine/core/Census.h"
#include "engine/core/Global.h"

namespace engine::detail {
namespace {

/// Slot 0 is never occupied, so an unset identity needs no test of its own.
constinit Slot emptySlot;
constinit std::vector<Slot> slotTable;
constinit std::vector<std::uint32_t> freeSlots;
constinit std::vector<std::unique_ptr<Managed>> retired;

Global<int> lastInstanceId;

std::uint32_t TakeSlot() {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    // The first growth makes two entries, so slot 0 stays empty and slot 1 is handed out.
    slotTable.resize(slotTable.empty() ? 2 : slotTable.size() + 1);
    // Growing can move the table, and Find reads through this pointer.
    slots = slotTable.data();
    return static_cast<std::uint32_t>(slotTable.size() - 1);
}

}  // namespace

constinit Slot* slots = &emptySlot;

Managed& Adopt(std::unique_ptr<Managed> thing, const TypeInfo& type) {
    const std::uint32_t slot = TakeSlot();
    thing->_type = &type;
    thing->_identity = {slot, slots[slot].generation};
    thing->_instanceId = ++*lastInstanceId;
    slots[slot].occupant = thing.release();
    return *slots[slot].occupant;
}

void Retire(Managed& thing) {
    // A second pass would list the slot as free twice and delete the thing twice.
    if (thing.IsDestroyed()) {
        return;
    }
    const std::uint32_t slot = thing.GetIdentity().slot;
    // A Ref holding {5, 0} fails against generation 1, even once slot 5 is occupied again.
    slots[slot] = {nullptr, slots[slot].generation + 1};
    freeSlots.push_back(slot);
    retired.emplace_back(&thing);
}

void FreeRetired() {
    // One at a time, since a destructor may retire something more.
    while (!retired.empty()) {
        // Taken off the list before its destructor runs at the end of the pass, so a nested Retire
        // finds the list intact.
        const std::unique_ptr<Managed> last = std::move(retired.back());
        retired.pop_back();
    }
}

void FreeAllManaged() {
    for (std::size_t slot = 1; slot < slotTable.size(); ++slot) {
        if (Managed* occupant = slots[slot].occupant) {
            Retire(*occupant);
        }
    }
    FreeRetired();
}

}  // namespace engine::detail

std::size_t engine::ManagedCount() {
    // Slot 0 does not count: five entries with one free make three things.
    return detail::slotTable.empty() ? 0 : detail::slotTable.size() - 1 - detail::freeSlots.size();
}
