/*
 * Writes a node tree as nested XML elements and parses it back. Append and Parse mirror each
 * other: the tag gives the node's kind, two attributes give its key and text, and child elements
 * give its items. The root also carries the type name, which Read checks before it parses the
 * tree.
 */
#include "foundation/serialization/XmlSerializer.h"

#include <algorithm>
#include <array>

#include <pugixml.hpp>

namespace foundation {
namespace {

using engine::Node;

/// By Node::Kind.
constexpr std::array<std::string_view, 5> kTags{"null", "word", "text", "list", "map"};

void SetAttribute(pugi::xml_node element, const char* name, const std::string& text) {
    // The attribute is set from a C string, which would silently end at the first zero.
    if (text.find('\0') != std::string::npos) {
        throw engine::DataError("XML cannot hold a zero character");
    }
    // An empty text is left out; Parse gets an empty string back from the missing attribute.
    if (!text.empty()) {
        element.append_attribute(name) = text.c_str();
    }
}

pugi::xml_node Append(pugi::xml_node parent, const Node& node, int depth) {
    detail::CheckDepth(depth);
    // The kind is the index into kTags, so the order of the tags must follow Node::Kind.
    pugi::xml_node element = parent.append_child(kTags[static_cast<std::size_t>(node.kind)].data());
    SetAttribute(element, "name", node.key);
    SetAttribute(element, "value", node.text);
    for (const Node& item : node.items) {
        Append(element, item, depth + 1);
    }
    return element;
}

Node Parse(pugi::xml_node element, int depth) {
    detail::CheckDepth(depth);
    const auto tag = std::ranges::find(kTags, std::string_view(element.name()));
    // Plain text between elements has an empty name, so it is refused here as well.
    if (tag == kTags.end()) {
        throw engine::DataError("the XML holds something that is not a value");
    }
    // The reverse of Append's lookup: "text" is at index 2, so it becomes the kind with value 2.
    Node node{.kind = static_cast<Node::Kind>(tag - kTags.begin()),
              .text = element.attribute("value").value(),
              .key = element.attribute("name").value()};
    for (const pugi::xml_node child : element.children()) {
        node.items.push_back(Parse(child, depth + 1));
    }
    return node;
}

}  // namespace

void XmlSerializer::Write(const engine::Node& value, const std::string& typeName,
                          std::ostream& stream) const {
    pugi::xml_document document;
    pugi::xml_node root = Append(document, value, 0);
    root.prepend_attribute("type") = typeName.c_str();
    // The indentation does no harm on reading, as the default parse drops text that is only
    // whitespace.
    document.save(stream, "  ");
}

engine::Node XmlSerializer::Read(const std::string& typeName, std::istream& stream) const {
    pugi::xml_document document;
    // Without parse_doctype the parser would skip a document type; with it, the declaration
    // becomes a node and so the first child, which the check below refuses.
    const pugi::xml_parse_result parsed =
        document.load(stream, pugi::parse_default | pugi::parse_doctype);
    if (!parsed) {
        throw engine::DataError(std::string("bad XML: ") + parsed.description());
    }
    // The parser expands no declared entity; refusing the declaration keeps one from passing as
    // text.
    const pugi::xml_node root = document.first_child();
    if (root.type() != pugi::node_element) {
        throw engine::DataError("XML with a document type is not accepted");
    }
    detail::CheckType(root.attribute("type").value(), typeName);
    return Parse(root, 0);
}

}  // namespace foundation
