/*
 * Writes values through three serializers into memory streams, reads them back and compares, then
 * feeds the readers cut, foreign, oversized and deeply nested input. The fixture owns one world,
 * one filled record and the serializers. Bytes turns a value into a string, and ExpectRefused
 * reads a string as the record and takes the error log, so one refusal's entry is gone before the
 * next is counted. The remaining tests pin the surrogate list, the exact bytes of the binary form,
 * interface references, commands wired from data, and menu paths.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "foundation/serialization/Attributes.h"
#include "foundation/serialization/BinarySerializer.h"
#include "foundation/serialization/Examples.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/serialization/XmlSerializer.h"
#include "support/Allocations.h"
#include "support/World.h"

namespace foundation {
namespace {

using engine::LogLevel;
using testing::ElementsAre;

// Holds text, a 64-bit integer, a list, two engine values and an object reached through its base
// class. The XML and JSON inputs written by hand below use the names given in Describe, so a
// renamed field must be renamed there too.
struct Parcel {
    static void Describe(engine::Type<Parcel>& type) {
        type.Field("Label", &Parcel::Label);
        type.Field("Serial", &Parcel::Serial);
        type.Field("Route", &Parcel::Route);
        type.Field("Turn", &Parcel::Turn);
        type.Field("Tint", &Parcel::Tint);
        type.Field("Shape", &Parcel::Shape);
    }

    std::string Label;
    std::int64_t Serial = 0;
    std::vector<engine::Vec3> Route;
    engine::Quat Turn;
    engine::Color Tint;
    std::shared_ptr<SampleShape> Shape;
};

class Serialization : public testing::Test {
protected:
    Serialization() {
        auto circle = std::make_shared<SampleCircle>();
        circle->Radius = 0.1f;
        // These values break careless encoders: XML 1.0 cannot hold the character 1, its readers
        // turn a carriage return into a line feed, INT64_MAX does not fit a double exactly, and a
        // third needs nine significant digits to come back as the same float.
        _parcel = {" <ж> & \"\r\n\t\x01 ",       INT64_MAX,
                   {{1.0f / 3, -2e-20f, 3}, {}}, engine::Euler(10, 20, 30),
                   {0.123f, 2, 0, 0.5f},         circle};
    }

    template <class T>
    static std::string Bytes(const ISerializer& serializer, const T& value) {
        std::ostringstream stream;
        serializer.Serialize(value, stream);
        return stream.str();
    }

    void ExpectRefused(const ISerializer& serializer, const std::string& bytes) {
        std::istringstream stream(bytes);
        // The message is cut to 200 bytes because some inputs here run to over a megabyte.
        EXPECT_FALSE(serializer.Deserialize<Parcel>(stream)) << bytes.substr(0, 200);
        // Exactly one entry is required, so a reader that logs again at each level while it backs
        // out of nested data fails too.
        EXPECT_EQ(_world.TakeLog(LogLevel::Error).size(), 1u);
    }

    test::World _world;
    Parcel _parcel;
    BinarySerializer _binary;
    XmlSerializer _xml;
    JsonSerializer _json;
    // Points at the three members above, so the list is valid just as long as the fixture.
    const std::vector<const ISerializer*> _all{&_binary, &_xml, &_json};
};

TEST_F(Serialization, ARecordComesBackExactly) {
    for (const ISerializer* serializer : _all) {
        std::istringstream stream(Bytes(*serializer, _parcel));
        const Parcel read = serializer->Deserialize<Parcel>(stream).value();
        EXPECT_EQ(read.Label, _parcel.Label);
        EXPECT_EQ(read.Serial, _parcel.Serial);
        EXPECT_EQ(read.Route, _parcel.Route);
        EXPECT_EQ(read.Turn, _parcel.Turn);
        EXPECT_EQ(read.Tint, _parcel.Tint);
        // The cast to a reference throws if the shape came back as another class, so the concrete
        // type is checked along with the radius.
        EXPECT_EQ(dynamic_cast<SampleCircle&>(*read.Shape).Radius, 0.1f);
        // The first read has used up the record, so a second read from the same stream must give
        // none.
        EXPECT_FALSE(serializer->Deserialize<Parcel>(stream));
    }
}

TEST_F(Serialization, DamagedOrForeignInputIsLoggedAndGivesNone) {
    for (const ISerializer* serializer : _all) {
        const std::string whole = Bytes(*serializer, _parcel);
        // The cuts are 1, 8, 15 and so on, and stop at least two bytes short of the whole. For 20
        // bytes the last cut is 15.
        for (std::size_t length = 1; length + 1 < whole.size(); length += 7) {
            ExpectRefused(*serializer, whole.substr(0, length));
        }
        // Here the input is complete and well formed, but it holds a number where a record is
        // wanted.
        ExpectRefused(*serializer, Bytes(*serializer, 5));
    }
    // A vector is a map just as a record is, so here the type has to give it away. The JSON case
    // instead names a class that is not a shape.
    ExpectRefused(_binary, Bytes(_binary, engine::Vec3()));
    ExpectRefused(_xml, Bytes(_xml, engine::Vec3()));
    ExpectRefused(_json, R"({"Shape": {"type": "LogCommand"}})");
}

TEST_F(Serialization, HostileInputCostsNoMoreThanItsLength) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes. Without it the text would end at the first one, inside
    // the count 6 that precedes the type name.
    const std::string head = "TCB1\6\0\0\0Parcel"s;
    const std::string map = "\4\0\0\0\0\0\0\0\0"s;
    // Called for its side effect: it starts a new measurement, so that what was allocated earlier
    // does not count against the limit below.
    test::TakeLargestAllocation();
    ExpectRefused(_binary, "TCB1\xff\xff\xff\xff");
    // Both inputs claim 4294967295 bytes or items and then end. A reader that reserves memory by
    // the count, before it sees the data, breaks the limit.
    ExpectRefused(_binary, head + map + "\xff\xff\xff\xff");
    EXPECT_LT(test::TakeLargestAllocation(), 4096u);

    std::string binary = head;
    std::string opened = "<map type='Parcel'>";
    std::string closed = "</map>";
    // A reader that calls itself for each level would need 100000 nested calls. The XML is
    // balanced, so it cannot be refused for being cut short, while the binary form ends where the
    // innermost item should start.
    for (int depth = 0; depth < 100'000; ++depth) {
        binary += map + "\1\0\0\0"s;
        opened += "<map>";
        closed += "</map>";
    }
    ExpectRefused(_binary, binary);
    ExpectRefused(_xml, opened + closed);
    // The label would take its text from a file on disk if the entity were expanded; the whole
    // document must be refused instead.
    ExpectRefused(_xml,
                  "<!DOCTYPE map [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>"
                  "<map type='Parcel'><text name='Label' value='&e;'/></map>");
}

TEST(Surrogates, TheEngineOnesAreAddedInOrderWithTheirMembers) {
    using Member = SerializationSurrogate::MemberType;
    // The tuple holds a reference because std::type_info cannot be copied.
    const std::tuple<const std::type_info&, std::vector<std::string>, Member> expected[] = {
        {typeid(engine::Color), {"r", "g", "b", "a"}, Member::Float},
        {typeid(engine::Quat), {"x", "y", "z", "w"}, Member::Float},
        {typeid(engine::Vec2Int), {"x", "y"}, Member::Integer},
        {typeid(engine::Vec2), {"x", "y"}, Member::Float},
        {typeid(engine::Vec3Int), {"x", "y", "z"}, Member::Integer},
        {typeid(engine::Vec3), {"x", "y", "z"}, Member::Float},
        {typeid(engine::Vec4), {"x", "y", "z", "w"}, Member::Float},
    };
    BinaryFormatter formatter{std::make_shared<SurrogateSelector>()};
    const SurrogateSelector* earlier = formatter.surrogateSelector.get();
    AddEngineSurrogates(formatter);
    ASSERT_NE(formatter.surrogateSelector.get(), earlier);
    const std::vector<SerializationSurrogate>& added = formatter.surrogateSelector->Surrogates();
    // An assertion that ends the test, since the loop below uses the same index for both lists.
    ASSERT_EQ(added.size(), std::size(expected));
    for (std::size_t index = 0; index < added.size(); ++index) {
        const auto& [type, members, memberType] = expected[index];
        EXPECT_EQ(added[index].type->id, type) << index;
        EXPECT_EQ(added[index].members, members) << index;
        EXPECT_EQ(added[index].memberType, memberType) << index;
        // Compares addresses, so the lookup must give the stored entry itself and not a copy.
        EXPECT_EQ(formatter.surrogateSelector->GetSurrogate(type), &added[index]) << index;
    }
    EXPECT_FALSE(formatter.surrogateSelector->GetSurrogate(typeid(float)));
}

/// A count in the binary form, and a text after its count.
std::string Counted(std::size_t count, std::string_view text = "") {
    std::string bytes;
    // Writes four bytes, lowest first: 258 becomes 2, 1, 0, 0. Bits above the 32nd are dropped.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(count >> shift);
    }
    return bytes.append(text);
}

TEST_F(Serialization, EngineValuesGoInBinaryAsTheirNamedMembers) {
    const auto expect = [&]<class V>(V value, std::string_view names,
                                     std::vector<std::string> members) {
        SCOPED_TRACE(names);
        // A map (kind 4) of numbers (kind 1), each a key, its text and no items.
        std::string node = "\4" + Counted(0) + Counted(0) + Counted(members.size());
        for (std::size_t index = 0; index < members.size(); ++index) {
            // Each name is one letter, so the index picks it from names. For x = 0.5 this gives
            // kind 1, count 1, x, count 3, 0.5, and a count of zero items.
            node += "\1" + Counted(1, names.substr(index, 1)) +
                    Counted(members[index].size(), members[index]) + Counted(0);
        }
        const std::string bytes = Bytes(_binary, value);
        // Just the end is compared, because the format mark and the type name come before the
        // node.
        EXPECT_TRUE(bytes.ends_with(node)) << bytes;
        std::istringstream stream(bytes);
        EXPECT_EQ(_binary.Deserialize<V>(stream), value);
    };
    expect(engine::Color{0.25f, 0.5f, -1, 1}, "rgba", {"0.25", "0.5", "-1", "1"});
    // The constructor takes w first, but the members are written as x, y, z, w, so 0.125 moves to
    // the end.
    expect(engine::Quat(0.125f, 0.25f, 0.5f, -0.75f), "xyzw", {"0.25", "0.5", "-0.75", "0.125"});
    expect(engine::Vec2Int(3, INT32_MIN), "xy", {"3", "-2147483648"});
    expect(engine::Vec2(0.5f, -1.5f), "xy", {"0.5", "-1.5"});
    expect(engine::Vec3Int(1, 0, -3), "xyz", {"1", "0", "-3"});
    expect(engine::Vec3(0.25f, -2.5f, 8), "xyz", {"0.25", "-2.5", "8"});
    expect(engine::Vec4(1.5f, 2.5f, -3.5f, 0.0625f), "xyzw", {"1.5", "2.5", "-3.5", "0.0625"});
}

TEST_F(Serialization, AnInterfaceReferenceHoldsOnlyLiveThingsOfItsKind) {
    struct Plain : IInteractable {
        void Interact() override {}
    } plain;
    const auto component =
        _world.Spawn<InteractableComponent>("components: [InteractableComponent]");

    InterfaceReference<IInteractable> slot(component.Get());
    EXPECT_EQ(slot.Value().Get(), component.Get());
    // The component has the interface but is not an asset. The extra parentheses keep the comma
    // between the template arguments from splitting the macro's argument.
    EXPECT_FALSE((InterfaceReference<IInteractable, engine::Asset>(component.Get()).Value()));
    // It has the interface but is no engine object, so the reference gives none. The next line is
    // the reverse case: an engine object without the interface.
    EXPECT_FALSE(InterfaceReference<IInteractable>(&plain).Value());
    EXPECT_FALSE(InterfaceReference<IInteractable>(component->GetObject()).Value());
    engine::DestroyNow(component);
    // The slot was filled while the component lived, so liveness has to be checked on reading and
    // not just on assignment.
    EXPECT_FALSE(slot.Value());
}

TEST_F(Serialization, DataWiresInterfacesAndRecords) {
    engine::Log::SetLevel(LogLevel::Info);
    // Written before the spawn, because the scene data below refers to it as $Lever.
    _world.Write("Lever", "type: InteractableAsset");
    _world.Spawn(R"(
name: Door
components:
  - ValidationExample
  - InteractableComponent
  - InterfaceReferenceExample: {_required: $Lever, _anything: ., _assetOnly: $Lever}
  - CommandExample: {_commands: [{type: LogCommand, Message: Hello}, NestedCommand]}
)");
    _world.RunFrames();
    EXPECT_THAT(_world.TakeLog(LogLevel::Info),
                ElementsAre("Door is validated!", "Interacted with asset: Lever",
                            "Interacted with component: Door", "Interacted with asset: Lever",
                            "Hello", "Execute NestedCommand"));
}

TEST_F(Serialization, AMenuPathHasNoEmptyPieces) {
    EXPECT_THAT(AddTypeMenuAttribute{"/A//B/"}.GetSplitMenuName(), ElementsAre("A", "B"));
    EXPECT_EQ(AddTypeMenuAttribute{"A/B"}.GetTypeNameWithoutPath(), "B");
    // A single space is not an empty text, yet it must count as having no name.
    EXPECT_FALSE(AddTypeMenuAttribute{" "}.GetTypeNameWithoutPath());
}

}  // namespace
}  // namespace foundation
