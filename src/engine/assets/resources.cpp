/*
 * Finds, makes, shares and lets go of assets. A load first looks among the assets known by the
 * path, then tries the file loaders, and last asks the data library, whose data is made into an
 * asset by Create, Remember and Fill in that order. The list of assets owns them, while the index
 * by path holds references that may have gone empty, so its readers check them. Reading ahead only
 * queues work on worker threads, and a later load takes the results. LetGoOfUnused destroys marked
 * assets that nothing reaches.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <new>
#include <unordered_set>

#include "engine/assets/data_library.h"
#include "engine/assets/template.h"
#include "engine/async/worker_thread.h"
#include "engine/base/errors.h"
#include "engine/runtime/engine.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

/// The asset, or the part of a template's root, that is a `type`.
Ref<Object> PartOf(Asset& asset, const Type& type) {
  // Tries the asset itself, then the root of a template, then a component on that root, so one
  // path can serve a request for any of the three. Gives an empty reference when none fits.
  if (type.Accepts(asset)) return asset;
  const auto* tree = dynamic_cast<Template*>(&asset);
  if (!tree || !tree->Root()) return {};
  return type.Accepts(*tree->Root()) ? Ref<Object>(tree->Root()) : tree->Root()->GetComponent(type);
}

// The type that the node names wins over the fallback. A fallback that cannot be created, such as
// an abstract kind of asset, is thus fine as long as the node names a type that can.
const Type& AssetTypeOf(const Node& node, const Type& fallback) {
  const Node* name = node.Find("type");
  const Type* type = name ? TypeRegistry::Current().Find(name->AsText()) : &fallback;
  if (!type) name->Fail(fmt::format("unknown type \"{}\"", name->AsText()));
  if (!type->IsA(TypeOf<Asset>()) || !type->CanCreate()) node.Fail(fmt::format("{} is no kind of asset", type->Name()));
  return *type;
}

}  // namespace

void TextAsset::Describe(TypeBuilder<TextAsset>& type) { type.Field("text", &TextAsset::text); }

Resources::Resources() : _library(std::make_unique<DataLibrary>()) {}
Resources::~Resources() = default;

Resources& Resources::Current() { return Global<Resources>(); }

// If opening throws, the constructor has not finished and the destructor does not run, so a
// refused load is not closed.
DataLoad::DataLoad(std::string_view what, DataBudget* budget) {
  Resources::Current()._library->OpenLoad(what, budget, _own);
}

DataLoad::~DataLoad() { Resources::Current()._library->CloseLoad(); }

Ref<Object> Resources::Load(std::string_view path, const Type& type) {
  Resources& self = Current();
  // A path may have several assets, one for each type it was loaded as, so the first that can give
  // the wanted type is taken. This comes before the load is opened: a known asset does not count
  // towards loads inside each other.
  if (const auto known = self._byPath.find(path); known != self._byPath.end()) {
    for (const Ref<Asset>& asset : known->second) {
      if (const Ref<Object> part = asset ? PartOf(*asset, type) : nullptr) return part;
    }
  }
  const DataLoad load(path);

  // Loaders are tried in the order they were added, and a file with a loader comes before data of
  // the same path.
  for (const Loader& loader : self._loaders) {
    if (!loader.type->IsA(type)) continue;
    if (const auto file = FindFile(std::string(path) + loader.extension)) {
      // Assets are added at the end, so those from this index on were made during this load.
      const std::size_t firstMade = self._assets.size();
      Ref<Asset> asset;
      try {
        asset = loader.load(*file);
      } catch (const std::bad_alloc&) {
        throw DataError(fmt::format("{}{}: there is not enough memory to load it", path, loader.extension));
      }
      self.Remember(path, *asset);
      self.MayLetGo(*asset, firstMade);
      return asset;
    }
  }
  const std::optional<Node> data = self._library->Load(path);
  return data ? self.LoadFromData(path, *data, type) : nullptr;
}

Ref<Object> Resources::LoadFromData(std::string_view path, const Node& node, const Type& wanted) {
  const Type& type = AssetTypeOf(node, TypeOf<Template>());
  // Asked for something that is no asset, such as a component, a template is still worth loading,
  // as PartOf can pick the thing from its root.
  const bool wantsPartOfTemplate = &type == &TypeOf<Template>() && !wanted.IsA(TypeOf<Asset>());
  if (!type.IsA(wanted) && !wantsPartOfTemplate) return {};
  // Load has already searched the assets of this path in vain, so one of the same type would only
  // be made again with the same result.
  for (const Ref<Asset>& loaded : _byPath[std::string(path)]) {
    if (loaded && &loaded->GetType() == &type) return {};  // A template that lacks the component.
  }

  // Known by its path before it is read, so that assets may refer to each other.
  const std::size_t firstMade = _assets.size();
  Asset& asset = Create(type, {});
  Remember(path, asset);
  Fill(asset, node);
  MayLetGo(asset, firstMade);
  return PartOf(asset, wanted);
}

void Resources::Remember(std::string_view path, Asset& asset) {
  asset._path = path;
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name:
  // "maps/forest" and "forest" both give "forest".
  asset._name = path.substr(path.rfind('/') + 1);
  std::vector<Ref<Asset>>& known = _byPath[asset._path];
  // Clears out references to destroyed assets, so that loading a path again and again does not
  // pile them up.
  std::erase(known, nullptr);
  known.push_back(asset);
}

void Resources::MayLetGo(Asset& resource, std::size_t firstMade) {
  if (std::ranges::none_of(_letGo, [&](const Type* type) { return type->Accepts(resource); })) return;
  // A picture file's sprite comes with its texture, and a drawn picture with its render texture: both are its own.
  for (std::size_t i = firstMade; i < _assets.size(); ++i) {
    // An asset with a path of its own was loaded in its own right, and is marked or not by its own
    // load.
    if (_assets[i].get() == &resource || _assets[i]->_path.empty()) _assets[i]->_letGoWhenUnused = true;
  }
}

// Takes the node by value, since it erases "type": that has already chosen the type and is not a
// field to be read.
void Resources::Fill(Asset& asset, Node node) {
  node.Erase("type");
  try {
    if (auto* tree = dynamic_cast<Template*>(&asset)) {
      TreeBuilder builder(node, asset.Name());
      // Set before the fields are read, so that a load of the same path from within them finds the
      // root through PartOf.
      tree->_root = builder.Root();
      builder.ReadFields();
    } else {
      // The cast to void gives the address of the complete object, which can differ from that of
      // its Asset part.
      asset.GetType().Read(dynamic_cast<void*>(&asset), node);
    }
    asset.OnLoaded();
  } catch (const std::exception& error) {
    const bool named = asset._path.empty() || dynamic_cast<Template*>(&asset);
    // Put together before the asset is destroyed, as it needs the asset's path.
    const std::string message = named ? error.what() : fmt::format("{}, in \"{}\"", error.what(), asset._path);
    DestroyImmediate(RefBase(&asset));
    // A message that already names a place in a data file is passed on unchanged; any other goes
    // through the node, which knows where it came from.
    if (message.find(".yaml:") == message.npos) node.Fail(message);
    throw DataError(message);
  }
}

Asset& Resources::Create(const Type& type, std::string name) {
  // The cast below is unchecked and relies on this test.
  if (!type.IsA(TypeOf<Asset>())) throw ArgumentError(fmt::format("{} is no kind of asset", type.Name()));
  std::unique_ptr<Asset> asset(static_cast<Asset*>(type.CreateObject().release()));
  asset->_name = std::move(name);
  // The list holds pointers, so the returned reference stays good when the list grows, until the
  // asset is released.
  return *Current()._assets.emplace_back(std::move(asset));
}

Asset& Resources::CreateFrom(const Node& node, const Type& type) {
  Resources& self = Current();
  const DataLoad load(node.GetOrigin().file ? *node.GetOrigin().file : type.Name());
  // Every object that inherits the same lines of a file shares one asset. It is known by the type asked for as well as
  // by its own, so that the lines are resolved once: they always resolve to the same type.
  const Node::Origin& origin = node.GetOrigin();
  // The written values are part of the key because the same lines can expand differently, as in
  // the copies of a repeat. A node from no file gets an empty key, and its asset is never shared.
  const std::string json = origin.file ? WriteJson(node) : "";
  const auto keyFor = [&](const Type& kind) {
    return origin.file ? fmt::format("{}:{}:{}:{}", *origin.file, origin.line, kind.Name(), json) : "";
  };
  const auto shared = [&self](const std::string& key) -> Asset* {
    const auto known = key.empty() ? self._byPath.end() : self._byPath.find(key);
    // A key whose asset has been destroyed counts as unknown, and the asset is made again.
    return known != self._byPath.end() && known->second.back() ? known->second.back().Get() : nullptr;
  };
  const std::string asked = keyFor(type);
  if (Asset* asset = shared(asked)) return *asset;

  const Node data = self._library->Resolve(node);
  const Type& actual = AssetTypeOf(data, type);
  if (!actual.IsA(type)) node.Fail(fmt::format("a {} is no {}", actual.Name(), type.Name()));
  // Looked up again under its own type, as the same lines may have been asked for earlier by
  // another type that it also fits. Both requests then end at one asset.
  const std::string key = keyFor(actual);
  Asset* asset = shared(key);
  if (!asset) {
    asset = &Create(actual, actual.Name());
    self.Fill(*asset, data);
    // Entered only after Fill succeeds. Unlike Remember, this gives the asset no path, so MayLetGo
    // treats it as belonging to the asset being loaded around it.
    if (!key.empty()) self._byPath[key] = {*asset};
  }
  if (!asked.empty()) self._byPath[asked] = {*asset};
  return *asset;
}

// The copy has no path and is entered under no key, so later loads still find the original. As in
// Fill, OnLoaded comes once the fields are in place.
Asset& Resources::CopyAsset(Asset& original) {
  Asset& copy = Create(original.GetType(), original.Name());
  original.GetType().Copy(dynamic_cast<void*>(&copy), dynamic_cast<void*>(&original));
  copy.OnLoaded();
  return copy;
}

bool Resources::Exists(std::string_view path) {
  Resources& self = Current();
  return self._library->Has(path) || std::ranges::any_of(self._loaders, [path](const Loader& loader) {
           return FindFile(std::string(path) + loader.extension).has_value();
         });
}

std::vector<std::string> Resources::List(std::string_view folder) {
  Resources& self = Current();
  // The folder may itself be a table, whose entries are then listed along with any files.
  std::vector<std::string> paths = self._library->EntriesOf(folder).value_or(std::vector<std::string>());
  for (const std::filesystem::path& root : Engine::Current().Setup().assetFolders) {
    std::error_code missing;
    // With an error code, a folder that an asset root lacks gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
      // Turns a file into the path that Load takes: "maps/a.yaml" under a root becomes "maps/a",
      // with forward slashes on every platform.
      const std::string path = entry.path().lexically_relative(root).replace_extension().generic_string();
      if (!entry.is_regular_file() || path == "project") continue;
      if (const auto entries = self._library->EntriesOf(path)) {
        paths.insert(paths.end(), entries->begin(), entries->end());
      } else if (Exists(path)) {
        paths.push_back(path);
      }
    }
  }
  std::erase_if(paths, [&](const std::string& path) { return self._library->IsFragment(path); });
  std::ranges::sort(paths);
  // The same path turns up twice when two asset folders hold it or when files differ only in
  // extension. Unique drops neighbours only, hence the sort before it.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::optional<Node> Resources::LoadData(std::string_view path) {
  const DataLoad load(path);
  return Current()._library->Load(path);
}

void Resources::ForgetResolved() { _library->ForgetResolved(); }

void Resources::LetGoOfUnused(std::vector<const Object*> reached) {
  const CopyMap noting = CopyMap::Noting(reached);
  const auto fieldsOf = [&](Asset& asset) { asset.GetType().Remap(dynamic_cast<void*>(&asset), noting); };
  for (const auto& asset : _assets) {
    // Assets that are never let go count as used, so whatever their fields refer to is reached as
    // well.
    if (!asset->_letGoWhenUnused) fieldsOf(*asset);
  }
  std::unordered_set<const Object*> used;
  while (!reached.empty()) {
    const Object* object = reached.back();
    // Taken off before the fields are walked, since the walk can add to the same list.
    reached.pop_back();
    // Going on only with objects not met before ends the loop even when assets refer to each other
    // in a circle.
    if (!used.insert(object).second) continue;
    if (const auto* asset = dynamic_cast<const Asset*>(object); asset && asset->_letGoWhenUnused) {
      fieldsOf(const_cast<Asset&>(*asset));
    }
  }

  // Collected first, so that the walk over the assets is finished before any is destroyed.
  std::vector<RefBase> unused;
  for (const auto& asset : _assets) {
    if (asset->_letGoWhenUnused && !used.contains(asset.get())) unused.emplace_back(asset.get());
  }
  for (const RefBase& asset : unused) DestroyImmediate(asset);
  if (!unused.empty()) {
    // A path is forgotten only when none of its assets is left; one that still has a living asset
    // keeps its entry.
    std::erase_if(_byPath,
                  [](const auto& entry) { return std::ranges::none_of(entry.second, &RefBase::operator bool); });
  }
}

// Gives the paths found for the names in one file, which the caller can read ahead in turn. Names
// go into the set shared between calls, so each is looked up once and data that names itself in a
// circle comes to an end.
std::vector<std::string> Resources::ReadAhead(std::string_view path, std::unordered_set<std::string>& lookedUp) {
  Resources& self = Current();
  const auto dataFile = [](std::string_view named) { return FindFile(fmt::format("{}.yaml", named)); };
  const auto prepare = [&self](const std::string& named) {
    for (const auto& [extension, preparer] : self._preparers) {
      if (const auto file = FindFile(named + extension)) self.StartPreparing(named, *file);
    }
  };
  std::vector<std::string> paths;
  std::vector<std::pair<std::string, std::filesystem::path>> files;  ///< To parse, by the path of each.
  const auto read = [&](std::string named, std::string file, const std::filesystem::path& found) {
    paths.push_back(std::move(named));
    files.emplace_back(std::move(file), found);
  };
  for (std::string& name : self._library->ReadAhead(path)) {
    const auto [place, added] = lookedUp.insert(std::move(name));
    if (!added) continue;
    const std::string& named = *place;
    if (named.ends_with('/')) {
      // A table of that name, each data file that the folder holds itself, and each file with a preparer.
      const std::string table = named.substr(0, named.size() - 1);
      if (const auto file = dataFile(table)) read(table, table, *file);
      for (const std::filesystem::path& root : Engine::Current().Setup().assetFolders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(root / named, missing)) {
          if (!entry.is_regular_file()) continue;
          std::string inFolder = entry.path().lexically_relative(root).replace_extension().generic_string();
          if (entry.path().extension() == ".yaml") {
            // The first asset folder that has the file is the one read.
            if (const auto file = dataFile(inFolder)) read(inFolder, inFolder, *file);
          } else if (self.PreparerOf(entry.path())) {
            prepare(inFolder);
          }
        }
      }
      continue;
    }
    // A file, or an entry of a table: reading the entry reads its table, and follows what the entry names.
    const std::size_t slash = named.rfind('/');
    if (const auto file = dataFile(named)) {
      read(named, named, *file);
    } else if (const auto table = slash == named.npos ? std::nullopt : dataFile(named.substr(0, slash))) {
      // With "items/sword" and no such file but an "items.yaml", the path to follow is
      // "items/sword" while the file to parse is that of "items".
      read(named, named.substr(0, slash), *table);
    } else {
      prepare(named);
    }
  }
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  // A directory is walked in no set order, so sorting keeps the order of parsing the same from run
  // to run. Repeated files do no harm, as ParseAhead skips what is already begun.
  std::ranges::sort(files);
  for (const auto& [named, file] : files) {
    if (!self._parser) self._parser = std::make_unique<WorkerThread>();
    self._library->ParseAhead(named, file, *self._parser);
  }
  return paths;
}

void Resources::ResolveAhead(std::string_view path, DataBudget& budget) {
  // The data itself is dropped: the call is made for what the library keeps of it. Only data
  // errors are swallowed here, and other exceptions still get out.
  try {
    const DataLoad load(path, &budget);
    Current()._library->Load(path);
  } catch (const DataError&) {
  }
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path) {
  // Joining an absolute path to a root would replace the root, and ".." could climb out of it. The
  // test is on the text, so a name such as "a..b" finds nothing either.
  if (path.starts_with('/') || path.find("..") != path.npos) return std::nullopt;
  for (const std::filesystem::path& root : Engine::Current().Setup().assetFolders) {
    std::error_code missing;
    if (std::filesystem::is_regular_file(root / path, missing)) return root / path;
  }
  return std::nullopt;
}

void Resources::AddLoader(std::string extension, const Type& type, FileLoader loader) {
  Current()._loaders.push_back({std::move(extension), &type, std::move(loader)});
}

void Resources::AddPreparer(std::string extension, FilePreparer prepare) {
  // The extension includes its dot, as it is compared with what the file path gives. Adding one
  // again replaces the earlier preparer.
  Current()._preparers.insert_or_assign(std::move(extension), std::move(prepare));
}

std::any Resources::TakePrepared(const std::filesystem::path& file) {
  Resources& self = Current();
  if (const auto started = self._prepared.find(file.string()); started != self._prepared.end()) {
    const std::shared_ptr<BackgroundTask> task = std::move(started->second);
    // Removed before the result is taken, so a result is handed out once, and after a failure the
    // next call prepares the file afresh.
    self._prepared.erase(started);
    return task->Take();
  }
  // Nothing was begun for this file, so it is prepared here, on the calling thread.
  const FilePreparer* prepare = self.PreparerOf(file);
  if (!prepare) throw InvalidOperationError(fmt::format("nothing prepares \"{}\"", file.string()));
  return (*prepare)(file);
}

void Resources::DropPrepared() {
  Resources& self = Current();
  self._prepared.clear();
  self._library->DropParsedAhead();
}

const Resources::FilePreparer* Resources::PreparerOf(const std::filesystem::path& file) const {
  const auto found = _preparers.find(file.extension().string());
  return found == _preparers.end() ? nullptr : &found->second;
}

void Resources::StartPreparing(std::string_view path, const std::filesystem::path& file) {
  const FilePreparer* prepare = PreparerOf(file);
  if (!prepare) return;
  // A path with a living asset will be answered from the index, and preparing its file would be
  // wasted.
  if (const auto known = _byPath.find(path);
      known != _byPath.end() && std::ranges::any_of(known->second, [](const Ref<Asset>& asset) { return bool(asset); }))
    return;
  // Claims the place first, so that a file already begun is not queued a second time.
  const auto [place, added] = _prepared.try_emplace(file.string());
  if (!added) return;
  // The task holds copies of the preparer and the path, as it runs later on another thread and
  // must not read the map of preparers there.
  place->second = std::make_shared<BackgroundTask>([prepare = *prepare, file] { return prepare(file); });
  if (!_worker) _worker = std::make_unique<WorkerThread>();
  _worker->Queue(place->second);
}

// Counts for loads from now on: assets already loaded are not marked afterwards.
void Resources::LetGoWhenUnused(const Type& type) { Current()._letGo.push_back(&type); }

// The asset must be one that this owns, as the search result is used without a check. Ownership
// passes to the caller, so the asset is out of the list before its destructor can run; Clear
// relies on this while it empties the list from the back.
std::unique_ptr<Asset> Resources::Release(Asset& asset) {
  // Short-lived assets are the newest.
  const auto place = std::find_if(_assets.rbegin(), _assets.rend(), [&](auto& owned) { return owned.get() == &asset; });
  std::unique_ptr<Asset> released = std::move(*place);
  // The base of a reverse iterator lies one past its element, so stepping on once first makes it
  // point at the element itself.
  _assets.erase(std::next(place).base());
  return released;
}

void Resources::Clear() {
  while (!_assets.empty()) Release(*_assets.back()).reset();
}

}  // namespace engine
