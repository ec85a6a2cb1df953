// A fan whose uv.y runs from 0 at the eye to 1 at full reach: a wash that deepens outwards, with no rim. The software
// renderer works out a derivative for every pixel that asks for one, so a fan without a rim does not share the cone's.
uniform float _NearOpacity, _FarOpacity;

void main() { outColor = color * mix(_NearOpacity, _FarOpacity, uv.y); }
