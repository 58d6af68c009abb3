#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

namespace navigation {
class TiledMesh;
}

/// The characters that a navigation mesh is made for. Lengths are in metres.
struct WalkerSize {
    static void Describe(Type<WalkerSize>& type);

    float radius = 0.5f;
    float height = 1.8f;
    float stepHeight = 0.3f;
    float slopeLimit = 45.0f;  ///< Degrees.
};

/// Bakes a navigation mesh from the solid static colliders on its object and below, as they are
/// when it starts. It goes on a level's root.
///
/// Building a level pays nothing for it: the mesh is baked in tiles, one each frame, and any that a
/// question needs sooner on the spot.
class NavSurface final : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    NavSurface();
    ~NavSurface() override;

    /// Starts afresh from the colliders as they are now: when a gate has opened, say.
    void Rebake();

private:
    friend class Navigation;

    void OnLoaded() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The enabled ones, oldest first.
    static std::span<const Ref<NavSurface>> All();

    navigation::TiledMesh& GetMesh();

    LayerMask _layers = LayerMask::Everything();
    WalkerSize _walker;
    std::unique_ptr<navigation::TiledMesh> _mesh;  ///< From its first use.
};

}  // namespace engine
