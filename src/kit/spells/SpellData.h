#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "kit/spells/SpellCraft.h"
#include "kit/spells/StatBase.h"

namespace kit {

class WeaponBase;

/// What a spell's weapon needs to know, with stats of class T. `SpellDataBase<>` is the base of
/// them all. The class must be the one that the weapon expects.
template <class T = void>
class SpellDataBase;

template <>
class SpellDataBase<> : public engine::Record {
public:
    static void Describe(engine::Type<SpellDataBase>& type);

    /// The recipe.
    const std::vector<SpellCraft>& Craft() const { return _craft; }
    engine::Ref<WeaponBase> WeaponBaseTemplate() const { return _weaponBaseTemplate; }

protected:
    SpellDataBase() = default;

private:
    std::vector<SpellCraft> _craft;
    engine::Ref<WeaponBase> _weaponBaseTemplate;
};

template <class T>
class SpellDataBase : public SpellDataBase<> {
    static_assert(std::derived_from<T, StatBase>);

public:
    static void Describe(engine::Type<SpellDataBase>& type) {
        type.template Extends<SpellDataBase<>>();
        type.Field("_stats", &SpellDataBase::_stats);
    }

    const T& Stats() const { return _stats; }

protected:
    SpellDataBase() = default;

private:
    T _stats;
};

class SimpleSpellData final : public SpellDataBase<StatBase> {
public:
    static void Describe(engine::Type<SimpleSpellData>& type);
};

/// A spell: a weapon's template and the numbers that it fires with. Copies share their Data.
class SpellData {
public:
    static void Describe(engine::Type<SpellData>& type);

    /// For the designer's eyes.
    const std::string& Name() const { return _name; }
    engine::Ref<engine::Sprite> Icon() const { return _icon; }
    PickupType MainType() const { return _mainType; }
    std::shared_ptr<const SpellDataBase<>> Data() const { return _spellData; }
    /// Whether its weapon's count of charges never changes.
    bool IsInfinityAmmo() const { return _isInfinityAmmo; }
    /// Whether its weapon is kept beside the main one instead of taking its place.
    bool IsActivateSpell() const { return _isActivateSpell; }

    /// Throws a NullReferenceError when the data is of another class.
    template <class T>
    const T& DataAs() const {
        return engine::Required(dynamic_cast<const T*>(_spellData.get()));
    }

private:
    std::string _name;
    engine::Ref<engine::Sprite> _icon;
    PickupType _mainType = PickupType::Water;
    std::shared_ptr<SpellDataBase<>> _spellData;
    bool _isInfinityAmmo = false;
    bool _isActivateSpell = false;
};

}  // namespace kit
