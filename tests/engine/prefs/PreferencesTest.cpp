/*
 * Checks that stored preferences survive restarts, full disks and damaged files. Values set
 * through Preferences stay in memory until the frame ends and are then written to the data folder
 * as one change. OnDisk reads a copy of that folder to show what has really been saved, and
 * FullDisk makes writes fail for as long as it lives. The last tests go past Preferences and use
 * SaveFile on folders of their choice.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/internal/SaveFile.h"
#include "support/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be written to.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that the code under test can handle. Both
    // settings hold for the whole process.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops to zero. A lowered hard limit could not be raised again
        // without privileges.
        const rlimit nothing{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    ~FullDisk() {
        // The limit is lifted before the handler returns, so no write in between can meet the
        // default handler while files are still capped.
        setrlimit(RLIMIT_FSIZE, &_usual);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _usual{};
};

class PreferencesTest : public testing::Test {
protected:
    /// What a game would find if this one were killed now.
    Preferences::Values OnDisk() {
        // The running game keeps its folder to itself and a second SaveFile on it is refused, so
        // the files are copied and read elsewhere. The old copy is removed first, since a test may
        // call this several times. Copying writes files, so no FullDisk may be alive during a
        // call.
        const fs::path copy = world.Folder() / "copy";
        fs::remove_all(copy);
        fs::create_directory(copy);
        for (const fs::directory_entry& file : fs::directory_iterator(Application::DataFolder())) {
            if (file.is_regular_file()) {
                fs::copy(file, copy);
            }
        }
        return SaveFile(copy).Read();
    }

    test::World world;
};

TEST_F(PreferencesTest, EveryKindOutlivesARestartAndReadsOnlyAsItself) {
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The omega takes two bytes, which makes 13.
    const std::string awkward("Ω'; --\0after", 13);
    Preferences::SetInt("", -1);
    Preferences::SetFloat("whole", 1.0f);
    Preferences::SetFloat("nan", NAN);
    Preferences::SetString("digits", "12");
    Preferences::SetString("empty", "");
    Preferences::SetString(awkward, awkward);
    world.Restart();

    EXPECT_EQ(Preferences::GetInt("", 5), -1);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1.0f);
    // A value of another kind counts as absent and gives the fallback. It is not converted, even
    // where 1.0 or "12" could be.
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences::GetString("empty", "absent"), "");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);

    Preferences::DeleteAll();
    // The key held a float until now. The whole map is compared after the restart, so neither that
    // float nor another deleted key may come back.
    Preferences::SetInt("whole", 2);
    world.Restart();
    EXPECT_EQ(Preferences::All(), (Preferences::Values{{"whole", 2}}));
}

TEST_F(PreferencesTest, AFramesWritesReachTheDiskTogetherAtItsEnd) {
    Preferences::SetInt("coins", 100);
    Preferences::SetInt("offer", 1);
    world.RunFrames();
    const Preferences::Values before = Preferences::All();

    Preferences::SetInt("coins", 40);
    Preferences::SetInt("upgrade", 1);
    Preferences::DeleteKey("offer");
    // Three changes are pending, yet the disk still shows the previous frame's state. A game
    // killed here would not find the coins spent and the upgrade missing.
    EXPECT_EQ(OnDisk(), before);
    world.RunFrames();
    EXPECT_EQ(OnDisk(), (Preferences::Values{{"coins", 40}, {"upgrade", 1}}));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
    // The first round has no file yet, the second has one.
    for (const int coins : {1, 2}) {
        const Preferences::Values before = OnDisk();
        {
            const FullDisk full;
            Preferences::SetInt("coins", coins);
            // Three seconds leave time for several attempts, but only one error may be logged.
            world.Run(3.0);
        }
        EXPECT_THAT(world.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(OnDisk(), before);
        // No value is set again here. The pending one is kept and written by a later attempt,
        // within 1.1 seconds of the disk having room.
        world.Run(1.1);
        EXPECT_EQ(OnDisk(), (Preferences::Values{{"coins", coins}}));
    }

    const FullDisk full;
    // Starting up and reading have to work even when nothing can be written.
    world.Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const fs::path folder = world.Folder() / "damaged";
    const Preferences::Values values{{"coins", 7}};
    int round = 0;
    // In the header, then in the table's own page.
    for (const int offset : {0, 4096}) {
        SaveFile(folder).Write(values, {"coins"});
        // Opening for both reading and writing keeps the file's content, so just 100 bytes are
        // replaced. The SaveFile in the line before is a temporary and has closed the file by now.
        std::fstream(folder / "saves.db").seekp(offset) << std::string(100, 'x');

        EXPECT_TRUE(SaveFile(folder).Read().empty());
        EXPECT_THAT(world.TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("were moved to")));
        // The damaged file is kept whole, at two pages of 4096 bytes. The number counts up, so the
        // second round must not replace what the first one put aside.
        EXPECT_EQ(fs::file_size(folder / fmt::format("saves.db.damaged-{}", ++round)), 8192u);
    }
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnwritableIsRefusedInPlainWords) {
    // The fixture's world already holds this folder, so even the same process is turned away.
    EXPECT_THAT([] { SaveFile second(Application::DataFolder()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another game is already using")));
    // /dev/null is a device and not a folder, so nothing can be created beneath it.
    EXPECT_THAT([] { SaveFile nowhere("/dev/null/saves"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written to")));
}

}  // namespace
}  // namespace engine
