// A shadow caster leaves only its depth.
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 inTexture;
#endif

void main() {
#ifdef TEXTURED
    if (texture(picture, inTexture).a < 0.5)
        discard;
#endif
}
