/*
 * Reads ".glsl" files into shader assets without compiling them; whether one can be used is judged
 * later, on request.
 */
#include "engine/render/shader.h"

#include "engine/assets/resources.h"
#include "engine/render/graphics.h"
#include "engine/storage/file_store.h"

namespace engine {

void Shader::Describe(TypeBuilder<Shader>& type) { type.Field("source", &Shader::source); }

void Shader::AddLoader() {
  Resources::AddLoader(".glsl", TypeOf<Shader>(), [](const std::filesystem::path& file) {
    const Ref<Shader> shader = Resources::Create<Shader>();
    // A file that cannot be read still gives a shader, but with empty source.
    shader->source = ReadFile(file).value_or("");
    return shader;
  });
}

bool Shader::IsSupported() const { return !source.empty() && Graphics::Accepts(*this); }

}  // namespace engine
