/*
 * Finds the object that a reference in data points to. A map is an asset written in place, which
 * the store loads. A text is split at its first colon into a path and a selector: Follow turns the
 * path into a starting object, and Resolve then searches on that object for one that the wanted
 * type accepts and the selector matches. The result is a live object, since each failure is
 * reported at the reference.
 */
#include "engine/data/internal/FileLinker.h"

#include <fmt/core.h>

#include "engine/data/internal/Plan.h"
#include "engine/data/internal/Store.h"

namespace engine {
namespace {

/// What follows the colon of a reference: a class, and which one of that class.
struct Selector {
    Selector(std::string_view text, const Node& where) : className(text.substr(0, text.find('#'))) {
        if (className.size() < text.size()) {
            // "Shield#2" means the second Shield. The copy keeps the reference's place for errors,
            // and becomes a bare word because a quoted whole number would be refused.
            Node number = where;
            number.kind = Node::Kind::Word;
            number.text = text.substr(className.size() + 1);
            ordinal = FromNode<int>(number);
        }
    }

    std::string_view className;
    int ordinal = 1;
};

}  // namespace

Managed& FileLinker::Resolve(const Node& reference, const Wanted& wanted) {
    if (reference.IsMap()) {
        Managed& asset = Store::Get().LoadInPlace(reference, wanted);
        if (!wanted.accepts(asset)) {
            reference.Fail(fmt::format("{} is no {}", asset.GetType().name, ShortName(wanted.id)));
        }
        return asset;
    }
    if (!reference.IsScalar()) {
        reference.Fail("expected a reference");
    }

    const std::string_view text = reference.text;
    const std::size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    const Selector selector(colon != std::string_view::npos ? text.substr(colon + 1) : "",
                            reference);
    int fitting = 0;
    Managed* found = FindOn(Follow(path, reference), [&](const Managed& thing) {
        // The count must come last: && reaches it just for things that fit, so with #2 the first
        // match makes it 1 and the search goes on.
        return wanted.accepts(thing) &&
               (selector.className.empty() || thing.GetType().Is(selector.className)) &&
               ++fitting == selector.ordinal;
    });
    if (found == nullptr) {
        const bool anyWould = wanted.id == typeid(Managed);
        reference.Fail(
            fmt::format("'{}' leads to no {}", text,
                        anyWould ? std::string(selector.className) : ShortName(wanted.id)));
    }
    return *found;
}

Managed& FileLinker::Follow(std::string_view path, const Node& where) const {
    if (path.starts_with('$')) {
        path.remove_prefix(1);
        // Tested before Load, so that a path out of the store is refused without being looked up.
        if (!StoreFiles::IsInside(path)) {
            where.Fail(fmt::format("the path '{}' leaves the store", path));
        }
        Managed* thing = Store::Get().Load(path);
        if (thing == nullptr) {
            where.Fail(fmt::format("the store has no '{}'", path));
        }
        return *thing;
    }
    if (_object != nullptr) {
        return *_object->Follow(path, *_scope, where).made;
    }
    // With no object to start from, the data is that of an asset, and "." is the asset itself.
    if (path != ".") {
        where.Fail("a reference in an asset starts with '$'");
    }
    return *_asset;
}

}  // namespace engine
