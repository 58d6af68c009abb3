/*
 * Runs each input through the binary, XML and JSON serializers in turn. A serializer reads the
 * bytes into a Sample and, if that gives a value, writes it back to the same stream. This happens
 * twice for each: once with the raw input, and once with the input spliced into a stream that the
 * same serializer wrote from a default Sample.
 */
#include <sstream>

#include "Target.h"
#include "foundation/serialization/BinarySerializer.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/serialization/XmlSerializer.h"
#include "meta/economy/Product.h"

namespace {

/// Holds a value of every kind that has a written form.
struct Sample {
    static void Describe(engine::Type<Sample>& type) {
        type.Field("text", &Sample::text);
        type.Field("ticks", &Sample::ticks);
        type.Field("turn", &Sample::turn);
        type.Field("color", &Sample::color);
        type.Field("curve", &Sample::curve);
        type.Field("cells", &Sample::cells);
        type.Field("product", &Sample::product);
        type.Field("children", &Sample::children);
    }

    std::string text;
    std::optional<std::uint64_t> ticks;
    engine::Quat turn;
    engine::Color color;
    engine::Curve curve = engine::Curve::Constant(1.0f);
    std::map<std::string, engine::Vec3Int> cells{{"first", {1, 2, 3}}};
    meta::Product product;
    std::vector<Sample> children;
};

void ReadAndWriteBack(const foundation::ISerializer& serializer, const std::string& bytes) {
    std::stringstream stream(bytes);
    if (const std::optional<Sample> sample = serializer.Deserialize<Sample>(stream)) {
        serializer.Serialize(*sample, stream);
    }
}

/// Tries the input as it is, and laid over the end of a sound stream, which gets past the header.
void TryWith(const foundation::ISerializer& serializer, std::string_view input) {
    ReadAndWriteBack(serializer, std::string(input));

    std::ostringstream sound;
    serializer.Serialize(Sample(), sound);
    std::string spliced = std::move(sound).str();
    const std::size_t kept = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    // The first byte picks the place as a share of the stream, and the other bytes go in there:
    // 128 in a stream of 200 gives 200 * 128 / 256 = 100. The share stays below 1, so the place is
    // never past the end.
    spliced.replace(spliced.size() * kept / 256, input.size(), input.substr(input.empty() ? 0 : 1));
    ReadAndWriteBack(serializer, spliced);
}

}  // namespace

void fuzz::Try(std::string_view input) {
    SharedWorld(100'000);
    TryWith(foundation::BinarySerializer(), input);
    TryWith(foundation::XmlSerializer(), input);
    TryWith(foundation::JsonSerializer(), input);
}
