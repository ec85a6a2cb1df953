#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/expansion.h"

namespace engine {

class BackgroundTask;
class WorkerThread;

/// Turns the YAML files of the asset folders into plain data: tables split into their entries, parameters filled in and
/// bases merged. Each file is parsed once.
class DataLibrary {
 public:
  /// Loads that may be opened inside each other, as a template that a field of an asset loads, which a field of
  /// another loads.
  static constexpr int kDeepestLoads = 32;
  /// Bases that may be inherited through each other: a base of a base, or the base of an object in a base.
  static constexpr int kDeepestBases = 32;

  /// Opens a load, as `DataLoad` gives it: `budget`, else `own`, unless one is open already. Throws `DataError`,
  /// naming `what`, when it would open more than `kDeepestLoads` inside each other.
  void OpenLoad(std::string_view what, DataBudget* budget, DataBudget& own);
  void CloseLoad();

  /// Nothing when no file or table entry has that path.
  std::optional<Node> Load(std::string_view path);
  bool Has(std::string_view path) { return FindSource(path) != nullptr; }
  bool IsFragment(std::string_view path);

  /// The paths of a table's entries; nothing when `path` is no table.
  std::optional<std::vector<std::string>> EntriesOf(std::string_view path);

  /// Parses the file of a path ahead of its first use, and gives the texts in it that may name other data: paths, and
  /// folders (with a slash at the end) where a parameter completes the path; for a table, its entries. Nothing when
  /// there is no such file, it is broken or memory ran out: the load that needs it reports the fault.
  std::vector<std::string> ReadAhead(std::string_view path);

  /// Parses the file of a path on `worker`, unless it is parsed or being parsed already: the first use of the path
  /// takes the result, waiting for the worker if it has begun, or else parsing the file itself.
  void ParseAhead(std::string_view path, const std::filesystem::path& file, WorkerThread& worker);
  /// Drops what `ParseAhead` began and nothing took.
  void DropParsedAhead() { _parsing.clear(); }

  /// Merges the bases that an expanded node names.
  Node Resolve(const Node& node);

  /// Lets go of the data resolved so far; the files stay parsed. Within a frame, what is resolved spares a scene's
  /// build resolving a base again for each file that names it. Kept for good, it would take over twice what the parsed
  /// files take.
  void ForgetResolved();

 private:
  /// Data with its bases merged.
  struct Resolved {
    Node node;
    std::size_t height = 0;  ///< At most: the lists and maps nested in it.
    DataSize spent;          ///< What making it spent, which each use spends again.
  };

  /// A file or a table entry as it was written.
  struct Source {
    Node body;
    Node defaults;        ///< Of its table.
    Variables variables;  ///< Of its table, and of the repeat that made it.
    std::map<std::string, Resolved> resolvedByArguments;
    bool resolving = false;
  };

  class LoadIfNone;

  /// A file's sources: itself, or a table's entries in their order.
  struct Parsed {
    bool table = false;
    std::vector<std::pair<std::string, Source>> entries;
  };

  /// Touches nothing of the library, so that a worker may run it.
  static Parsed Parse(std::string_view path, const std::filesystem::path& file);
  /// A parsed file as its sources.
  static Parsed Split(std::string_view path, const Node& root);
  Source* FindSource(std::string_view path);
  void ParseFile(std::string_view path);
  static bool Declares(const Source& source, std::string_view parameter);
  /// `where` names the source, and `depth` is where its data is placed: lists and maps around it.
  Resolved Instantiate(Source& source, const Node& arguments, const Node& where, std::size_t depth);
  /// The height that its bases give the result, at most.
  std::size_t ResolveAt(const Node& node, std::size_t depth, Node& resolved);
  /// Each gives the height that the bases of the changes give the object, at most.
  std::size_t Overlay(Node& object, const Node& changes, std::size_t depth);
  std::size_t OverlayChild(Node& parent, std::string_view path, const Node& changes, std::size_t depth);

  std::map<std::string, Source, std::less<>> _sources;
  std::map<std::string, std::vector<std::string>, std::less<>> _tables;
  std::map<std::string, std::shared_ptr<BackgroundTask>, std::less<>> _parsing;  ///< By path.
  bool _holdsResolved = false;
  DataBudget* _budget = nullptr;  ///< Of the load open.
  int _loads = 0;                 ///< Open inside each other.
  int _bases = 0;                 ///< Being instantiated inside each other.
};

}  // namespace engine
