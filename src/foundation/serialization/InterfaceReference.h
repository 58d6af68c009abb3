#pragma once

#include <concepts>

#include "engine/core/Ref.h"
#include "engine/data/Codec.h"

namespace foundation {

/// A component or an asset, held as a `UObject` and handed out as a `TInterface`.
///
/// Data writes it as any other reference, and it takes the first component there that has the
/// interface.
template <class TInterface, std::derived_from<engine::Managed> UObject = engine::Managed>
class InterfaceReference {
public:
    InterfaceReference() = default;
    explicit InterfaceReference(engine::Ref<UObject> object) : UnderlyingValue(object) {}
    explicit InterfaceReference(TInterface* value) { SetValue(value); }

    /// Unset when the object is missing, destroyed or without the interface.
    engine::Ref<TInterface> Value() const { return UnderlyingValue.template As<TInterface>(); }
    operator engine::Ref<TInterface>() const { return Value(); }

    /// Empties the slot for a value that is no `UObject`.
    void SetValue(TInterface* value) { UnderlyingValue = dynamic_cast<UObject*>(value); }

    engine::Ref<UObject> UnderlyingValue;
};

}  // namespace foundation

template <class TInterface, class UObject>
struct engine::Codec<foundation::InterfaceReference<TInterface, UObject>> {
    using Slot = foundation::InterfaceReference<TInterface, UObject>;

    static void Read(Slot& slot, const Node& node, Linker& linker) {
        const Wanted wanted{typeid(TInterface), &Fits, nullptr};
        slot.UnderlyingValue =
            node.IsNull() ? nullptr : static_cast<UObject*>(&linker.Resolve(node, wanted));
    }
    static Node Write(const Slot&) { return {}; }
    static void Copy(Slot& to, const Slot& from, const Remap& remap) {
        Codec<Ref<UObject>>::Copy(to.UnderlyingValue, from.UnderlyingValue, remap);
    }

private:
    static bool Fits(const Managed& thing) {
        return detail::IsA<TInterface>(thing) && detail::IsA<UObject>(thing);
    }
};
