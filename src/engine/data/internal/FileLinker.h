#pragma once

#include "engine/data/Linker.h"

namespace engine {

struct ObjectPlan;

/// Resolves the references written in the store's files; docs/data.md tells their forms.
class FileLinker final : public Linker {
public:
    /// For the fields of an asset.
    explicit FileLinker(Managed& asset) : _asset(&asset) {}
    /// For the fields of a component on `object`, as the file whose root is `scope` states them.
    FileLinker(const ObjectPlan& object, const ObjectPlan& scope)
        : _object(&object), _scope(&scope) {}

    Managed& Resolve(const Node& reference, const Wanted& wanted) override;
    bool SkipsUnknownFields() const override { return false; }

private:
    /// The object or asset at the end of a path.
    Managed& Follow(std::string_view path, const Node& where) const;

    Managed* _asset = nullptr;
    const ObjectPlan* _object = nullptr;
    const ObjectPlan* _scope = nullptr;
};

}  // namespace engine
