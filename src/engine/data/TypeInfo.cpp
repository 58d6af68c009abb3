/*
 * Keeps one description per class in a process-wide table and uses it to find, read, write and
 * copy members through untyped addresses. BuildType makes an entry, which its `describe` callback
 * can fill through Inherit, AddField and AddOperation. An inherited member carries the upcasts
 * that lead from the described class to the one that declares it, so an address must point at an
 * object of the very class whose description is used.
 */
#include "engine/data/TypeInfo.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/data/Linker.h"
#include "engine/data/Node.h"

namespace engine {
namespace {

/// Not a Global: a description is built once for the process, and holds nothing of a run.
std::unordered_map<std::type_index, TypeInfo>& DescribedTypes() {
    // Growth of an unordered_map leaves its elements where they are, so the references handed out
    // and the pointers in `bases` stay valid as more types are added.
    static std::unordered_map<std::type_index, TypeInfo> types;
    return types;
}

bool Takes(const OperationInfo& operation, const std::type_info* parameter) {
    if (operation.parameter == nullptr || parameter == nullptr) {
        return operation.parameter == nullptr && parameter == nullptr;
    }
    return operation.parameter->id == *parameter;
}

// A member that is described again takes the place of the earlier one.

FieldInfo& Put(TypeInfo& type, FieldInfo field) {
    // A replaced field keeps its position, and with it its place in what WriteFields puts out. The
    // reference returned holds until another field is added.
    const auto same = std::ranges::find(type.fields, field.name, &FieldInfo::name);
    return (same != type.fields.end() ? *same : type.fields.emplace_back()) = std::move(field);
}

OperationInfo& Put(TypeInfo& type, OperationInfo operation) {
    const std::type_info* parameter = operation.parameter ? &operation.parameter->id : nullptr;
    // Only the overload with the same parameter goes: a new Set(int) removes an inherited Set(int)
    // but leaves Set(float) and Set().
    std::erase_if(type.operations, [&](const OperationInfo& other) {
        return other.name == operation.name && Takes(other, parameter);
    });
    return type.operations.emplace_back(std::move(operation));
}

template <class Member>
void InheritMembers(TypeInfo& type, const std::vector<Member>& members, MemberInfo::Upcast upcast) {
    for (const Member& member : members) {
        std::vector<MemberInfo::Upcast>& upcasts = Put(type, member).upcasts;
        // Goes to the front because Owner applies upcasts from first to last. With C extending B
        // extending A, a field of A holds [B to A] in B's description and [C to B, B to A] in C's.
        upcasts.insert(upcasts.begin(), upcast);
    }
}

}  // namespace

const TypeInfo& Described::GetType() const {
    // Searches by the dynamic type, and with find, since operator[] would enter an empty
    // description for an unregistered class.
    const auto found = DescribedTypes().find(typeid(*this));
    if (found == DescribedTypes().end()) {
        throw std::logic_error(ShortName(typeid(*this)) + " is not registered");
    }
    return found->second;
}

void* MemberInfo::Owner(Instance instance) const {
    void* owner = instance.address;
    for (const Upcast upcast : upcasts) {
        owner = upcast(owner);
    }
    return owner;
}

void FieldInfo::NotifyChanged(Instance instance) const {
    if (notify != nullptr) {
        notify(Owner(instance), onChanged);
    }
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found != fields.end() ? &*found : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName,
                                             const std::type_info* parameter) const {
    const auto found = std::ranges::find_if(operations, [&](const OperationInfo& operation) {
        return operation.name == operationName && Takes(operation, parameter);
    });
    return found != operations.end() ? &*found : nullptr;
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other ||
           std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->Is(other); });
}

bool TypeInfo::Is(std::string_view otherName) const {
    return name == otherName || fullName == otherName ||
           std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->Is(otherName); });
}

void TypeInfo::ReadFields(void* address, const Node& map, Linker& linker) const {
    for (const Node& entry : map.AsMap()) {
        ReadField(address, entry, linker);
    }
}

void TypeInfo::ReadField(void* address, const Node& entry, Linker& linker) const {
    if (const FieldInfo* field = FindField(entry.key)) {
        field->type->read(field->Address({address, *this}), entry, linker);
    } else if (!linker.SkipsUnknownFields()) {
        entry.Fail(fmt::format("{} has no such field", name));
    }
}

Node TypeInfo::WriteFields(const void* address) const {
    const Instance instance(const_cast<void*>(address), *this);
    Node map = Node::Map();
    for (const FieldInfo& field : fields) {
        map.Add(field.name, field.type->write(field.Address(instance)));
    }
    return map;
}

void TypeInfo::CopyFields(void* to, const void* from, const Remap& remap) const {
    const Instance source(const_cast<void*>(from), *this);
    for (const FieldInfo& field : fields) {
        field.type->copy(field.Address({to, *this}), field.Address(source), remap);
    }
}

const TypeInfo& detail::BuildType(const std::type_info& id, void (*describe)(TypeInfo&)) {
    // To be run once per type: a second run would describe into the same entry, and Inherit would
    // append its bases again.
    TypeInfo& type = DescribedTypes()[id];
    type.id = &id;
    type.name = ShortName(id);
    type.fullName = type.name;
    describe(type);
    return type;
}

// Copies the members that `base` has now, so `base` must be complete by then. A class has to
// inherit before it adds its own members, or the base's would replace the matching ones. Where two
// bases match, the later one wins.
void detail::Inherit(TypeInfo& type, const TypeInfo& base, MemberInfo::Upcast upcast) {
    type.bases.push_back(&base);
    InheritMembers(type, base.fields, upcast);
    InheritMembers(type, base.operations, upcast);
}

FieldInfo& detail::AddField(TypeInfo& type, std::string_view name, MemberBytes member,
                            const ValueType& valueType, decltype(FieldInfo::locate) locate) {
    return Put(type, FieldInfo{{std::string(name), member}, &valueType, locate});
}

void detail::AddOperation(TypeInfo& type, std::string_view name, MemberBytes method,
                          const ValueType* parameter, decltype(OperationInfo::call) call) {
    Put(type, OperationInfo{{std::string(name), method}, parameter, call});
}

}  // namespace engine
