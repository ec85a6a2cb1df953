// The fog's shader while it cross-fades from the picture before to the latest, by _Blend.
uniform sampler2D _FogTex, _OldFogTex;
uniform float _Blend;

void main() {
  float seen = mix(texture(_OldFogTex, uv).r, texture(_FogTex, uv).r, _Blend);
  float inside = step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.5);
  outColor = Premultiplied(_Color) * (1.0 - seen * inside);
}
