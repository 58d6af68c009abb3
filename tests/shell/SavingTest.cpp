/*
 * Pins down how saved values lie in the preferences, since a player's existing save must stay
 * readable. SaveSystem stores a value under its own key and keeps a numbered list of keys beside
 * it; the tests read the raw preferences to check both. PlayerStats and GlobalParameters are
 * checked through the same store.
 */
#include <gmock/gmock.h>

#include "engine/prefs/Preferences.h"
#include "shell/saving/GlobalParameters.h"
#include "shell/saving/PlayerStats.h"
#include "shell/saving/SaveSystem.h"
#include "support/World.h"

namespace shell {
namespace {

using engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;

struct Slot {
    // These names and their order become the saved text, {"Open":true,"Count":2}, so changing
    // either changes the layout.
    static void Describe(engine::Type<Slot>& type) {
        type.Field("Open", &Slot::open);
        type.Field("Count", &Slot::count);
    }

    bool open = false;
    int count = 0;
};

std::vector<std::string> ListedKeys() {
    std::vector<std::string> keys;
    for (const std::string& key : SaveSystem::GetAllKeys()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(Saving, KeepsItsLayoutToTheLetterAcrossRuns) {
    test::World world;
    SaveSystem::Save("LevelIndex", 3);
    // Saving a key again replaces the value without listing it twice. After the restart the
    // numbering goes on, so Slot gets 1.
    SaveSystem::Save("LevelIndex", 4);
    world.Restart();
    SaveSystem::Save("Slot", Slot{true, 2});
    // A double is saved as plain digits, not as 1e+06.
    PlayerStats::SetPlaysCount(1000000.0);

    // The list is held in both directions: "ss.1" gives the key Slot and "ss i.Slot" gives the
    // number 1. The comparison takes in all preferences, so a stray key fails it too.
    const Preferences::Values expected{
        {"LevelIndex", 4},         {"Slot", R"({"Open":true,"Count":2})"},
        {"PlaysCount", "1000000"}, {"ss.keysCount", 3},
        {"ss.0", "LevelIndex"},    {"ss.1", "Slot"},
        {"ss.2", "PlaysCount"},    {"ss i.LevelIndex", 0},
        {"ss i.Slot", 1},          {"ss i.PlaysCount", 2},
    };
    EXPECT_EQ(Preferences::All(), expected);
    EXPECT_EQ(SaveSystem::Load<Slot>("Slot").count, 2);
}

TEST(Saving, ADeletedKeyStaysUnlistedUntilEverythingIsDeleted) {
    test::World world;
    SaveSystem::Save("A", 1);
    SaveSystem::Save("B", "text");
    SaveSystem::Save("C", 0.5f);
    SaveSystem::DeleteKey("B");
    EXPECT_FALSE(SaveSystem::HasKey("B"));
    // B has a value again but does not return to the list; DeleteAll() is what lets it be listed
    // anew.
    SaveSystem::Save("B", 5);
    EXPECT_THAT(ListedKeys(), ElementsAre("A", "C"));

    SaveSystem::DeleteAll();
    SaveSystem::Save("B", 5);
    EXPECT_THAT(ListedKeys(), ElementsAre("B"));
    EXPECT_EQ(Preferences::GetInt("ss.keysCount"), 1);
}

TEST(Saving, RawTextIsStoredAsWhatItSpellsAndIsNotListed) {
    test::World world;
    // Text becomes a number only if the whole of it spells one. "12 coins" stays text, and so does
    // "nan", which C's number parsing would accept.
    const std::pair<std::string, SavedValue> cases[] = {
        {"-1", -1}, {"0.25", 0.25f}, {"12 coins", "12 coins"}, {"nan", "nan"}, {"", ""}};
    for (const auto& [text, stored] : cases) {
        SaveSystem::SaveRaw("Key", text);
        EXPECT_EQ(Preferences::All().at("Key"), stored) << text;
        EXPECT_EQ(SaveSystem::LoadRaw("Key"), text);
    }
    EXPECT_THAT(ListedKeys(), ElementsAre());
}

TEST(Saving, WhatIsMissingOfAnotherKindOrGarbledReadsAsTheDefault) {
    test::World world;
    EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1.0);
    EXPECT_FALSE(SaveSystem::Load<std::optional<Slot>>("Slot"));
    // Reading a default must not write it.
    EXPECT_TRUE(Preferences::All().empty());

    SaveSystem::Save("Share", 1.0f);
    // The kinds must match: a float is not converted to an int, even when it is whole.
    EXPECT_EQ(SaveSystem::Load("Share", 7), 7);

    Preferences::SetString("Slot", R"({"Count":)");
    Preferences::SetString("LEVELNUM", "many");
    EXPECT_EQ(SaveSystem::Load("Slot", Slot{true, 9}).count, 9);
    EXPECT_EQ(GlobalParameters::DoubleLevelNumber(), 1.0);
    // Garbled text warns, while a missing value or another kind passes in silence.
    EXPECT_THAT(world.TakeLog(engine::LogLevel::Warning),
                ElementsAre(HasSubstr("Slot"), HasSubstr("LEVELNUM")));
}

}  // namespace
}  // namespace shell
