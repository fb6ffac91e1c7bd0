// Every mesh, line, particle and widget. Faces are flat, so all lighting but the shadow is done per vertex.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 jointAndGlow;

uniform mat4 worldToClip;
uniform vec4 tint;
uniform vec4 wash;
out vec4 shaded;

#ifdef SKINNED
uniform mat3x4 jointRows[MOST_JOINTS];
#else
uniform mat4 toWorld;
uniform mat3 normalToWorld;
#endif

#ifdef LIT
uniform vec3 towardsSun, sun, ambientSky, ambientGround;
// w is 1 for a two-sided surface.
uniform vec4 eye;
#endif

#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform float shadowOffset;
out vec3 sunlit;
out vec3 inShadowMap;
#endif

#ifdef WIDE_SHADOW_EDGE
uniform float shadowTexel;
flat out vec4 shadowTaps;

// Two offsets in the shadow map, each to be looked up both ways. A grazing sun draws the map's texels out into teeth,
// so there the taps spread out across the rays.
vec4 tapsFor(vec3 facing, float sunShare) {
    vec2 across = (mat3(worldToShadow) * cross(facing, towardsSun)).xy;
    across = normalize(across + vec2(1e-7, 0.0)) * shadowTexel;
    vec2 along = vec2(-across.y, across.x);
    across *= mix(2.1, 1.0, smoothstep(0.45, 0.85, sunShare));
    return vec4(0.7 * across + 0.3 * along, 0.7 * along - 0.25 * across);
}
#endif

#ifdef TEXTURED
uniform vec4 textureScaleAndOffset;
out vec2 inTexture;
#endif

#ifdef FILLED
uniform float fill;
out float beyondFill;
#endif

void main() {
#ifdef SKINNED
    mat3x4 rows = jointRows[int(jointAndGlow.x)];
    vec3 place = vec4(position, 1.0) * rows;
    vec3 facing = vec4(normal, 0.0) * rows;
#else
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    vec3 facing = normalToWorld * normal;
#endif
    gl_Position = worldToClip * vec4(place, 1.0);
    shaded = color * tint;

#ifdef LIT
    facing = normalize(facing);
    if (eye.w * dot(facing, eye.xyz - place) < 0.0)
        facing = -facing;
    float glow = jointAndGlow.y / 255.0;
    float sunShare = max(dot(facing, towardsSun), 0.0);
    // The side of the sky near the sun is brighter, which keeps shaded faces apart.
    vec3 ambient = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5) * (1.0 + 0.1 * dot(facing, towardsSun));
    // Colours are not linear light, so lights add up as squares. Direct sun drowns some of the cool ambient.
    vec3 light = sqrt(ambient * ambient * (1.0 - 0.55 * sunShare) + sun * sun * sunShare * 1.15);
    vec3 inSun = mix(shaded.rgb * mix(light, vec3(1.0), glow), wash.rgb, wash.a);
#ifdef SHADOWED
    shaded.rgb = mix(shaded.rgb * mix(ambient, vec3(1.0), glow), wash.rgb, wash.a);
    sunlit = inSun;
    inShadowMap = (worldToShadow * vec4(place + facing * shadowOffset, 1.0)).xyz;
#ifdef WIDE_SHADOW_EDGE
    shadowTaps = tapsFor(facing, sunShare);
#endif
#else
    shaded.rgb = inSun;
#endif
#else
    shaded.rgb = mix(shaded.rgb, wash.rgb, wash.a);
#endif

#ifdef TEXTURED
    inTexture = uv * textureScaleAndOffset.xy + textureScaleAndOffset.zw;
#endif
#ifdef FILLED
    beyondFill = uv.x - fill;
#endif
}
