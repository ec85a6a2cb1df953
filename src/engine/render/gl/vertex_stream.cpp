/*
 * Copies vertices and indices into device buffers and draws runs of triangles from them. Both
 * public uploads share the template, which binds the vertex array first so that the index buffer
 * and attribute settings are recorded in it. `Draw` binds nothing itself, so the array must still
 * be bound from the last upload.
 */
#include "engine/render/gl/vertex_stream.h"

#include <cstddef>

namespace engine::gl {
namespace {

/// The locations that `shader_sources.h` declares.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormal, kGlow };

void Point(Attribute attribute, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

template <class V>
void VertexStream::Upload(const std::vector<V>& vertices, const std::vector<uint32_t>& indices) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STREAM_DRAW);
  Point(kPosition, 3, GL_FLOAT, sizeof(V), offsetof(V, position));
  Point(kUv, 2, GL_FLOAT, sizeof(V), offsetof(V, uv));
  Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(V), offsetof(V, color));
}

void VertexStream::Upload(const Geometry& geometry) {
  Upload(geometry.vertices, geometry.indices);
  Point(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Point(kGlow, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
}

void VertexStream::Upload(const DrawList& list) {
  Upload(list.Vertices(), list.Indices());
  // The vertex array remembers what an earlier geometry upload enabled; left on, these two would
  // read the new, differently laid out vertices with the old stride.
  glDisableVertexAttribArray(kNormal);
  glDisableVertexAttribArray(kGlow);
}

void VertexStream::Draw(uint32_t firstIndex, uint32_t indexCount) const {
  // With an index buffer bound, the last argument is a byte offset: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

}  // namespace engine::gl
