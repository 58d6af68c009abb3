#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Managed.h"
#include "engine/core/MemberBytes.h"

namespace engine {

struct Node;
class Linker;
class Remap;

/// What can be done with a value of one C++ type without knowing the type. See Codec.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*make)();
    void (*read)(void* value, const Node& node, Linker& linker);
    Node (*write)(const void* value);
    void (*copy)(void* to, const void* from, const Remap& remap);
};

/// An instance of a described class with its type erased.
struct Instance {
    Instance(void* start, const TypeInfo& description) : address(start), type(&description) {}
    Instance(const Described& thing)
        : Instance(const_cast<void*>(dynamic_cast<const void*>(&thing)), thing.GetType()) {}

    void* address;  ///< Of the most derived object.
    const TypeInfo* type;
};

/// Markers that a description hangs on a type or a field: any copyable value, found by its type.
class Annotations {
public:
    void Add(std::any annotation) { _all.push_back(std::move(annotation)); }

    template <class Annotation>
    const Annotation* Find() const {
        for (const std::any& entry : _all) {
            if (const auto* found = std::any_cast<Annotation>(&entry)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    std::vector<std::any> _all;
};

/// What fields and operations have in common: a name, and the way to the class that declares them.
struct MemberInfo {
    using Upcast = void* (*)(void*);

    /// The part of `instance` that the member belongs to.
    void* Owner(Instance instance) const;

    std::string name;
    detail::MemberBytes pointer;
    std::vector<Upcast> upcasts;
};

struct FieldInfo : MemberInfo {
    void* Address(Instance instance) const { return locate(Owner(instance), pointer); }

    /// To be called after writing through Address while the game runs.
    void NotifyChanged(Instance instance) const;

    template <class Value>
    bool Holds() const {
        return type->id == typeid(Value);
    }

    const ValueType* type = nullptr;
    void* (*locate)(void* owner, const detail::MemberBytes& member) = nullptr;
    void (*notify)(void* owner, const detail::MemberBytes& method) = nullptr;
    detail::MemberBytes onChanged;
    Annotations annotations;
};

struct OperationInfo : MemberInfo {
    /// `argument` points at a value of the parameter's type, or is null when there is none.
    void Call(Instance instance, const void* argument = nullptr) const {
        call(Owner(instance), pointer, argument);
    }

    const ValueType* parameter = nullptr;  ///< Null when the operation takes nothing.
    void (*call)(void* owner, const detail::MemberBytes& method, const void* argument) = nullptr;
};

/// A class's description, as Type<T> built it. It lives, unchanged, as long as the process.
class TypeInfo {
public:
    const FieldInfo* FindField(std::string_view fieldName) const;
    /// The overload that takes `parameter`; with null, the one that takes nothing.
    const OperationInfo* FindOperation(std::string_view operationName,
                                       const std::type_info* parameter = nullptr) const;

    /// Whether this is `other` or extends it.
    bool Is(const TypeInfo& other) const;
    /// The same, by short or full name.
    bool Is(std::string_view otherName) const;

    /// Reads a map of fields. Those it does not name keep their values.
    void ReadFields(void* address, const Node& map, Linker& linker) const;
    /// Reads one entry of such a map.
    void ReadField(void* address, const Node& entry, Linker& linker) const;
    /// A map of every field, in described order.
    Node WriteFields(const void* address) const;
    void CopyFields(void* to, const void* from, const Remap& remap) const;

    const std::type_info* id = nullptr;
    std::string name;      ///< "LevelsConfig"
    std::string fullName;  ///< "Main.Levels.Configuration.LevelsConfig"
    std::vector<const TypeInfo*> bases;
    std::vector<FieldInfo> fields;          ///< Inherited ones included.
    std::vector<OperationInfo> operations;  ///< Inherited ones included.
    Annotations annotations;                ///< Not inherited.
    std::string fileExtension;              ///< For an asset that is read from a file of its own.
    /// Null for an abstract class, and for one that does not derive from Described.
    std::unique_ptr<Described> (*make)() = nullptr;
};

namespace detail {

/// Makes the description of a type, lets `describe` fill it, and keeps it for good.
const TypeInfo& BuildType(const std::type_info& id, void (*describe)(TypeInfo&));
void Inherit(TypeInfo& type, const TypeInfo& base, MemberInfo::Upcast upcast);
FieldInfo& AddField(TypeInfo& type, std::string_view name, MemberBytes member,
                    const ValueType& valueType, decltype(FieldInfo::locate) locate);
void AddOperation(TypeInfo& type, std::string_view name, MemberBytes method,
                  const ValueType* parameter, decltype(OperationInfo::call) call);

}  // namespace detail

template <class T>
class Type;

/// The description of T. Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

}  // namespace engine
