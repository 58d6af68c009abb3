#pragma once

#include <span>
#include <string>

#include "engine/physics/Collider.h"

namespace kit {

class PlaneTransformsGridGenerator;

/// One place of a grid, which holds one object at a time.
class InnerCell {
public:
    /// Metres. What comes this near is in the cell's place.
    static constexpr float kRadius = 0.5f;

    explicit InnerCell(engine::Ref<PlaneTransformsGridGenerator> generator)
        : Generator(generator) {}

    // These mark the cell for good when something is in its place, and give the mark.
    bool GetIsCollidedWithColliders(std::span<const engine::Ref<engine::Collider>> colliders);
    bool GetIsCollidedWithTrans(const engine::Transform& otherTrans);

    /// The object is not moved, even when it becomes the cell's child.
    void PutObjectInside(engine::Ref<engine::Object> object, bool makeChild);
    /// Leaves the object itself alone.
    void RemoveInnerObj() { innerObj = nullptr; }
    bool GetIsEmpty() const { return !innerObj; }

    bool GetIsBlocked() const { return isBlocked; }
    void SetIsBlocked(bool blocked) { isBlocked = blocked; }

    engine::Ref<PlaneTransformsGridGenerator> Generator;
    std::string name = "Unknown Cell";
    int row = 0;
    int col = 0;
    int floorNum = 0;
    engine::Ref<engine::Object> cellObj;
    engine::Ref<engine::Transform> parentTrans;
    bool isCollidedWithSomething = false;
    bool isBlocked = false;
    engine::Ref<engine::Object> innerObj;
};

}  // namespace kit
