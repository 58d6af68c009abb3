/*
 * Checks that Device::OpenAddress passes the https address on to the recorded device, and that the
 * file address, the bare path and the empty text leave three warnings.
 */
#include <gmock/gmock.h>

#include "support/DeviceRecorder.h"
#include "support/World.h"

namespace engine {
namespace {

TEST(Device, OpensWebAddressesAndNothingElse) {
    test::World world;
    const auto recorder = test::DeviceRecorder::Install();
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "", "https://example.org/terms"}) {
        Device::OpenAddress(address);
    }
    EXPECT_THAT(recorder->Take(), testing::ElementsAre("open: https://example.org/terms"));
    EXPECT_EQ(world.TakeLog(LogLevel::Warning).size(), 3u);
}

}  // namespace
}  // namespace engine
