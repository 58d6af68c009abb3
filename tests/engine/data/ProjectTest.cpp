/*
 * Passes only if the check of all assets reports no problem.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "support/World.h"

namespace {

TEST(Project, EveryShippedFileLoadsAndLinks) {
    const test::World world;
    EXPECT_THAT(engine::Assets::CheckAll(), testing::IsEmpty());
}

}  // namespace
