/*
 * Plays sounds by name from a small library and watches the SoundFx objects that appear for them.
 * A playing sound is one such object and goes when it ends, so their number tells what was
 * started, refused or cleaned up. SoundPlayer is static, but it needs the SoundSystem spawned in
 * SetUp(), which must therefore run again after a restart. The last test covers vibration pulses.
 */
#include <gmock/gmock.h>

#include "engine/prefs/Preferences.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundFx.h"
#include "shell/sound/SoundPlayer.h"
#include "shell/vibration/VibrationActions.h"
#include "support/DeviceRecorder.h"
#include "support/World.h"

namespace shell {
namespace {

using engine::Scenes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Sound : public testing::Test {
protected:
    void SetUp() override {
        // One has a single clip, Two has two usable clips with a gap between them, and Hollow has
        // an entry but nothing to play.
        world.Write("Configs/SoundConfig", R"(
            type: SoundConfig
            _sounds:
              - {Key: One, Volume: 0.5, Clips: [$Sounds/Win.wav]}
              - {Key: Two, Clips: [$Sounds/Click.wav, null, $Sounds/Shot.wav]}
              - {Key: Hollow, Clips: [null]})");
        system = world.Spawn("template: Templates/SoundSystem");
    }

    static std::vector<engine::Ref<SoundFx>> Sounds() {
        return Scenes::FindAllComponents<SoundFx>();
    }

    test::World world;
    engine::Ref<engine::Object> system;
};

TEST_F(Sound, APlayCleansUpAfterItselfAndReportsItsEnd) {
    int ends = 0;
    SoundPlayer::PlayCoroSoundFX("One", [&] { ++ends; });
    ASSERT_THAT(Sounds(), SizeIs(1));
    EXPECT_EQ(Sounds()[0]->AudioSource->Volume(), 0.5f);

    // Stops just short of the clip's end, then goes 0.2 seconds past it.
    world.Run(Sounds()[0]->AudioSource->Clip()->Length() - 0.1);
    EXPECT_EQ(ends, 0);
    world.Run(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(Sound, DataCanPlayByName) {
    world.Spawn(R"(
        components:
          - StartTrigger: {Action: .}
          - SendCallbackEventAction:
              _onFire: [{call: SoundSystem.PlayLoopFx, with: One}, {call: PlaySoundAction.Fire}]
          - PlaySoundAction: {_clipName: One}
          - SoundSystem:
              _fxTemplate: $Templates/SoundFx
              _library: $Configs/SoundConfig)");
    world.RunFrames();
    // One is the loop and one comes from PlaySoundAction, both set off by the StartTrigger.
    EXPECT_THAT(Sounds(), SizeIs(2));
}

TEST_F(Sound, WhatCannotPlayIsSilentAndEndsAtOnce) {
    // No frame runs in here, so a caller waiting for the end must be told during the call itself.
    const auto expectSilence = [](std::string_view name) {
        bool ended = false;
        SoundPlayer::PlaySoundFx(name);
        SoundPlayer::PlayLoopFX(name);
        SoundPlayer::PlayNotRepeatSoundFx(name);
        SoundPlayer::PlayNotPlaying(name);
        SoundPlayer::PlayCoroSoundFX(name, [&] { ended = true; });
        EXPECT_TRUE(ended) << name;
        EXPECT_THAT(Sounds(), IsEmpty()) << name;
    };
    for (const char* name : {"", " ", "Unknown", "Hollow"}) {
        expectSilence(name);
    }
    // A stored 2 does not count as switched on.
    engine::Preferences::SetInt("Sound_Enabled", 2);
    expectSilence("One");

    // Switched on again, so that the missing system is the only reason left for silence.
    SoundPlayer::SetSoundEnabled(true);
    engine::DestroyNow(system);
    expectSilence("One");
}

TEST_F(Sound, ANoRepeatPlayAlternatesEvenAcrossRuns) {
    std::string previous;
    for (int run = 0; run < 6; ++run) {
        SoundPlayer::PlayNotRepeatSoundFx("Two");
        const std::string played = Sounds().at(0)->AudioSource->Clip()->Name();
        // The exchange returns the clip of the run before and stores this one; the first round
        // compares with an empty name. As the world restarts each time, the last clip has to be
        // remembered in what is saved.
        EXPECT_NE(played, std::exchange(previous, played));
        world.Restart();
        SetUp();
    }
}

TEST_F(Sound, NeitherALoopNorAGuardedPlayStartsTwice) {
    for (int request = 0; request < 2; ++request) {
        SoundPlayer::PlayLoopFX("One");
        // Starts although the loop of the same name is running, so a loop does not count as
        // already playing. The second round adds neither.
        SoundPlayer::PlayNotPlaying("One");
    }
    EXPECT_THAT(Sounds(), SizeIs(2));
    world.Run(10.0);
    EXPECT_THAT(Sounds(), SizeIs(1));

    SoundPlayer::StopLoopFX("One");
    SoundPlayer::PlayNotPlaying("One");
    // Gives the stopped loop time to leave, so that the one sound left is the single play.
    world.RunFrames();
    ASSERT_THAT(Sounds(), SizeIs(1));
    EXPECT_FALSE(Sounds()[0]->AudioSource->IsLooping());
}

TEST_F(Sound, TheSwitchesMuteWhatIsAlreadyPlaying) {
    const char* const musicYaml = "components: [AudioSource, BackgroundMusic]";
    const auto music = world.Spawn<engine::AudioSource>(musicYaml);
    SoundPlayer::PlayLoopFX("One");
    SoundPlayer::SetSoundEnabled(false);
    SoundPlayer::InvokeEvents();
    EXPECT_TRUE(Sounds()[0]->AudioSource->IsMuted());
    EXPECT_FALSE(music->IsMuted());

    // Takes effect on the running music at once, and music that starts in the next run is muted
    // too.
    SoundPlayer::SetMusicEnabled(false);
    EXPECT_TRUE(music->IsMuted());
    world.Restart();
    EXPECT_TRUE(world.Spawn<engine::AudioSource>(musicYaml)->IsMuted());
}

TEST(Haptics, APulseTrainStartsOverWhenFiredAgain) {
    test::World world;
    const auto device = test::DeviceRecorder::Install();
    const auto train = world.Spawn<TransientVibrationAction>(
        "components: [TransientVibrationAction: {_type: Hard}]");
    train->Fire();
    EXPECT_THAT(device->Take(), ElementsAre(HasSubstr("HeavyImpact")));
    world.Run(1.0);
    // Empties the recorder, so the count below covers just the second train. Pulses of a first
    // train running on would raise it above 61.
    device->Take();

    train->Fire();
    world.Run(5.0);
    EXPECT_THAT(device->Take(), SizeIs(61));
}

}  // namespace
}  // namespace shell
