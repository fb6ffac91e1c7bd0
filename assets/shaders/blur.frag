// Half of a Gaussian blur: nine texels along one direction, read in five filtered taps.
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 result;

vec4 pair(float texels) {
    return texture(picture, uv + stride * texels) + texture(picture, uv - stride * texels);
}

void main() {
    result = texture(picture, uv) * 0.2270 + pair(1.3846) * 0.3162 + pair(3.2308) * 0.0703;
}
