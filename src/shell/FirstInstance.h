#pragma once

#include "shell/NewestInstance.h"

namespace shell {

/// Gives the component class T a static `Instance`: the first T created, for as long as it lives.
template <class T>
class FirstInstance : public NewestInstance<T> {
protected:
    /// To be called on creation. A T that comes second gets false, and its object is destroyed.
    bool ClaimInstance() {
        if (this->Instance()) {
            engine::Destroy(static_cast<T*>(this)->GetObject());
            return false;
        }
        this->BecomeInstance();
        return true;
    }
};

}  // namespace shell
