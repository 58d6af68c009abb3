#pragma once

namespace shell {

/// A change to the scene that comes with a level.
class ILevelExtensionData {
public:
    virtual ~ILevelExtensionData() = default;

    virtual void Apply() = 0;
    /// Removes what Apply created. What it only set stays, until another level sets it.
    virtual void Clear() {}
};

}  // namespace shell
