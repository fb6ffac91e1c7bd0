// Anti-aliasing for rasterisers on which multisampling is too dear: blends along an edge, never across it.
uniform sampler2D picture;
uniform vec2 texel;
in vec2 uv;
out vec4 result;

float brightness(float x, float y) {
    return dot(texture(picture, uv + vec2(x, y) * texel).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(-0.5, 0.5) - brightness(0.5, -0.5);
    vec2 along = vec2(rising + falling, falling - rising);
    // The nearer an edge is to level or upright, the longer its steps are.
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -2.0, 2.0) * 0.4 * texel;
    result = 0.5 * (texture(picture, uv + along) + texture(picture, uv - along));
}
