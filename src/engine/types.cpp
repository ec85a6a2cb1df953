/*
 * Tells the rest of the engine which types and asset files exist. RegisterTypes fills the registry
 * it is given with scene, physics, animation, audio and rendering types, and RegisterLoaders ties
 * file extensions to functions that build an asset from a path. A file kind with a type of its own
 * needs both: TextAsset is registered in the first and gets its loader in the second.
 */
#include "engine/types.h"

#include "engine/animation/bezier_path.h"
#include "engine/animation/skeletal_player.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/console/console_window.h"
#include "engine/media/video_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/step_smoothing.h"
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
#include "engine/ui/types.h"

namespace engine {

void RegisterTypes(TypeRegistry& types) {
  types.Add<SceneObject, Behaviour, Transform, RectTransform, Template, TextAsset>();
  types.Add<Collider, BoxCollider, SphereCollider, CapsuleCollider, Rigidbody, Joint, StepSmoothing>();
  types.Add<AnimationClip, AnimatorController, Animator, SkeletalPlayer, BezierPath, AudioClip, AudioSource>();
  types.Add<Texture, RenderTexture, Sprite, ModelPicture, Shader, Material, Mesh, Camera, Sun, Projector, Renderer,
            Shape, MeshRenderer, LineRenderer, SpriteRenderer, ParticleSystem>();
  // The interface's types are listed in a function of their own, so a new widget does not belong
  // in the lists here.
  RegisterInterfaceTypes(types);
  types.Add<VideoPlayer, ConsoleWindow>();
}

void RegisterLoaders() {
  AddPictureLoaders();
  Shader::AddLoader();
  Resources::AddLoader(".wav", TypeOf<AudioClip>(), &AudioClip::Load);
  Resources::AddLoader(".txt", TypeOf<TextAsset>(), [](const std::filesystem::path& file) {
    const Ref<TextAsset> asset = Resources::Create<TextAsset>();
    // A file that cannot be read yields an asset with empty text instead of an error, so callers
    // cannot tell it from an empty file.
    asset->text = ReadFile(file).value_or("");
    return asset;
  });
}

}  // namespace engine
