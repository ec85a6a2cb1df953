// Eats the picture away, darkest parts of the mask first.
uniform sampler2D _Mask;
uniform vec4 _Offset, _Scale, _DissolveColor;
uniform float _Gradient, _Progress;

void main() {
  float edge = max(_Gradient, 0.0001);
  float mask = texture(_Mask, uv * _Scale.xy + _Offset.xy).r;
  float gone = clamp((_Progress * (1.0 + edge) - mask) / edge, 0.0, 1.0);
  outColor = mix(texture(_MainTex, uv), Premultiplied(_DissolveColor), gone);
}
