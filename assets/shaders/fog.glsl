// For a projector: lays the material's colour wherever the latest fog texture is black, and outside it.
uniform sampler2D _FogTex;

void main() {
  float seen = texture(_FogTex, uv).r;
  float inside = step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.5);
  outColor = Premultiplied(_Color) * (1.0 - seen * inside);
}
