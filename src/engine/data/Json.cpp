/*
 * Reads JSON text into nodes and writes nodes as compact JSON. The parser reports each piece to
 * JsonReader as it meets it, which passes scalars and containers to a NodeBuilder, and the
 * finished tree is taken once parsing ends. Writing walks the tree recursively and appends to one
 * string.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/data/Node.h"
#include "engine/data/internal/NodeBuilder.h"

namespace engine {
namespace {

using Json = nlohmann::json;

class JsonReader final : public Json::json_sax_t {
public:
    Node TakeRoot() { return _builder.TakeRoot(); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Node::Word(value ? "true" : "false")); }
    // Numbers stay text in the node; the codec that reads it converts them and checks the range of
    // its own type.
    bool number_integer(std::int64_t value) override {
        return Add(Node::Word(std::to_string(value)));
    }
    bool number_unsigned(std::uint64_t value) override {
        return Add(Node::Word(std::to_string(value)));
    }
    // Takes the digits as written rather than the parsed double, so none are lost to rounding.
    bool number_float(double, const std::string& text) override { return Add(Node::Word(text)); }
    bool string(std::string& text) override { return Add(Node::Text(std::move(text))); }
    bool binary(Json::binary_t&) override { return false; }

    bool key(std::string& name) override {
        _key = std::move(name);
        return true;
    }

    bool start_object(std::size_t) override { return Open(Node::Map()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Node::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        // Throwing here ends the parse, which is why ParseJson can ignore the result of sax_parse.
        throw DataError("not JSON, at character " + std::to_string(position));
    }

private:
    Node Keyed(Node node) {
        // The key is used up by the value that follows it, so in {"a": [1]} the list gets "a" and
        // the 1 gets an empty key.
        node.key = std::exchange(_key, {});
        return node;
    }

    bool Add(Node scalar) {
        _builder.Add(Keyed(std::move(scalar)));
        return true;
    }

    bool Open(Node container) {
        _builder.Open(Keyed(std::move(container)));
        return true;
    }

    bool Close() {
        // A closed container already got its key when it was opened, so it is added without Keyed.
        _builder.Add(_builder.Close());
        return true;
    }

    NodeBuilder _builder;
    std::string _key;
};

std::string Quoted(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw; other characters
    // outside ASCII stay unescaped.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(std::string& json, const Node& node) {
    if (node.IsNull()) {
        json += "null";
    } else if (node.IsScalar()) {
        // Words such as 12 or true go out bare, so their text must already be valid JSON.
        json += node.kind == Node::Kind::Word ? node.text : Quoted(node.text);
    } else {
        json += node.IsMap() ? '{' : '[';
        for (const Node& item : node.items) {
            json += &item == node.items.data() ? "" : ",";
            json += node.IsMap() ? Quoted(item.key) + ":" : "";
            Append(json, item);
        }
        json += node.IsMap() ? '}' : ']';
    }
}

}  // namespace

Node ParseJson(std::string_view text) {
    JsonReader reader;
    Json::sax_parse(text, static_cast<Json::json_sax_t*>(&reader));
    return reader.TakeRoot();
}

std::string WriteJson(const Node& node) {
    std::string json;
    Append(json, node);
    return json;
}

}  // namespace engine
