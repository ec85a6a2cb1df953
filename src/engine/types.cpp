#include "engine/types.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/storage/file_store.h"

namespace engine {

void RegisterTypes(TypeRegistry& types) {
  types.Add<SceneObject, Behaviour, Transform, RectTransform, Template, TextAsset>();
}

void RegisterLoaders() {
  Resources::AddLoader(".txt", TypeOf<TextAsset>(), [](const std::filesystem::path& file) {
    const Ref<TextAsset> asset = Resources::Create<TextAsset>();
    asset->text = ReadFile(file).value_or("");
    return asset;
  });
}

}  // namespace engine
