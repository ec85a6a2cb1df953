/*
 * Reads data files into sources and builds finished nodes from them. `ParseFile` stores what a
 * file holds, parsed on demand or ahead of time on a worker, and `FindSource` looks a path up.
 * `Instantiate` fills in a source's parameters and hands it to `ResolveAt`, which calls
 * `Instantiate` again for each base and lays the object's own changes on top. Results are kept for
 * each set of arguments until `ForgetResolved`. Instantiating draws on the budget of the open
 * load, so one must be open first.
 */
#include "engine/assets/data_library.h"

#include <fmt/format.h>

#include <cctype>
#include <new>
#include <unordered_set>

#include "engine/assets/resources.h"
#include "engine/async/worker_thread.h"
#include "engine/base/errors.h"
#include "engine/storage/file_store.h"

namespace engine {
namespace {

bool IsRemoval(const Node& node) { return node.IsText() && node.AsText() == "remove"; }

/// Maps merge key by key; anything else replaces.
Node Merge(const Node* under, const Node& over) {
  // {x: 1, y: 2} under {y: 3} gives {x: 1, y: 3}. Lists are not joined: the upper one replaces the
  // lower.
  if (!under || !under->IsMap() || !over.IsMap()) return over;
  Node merged = *under;
  for (const auto& [key, value] : over.Entries()) merged.Set(key, Merge(merged.Find(key), value));
  return merged;
}

/// Adds the parameters that `body` declares, each with its argument or else its default.
void DeclareParameters(const Node& body, const Node& arguments, Variables& variables, DataBudget& budget) {
  const Node* parameters = body.Find("params");
  if (!parameters) return;
  // Parameters are declared in order, so a default may use those before it: with a: 2 and b:
  // "${a}", the argument a = 5 also makes b 5. An argument is taken as it is, and a name declared
  // again replaces the earlier value.
  for (const auto& [name, fallback] : parameters->Entries()) {
    const Node* argument = arguments.Find(name);
    variables.insert_or_assign(name, argument ? *argument : Expand(fallback, variables, budget).node);
  }
}

/// The data path that a text may name, without a kind before a colon ("template:rooms/lobby"). A path that a parameter
/// completes ("weapons/models/${model}") names its folder, with a slash at the end. Empty for selectors ("/a", "^a"),
/// calls ("a.b") and prose.
std::string NamedPath(std::string_view text) {
  if (const std::size_t colon = text.find(':'); colon != text.npos) text.remove_prefix(colon + 1);
  // This stops at either character, and the path is then cut after the last slash before it.
  // "${model}/idle" has no slash there and names nothing.
  if (const std::size_t parameter = text.find_first_of("${"); parameter != text.npos) {
    const std::size_t slash = text.rfind('/', parameter);
    if (slash == text.npos) return {};
    text = text.substr(0, slash + 1);
  }
  if (text.empty() || text.size() > 128 || text.front() == '/') return {};
  // Without a letter, texts such as "12" or "3/4" would pass for paths. A single word still does,
  // so the results are candidates and need not exist.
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

/// Each list and map once, however many aliases stand for it.
void CollectPaths(const Node& node, std::vector<std::string>& paths, std::unordered_set<const void*>& walked) {
  if (node.IsText()) {
    if (std::string path = NamedPath(node.AsText()); !path.empty()) paths.push_back(std::move(path));
  } else if (node.Members() && !walked.insert(node.Members()).second) {
    return;
  } else if (node.IsList()) {
    for (const Node& item : node.Items()) CollectPaths(item, paths, walked);
  } else if (node.IsMap()) {
    for (const auto& [key, value] : node.Entries()) CollectPaths(value, paths, walked);
  }
}

// The body is a copy, so the source keeps both keys for later uses. They describe the source
// itself and must not end up in the finished object.
Expanded ExpandBody(Node body, const Variables& variables, DataBudget& budget) {
  body.Erase("params");
  body.Erase("fragment");
  return Expand(body, variables, budget);
}

/// Data placed `depth` lists and maps deep must fit within the nesting that every walk of it can take.
void CheckDepth(const Node& where, std::size_t depth) {
  if (depth <= kDeepestNesting) return;
  where.Fail(fmt::format("lists and maps nest more than {} deep here once bases are merged", kDeepestNesting));
}

}  // namespace

/// Work on the library's data outside a load is a load of its own.
class DataLibrary::LoadIfNone {
 public:
  // `_opened` is settled before `OpenLoad` sets the budget, so that only the guard that opened the
  // load closes it. Inside another load this does nothing, and the outer budget goes on counting.
  LoadIfNone(DataLibrary& library, std::string_view what) : _library(library), _opened(!library._budget) {
    if (_opened) library.OpenLoad(what, nullptr, _own);
  }
  // The library points to `_own` while the load is open, so the guard must stay in its place.
  LoadIfNone(const LoadIfNone&) = delete;
  LoadIfNone& operator=(const LoadIfNone&) = delete;
  ~LoadIfNone() {
    if (_opened) _library.CloseLoad();
  }

 private:
  DataLibrary& _library;
  bool _opened;
  DataBudget _own;
};

// This also runs on the worker, so it must not touch the library's maps.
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
  // A root with a "type" is a single object even if it has "entries". Otherwise the entry "sword"
  // of the file "weapons" becomes the source "weapons/sword".
  if (!entries || root.Find("type")) {
    parsed.entries.emplace_back(std::string(path), Source{.body = root});
    return parsed;
  }

  parsed.table = true;
  // The entries that a table's repeats make are a part of the file, whichever load parses it.
  DataBudget budget;
  Variables variables;
  DeclareParameters(root, {}, variables, budget);
  const Node* defaults = root.Find("defaults");
  for (const Node::Entry& entry : entries->Entries()) {
    // The body is stored unexpanded, along with the variables of its copy, which `Instantiate`
    // starts from.
    ForEachCopy(entry.second, variables, budget, [&](const Variables& scope) {
      parsed.entries.emplace_back(fmt::format("{}/{}", path, Interpolate(entry.first, scope, entry.second, budget)),
                                  Source{entry.second, defaults ? *defaults : Node(), scope});
    });
  }
  return parsed;
}

void DataLibrary::ParseAhead(std::string_view path, const std::filesystem::path& file, WorkerThread& worker) {
  if (_sources.contains(path) || _tables.contains(path)) return;
  const auto [place, added] = _parsing.try_emplace(std::string(path));
  // An entry that is already there means the file is queued, so it is not parsed twice.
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
    // Removed before the result is taken, so that after a failure the next call reads the file
    // afresh.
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
    // A source that is already there stays, so an entry read earlier from a file of its own is not
    // replaced by the table's.
    _sources.emplace(std::move(entryPath), std::move(source));
  }
  _tables.emplace(path, std::move(paths));
}

// "weapons/sword" is first looked for as a file of its own, then as an entry of "weapons". Callers
// hold on to the result while bases bring in more files, so adding sources must not move those
// already stored.
DataLibrary::Source* DataLibrary::FindSource(std::string_view path) {
  ParseFile(path);
  const std::size_t slash = path.rfind('/');
  if (!_sources.contains(path) && slash != path.npos) ParseFile(path.substr(0, slash));
  const auto found = _sources.find(path);
  return found == _sources.end() ? nullptr : &found->second;
}

void DataLibrary::OpenLoad(std::string_view what, DataBudget* budget, DataBudget& own) {
  // Checked before counting, so a load that was refused must not be closed.
  if (_loads == kDeepestLoads) {
    throw DataError(fmt::format("{}: it is loaded by more than {} loads inside each other", what, kDeepestLoads));
  }
  // Only the outermost load sets the budget. Those inside it spend from the same one, whatever
  // they bring along.
  if (++_loads == 1) _budget = budget ? budget : &own;
}

void DataLibrary::CloseLoad() {
  if (--_loads == 0) _budget = nullptr;
}

std::optional<Node> DataLibrary::Load(std::string_view path) {
  Source* source = FindSource(path);
  if (!source) return std::nullopt;
  const LoadIfNone load(*this, path);
  return Instantiate(*source, {}, source->body, 0).node;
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
    std::unordered_set<const void*> walked;
    CollectPaths(source->body, named, walked);
    CollectPaths(source->defaults, named, walked);
    // Sorting brings equal paths together, as `unique` only drops neighbours.
    std::ranges::sort(named);
    named.erase(std::unique(named.begin(), named.end()), named.end());
    std::erase(named, path);
    // The paths are only hints, so a broken file yields none here. Nothing is stored for it, and
    // an actual load meets the error again and reports it.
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

// `where` is the place that asked for the source and takes the blame when limits are passed, while
// `depth` is how deep the result will lie in the whole.
DataLibrary::Resolved DataLibrary::Instantiate(Source& source, const Node& arguments, const Node& where,
                                               std::size_t depth) {
  DataBudget& budget = *_budget;
  // Each set of arguments has its own result, so hp: 5 and hp: 6 are resolved separately.
  const std::string key = WriteJson(arguments);
  if (const auto known = source.resolvedByArguments.find(key); known != source.resolvedByArguments.end()) {
    // Shared here, but each use is built on its own.
    budget.SpendShared(where, known->second.spent.values, known->second.spent.bytes);
    // The same result may lie deeper this time: a height of 10 fits at one depth and not at
    // another.
    CheckDepth(where, depth + known->second.height);
    return known->second;
  }
  // Set while the bases are being worked out, so a chain from a to b and back to a is caught here.
  if (source.resolving) source.body.Fail("this is a base of itself");
  if (_bases == kDeepestBases) where.Fail(fmt::format("bases are inherited through more than {} here", kDeepestBases));

  source.resolving = true;
  ++_bases;
  // The difference at the end is what this source cost with its bases, and each later use of the
  // kept result is charged the same.
  const std::size_t valuesBefore = budget.Values();
  const std::size_t bytesBefore = budget.Bytes();
  try {
    Variables variables = source.variables;
    // The body's parameters come second, so they win over those of the table's defaults.
    DeclareParameters(source.defaults, arguments, variables, budget);
    DeclareParameters(source.body, arguments, variables, budget);
    const Expanded defaults = ExpandBody(source.defaults, variables, budget);
    const Expanded body = ExpandBody(source.body, variables, budget);
    Resolved resolved;
    // A null body would replace the defaults if merged, so an entry with nothing under it takes
    // them as they are.
    const std::size_t fromBases =
        ResolveAt(body.node.IsNull() ? defaults.node : Merge(&defaults.node, body.node), depth, resolved.node);
    resolved.height = std::max({defaults.height, body.height, fromBases});
    CheckDepth(where, depth + resolved.height);
    resolved.spent = {budget.Values() - valuesBefore, budget.Bytes() - bytesBefore, 0};
    source.resolving = false;
    --_bases;
    _holdsResolved = true;
    return source.resolvedByArguments[key] = std::move(resolved);
  } catch (const std::bad_alloc&) {
    source.resolving = false;
    --_bases;
    source.body.Fail("there is not enough memory to load it");
  } catch (...) {
    source.resolving = false;
    --_bases;
    throw;
  }
}

void DataLibrary::ForgetResolved() {
  // The flag saves walking all sources when nothing was resolved since the last call. The parsed
  // sources stay.
  if (!std::exchange(_holdsResolved, false)) return;
  for (auto& [path, source] : _sources) source.resolvedByArguments.clear();
}

Node DataLibrary::Resolve(const Node& node) {
  const LoadIfNone load(*this, node.GetOrigin().file ? *node.GetOrigin().file : "data");
  Node resolved;
  ResolveAt(node, 0, resolved);
  return resolved;
}

// Returns only the height that bases and children bring. `Instantiate` takes the larger of this
// and the height of the node as written.
std::size_t DataLibrary::ResolveAt(const Node& node, std::size_t depth, Node& result) {
  const Node* base = node.Find("base");
  const Node arguments = node.Find("with") ? node["with"] : Node();
  // Every base gets all arguments and strikes out those it declares. What is left at the end is a
  // misspelt or misplaced name, which is an error.
  Node unused = arguments;
  Node resolved = Node::Map();
  std::size_t height = 0;
  if (base) {
    const Node bases = base->IsList() ? *base : Node::List({*base});
    for (const Node& path : bases.Items()) {
      Source* source = FindSource(path.AsText());
      if (!source) path.Fail(fmt::format("there is no base \"{}\"", path.AsText()));
      const Resolved inherited = Instantiate(*source, arguments, path, depth);
      height = std::max(height, inherited.height);
      if (resolved.Entries().empty()) {
        resolved = inherited.node;
      } else {
        // Later bases go over earlier ones, and the node's own keys go over them all further down.
        height = std::max(height, Overlay(resolved, inherited.node, depth));
      }
      for (const auto& [name, value] : arguments.Entries()) {
        if (Declares(*source, name)) unused.Erase(name);
      }
    }
  }
  for (const auto& [name, value] : unused.Entries()) {
    value.Fail(base ? fmt::format("the base has no parameter \"{}\"", name) : "\"with\" needs a \"base\" beside it");
  }
  height = std::max(height, Overlay(resolved, node, depth));
  result = std::move(resolved.SetOrigin(node.GetOrigin()));
  return height;
}

std::size_t DataLibrary::Overlay(Node& object, const Node& changes, std::size_t depth) {
  std::size_t height = 0;
  for (const auto& [key, value] : changes.Entries()) {
    // `ResolveAt` has already used these two.
    if (key == "base" || key == "with") continue;
    const Node* inherited = object.Find(key);
    if (key == "children") {
      for (const auto& [path, child] : value.Entries()) {
        height = std::max(height, OverlayChild(object, path, child, depth));
      }
    } else if (IsRemoval(value)) {
      if (!inherited) value.Fail(fmt::format("there is no \"{}\" to remove", key));
      object.Erase(key);
    } else if (!value.IsNull() || !inherited || !inherited->IsMap()) {
      object.Set(key, Merge(inherited, value));
    }
  }
  return height;
}

std::size_t DataLibrary::OverlayChild(Node& parent, std::string_view path, const Node& changes, std::size_t depth) {
  // The child lies in the parent's map of children.
  constexpr std::size_t kChildDepth = 2;
  // Checking at every step also bounds the recursion, which goes one call deeper for each step of
  // the path.
  CheckDepth(changes, depth + kChildDepth);
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Node children = parent.Find("children") ? parent["children"] : Node::Map();
  // Taking the children out leaves them unshared, so that adding one does not copy them all.
  parent.Set("children", {});

  const Node* inherited = children.Find(name);
  // Only the last name of a path may be new, and then only to add an object.
  if (!inherited && (slash != path.npos || IsRemoval(changes))) {
    changes.Fail(fmt::format("there is no object \"{}\" to change", name));
  }
  std::size_t height = 0;
  if (slash != path.npos) {
    Node child = *inherited;
    // The changes lie deeper than where they are written, by the path's other steps.
    const std::size_t steps = std::ranges::count(path, '/');
    // For "a/b/c" there are two slashes, so changes of height 1 reach 2 * 3 + 1 = 7.
    height = std::max(kChildDepth + OverlayChild(child, path.substr(slash + 1), changes, depth + kChildDepth),
                      kChildDepth * (steps + 1) + DataSize::Of(changes).height);
    children.Set(name, std::move(child));
  } else if (IsRemoval(changes)) {
    children.Erase(name);
  } else if (!inherited || changes.Find("base") || changes.Find("with")) {
    Node child;
    height = kChildDepth + ResolveAt(changes, depth + kChildDepth, child);
    children.Set(name, std::move(child));
  } else {
    Node child = *inherited;
    height = kChildDepth + Overlay(child, changes, depth + kChildDepth);
    children.Set(name, std::move(child));
  }
  // Puts back the map that was taken out above, without which the parent would lose its children.
  parent.Set("children", std::move(children));
  return height;
}

}  // namespace engine
