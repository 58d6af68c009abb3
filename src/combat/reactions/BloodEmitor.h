#pragma once

#include <vector>

#include "combat/spawning/PoolLoan.h"

namespace combat {

class ITemplateEmitor {
public:
    virtual ~ITemplateEmitor() = default;

    virtual void Emit(engine::Ref<engine::Object> source) = 0;
};

/// Shows pooled effects on its own object for a while, as when a limb comes off.
class BloodEmitor : public engine::Component, public ITemplateEmitor {
public:
    static void Describe(engine::Type<BloodEmitor>& type);

    /// Clears, then emits each of its own templates.
    void Emit();
    void Emit(engine::Ref<engine::Object> source) override;
    /// Destroys the effects that it still shows.
    void Clear();

private:
    std::vector<engine::Ref<engine::Object>> _spawnedTemplates;
    float _lifeTime = 5.0f;  ///< Seconds of game time.
    std::vector<PoolLoan> _bloodInstances;
};

}  // namespace combat
