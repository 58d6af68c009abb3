/*
 * Switches an object on before its activation effect and off after its deactivation effect. A
 * direction without an effect finishes within the call.
 */
#include "shell/roots/TransformRoot.h"

namespace shell {

void TransformRoot::Describe(engine::Type<TransformRoot>& type) {
    type.Namespace("Toolkit.Providers.Root.DifferentTypes");
    type.Field("_root", &TransformRoot::_root);
    type.Field("_activationEffect", &TransformRoot::_activationEffect);
    type.Field("_deactivationEffect", &TransformRoot::_deactivationEffect);
}

void TransformRoot::Enable(engine::Action onComplete) {
    Root().SetActive(true);
    Play(_activationEffect.get(), std::move(onComplete));
}

void TransformRoot::Disable(engine::Action onComplete) {
    Play(_deactivationEffect.get(),
         [root = engine::Ref(Root()), onComplete = std::move(onComplete)] {
             onComplete();
             // onComplete may have destroyed the object, as Popup's does with its own, so the
             // reference is tested before it is used.
             if (root) {
                 root->SetActive(false);
             }
         });
}

void TransformRoot::Play(const TransformSwitchEffect* effect, engine::Action onComplete) const {
    if (effect != nullptr) {
        effect->Apply(*_root, std::move(onComplete));
    } else {
        onComplete();
    }
}

}  // namespace shell
