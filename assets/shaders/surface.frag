// Textures and the result are premultiplied by their alpha.
in vec4 shaded;
out vec4 result;

#ifdef BLENDED
// 1 hides what is behind, 0 only adds light.
uniform float cover;
#endif

#ifdef FOGGED
uniform vec3 fogColor;
uniform vec2 fogScaleAndOffset;
#endif

#ifdef TEXTURED
uniform sampler2D picture;
in vec2 inTexture;
#endif

#ifdef FILLED
in float beyondFill;
#endif

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec3 sunlit;
in vec3 inShadowMap;
#ifdef WIDE_SHADOW_EDGE
flat in vec4 shadowTaps;
#endif

float sunshine() {
#ifdef WIDE_SHADOW_EDGE
    vec3 a = vec3(shadowTaps.xy, 0.0), b = vec3(shadowTaps.zw, 0.0);
    return 0.25 * (texture(shadowMap, inShadowMap + a) + texture(shadowMap, inShadowMap - a) +
                   texture(shadowMap, inShadowMap + b) + texture(shadowMap, inShadowMap - b));
#else
    return texture(shadowMap, inShadowMap);
#endif
}
#endif

void main() {
#ifdef FILLED
    if (beyondFill > 0.0)
        discard;
#endif
    vec4 color = shaded;
#ifdef SHADOWED
    color.rgb = mix(color.rgb, sunlit, sunshine());
#endif
#ifdef BLENDED
    color.rgb *= color.a;
#else
    color.a = 1.0;
#endif

#ifdef TEXTURED
    color *= texture(picture, inTexture);
#ifndef BLENDED
    if (color.a < 0.5)
        discard;
    color /= color.a;
#endif
#endif

#ifdef FOGGED
    float fog = clamp(fogScaleAndOffset.x / gl_FragCoord.w + fogScaleAndOffset.y, 0.0, 1.0);
    color.rgb = mix(color.rgb, fogColor * color.a, fog);
#endif
#ifdef BLENDED
    color.a *= cover;
#endif
    result = color;
}
