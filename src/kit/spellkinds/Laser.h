#pragma once

#include <vector>

#include "engine/render/LineRenderer.h"
#include "kit/weapons/WeaponBase.h"

namespace kit {

class LaserData final : public SpellDataBase<StatBase> {
public:
    static void Describe(engine::Type<LaserData>& type);
};

/// A beam along the weapon's forward axis. While shooting, every tick hits the first entity on that
/// line, through any wall and at any distance, and spends a charge, hit or not.
class LaserWeapon final : public WeaponBase {
public:
    static void Describe(engine::Type<LaserWeapon>& type);

    const StatBase& BaseStats() const override {
        return AttachedSpell().DataAs<LaserData>().Stats();
    }

    /// Draws the beam that many metres long, along the beam object's -z.
    void UpdateLaserSettings(float distance);

private:
    void OnFrame() override;

    void OnStartUse_Internal() override;
    void OnStartShot() override;
    void OnEndShot() override { _laserObj->SetActive(false); }

    engine::Vec3 Direction() const;
    void PointBeam() const;
    engine::Routine Tick();
    void ThrowDamage();

    engine::Ref<engine::Object> _laserObj;
    bool _isMirrorLaser = false;   ///< For a beam object that is drawn along its -z.
    float _endPointOffset = 0.0f;  ///< Metres past the beam's end.
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
    engine::Ref<engine::Object> _endPoint;
};

}  // namespace kit
