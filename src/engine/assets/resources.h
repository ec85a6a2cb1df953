#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/expansion.h"
#include "engine/base/text.h"

namespace engine {

class BackgroundTask;
class DataLibrary;
class WorkerThread;

/// Owns every asset, and loads them by path: "weapons/pistol" is "weapons/pistol.yaml" in an asset folder, the entry
/// "pistol" of the table "weapons.yaml", or a file of that name whose extension has a loader. Each is loaded once.
class Resources {
 public:
  /// Makes the asset of a file that is not YAML, with `Create`.
  using FileLoader = std::function<Ref<Asset>(const std::filesystem::path& file)>;
  /// The slow first part of loading a file, such as decoding a picture. It runs on any thread, so it must touch nothing
  /// that another thread uses.
  using FilePreparer = std::function<std::any(const std::filesystem::path& file)>;

  /// The asset as a `T`; for a scene object or a component type, that part of the template's root. Empty when there is
  /// no such resource or it is not a `T`. Throws `DataError` when it is broken.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path, TypeOf<T>()).Get());
  }
  static Ref<Object> Load(std::string_view path, const Type& type);

  /// A new asset in memory. `Destroy` frees it.
  template <class T>
  static Ref<T> Create(std::string name = {}) {
    return static_cast<T*>(&Create(TypeOf<T>(), std::move(name)));
  }
  static Asset& Create(const Type& type, std::string name);

  /// An asset written in place of a path: a `type`, unless the node's "type" names another.
  static Asset& CreateFrom(const Node& node, const Type& type);

  /// A new asset with the same described fields.
  template <class T>
  static Ref<T> Copy(const Ref<T>& original) {
    return static_cast<T*>(&CopyAsset(*original));
  }

  /// Every live asset that is a `T`, oldest first.
  template <class T>
  static std::vector<Ref<T>> Loaded() {
    std::vector<Ref<T>> found;
    for (const auto& asset : Current()._assets) {
      if (T* match = dynamic_cast<T*>(asset.get())) found.push_back(match);
    }
    return found;
  }

  static bool Exists(std::string_view path);

  /// The paths of the resources in a folder, its subfolders included, or in a table; sorted. Fragments are left out.
  static std::vector<std::string> List(std::string_view folder = {});

  /// The plain data at a path, with its bases merged and its parameters filled in.
  static std::optional<Node> LoadData(std::string_view path);

  /// Parses the data file of a path ahead of its first load, and gives the paths of the other data files that it names:
  /// a folder's files, or a table, where a parameter completes the name. Loading it later parses nothing again; a
  /// broken file gives nothing here and is reported by the load that needs it. The data files that it names start
  /// being parsed on a worker thread, for their own read-ahead to take, and the files that it names which have a
  /// preparer and are not loaded yet are prepared on another. A name in `lookedUp` is skipped, and each name looked up
  /// is added to it, so that a name that many files hold is looked for once.
  static std::vector<std::string> ReadAhead(std::string_view path, std::unordered_set<std::string>& lookedUp);

  /// Merges the bases of a data file and fills in its parameters ahead of its first load, which then only copies the
  /// result. Quickest once the files that it names have been read ahead. A fault is left for the load to report. What
  /// it brings in is spent from `budget`, that of the read-ahead.
  static void ResolveAhead(std::string_view path, DataBudget& budget);

  /// The file at a path with its extension, in the first asset folder that has it.
  static std::optional<std::filesystem::path> FindFile(std::string_view path);

  /// `extension` has its dot. One extension may have loaders for several types: the first that fits is used.
  static void AddLoader(std::string extension, const Type& type, FileLoader loader);

  /// Lets a read-ahead start loading the files of an extension, whose loaders take the result with `Prepared`.
  static void AddPreparer(std::string extension, FilePreparer prepare);

  /// What the preparer of the file's extension makes of it: taken from a read-ahead, waiting while the worker is at it,
  /// or else made now. Each preparation serves one load. Throws what the preparer throws, `InvalidOperationError` when
  /// the extension has none, and `std::bad_any_cast` when it makes no `T`.
  template <class T>
  static T Prepared(const std::filesystem::path& file) {
    std::any prepared = TakePrepared(file);
    return std::any_cast<T>(std::move(prepared));
  }

  /// Drops what was prepared, or parsed ahead, and not taken.
  static void DropPrepared();

  /// A resource of this type, loaded by its path, is destroyed with what its load made in memory when a scene replaces
  /// the others and no live object or other asset refers to them any more; a later load reads it again.
  static void LetGoWhenUnused(const Type& type);

  Resources();
  ~Resources();

 private:
  friend class DataLoad;
  friend class Engine;
  friend class World;

  struct Loader {
    std::string extension;
    const Type* type;
    FileLoader load;
  };

  static Resources& Current();
  static Asset& CopyAsset(Asset& original);
  static std::any TakePrepared(const std::filesystem::path& file);
  const FilePreparer* PreparerOf(const std::filesystem::path& file) const;
  /// Unless it is loaded or being prepared already.
  void StartPreparing(std::string_view path, const std::filesystem::path& file);
  Ref<Object> LoadFromData(std::string_view path, const Node& node, const Type& wanted);
  void Remember(std::string_view path, Asset& asset);
  /// Marks a resource that may be let go, with the assets without a path that were made since `firstMade` for it.
  void MayLetGo(Asset& resource, std::size_t firstMade);
  void Fill(Asset& asset, Node node);

  /// At the end of a frame in which no scene is being loaded: what was loaded no longer needs the data it was built
  /// from.
  void ForgetResolved();
  /// Destroys the resources of `LetGoWhenUnused` types, and what they made, that neither `reached`, the objects that
  /// live objects refer to, nor the other assets refer to, directly or through each other.
  void LetGoOfUnused(std::vector<const Object*> reached);
  /// Gives up an asset that is being destroyed.
  std::unique_ptr<Asset> Release(Asset& asset);
  void Clear();

  std::unique_ptr<DataLibrary> _library;
  std::vector<Loader> _loaders;
  std::vector<const Type*> _letGo;
  std::vector<std::unique_ptr<Asset>> _assets;
  std::unordered_map<std::string, std::vector<Ref<Asset>>, TextHash, std::equal_to<>> _byPath;
  std::map<std::string, FilePreparer, std::less<>> _preparers;                 ///< By extension.
  std::unordered_map<std::string, std::shared_ptr<BackgroundTask>> _prepared;  ///< By file.
  std::unique_ptr<WorkerThread> _parser;  ///< Of data files read ahead. Made on first use.
  std::unique_ptr<WorkerThread> _worker;  ///< Made on first use. Last, so that it stops before the rest goes.
};

/// While one lives, everything that the loads of data files read, expand, merge and bring in counts against one budget:
/// that of the load open already, so that a scene and every file and asset that it loads spend one, or else `budget`,
/// which keeps a load that is spread over frames, or one of its own. Past the budget, the load is refused.
class DataLoad {
 public:
  /// Throws `DataError`, naming `what`, when it would open more loads inside each other than
  /// `DataLibrary::kDeepestLoads`.
  explicit DataLoad(std::string_view what, DataBudget* budget = nullptr);
  DataLoad(const DataLoad&) = delete;
  DataLoad& operator=(const DataLoad&) = delete;
  ~DataLoad();

 private:
  DataBudget _own;
};

/// The contents of a ".txt" resource.
class TextAsset final : public Asset {
 public:
  static void Describe(TypeBuilder<TextAsset>& type);

  std::string text;
};

}  // namespace engine
