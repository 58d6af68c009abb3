#pragma once

#include <string>

#include "engine/ui/InputField.h"

namespace foundation {

class TextInputFieldExtensions {
public:
    /// For as long as the field lives, calls back with each text that is submitted and not
    /// cancelled.
    static void OnActuallySubmitted(engine::InputField& field,
                                    engine::Handler<std::string> callback) {
        field.OnSubmit.Add(
            {&field, [field = engine::Ref(field), callback](const std::string& text) {
                 if (!field->WasCanceled()) {
                     callback(text);
                 }
             }});
    }
};

}  // namespace foundation
