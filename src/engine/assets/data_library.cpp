#include "engine/assets/data_library.h"

#include <fmt/format.h>

#include <cctype>
#include <new>

#include "engine/assets/resources.h"
#include "engine/async/worker_thread.h"
#include "engine/base/errors.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

bool IsRemoval(const Node& node) { return node.IsText() && node.AsText() == "remove"; }

/// Maps merge key by key; anything else replaces.
Node Merge(const Node* under, const Node& over) {
  if (!under || !under->IsMap() || !over.IsMap()) return over;
  Node merged = *under;
  for (const auto& [key, value] : over.Entries()) merged.Set(key, Merge(merged.Find(key), value));
  return merged;
}

/// Adds the parameters that `body` declares, each with its argument or else its default.
void DeclareParameters(const Node& body, const Node& arguments, Variables& variables) {
  const Node* parameters = body.Find("params");
  if (!parameters) return;
  for (const auto& [name, fallback] : parameters->Entries()) {
    const Node* argument = arguments.Find(name);
    variables.insert_or_assign(name, argument ? *argument : Expand(fallback, variables));
  }
}

/// The data path that a text may name, without a kind before a colon ("template:rooms/lobby"). A path that a parameter
/// completes ("weapons/models/${model}") names its folder, with a slash at the end. Empty for selectors ("/a", "^a"),
/// calls ("a.b") and prose.
std::string NamedPath(std::string_view text) {
  if (const std::size_t colon = text.find(':'); colon != text.npos) text.remove_prefix(colon + 1);
  if (const std::size_t parameter = text.find_first_of("${"); parameter != text.npos) {
    const std::size_t slash = text.rfind('/', parameter);
    if (slash == text.npos) return {};
    text = text.substr(0, slash + 1);
  }
  if (text.empty() || text.size() > 128 || text.front() == '/') return {};
  bool letter = false;
  for (const char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      letter = true;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '/') {
      return {};
    }
  }
  return letter ? std::string(text) : std::string();
}

void CollectPaths(const Node& node, std::vector<std::string>& paths) {
  if (node.IsText()) {
    if (std::string path = NamedPath(node.AsText()); !path.empty()) paths.push_back(std::move(path));
  } else if (node.IsList()) {
    for (const Node& item : node.Items()) CollectPaths(item, paths);
  } else if (node.IsMap()) {
    for (const auto& [key, value] : node.Entries()) CollectPaths(value, paths);
  }
}

Node ExpandBody(Node body, const Variables& variables) {
  body.Erase("params");
  body.Erase("fragment");
  return Expand(body, variables);
}

}  // namespace

DataLibrary::Parsed DataLibrary::Parse(std::string_view path, const std::filesystem::path& file) {
  const std::string fileName = fmt::format("{}.yaml", path);
  try {
    return Split(path, ParseYaml(ReadFile(file).value_or(""), fileName));
  } catch (const std::bad_alloc&) {
    throw DataError(fmt::format("{}: there is not enough memory to read it", fileName));
  }
}

DataLibrary::Parsed DataLibrary::Split(std::string_view path, const Node& root) {
  Parsed parsed;
  const Node* entries = root.Find("entries");
  if (!entries || root.Find("type")) {
    parsed.entries.emplace_back(std::string(path), Source{.body = root});
    return parsed;
  }

  parsed.table = true;
  Variables variables;
  DeclareParameters(root, {}, variables);
  const Node* defaults = root.Find("defaults");
  for (const Node::Entry& entry : entries->Entries()) {
    ForEachCopy(entry.second, variables, [&](const Variables& scope) {
      parsed.entries.emplace_back(fmt::format("{}/{}", path, Interpolate(entry.first, scope, entry.second)),
                                  Source{entry.second, defaults ? *defaults : Node(), scope});
    });
  }
  return parsed;
}

void DataLibrary::ParseAhead(std::string_view path, const std::filesystem::path& file, WorkerThread& worker) {
  if (_sources.contains(path) || _tables.contains(path)) return;
  const auto [place, added] = _parsing.try_emplace(std::string(path));
  if (!added) return;
  place->second =
      std::make_shared<BackgroundTask>([path = std::string(path), file] { return std::any(Parse(path, file)); });
  worker.Queue(place->second);
}

void DataLibrary::ParseFile(std::string_view path) {
  if (_sources.contains(path) || _tables.contains(path)) return;
  Parsed parsed;
  if (const auto parsing = _parsing.find(path); parsing != _parsing.end()) {
    const std::shared_ptr<BackgroundTask> task = std::move(parsing->second);
    _parsing.erase(parsing);
    parsed = std::any_cast<Parsed>(task->Take());
  } else {
    const auto file = Resources::FindFile(fmt::format("{}.yaml", path));
    if (!file) return;
    parsed = Parse(path, *file);
  }
  if (!parsed.table) {
    _sources.emplace(std::move(parsed.entries.front()));
    return;
  }
  std::vector<std::string> paths;
  for (auto& [entryPath, source] : parsed.entries) {
    paths.push_back(entryPath);
    _sources.emplace(std::move(entryPath), std::move(source));
  }
  _tables.emplace(path, std::move(paths));
}

DataLibrary::Source* DataLibrary::FindSource(std::string_view path) {
  ParseFile(path);
  const std::size_t slash = path.rfind('/');
  if (!_sources.contains(path) && slash != path.npos) ParseFile(path.substr(0, slash));
  const auto found = _sources.find(path);
  return found == _sources.end() ? nullptr : &found->second;
}

std::optional<Node> DataLibrary::Load(std::string_view path) {
  Source* source = FindSource(path);
  return source ? std::optional(Instantiate(*source, {})) : std::nullopt;
}

bool DataLibrary::IsFragment(std::string_view path) {
  const Source* source = FindSource(path);
  return source && (source->body.Find("fragment") || source->defaults.Find("fragment"));
}

std::optional<std::vector<std::string>> DataLibrary::EntriesOf(std::string_view path) {
  ParseFile(path);
  const auto table = _tables.find(path);
  return table == _tables.end() ? std::nullopt : std::optional(table->second);
}

std::vector<std::string> DataLibrary::ReadAhead(std::string_view path) {
  try {
    const Source* source = FindSource(path);
    std::vector<std::string> named;
    // A table names its entries.
    if (!source) return EntriesOf(path).value_or(named);
    CollectPaths(source->body, named);
    CollectPaths(source->defaults, named);
    std::ranges::sort(named);
    named.erase(std::unique(named.begin(), named.end()), named.end());
    std::erase(named, path);
    return named;
  } catch (const DataError&) {
  } catch (const std::bad_alloc&) {
  }
  return {};
}

bool DataLibrary::Declares(const Source& source, std::string_view parameter) {
  return std::ranges::any_of(std::array{&source.defaults, &source.body}, [parameter](const Node* part) {
    const Node* parameters = part->Find("params");
    return parameters && parameters->Find(parameter);
  });
}

Node DataLibrary::Instantiate(Source& source, const Node& arguments) {
  const std::string key = WriteJson(arguments);
  if (const auto known = source.resolvedByArguments.find(key); known != source.resolvedByArguments.end()) {
    return known->second;
  }
  if (source.resolving) source.body.Fail("this is a base of itself");

  source.resolving = true;
  try {
    Variables variables = source.variables;
    DeclareParameters(source.defaults, arguments, variables);
    DeclareParameters(source.body, arguments, variables);
    const Node defaults = ExpandBody(source.defaults, variables);
    const Node body = ExpandBody(source.body, variables);
    const Node resolved = Resolve(body.IsNull() ? defaults : Merge(&defaults, body));
    source.resolving = false;
    _holdsResolved = true;
    return source.resolvedByArguments[key] = resolved;
  } catch (const std::bad_alloc&) {
    source.resolving = false;
    source.body.Fail("there is not enough memory to load it");
  } catch (...) {
    source.resolving = false;
    throw;
  }
}

void DataLibrary::ForgetResolved() {
  if (!std::exchange(_holdsResolved, false)) return;
  for (auto& [path, source] : _sources) source.resolvedByArguments.clear();
}

Node DataLibrary::Resolve(const Node& node) {
  const Node* base = node.Find("base");
  const Node arguments = node.Find("with") ? node["with"] : Node();
  Node unused = arguments;
  Node resolved = Node::Map();
  if (base) {
    const Node bases = base->IsList() ? *base : Node::List({*base});
    for (const Node& path : bases.Items()) {
      Source* source = FindSource(path.AsText());
      if (!source) path.Fail(fmt::format("there is no base \"{}\"", path.AsText()));
      const Node inherited = Instantiate(*source, arguments);
      if (resolved.Entries().empty()) {
        resolved = inherited;
      } else {
        Overlay(resolved, inherited);
      }
      for (const auto& [name, value] : arguments.Entries()) {
        if (Declares(*source, name)) unused.Erase(name);
      }
    }
  }
  for (const auto& [name, value] : unused.Entries()) {
    value.Fail(base ? fmt::format("the base has no parameter \"{}\"", name) : "\"with\" needs a \"base\" beside it");
  }
  Overlay(resolved, node);
  return resolved.SetOrigin(node.GetOrigin());
}

void DataLibrary::Overlay(Node& object, const Node& changes) {
  for (const auto& [key, value] : changes.Entries()) {
    if (key == "base" || key == "with") continue;
    const Node* inherited = object.Find(key);
    if (key == "children") {
      for (const auto& [path, child] : value.Entries()) OverlayChild(object, path, child);
    } else if (IsRemoval(value)) {
      if (!inherited) value.Fail(fmt::format("there is no \"{}\" to remove", key));
      object.Erase(key);
    } else if (!value.IsNull() || !inherited || !inherited->IsMap()) {
      object.Set(key, Merge(inherited, value));
    }
  }
}

void DataLibrary::OverlayChild(Node& parent, std::string_view path, const Node& changes) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Node children = parent.Find("children") ? parent["children"] : Node::Map();
  // Taking the children out leaves them unshared, so that adding one does not copy them all.
  parent.Set("children", {});

  const Node* inherited = children.Find(name);
  if (!inherited && (slash != path.npos || IsRemoval(changes))) {
    changes.Fail(fmt::format("there is no object \"{}\" to change", name));
  }
  if (slash != path.npos) {
    Node child = *inherited;
    OverlayChild(child, path.substr(slash + 1), changes);
    children.Set(name, std::move(child));
  } else if (IsRemoval(changes)) {
    children.Erase(name);
  } else if (!inherited || changes.Find("base") || changes.Find("with")) {
    children.Set(name, Resolve(changes));
  } else {
    Node child = *inherited;
    Overlay(child, changes);
    children.Set(name, std::move(child));
  }
  parent.Set("children", std::move(children));
}

}  // namespace engine
