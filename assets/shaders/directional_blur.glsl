// Streaks the picture towards _Center. _Progress is the streak's length, scaled by the screen's density.
uniform vec4 _Center;
uniform float _Progress, _ScreenDensity;

const int kTaps = 8;

void main() {
  vec2 streak = (_Center.xy - uv) * _Progress / max(_ScreenDensity, 1.0);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kTaps; ++i) sum += texture(_MainTex, uv + streak * float(i) / float(kTaps));
  outColor = sum / float(kTaps);
}
