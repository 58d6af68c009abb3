#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeInfo;
class Managed;

/// The root of every class whose exact type is chosen by data or looked up at run time.
class Described {
public:
    virtual ~Described() = default;

    /// The description of the most derived class. Throws when that class was never registered.
    virtual const TypeInfo& GetType() const;
};

/// Base of a polymorphic record: a plain object whose class data picks with `type:`. A field holds
/// one as a `std::shared_ptr` to any of its bases or interfaces.
class Record : public Described {};

/// Where a managed thing lives, and which of that slot's occupants it is. Zero is nothing.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Identity&) const = default;
};

namespace detail {

struct Slot {
    Managed* occupant = nullptr;
    std::uint32_t generation = 0;
};

/// Indexed by Identity::slot. Generations outlive the engine, so an old Ref never comes back.
extern Slot* slots;

inline Managed* Find(Identity identity) {
    const Slot& slot = slots[identity.slot];
    return slot.generation == identity.generation ? slot.occupant : nullptr;
}

/// Takes ownership of a new thing and gives it its identity.
Managed& Adopt(std::unique_ptr<Managed> thing, const TypeInfo& type);
/// Ends a thing's life. Its memory stays until FreeRetired, so running callbacks can finish.
void Retire(Managed& thing);
void FreeRetired();
/// Retires and frees whatever still lives.
void FreeAllManaged();

}  // namespace detail

/// Whatever the engine owns and can destroy: objects, components and assets. Hold one through Ref.
class Managed : public Described {
public:
    Managed() = default;
    Managed(const Managed&) = delete;
    Managed& operator=(const Managed&) = delete;

    const TypeInfo& GetType() const final { return *_type; }
    Identity GetIdentity() const { return _identity; }

    /// Unique within a run, and rising in the order things were made.
    int InstanceId() const { return _instanceId; }

    /// True once destroyed; only a callback that was running at that moment can still ask.
    bool IsDestroyed() const { return detail::Find(_identity) != this; }

    /// An object's or an asset's name; for a component, the name of its object.
    virtual const std::string& Name() const = 0;

    /// Says which thing this is in a log line.
    virtual std::string Label() const { return Name(); }

protected:
    /// Runs once on what was read from a file, when all of that file is linked; not on copies.
    /// Throw to refuse the data: the message is reported with the file and line.
    virtual void OnLoaded() {}

private:
    friend Managed& detail::Adopt(std::unique_ptr<Managed>, const TypeInfo&);
    friend class Lifecycle;

    /// Tells those concerned, then retires this and what it owns.
    virtual void TearDown() { detail::Retire(*this); }

    const TypeInfo* _type = nullptr;
    Identity _identity;
    int _instanceId = 0;
};

}  // namespace engine
