#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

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
  /// What an anchor names, and the values that it stands for.
  struct Anchored {
    Node node;
    std::size_t values = 0;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark), anchor); }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const Anchored& named = _anchored[anchor];
    // Counted before it is shared, so that a file that multiplies fails at its first alias past the budget.
    Count(mark, named.values);
    _assembler.Add(named.node);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    const bool quoted = tag == "!";
    Count(mark, 1);
    Add(At(mark, quoted ? Node(value) : Node::Plain(value)), anchor);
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

  void Count(const YAML::Mark& mark, std::size_t values) {
    _values += values;
    if (_values <= kMostValuesInAFile) return;
    const std::string where = _assembler.KeyPath();
    At(mark).Fail(fmt::format("the file stands for more than {} values once its aliases are expanded{}",
                              kMostValuesInAFile, where.empty() ? "" : fmt::format(", in \"{}\"", where)));
  }

  void Open(const YAML::Mark& mark, Node container, YAML::anchor_t anchor) {
    Count(mark, 1);
    _assembler.Open(std::move(container));
    _open.push_back({anchor, _values - 1});
  }

  void Close() {
    const auto [anchor, valuesBefore] = _open.back();
    _open.pop_back();
    Node container = _assembler.Close();
    if (anchor != YAML::NullAnchor) _anchored[anchor] = {container, _values - valuesBefore};
    _assembler.Add(std::move(container));
  }

  void Add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) _anchored[anchor] = {node, 1};
    _assembler.Add(std::move(node));
  }

  struct OpenContainer {
    YAML::anchor_t anchor;
    std::size_t valuesBefore;  ///< Counted in the file before this container.
  };

  std::shared_ptr<const std::string> _file;
  NodeAssembler _assembler;
  std::vector<OpenContainer> _open;
  std::map<YAML::anchor_t, Anchored> _anchored;
  std::size_t _values = 0;  ///< In the file so far, with each alias counted as what it names.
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
