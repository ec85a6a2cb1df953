/*
 * Sets up a picture of a template's model. Loading makes a blank texture that refers back to this
 * sprite as its pending picture; painting it takes the renderers, a view that frames them and a
 * light derived from that view. Framing reads the texture's height, so loading must come first.
 */
#include "engine/render/model_picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/template.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sun.h"

namespace engine {
namespace {

constexpr float kMargin = 1.06f;
constexpr Vec3 kLight{0.35f, -0.65f, 0.68f};  ///< The way that it shines, as the eye sees it.

void Collect(const SceneObject& object, std::vector<Renderer*>& renderers) {
  for (const Ref<Renderer>& renderer : object.GetComponents<Renderer>())
    if (renderer->Enabled()) renderers.push_back(renderer.Get());
  // An inactive child hides its whole branch. The root's own flag is not asked.
  for (const Transform* child : object.GetTransform().Children())
    if (child->Owner().ActiveSelf()) Collect(child->Owner(), renderers);
}

}  // namespace

void ModelPicture::Describe(TypeBuilder<ModelPicture>& type) {
  type.Base<Sprite>().Field("model", &ModelPicture::_model).Field("rotation", &ModelPicture::_rotation);
  type.Field("size", &ModelPicture::_size).Field("zoom", &ModelPicture::_zoom).Field("focus", &ModelPicture::_focus);
}

void ModelPicture::OnLoaded() {
  if (!_model) throw DataError("a ModelPicture needs a model");
  const auto texture = RenderTexture::Create(static_cast<int>(_size.x), static_cast<int>(_size.y), Name());
  texture->SetMipmaps(true);
  texture->pendingPicture = this;
  _texture = texture;
}

std::vector<Renderer*> ModelPicture::Renderers() const {
  std::vector<Renderer*> renderers;
  if (_model) Collect(*_model->Root(), renderers);
  return renderers;
}

View ModelPicture::Frame(const std::vector<Renderer*>& renderers) const {
  // A rotation's transpose is its inverse, so turning the eye by `pose` looks the same as turning
  // the model by `toEye`.
  const Mat4 toEye = glm::mat4_cast(Euler(_rotation)), pose = glm::transpose(toEye);
  const int height = _texture->Height();

  // Boxes round the parts would leave a turned model small and off centre, so its vertices are measured.
  Geometry geometry;
  for (Renderer* renderer : renderers) renderer->Emit(geometry, View(pose, Mat4(1), height));
  Extent outline;
  for (const Vertex& vertex : geometry.vertices) outline.Add(Vec3(toEye * Vec4(vertex.position, 1)));
  if (outline.IsEmpty()) outline.Add(Vec3(0), 1);

  const Vec2 centre = glm::mix(Vec2(outline.min), Vec2(outline.max), _focus);
  const Vec2 fit = Vec2(outline.Half()) / _size;
  // The tighter axis sets the scale for both, which keeps the proportions. Half extents of 2 and 1
  // in a 256 by 256 picture at zoom 1 give 2.12 both ways.
  const Vec2 half = _size * std::max(fit.x, fit.y) * kMargin / _zoom, low = centre - half, high = centre + half;
  return {pose, glm::orthoLH_NO(low.x, high.x, low.y, high.y, outline.min.z - 1, outline.max.z + 1), height};
}

Lighting ModelPicture::StudioLight(const View& view) {
  return {.direction = glm::normalize(view.Right() * kLight.x + view.Up() * kLight.y + view.Forward() * kLight.z)};
}

}  // namespace engine
