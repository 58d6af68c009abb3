#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// Something that had to be there was unset or destroyed.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A file or a saved text is wrong. Reads "file:line: what is wrong" when it came from a file.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A C++ type's name without its namespaces.
std::string ShortName(const std::type_info& type);

/// Throws the NullReferenceError that names `type`.
[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// What a pointer, a smart pointer or an optional holds; a NullReferenceError when it is empty.
template <class Pointer>
decltype(auto) Required(Pointer&& pointer) {
    if (!pointer) {
        ThrowNullReference(typeid(std::remove_reference_t<decltype(*pointer)>*));
    }
    return *pointer;
}

}  // namespace engine
