// A ring of refraction, _Progress picture heights away from _Origin.
uniform vec4 _Origin;
uniform float _Progress, _Width, _Force;

void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 away = (uv - _Origin.xy) * size / size.y;
  float radius = max(length(away), 0.0001);
  float crest = 1.0 - smoothstep(0.0, max(_Width, 0.0001), abs(radius - _Progress));
  outColor = texture(_MainTex, uv - away / radius * crest * _Force * min(_Progress, 1.0));
}
