/*
 * Writes a tree of nodes as bytes and reads it back. The write and read helpers mirror one
 * another, so a change to the order or width of a field must be made on both sides. Reading checks
 * the mark, then the type name, and only then builds the tree, throwing when the bytes run out.
 */
#include "foundation/serialization/BinarySerializer.h"

#include <istream>
#include <ostream>

namespace foundation {
namespace {

using engine::Node;

constexpr std::string_view kMark = "TCB1";
constexpr int kCountBits = 32;

void WriteCount(std::ostream& stream, std::size_t count) {
    for (int shift = 0; shift < kCountBits; shift += 8) {
        // The cast keeps the lowest byte of the shifted count: 300 is written as 44, 1, 0, 0.
        stream.put(static_cast<char>(count >> shift));
    }
}

void WriteText(std::ostream& stream, std::string_view text) {
    WriteCount(stream, text.size());
    stream << text;
}

std::uint8_t ReadByte(std::istream& stream) {
    const int byte = stream.get();
    // The stream is tested before the cast, since the end-of-file value would otherwise pass for
    // an ordinary byte.
    if (!stream) {
        throw engine::DataError("the serialized value is cut short");
    }
    return static_cast<std::uint8_t>(byte);
}

std::uint32_t ReadCount(std::istream& stream) {
    std::uint32_t count = 0;
    for (int shift = 0; shift < kCountBits; shift += 8) {
        // The byte is widened to unsigned before the shift, so a high bit in the fourth byte
        // cannot land in a sign bit. The bytes 44, 1, 0, 0 give 44 + 256 = 300.
        count |= std::uint32_t{ReadByte(stream)} << shift;
    }
    return count;
}

/// No room is made ahead of the bytes, here or for items, so a false count costs no memory.
std::string ReadBytes(std::istream& stream, std::size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        bytes.push_back(static_cast<char>(ReadByte(stream)));
    }
    return bytes;
}

std::string ReadText(std::istream& stream) {
    return ReadBytes(stream, ReadCount(stream));
}

void WriteNode(std::ostream& stream, const Node& node, int depth) {
    // The root has depth 0 and its items 1. The check precedes any output for this node.
    detail::CheckDepth(depth);
    stream.put(static_cast<char>(node.kind));
    WriteText(stream, node.key);
    WriteText(stream, node.text);
    WriteCount(stream, node.items.size());
    for (const Node& item : node.items) {
        WriteNode(stream, item, depth + 1);
    }
}

Node ReadNode(std::istream& stream, int depth) {
    detail::CheckDepth(depth);
    Node node{.kind = static_cast<Node::Kind>(ReadByte(stream))};
    // This relies on Map being the highest kind; one added after it would be refused until the
    // bound moves.
    if (node.kind > Node::Kind::Map) {
        throw engine::DataError("the serialized value is damaged");
    }
    node.key = ReadText(stream);
    node.text = ReadText(stream);
    // The count is read once, when the loop starts; the items follow it directly in the stream.
    for (std::uint32_t left = ReadCount(stream); left > 0; --left) {
        node.items.push_back(ReadNode(stream, depth + 1));
    }
    return node;
}

}  // namespace

void AddEngineSurrogates(BinaryFormatter& formatter) {
    // A fresh selector replaces the one the formatter had, along with anything registered there.
    formatter.surrogateSelector = std::make_shared<SurrogateSelector>();
    AddAllEngineSurrogates(*formatter.surrogateSelector);
}

void BinarySerializer::Write(const engine::Node& value, const std::string& typeName,
                             std::ostream& stream) const {
    stream << kMark;
    WriteText(stream, typeName);
    WriteNode(stream, value, 0);
}

engine::Node BinarySerializer::Read(const std::string& typeName, std::istream& stream) const {
    // The mark has a fixed size and no count before it, so foreign data is refused before a length
    // is taken from it.
    if (ReadBytes(stream, kMark.size()) != kMark) {
        throw engine::DataError("the stream holds no serialized value");
    }
    detail::CheckType(ReadText(stream), typeName);
    return ReadNode(stream, 0);
}

}  // namespace foundation
