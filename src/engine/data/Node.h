#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of data between its text and its C++ value: what YAML and JSON are parsed into, and
/// what described values are read from and written to.
struct Node {
    enum class Kind {
        Null,
        Word,  ///< A scalar without quotes: a number, true or false, or in YAML also a text.
        Text,  ///< A quoted scalar.
        List,
        Map,
    };

    static Node Word(std::string text) { return {.kind = Kind::Word, .text = std::move(text)}; }
    static Node Text(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
    static Node List() { return {.kind = Kind::List}; }
    static Node Map() { return {.kind = Kind::Map}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Word || kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    // Each of these fails when the node is of another kind. Null is an empty list or map.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// A map's entry, or null.
    const Node* Find(std::string_view name) const;
    /// Appends an entry to a map.
    void Add(std::string name, Node value);

    /// Throws a DataError that says where this node was written.
    [[noreturn]] void Fail(std::string_view whatIsWrong) const;

    Kind kind = Kind::Null;
    std::string text;         ///< A scalar's.
    std::string key;          ///< Set on the entries of a map.
    std::vector<Node> items;  ///< A list's elements or a map's entries, in written order.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// Throws a DataError for bad syntax, a duplicate key, or nesting or aliases without end.
Node ParseYaml(std::string_view text, const std::string& fileName);

/// Throws a DataError for bad syntax or nesting without end. Integers keep all 64 bits.
Node ParseJson(std::string_view text);
/// Compact, with a map's entries in order.
std::string WriteJson(const Node& node);

}  // namespace engine
