// Plain white: a replacement shader that turns a camera's view into a mask.
void main() { outColor = vec4(1.0); }
