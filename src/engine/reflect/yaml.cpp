#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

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
  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark), anchor); }
  void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { _assembler.Add(_anchored[anchor]); }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    const bool quoted = tag == "!";
    Add(At(mark, quoted ? Node(value) : Node::Plain(value)), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(At(mark, Node::List()), anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(At(mark, Node::Map()), anchor);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  void Open(Node container, YAML::anchor_t anchor) {
    _assembler.Open(std::move(container));
    _openAnchors.push_back(anchor);
  }

  void Close() {
    Add(_assembler.Close(), _openAnchors.back());
    _openAnchors.pop_back();
  }

  void Add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) _anchored[anchor] = node;
    _assembler.Add(std::move(node));
  }

  std::shared_ptr<const std::string> _file;
  NodeAssembler _assembler;
  std::vector<YAML::anchor_t> _openAnchors;
  std::map<YAML::anchor_t, Node> _anchored;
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
