// Pushes pixels aside by the red and green of a map, sweeping from the bottom of the picture to its top.
uniform sampler2D _DeformTexture;
uniform vec4 _Offset, _Scale;
uniform float _Gradient, _Force, _Progress;

void main() {
  float edge = max(_Gradient, 0.0001);
  float amount = clamp((_Progress * (1.0 + edge) - uv.y) / edge, 0.0, 1.0);
  vec2 push = texture(_DeformTexture, uv * _Scale.xy + _Offset.xy).rg * 2.0 - 1.0;
  outColor = texture(_MainTex, uv + push * _Force * amount);
}
