/*
 * Plays a real sound file and checks when the source stops, by running the world to just before
 * and just after the expected moment. A last test feeds the loader a broken file.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/time/Time.h"
#include "support/World.h"

namespace engine {
namespace {

constexpr const char* kSource =
    "components: [AudioSource: {clip: $Sounds/Win.wav, playOnEnable: true}]";

TEST(AudioSource, PlaysForItsClipsLengthInRealTime) {
    test::World world;
    const Ref<AudioSource> source = world.Spawn<AudioSource>(kSource);
    const float length = source->Clip()->Length();
    ASSERT_GT(length, 0.5f);

    // On scaled time the sound would have played only a tenth of its length by the end of both
    // runs.
    Time::SetScale(0.1f);
    world.Run(length - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    world.Run(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying()) << "looping does not revive a finished sound";
}

TEST(AudioSource, ALoopEndsWithItsPassOrWithItsObject) {
    test::World world;
    const Ref<AudioSource> source = world.Spawn<AudioSource>(kSource);
    const float length = source->Clip()->Length();

    source->SetLoop(true);
    world.Run(length * 2.5);
    source->SetLoop(false);
    // The loop is turned off at 2.5 passes; 2.9 is still inside the third pass and 3.1 is past it.
    world.Run(length * 0.4);
    EXPECT_TRUE(source->IsPlaying());
    world.Run(length * 0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->GetObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioClip, AFileThatIsNoSoundIsRefused) {
    test::World world;
    const std::filesystem::path& store = Application::Options().assetFolders.front();
    std::filesystem::create_directories(store);
    // Begins like a WAV file but breaks off after the format mark, with no sound behind it.
    std::ofstream(store / "Broken.wav") << "RIFF....WAVEfmt ";
    EXPECT_THAT([] { Assets::Load<AudioClip>("Broken.wav"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("not a WAV file")));
}

}  // namespace
}  // namespace engine
