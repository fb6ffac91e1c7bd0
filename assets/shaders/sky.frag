// Turns (u, v, 1) into the direction of the view through that point.
uniform mat3 viewRays;
uniform vec3 horizon, skyTop;
in vec2 uv;
out vec4 result;

void main() {
    // A portrait view sees little above 25 degrees, so the gradient is all but over by then.
    float low = 1.0 - clamp(normalize(viewRays * vec3(uv, 1.0)).y * 1.7, 0.0, 1.0);
    result = vec4(mix(skyTop, horizon, low * low * low), 1.0);
}
