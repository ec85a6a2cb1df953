/*
 * Registers a material's fields, supplies the two default materials, and reads and writes
 * properties by name. The main colour and main texture have setters of their own, to which the
 * named setters pass those two names on; other names go into maps kept per type of value. A getter
 * cannot tell a property never set from one set to zero.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/base/errors.h"
#include "engine/base/global.h"

namespace engine {
namespace {

struct DefaultMaterials {
  // Members are initialized before this body runs, so `transparent` already exists here although
  // it is declared further down.
  DefaultMaterials() {
    transparent->blend = Blend::Alpha;
    transparent->unlit = true;
  }

  Ref<Material> lit = Resources::Create<Material>("Lit");
  Ref<Material> transparent = Resources::Create<Material>("Transparent");
};

template <class T>
T Get(const OrderedMap<std::string, T>& properties, std::string_view name, T absent) {
  // The fallback is returned without being stored, so reading a name never adds it to the map.
  const auto found = properties.find(name);
  return found == properties.end() ? absent : found->second;
}

template <class T>
void Set(OrderedMap<std::string, T>& properties, std::string_view name, T value) {
  // Looks the name up as a view first, so a string is built for the key only when the property is
  // new.
  const auto found = properties.find(name);
  (found == properties.end() ? properties[std::string(name)] : found->second) = value;
}

}  // namespace

void Describe(TypeBuilder<Blend>& type) {
  type.Value("opaque", Blend::Opaque).Value("alpha", Blend::Alpha).Value("additive", Blend::Additive);
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Field("shader", &Material::shader).Field("color", &Material::color).Field("texture", &Material::texture);
  type.Field("tiling", &Material::tiling).Field("worldMapping", &Material::worldMapping);
  type.Field("blend", &Material::blend).Field("unlit", &Material::unlit);
  type.Field("castShadows", &Material::castShadows).Field("order", &Material::order);
  type.Field("floats", &Material::floats).Field("vectors", &Material::vectors);
  type.Field("colors", &Material::colors).Field("textures", &Material::textures);
}

Ref<Material> Material::Create(Ref<Shader> shader) {
  // A null shader is allowed: the material then has an empty name and its `shader` stays null.
  const Ref<Material> material = Resources::Create<Material>(shader ? shader->Name() : "");
  material->shader = shader;
  return material;
}

// Both defaults are shared by all who ask for them, hence the const references: a change would
// show on everything drawn with them.
const Material& Material::DefaultLit() { return *Global<DefaultMaterials>().lit; }
const Material& Material::DefaultTransparent() { return *Global<DefaultMaterials>().transparent; }

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  // There is a single `tiling`, which belongs to the main texture, so another name is refused
  // rather than silently dropped.
  if (name != kMainTexture) throw ArgumentError(fmt::format("Texture '{}' of a material has no scale", name));
  tiling = scale;
}

float Material::GetFloat(std::string_view name) const { return Get(floats, name, 0.0f); }
Vec4 Material::GetVector(std::string_view name) const { return Get(vectors, name, Vec4(0)); }

void Material::SetFloat(std::string_view name, float value) { Set(floats, name, value); }
void Material::SetVector(std::string_view name, Vec4 value) { Set(vectors, name, value); }

void Material::SetColor(std::string_view name, Color value) {
  // `kColor` takes the one-argument overload, so this call leaves no second value for it in
  // `colors`.
  name == kColor ? SetColor(value) : Set(colors, name, value);
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
  // The same split as for colours, with `kMainTexture` kept out of `textures`.
  name == kMainTexture ? SetMainTexture(value) : Set(textures, name, value);
}

}  // namespace engine
