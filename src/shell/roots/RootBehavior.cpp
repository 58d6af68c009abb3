/*
 * Offers one root provider to data through named operations, and lets another take its place.
 */
#include "shell/roots/RootBehavior.h"

namespace shell {

void RootBehavior::Describe(engine::Type<RootBehavior>& type) {
    type.Namespace("Toolkit.Providers.Root.Behaviors");
    type.Field("_root", &RootBehavior::_root);
    type.Operation("Enable", &RootBehavior::Enable);
    type.Operation("Disable", &RootBehavior::Disable);
    type.Operation("DisableInstantly", &RootBehavior::DisableInstantly);
    type.Operation("ChangeType", &RootBehavior::ChangeType);
}

void RootBehavior::ChangeType(std::shared_ptr<RootProvider> newRoot) {
    if (!newRoot) {
        throw engine::NullReferenceError("Root is null!");
    }
    // Only the reference changes: the old provider's object is not hidden, nor the new one's
    // shown.
    _root = std::move(newRoot);
}

}  // namespace shell
