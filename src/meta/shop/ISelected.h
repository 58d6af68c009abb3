#pragma once

namespace meta {

/// What it means to choose a shop item.
class ISelected {
public:
    virtual ~ISelected() = default;

    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual bool IsSelected() const = 0;
};

}  // namespace meta
