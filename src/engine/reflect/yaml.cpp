#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>

#include "engine/reflect/node_assembler.h"

namespace engine {
namespace {

class YamlReader final : public YAML::EventHandler {
 public:
  explicit YamlReader(std::string_view fileName) : _file(std::make_shared<const std::string>(fileName)) {}

  Node At(const YAML::Mark& mark, Node node = {}) const { return std::move(node.SetOrigin({_file, mark.line + 1})); }
  Node TakeRoot() { return _assembler.TakeRoot(); }

 private:
  /// What a tree stands for once its aliases are expanded.
  struct Size {
    std::size_t values = 0;
    std::size_t bytes = 0;
    std::size_t height = 0;  ///< Lists and maps nested in it, itself included.
  };

  /// What an anchor names.
  struct Anchored {
    Node node;
    Size size;
  };

  struct OpenContainer {
    YAML::anchor_t anchor;
    Size before;              ///< Counted in the file before this container.
    std::size_t deepest = 0;  ///< The height of its tallest member.
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Count(mark, {.values = 1});
    Add(At(mark), anchor, {.values = 1});
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const Anchored& named = _anchored[anchor];
    // Counted before it is shared, so that a file that multiplies fails at its first alias past the budget.
    Count(mark, named.size);
    if (_assembler.Depth() + named.size.height > kDeepestNesting) {
      Refuse(mark, fmt::format("lists and maps nest more than {} deep once its aliases are expanded", kDeepestNesting));
    }
    Member(named.size.height);
    // The alias's own line, where a key or an item that it stands for is written; what it holds keeps the anchor's.
    _assembler.Add(At(mark, named.node));
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    const bool quoted = tag == "!";
    const Size size{.values = 1, .bytes = value.size()};
    Count(mark, size);
    Add(At(mark, quoted ? Node(value) : Node::Plain(value)), anchor, size);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(mark, At(mark, Node::List()), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(mark, At(mark, Node::Map()), anchor);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  void Count(const YAML::Mark& mark, const Size& size) {
    _counted.values += size.values;
    _counted.bytes += size.bytes;
    if (_counted.values > kMostValues) {
      Refuse(mark, fmt::format("the file stands for more than {} values once its aliases are expanded", kMostValues));
    }
    if (_counted.bytes > kMostTextBytes) {
      Refuse(mark, fmt::format("the file stands for more than {} bytes of text once its aliases are expanded",
                               kMostTextBytes));
    }
  }

  [[noreturn]] void Refuse(const YAML::Mark& mark, std::string_view message) const {
    const std::string where = _assembler.KeyPath();
    At(mark).Fail(fmt::format("{}{}", message, where.empty() ? "" : fmt::format(", in \"{}\"", where)));
  }

  /// Notes a member of the innermost open container.
  void Member(std::size_t height) {
    if (!_open.empty()) _open.back().deepest = std::max(_open.back().deepest, height);
  }

  void Open(const YAML::Mark& mark, Node container, YAML::anchor_t anchor) {
    Count(mark, {.values = 1});
    _assembler.Open(std::move(container));
    Size before = _counted;
    --before.values;
    _open.push_back({anchor, before});
  }

  void Close() {
    const OpenContainer closed = _open.back();
    _open.pop_back();
    const Size size{_counted.values - closed.before.values, _counted.bytes - closed.before.bytes, closed.deepest + 1};
    Node container = _assembler.Close();
    if (closed.anchor != YAML::NullAnchor) _anchored[closed.anchor] = {container, size};
    Member(size.height);
    _assembler.Add(std::move(container));
  }

  void Add(Node node, YAML::anchor_t anchor, const Size& size) {
    if (anchor != YAML::NullAnchor) _anchored[anchor] = {node, size};
    _assembler.Add(std::move(node));
  }

  std::shared_ptr<const std::string> _file;
  NodeAssembler _assembler;
  std::vector<OpenContainer> _open;
  std::map<YAML::anchor_t, Anchored> _anchored;
  Size _counted;  ///< In the file so far, with each alias counted as what it names.
};

}  // namespace

Node ParseYaml(std::string_view text, std::string_view fileName) {
  YamlReader reader(fileName);
  try {
    std::istringstream stream{std::string(text)};
    YAML::Parser(stream).HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    reader.At(error.mark).Fail(error.msg);
  }
  return reader.TakeRoot();
}

}  // namespace engine
