// A fan whose uv.y runs from 0 at the eye to 1 at full reach: a wash that deepens outwards, and a crisp rim.
uniform float _NearOpacity, _FarOpacity, _RimPixels;

void main() {
  float rim = clamp(_RimPixels - (1.0 - uv.y) / max(fwidth(uv.y), 0.00001), 0.0, 1.0);
  outColor = color * mix(mix(_NearOpacity, _FarOpacity, uv.y), 1.0, rim);
}
