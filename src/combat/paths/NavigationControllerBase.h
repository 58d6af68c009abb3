/*
 * Sets the contract for leading a body to a point: give a destination, step, and ask whether it is
 * reached. The component base adds direct placement and holds the destination for its subclasses.
 */
#pragma once

#include "engine/scene/Component.h"

namespace combat {

/// Leads a body to a destination.
class INavigationController {
public:
    virtual ~INavigationController() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsDestinationReached() const = 0;
    /// One step of that many seconds.
    virtual void UpdateRoute(float deltaTime) = 0;
    virtual void SetDestination(engine::Vec3 destination) = 0;
};

class NavigationControllerBase : public engine::Component, public INavigationController {
public:
    static void Describe(engine::Type<NavigationControllerBase>& type) {
        type.Namespace("Navigation.Runtime.Movement");
        // A pointer to a virtual member calls the override, so subclasses need not describe these
        // again.
        type.Operation("UpdateRoute", &NavigationControllerBase::UpdateRoute);
        type.Operation("SetDestination", &NavigationControllerBase::SetDestination);
        type.Operation("SetPosition", &NavigationControllerBase::SetPosition);
    }

    /// Places the body.
    virtual void SetPosition(engine::Vec3 position) = 0;

    // Writing it directly skips what an override of SetDestination adds, such as planning or
    // enabling.
    engine::Vec3 DestinationPoint;
};

}  // namespace combat
