/*
 * Does the part of ConsoleValue that needs no template: naming a type, turning typed text into a
 * Node and finding a scene object or component by its path. A target that is not found throws, and
 * CommandTable shows the message as its reason to refuse the overload.
 */
#include "engine/console/ConsoleValue.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/data/internal/Store.h"
#include "engine/scene/Scenes.h"

namespace engine::detail {

std::string ConsoleTypeName(const std::type_info& type) {
    if (type == typeid(Vec2)) {
        return "Vec2";
    }
    return type == typeid(Vec3) ? "Vec3" : ShortName(type);
}

Node ParseConsoleValue(std::string_view text) {
    return text.starts_with('[') ? ParseYaml(text, "argument") : Node::Word(std::string(text));
}

Identity FindConsoleTarget(std::string_view path, const std::type_info& type,
                           bool (*accepts)(const Managed&)) {
    const Ref<Object> object = Scenes::Find(path);
    if (!object) {
        throw std::invalid_argument(fmt::format("there is no active object \"{}\"", path));
    }
    if (const Managed* found = FindOn(*object, accepts)) {
        return found->GetIdentity();
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no {}", path, ShortName(type)));
}

}  // namespace engine::detail
