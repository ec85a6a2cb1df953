#include "engine/types.h"

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/shape.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"
#include "engine/storage/file_store.h"

namespace engine {

void RegisterTypes(TypeRegistry& types) {
  types.Add<SceneObject, Behaviour, Transform, RectTransform, Template, TextAsset>();
  types.Add<Texture, RenderTexture, Sprite, ModelPicture, Shader, Material, Mesh, Camera, Sun, Projector, Renderer,
            Shape, MeshRenderer, LineRenderer, SpriteRenderer, ParticleSystem>();
}

void RegisterLoaders() {
  AddPictureLoaders();
  Shader::AddLoader();
  Resources::AddLoader(".txt", TypeOf<TextAsset>(), [](const std::filesystem::path& file) {
    const Ref<TextAsset> asset = Resources::Create<TextAsset>();
    asset->text = ReadFile(file).value_or("");
    return asset;
  });
}

}  // namespace engine
