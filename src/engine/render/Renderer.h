#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// For a component that hears when a renderer on its object enters or leaves the main camera's
/// view. It hears also while it is disabled, and with no window.
class IVisibilityListener {
public:
    virtual ~IVisibilityListener() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

/// Base of the components that draw something in the world while they are enabled.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// The enabled renderers, in no particular order. Not to be held across a call into the game.
    static std::span<Renderer* const> AllEnabled();
    /// Tells the visibility listeners what has changed. The engine calls it once a frame.
    static void UpdateVisibility();

    /// The slot's own material, else the one for all slots, else the default.
    Ref<Material> GetMaterial(int slot = 0) const;
    /// For every slot.
    void SetMaterial(Ref<Material> material);
    /// Throws for a negative slot.
    void SetSlotMaterial(int slot, Ref<Material> material);
    /// The first slot's material as a copy that only this renderer uses, and that ends with it.
    Ref<Material> OwnMaterial();

    /// Multiplies the material's colour. Unlike an own material, it keeps copies in one draw call.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Added to the material's emission.
    Color Glow() const { return _glow; }
    void SetGlow(Color glow) { _glow = glow; }

    bool CastsShadows() const { return _castShadows; }
    bool ReceivesShadows() const { return _receiveShadows; }

    /// A box in the world around all that is drawn.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it is enabled and its bounds reach into the main camera's view.
    bool IsVisible() const;

    /// Adds what this draws to a frame's list.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<Material> SharedMaterial(int slot) const;
    void DropOwnMaterial();
    void WatchIfListenedTo();
    void SetSeen(bool seen);

    Ref<Material> _material;
    std::vector<Ref<Material>> _materials;
    Color _tint = kWhite;
    Color _glow = kBlack;
    bool _castShadows = true;
    bool _receiveShadows = true;

    Ref<Material> _ownMaterial;
    std::size_t _place = 0;  ///< In AllEnabled.
    bool _watched = false;
    bool _seen = false;
};

}  // namespace engine
