// Four diagonal taps, _Parameter.x texels away.
uniform vec4 _Parameter;

void main() {
  vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
  outColor = 0.25 * (texture(_MainTex, uv + _Parameter.xx * texel) + texture(_MainTex, uv + _Parameter.xy * texel) +
                     texture(_MainTex, uv + _Parameter.yx * texel) + texture(_MainTex, uv + _Parameter.yy * texel));
}
