/*
 * Writes YAML texts into a test world, loads them as assets or spawns them as objects, and reads
 * the resulting fields back. Dog, Breed and Fetch list their fields in Describe, and the fixture
 * registers them so that the data can name them. Templates, asset references, curves and refused
 * input are covered in turn. The last test needs no world and sends a plain struct through JSON
 * and back.
 */
#include <gmock/gmock.h>

#include "engine/data/Assets.h"
#include "engine/data/Callbacks.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "support/World.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

enum class Mood { Calm, Angry };
ENGINE_ENUM_NAMES(Mood, Calm, Angry)

class ITrick {
public:
    // The virtual destructor makes the interface polymorphic, which the dynamic_cast to Fetch in
    // the first test requires.
    virtual ~ITrick() = default;
};

struct Fetch : Record, ITrick {
    static void Describe(Type<Fetch>& type) { type.Field("what", &Fetch::what); }
    Ref<Object> what;
};

struct Breed : Asset {
    static void Describe(Type<Breed>& type) {
        type.Field("size", &Breed::size);
        type.Field("coat", &Breed::coat);
        type.Field("rival", &Breed::rival);
    }
    int size = 0;
    Color coat;
    Ref<Breed> rival;
};

struct Dog : Component {
    static void Describe(Type<Dog>& type) {
        type.Field("age", &Dog::age);
        type.Field("mood", &Dog::mood);
        type.Field("breed", &Dog::breed);
        type.Field("mate", &Dog::mate);
        type.Field("pups", &Dog::pups);
        type.Field("trick", &Dog::trick);
        type.Field("speed", &Dog::speed);
        type.Field("onBark", &Dog::onBark);
        type.Operation("SetAge", &Dog::SetAge);
    }
    void SetAge(int years) { age = years; }
    // Fields stated in the data win over what is set here, so the -1 does not survive where an age
    // is given. The pups stay, as no text states them.
    void OnReset() override {
        age = -1;
        pups = GetComponentsInChildren<Dog>();
    }

    int age = 0;
    Mood mood = Mood::Calm;
    Ref<Breed> breed;
    Ref<Dog> mate;
    std::vector<Ref<Dog>> pups;
    std::shared_ptr<ITrick> trick;
    Curve speed;
    Callbacks<int> onBark;
};

struct Wolf : Dog {};

class StoreTest : public testing::Test {
protected:
    test::World world{[](Registry& registry) { registry.Add<Fetch, Breed, Dog, Wolf>(); }};
};

TEST_F(StoreTest, EachCopyOfATemplateRefersToItsOwnObjectsAndToSharedAssets) {
    // The SetAge entry has no stored value and so receives the invoked number, while SetActive
    // gets the false given by "with".
    world.Write("Kennel", R"(
components:
  - Dog:
      breed: {size: 3}
      mate: Yard/Bella
      trick: {type: Fetch, what: Ball}
      onBark:
        - {on: Bella, call: Dog.SetAge}
        - {on: Ball, call: Object.SetActive, with: false}
children:
  - name: Yard
    children: [{name: Bella, components: [Dog]}, {name: Ball}]
)");
    const auto source = Assets::Load<Dog>("Kennel");
    const auto first = Instantiate(source);
    const auto second = Instantiate(source);

    first->onBark.Invoke(7);

    const auto ballOf = [](Ref<Dog> dog) { return dynamic_cast<Fetch&>(*dog->trick).what; };
    EXPECT_EQ(first->Name(), "Kennel");
    EXPECT_EQ(first->mate->age, 7);
    EXPECT_FALSE(ballOf(first)->IsActive());
    EXPECT_EQ(second->mate->age, 0);
    EXPECT_TRUE(ballOf(second)->IsActive());
    EXPECT_EQ(source->mate->age, 0);
    // A breed is an asset, so even one written inline is shared by the copies.
    EXPECT_TRUE(first->breed == second->breed);
    EXPECT_EQ(first->breed->size, 3);
}

TEST_F(StoreTest, NestedAndExtendedTemplatesOverrideOnlyWhatTheyState) {
    world.Write("Base", R"(
scale: 2
components: [{Dog: {reset: true, age: 1, mood: Angry, mate: /Pup}}]
children: [{name: Pup, components: [{Dog: {age: 2}}]}]
)");
    world.Write("Wild", R"(
template: Base
components: [{Wolf: {replaces: Dog, age: 3}}]
children: [{name: Stray, components: [Dog]}]
)");
    // The first Dog entry under Pup alters the one that Base gave it, and the second adds another,
    // aged 9. The slash means the root of the text that states it, so this mate is Pack and not
    // Wild.
    world.Spawn(R"(
name: Pack
layer: Enemy
components: [Dog]
children:
  - template: Wild
    overrides:
      Pup: {components: [{Dog: {mate: /}}, {Dog: {age: 9}}]}
)");

    const Wolf& wolf = world.Get<Wolf>("Pack/Wild");
    EXPECT_EQ(wolf.age, 3);
    EXPECT_EQ(wolf.mood, Mood::Angry);
    EXPECT_EQ(wolf.GetTransform().LocalScale(), Vec3(2.0f));
    EXPECT_EQ(wolf.GetObject().Layer(), LayerNamed("Enemy"));
    EXPECT_EQ(wolf.mate->age, 2);
    EXPECT_EQ(wolf.mate->mate->Name(), "Pack");
    std::vector<int> ages;
    for (const Ref<Dog>& pup : wolf.pups) {
        ages.push_back(pup->age);
    }
    // The list starts with the wolf's own 3, then 2 and 9 from the two on Pup, then 0 from Stray,
    // so the reset saw the finished tree.
    EXPECT_THAT(ages, ElementsAre(3, 2, 9, 0));
}

TEST_F(StoreTest, AssetsExtendAndReferToEachOtherInACircle) {
    // Large takes its coat from Small while each names the other as rival, so a reference must be
    // possible to an asset that is still being loaded.
    world.Write("Breeds", R"(
assets:
  Small: {type: Breed, size: 1, coat: "#ff000080", rival: $Breeds#Large}
  Large: {extends: Breeds#Small, size: 5, rival: $Breeds#Small}
)");
    const auto small = Assets::Load<Breed>("Breeds#Small");
    EXPECT_EQ(small->rival->Name(), "Large");
    EXPECT_EQ(small->rival->size, 5);
    EXPECT_EQ(small->rival->coat, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_TRUE(small->rival->rival == small);
    // A wrong type and a missing entry give an empty reference here, not an exception.
    EXPECT_FALSE(Assets::Load<Object>("Breeds#Small"));
    EXPECT_FALSE(Assets::Load<Breed>("Breeds#None"));
}

TEST_F(StoreTest, ACurveRunsStraightUnlessItsKeysHaveSlopes) {
    const auto dog =
        world.Spawn<Dog>("components: [{Dog: {speed: [[0, 0], [2, 4, 0], [3, 0, 0]]}}]");
    const auto line = FromNode<Curve>(ParseYaml("[[0, 0], [2, 4]]", "line"));
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    // Both keys around 2.25 have slope 0, so the curve eases from 4 to 0. A quarter of the way
    // along, the first key weighs 1 - 3/16 + 2/64 = 0.84375, which gives 3.375; a straight line
    // would give 3.
    EXPECT_FLOAT_EQ(dog->speed.Evaluate(2.25f), 3.375f);
    EXPECT_EQ(dog->speed.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(9.0f), 4.0f);
}

TEST_F(StoreTest, WrongDataIsRefusedWithFileLineAndReasonAndLeavesNothingLoaded) {
    world.Write("Fine", "type: Breed");
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Cat]", "unknown type 'Cat'"},
        {"components: [Breed]", "Breed is no component"},
        {"components: [{Dog: {breed: $Fine, legs: 4}}]", "Dog has no such field (at 'legs')"},
        {"colour: red", "an object has no such key"},
        {"name: Again", "duplicate key 'name'"},
        {"layer: Attic", "unknown layer 'Attic'"},
        {"position: [1, 2]", "expected a list of 3 numbers"},
        {"position: [1, 2, nan]", "expected a number"},
        {"scale: 'inf'", "expected a number"},
        {"components: [{Dog: {age: 3000000000}}]", "expected a whole number"},
        {"components: [{Dog: {mood: Sad}}]", "expected one of Calm, Angry"},
        {"components: [{Dog: {trick: Breed}}]", "Breed is no record of the kind ITrick"},
        {"components: [{Dog: {mate: Nobody}}]", "'Bad' has no object 'Nobody'"},
        {"components: [{Dog: {mate: $Fine}}]", "'$Fine' leads to no Dog"},
        {"components: [{Dog: {mate: ../Other}}]", "the path leaves its template"},
        {"components: [{Dog: {breed: $Missing}}]", "the store has no 'Missing'"},
        {"components: [{Dog: {breed: $../saves/x}}]", "the path '../saves/x' leaves the store"},
        {"components: [{Dog: {onBark: [{call: Dog.Sit}]}}]", "Dog has no operation 'Sit'"},
        {"components: [{Dog: {onBark: [{call: Object.SetActive}]}}]", "Object.SetActive needs"},
        {"children: [{template: /etc/passwd}]", "the path '/etc/passwd' leaves the store"},
        {"children: [{template: SELF}]", "the template 'Bad"},
        {"children: &a [*a]", "an alias inside its own anchor"},
        {"children: " + std::string(500, '[') + std::string(500, ']'), "nested too deeply"},
        {"children: [}", "illegal flow end"},
    };
    int number = 0;
    for (auto [line, reason] : cases) {
        const std::string path = "Bad" + std::to_string(++number);
        // SELF becomes the path of the case at hand, so that the template includes itself. The
        // loop copies the pair, which lets the text be edited although the table is const.
        if (const auto self = line.find("SELF"); self != std::string::npos) {
            line.replace(self, 4, path);
        }
        world.Write(path, "name: Bad\n" + line);
        // The second attempt must fail in the same way, so a failed load may not leave a
        // half-built result to be returned.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_THAT([&] { Assets::Load<Object>(path); },
                        ThrowsMessage<DataError>(StartsWith(path + ".yaml:2: " + reason)));
        }
    }
    EXPECT_TRUE(Assets::Loaded<Object>().empty());
    EXPECT_TRUE(Assets::Loaded<Breed>().empty());
}

struct Saved {
    static void Describe(Type<Saved>& type) {
        type.Field("Name", &Saved::name);
        type.Field("Ticks", &Saved::ticks);
        type.Field("Debt", &Saved::debt);
        type.Field("Share", &Saved::share);
        type.Field("Moods", &Saved::moods);
    }
    bool operator==(const Saved&) const = default;

    std::string name;
    std::uint64_t ticks = 0;
    std::int64_t debt = 0;
    float share = 0.5f;
    std::vector<Mood> moods;
};

TEST(SavedJson, KeepsEveryBitAndForgivesOnlyMissingAndUnknownMembers) {
    // The two integers are 2^64 - 1 and -(2^53 + 1). A double can hold neither, so a detour
    // through one would change them.
    const Saved saved{"\"Я\"", 18446744073709551615u, -9007199254740993, 0.1f, {Mood::Angry}};
    const std::string json = ToJson(saved);
    EXPECT_EQ(json, R"({"Name":"\"Я\"","Ticks":18446744073709551615,"Debt":-9007199254740993,)"
                    R"("Share":0.1,"Moods":[1]})");
    EXPECT_TRUE(FromJson<Saved>(json) == saved);
    EXPECT_TRUE(FromJson<Saved>(R"({"Later":[1]})") == Saved{});

    // Nesting this deep must end in a DataError instead of exhausting the stack, and -1 must not
    // wrap around in the unsigned Ticks.
    for (const std::string& garbage : {std::string("{"), std::string("7"), std::string(9999, '['),
                                       std::string(R"({"Ticks":-1})")}) {
        EXPECT_THROW(FromJson<Saved>(garbage), DataError) << garbage;
    }
}

}  // namespace
