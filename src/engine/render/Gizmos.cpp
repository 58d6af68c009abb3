/*
 * Gathers the line segments that components draw as authoring aids. Collect opens a window in
 * which DrawLine records, calls both drawing operations of each component it finds, then closes
 * the window and hands the segments over. Circles, cubes and spheres all come down to DrawLine, so
 * outside that window they leave nothing behind.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct GizmoState {
    bool shown = false;
    bool collecting = false;
    Color color = kWhite;
    std::vector<Gizmos::Line> lines;
};

Global<GizmoState> gizmos;

// `first` and `second` are radii at right angles that span the circle's plane. The 32 chords each
// cover 11.25 degrees.
void DrawCircle(Vec3 center, Vec3 first, Vec3 second) {
    constexpr int kSteps = 32;
    const auto pointAt = [&](int step) {
        const float angle = 2.0f * kPi * static_cast<float>(step) / kSteps;
        return center + first * std::cos(angle) + second * std::sin(angle);
    };
    for (int step = 0; step < kSteps; ++step) {
        Gizmos::DrawLine(pointAt(step), pointAt(step + 1));
    }
}

}  // namespace

bool Gizmos::AreShown() {
    return gizmos->shown;
}

void Gizmos::SetShown(bool shown) {
    gizmos->shown = shown;
}

void Gizmos::SetColor(Color color) {
    gizmos->color = color;
}

void Gizmos::DrawLine(Vec3 from, Vec3 to) {
    if (gizmos->collecting) {
        gizmos->lines.push_back({from, to, gizmos->color});
    }
}

// A corner's number holds one bit an axis: corner 5 is 101 in binary, so x and z are high, y is
// low, and it lies at (0.5, -0.5, 0.5) times the size.
void Gizmos::DrawWireCube(Vec3 center, Vec3 size, Quat rotation) {
    const auto cornerAt = [&](int bits) {
        return center + rotation * ((Vec3(bits & 1, (bits >> 1) & 1, bits >> 2) - 0.5f) * size);
    };
    for (int corner = 0; corner < 8; ++corner) {
        for (const int axis : {1, 2, 4}) {
            // An edge is drawn only from the end whose bit is clear, so each of the twelve appears
            // once.
            if ((corner & axis) == 0) {
                DrawLine(cornerAt(corner), cornerAt(corner | axis));
            }
        }
    }
}

void Gizmos::DrawSphere(Vec3 center, float radius) {
    constexpr int kMeridians = 12;
    DrawCircle(center, kRight * radius, kForward * radius);
    for (int i = 0; i < kMeridians; ++i) {
        // Half a turn is enough, since each circle covers both sides: twelve of them stand 15
        // degrees apart.
        const Quat turn = AngleAxis(180.0f * static_cast<float>(i) / kMeridians, kUp);
        DrawCircle(center, kUp * radius, turn * kRight * radius);
    }
}

std::vector<Gizmos::Line> Gizmos::Collect() {
    gizmos->collecting = true;
    for (const Ref<IDrawsGizmos>& drawer : Scenes::FindAllComponents<IDrawsGizmos>()) {
        SetColor(kWhite);
        Guarded(drawer.As<Managed>().Get(), [&] {
            drawer->OnDrawGizmos();
            drawer->OnDrawGizmosSelected();
        });
    }
    gizmos->collecting = false;
    // Leaves an empty list behind, so the next picture starts afresh.
    return std::exchange(gizmos->lines, {});
}

}  // namespace engine
