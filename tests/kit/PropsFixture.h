#pragma once

#include <gmock/gmock.h>

#include "kit/obstacles/MainTweenHandler.h"
#include "support/Allocations.h"
#include "support/CallRecorder.h"
#include "support/KitScenes.h"

namespace kit {

MATCHER_P2(IsNear, wanted, tolerance,
           fmt::format("is near ({}, {}, {})", wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, wanted) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNear(engine::Vec3(x, y, z), tolerance);
}

/// A world whose store also has the scenes of tests/kit/assets, and whose frames are physics steps.
/// To look at one: `tricast-playtest --assets tests/kit/assets --assets assets --scene NAME`.
class PropsFixture : public testing::Test {
protected:
    explicit PropsFixture(void (*registerMore)(engine::Registry&) = &test::CallRecorder::Register)
        : world(registerMore) {
        test::AddKitScenes(world);
        world.SetFrameRate(50);
        MainTweenHandler::Init();
    }

    engine::Transform& Place(std::string_view path) { return world.Get<engine::Transform>(path); }

    std::uint64_t AllocationsIn(int frames) {
        const std::uint64_t before = test::AllocationCount();
        world.RunFrames(frames);
        return test::AllocationCount() - before;
    }

    test::World world;
};

}  // namespace kit
