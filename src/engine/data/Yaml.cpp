/*
 * Turns YAML text into a tree of Nodes. The yaml-cpp parser reports events to YamlReader, which
 * marks each node with its file and line, while NodeBuilder does the nesting. Finished nodes pass
 * through Add, which remembers anchored ones for later aliases and pairs a map's keys with their
 * values. `_levels` grows and shrinks in step with the builder's open containers.
 */
#include <map>
#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/data/Node.h"
#include "engine/data/internal/NodeBuilder.h"

namespace engine {
namespace {

/// Aliases of aliases grow exponentially; this is far beyond what a real file repeats.
constexpr std::size_t kMostAliasedNodes = 200'000;

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const Node& item : node.items) {
        count += CountNodes(item);
    }
    return count;
}

class YamlReader final : public YAML::EventHandler {
public:
    explicit YamlReader(const std::string& fileName)
        : _file(std::make_shared<const std::string>(fileName)) {}

    Node At(const YAML::Mark& mark, Node::Kind kind = Node::Kind::Null) const {
        return {.kind = kind, .file = _file, .line = std::max(mark.line, 0) + 1};
    }

    Node TakeRoot() { return _builder.TakeRoot(); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(_hasDocument, true)) {
            At(mark).Fail("a file holds one document");
        }
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // yaml-cpp tags an untagged plain scalar "?" and a quoted one "!", so 5 becomes a Word and
        // "5" a Text.
        Node scalar = At(mark, tag == "?" ? Node::Kind::Word : Node::Kind::Text);
        scalar.text = value;
        Add(std::move(scalar), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto anchored = _anchored.find(anchor);
        // An anchored container is remembered only once it closes, so an alias within it finds
        // nothing.
        if (anchored == _anchored.end()) {
            At(mark).Fail("an alias inside its own anchor");
        }
        // Summed over the document, and checked before the copy is made. If list `a` holds nine
        // scalars, an alias to it adds 10; if `b` lists ten such aliases, an alias to `b` adds
        // 101.
        _aliasedNodes += CountNodes(anchored->second);
        if (_aliasedNodes > kMostAliasedNodes) {
            At(mark).Fail("aliases repeat too much");
        }
        Add(anchored->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(At(mark, Node::Kind::List), anchor);
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(At(mark, Node::Kind::Map), anchor);
    }
    void OnMapEnd() override { Close(); }

private:
    struct Level {
        YAML::anchor_t anchor;
        std::optional<Node> key;  ///< In a map, the key whose value comes next.
    };

    void Open(Node container, YAML::anchor_t anchor) {
        _builder.Open(std::move(container));
        _levels.push_back({anchor});
    }

    void Close() {
        const YAML::anchor_t anchor = _levels.back().anchor;
        // Popped before Add runs, which must see the level of the parent container.
        _levels.pop_back();
        Add(_builder.Close(), anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Stored before the node gets a key, so an alias does not bring along the key of the
            // anchored entry.
            _anchored[anchor] = node;
        }
        if (const Node* container = _builder.Current();
            container != nullptr && container->IsMap()) {
            std::optional<Node>& key = _levels.back().key;
            if (!key) {
                if (container->Find(node.AsText()) != nullptr) {
                    node.Fail("duplicate key '" + node.text + "'");
                }
                key = std::move(node);
                return;
            }
            // For `speed: 5`, the first call parks `speed` and the second names the 5 after it.
            // The key's line is taken because a value may start further down.
            node.key = std::move(key->text);
            node.line = key->line;
            key.reset();
        }
        _builder.Add(std::move(node));
    }

    std::shared_ptr<const std::string> _file;
    NodeBuilder _builder;
    std::vector<Level> _levels;
    std::map<YAML::anchor_t, Node> _anchored;
    std::size_t _aliasedNodes = 0;
    bool _hasDocument = false;
};

}  // namespace

Node ParseYaml(std::string_view text, const std::string& fileName) {
    std::istringstream stream{std::string(text)};
    YamlReader reader(fileName);
    try {
        YAML::Parser parser(stream);
        if (!parser.HandleNextDocument(reader)) {
            return reader.At(YAML::Mark());
        }
        // Reads on so that a second document reaches OnDocumentStart and is refused instead of
        // being silently ignored.
        parser.HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        reader.At(error.mark).Fail(error.msg);
    }
    return reader.TakeRoot();
}

}  // namespace engine
