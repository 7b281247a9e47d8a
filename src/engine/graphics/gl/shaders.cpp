/*
 * Holds the GLSL bodies of three pairs of stages: flat shapes, a blur and models. source_of() in
 * objects.cpp puts the version, the precision and the switches ahead of each body, so none of them
 * may declare its own version. Outputs of a vertex stage must match the inputs of its fragment
 * stage by name and type, and uniforms are found by the names passed to Program::set(), where a
 * misspelt one goes unnoticed. Because colours are premultiplied, fading scales the whole pixel;
 * the model shader divides by alpha before lighting, with a floor of 0.001 against division by
 * zero, and multiplies it back at the end.
 */
#include "engine/graphics/gl/shaders.h"

namespace engine::gl {

// `on_screen` takes clip space from -1..1 to 0..1 across the target. What was drawn aside is
// looked up by that place and not by the vertices' own uv: with a window of (0.25, 0.25, 2, 2), a
// point at 0.75 reads at (0.75 - 0.25) * 2 = 1.
const std::string_view kFlatVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertex_uv;
layout(location = 2) in vec4 vertex_color;
uniform vec4 window;  // The offset and scale that map the screen to what was drawn aside.
out vec2 uv;
out vec4 color;
out vec2 on_screen;

void main() {
  gl_Position = position;
  on_screen = position.xy / position.w * 0.5 + 0.5;
  color = vertex_color;
#if defined(FILL_blur) || defined(FILL_models)
  uv = (on_screen - window.xy) * window.zw;
#else
  uv = vertex_uv;
#endif
}
)";

// The steps build on each other: smoke shifts where the picture is read, the fill gives a colour,
// the effect thins it, a blur's tint goes over it and the mask cuts the result. remains() needs
// thresholds from 0 to 1, which clouds() keeps to, as its weights add up to 1. With threshold 0.5,
// edge 0.6 and amount 0.5 it takes smoothstep at 0.5 + 0.6 - 0.8 = 0.3, half of the edge, and
// gives 0.5. The masked fade inverts it, so places where the mask's red is low appear first.
const std::string_view kFlatFragmentShader = R"(
in vec2 uv;
in vec4 color;
in vec2 on_screen;
uniform sampler2D picture;
uniform sampler2D mask;
uniform float amount;
uniform vec4 over;  // Of a blur: a tint laid on it.
out vec4 pixel;

float speck(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

float noise(vec2 at) {
  vec2 cell = floor(at);
  vec2 t = smoothstep(0.0, 1.0, at - cell);
  return mix(mix(speck(cell), speck(cell + vec2(1, 0)), t.x),
             mix(speck(cell + vec2(0, 1)), speck(cell + vec2(1, 1)), t.x), t.y);
}

float clouds(vec2 at) { return 0.65 * noise(at) + 0.35 * noise(at * 2.7 + 11.0); }

// 1 until `amount` has passed `threshold`, over a soft edge; whole at 0 and gone at 1.
float remains(float threshold, float edge) {
  return smoothstep(0.0, edge, threshold + edge - amount * (1.0 + edge));
}

void main() {
  vec2 at = uv;
#ifdef EFFECT_smoke
  vec2 drift = vec2(0.0, amount * 2.0);
  vec2 curl = vec2(clouds(uv * 5.0 + drift), clouds(uv * 5.0 + drift + 31.0)) - 0.5;
  at += amount * (curl * 0.5 + vec2(0.0, 0.12));
#endif

#if defined(FILL_plain)
  pixel = color;
#elif defined(FILL_glyphs)
  pixel = texture(picture, at).r * color;
#elif defined(FILL_vignette)
  vec2 from_middle = at * 2.0 - 1.0;
  float shade = 0.05 + 0.6 * smoothstep(0.3, 2.1, dot(from_middle, from_middle));
  pixel = vec4(0.03, 0.016, 0.004, shade);
#elif defined(FILL_masked_fade)
  pixel = color * (1.0 - remains(texture(picture, at).r, 0.1));
#else
  pixel = texture(picture, at) * color;
#endif

#if defined(EFFECT_smoke)
  vec2 to_border = smoothstep(0.0, 0.2 * amount, min(uv, 1.0 - uv));
  pixel.rgb = mix(pixel.rgb, vec3(0.92, 0.9, 0.86) * pixel.a, min(amount * 1.5, 1.0));
  pixel *= remains(curl.x + 0.5, 2.0) * to_border.x * to_border.y;
#elif defined(EFFECT_dissolve)
  pixel *= remains(clouds(on_screen * vec2(128.0, 72.0)), 0.6);
#endif

#if defined(FILL_blur)
  pixel = over + (1.0 - over.a) * pixel;
#endif

#if defined(MASK_inside)
  pixel *= texture(mask, on_screen).a;
#elif defined(MASK_outside)
  pixel *= 1.0 - texture(mask, on_screen).a;
#endif
}
)";

// Vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2), hence positions (-1, -1), (3, -1) and (-1,
// 3): one triangle that covers the target, with uv running from 0 to 1 over the part that is not
// clipped. The draw call must ask for three vertices. The fragment stage's weights, 0.17 + 2 *
// 0.28 + 2 * 0.135, add up to 1, so blurring keeps the brightness; keep that sum when changing
// one.
const std::string_view kBlurVertexShader = R"(
out vec2 uv;

void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Reading between two texels weighs both, so five reads span nine.
const std::string_view kBlurFragmentShader = R"(
in vec2 uv;
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;

vec4 pair(float away) {
  return texture(picture, uv - texel * away) + texture(picture, uv + texel * away);
}

void main() { pixel = 0.17 * texture(picture, uv) + 0.28 * pair(1.44) + 0.135 * pair(3.37); }
)";

const std::string_view kModelVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertex_normal;
layout(location = 2) in vec2 vertex_uv;
uniform mat4 to_view;
uniform mat4 normal_to_view;
uniform mat4 projection;
uniform vec4 tiling;  // Scale and offset.
out vec3 from_eye;
out vec3 normal;
out vec2 uv;

void main() {
  from_eye = (to_view * vec4(position, 1.0)).xyz;
  normal = mat3(normal_to_view) * vertex_normal;
  uv = vertex_uv * tiling.xy + tiling.zw;
  gl_Position = projection * vec4(from_eye, 1.0);
}
)";

// The studio is fixed to the camera, so whichever side the player turns to is lit. Squares and
// square roots stand in for gamma: they are far cheaper, and undo each other exactly.
const std::string_view kModelFragmentShader = R"(
in vec3 from_eye;
in vec3 normal;
in vec2 uv;
uniform sampler2D picture;
uniform vec4 color;   // Premultiplied.
uniform vec2 finish;  // Metalness and roughness.
uniform vec4 emission;
uniform vec4 highlight;
out vec4 pixel;

const vec3 kKey = normalize(vec3(-0.48, 0.58, -0.66));
const vec3 kFill = normalize(vec3(0.75, 0.05, -0.66));
const vec3 kRim = normalize(vec3(0.45, 0.7, 0.55));
const vec3 kKeyLight = vec3(1.0, 0.94, 0.84);
const vec3 kFillLight = vec3(0.26, 0.29, 0.34);
const vec3 kRimLight = vec3(0.5, 0.54, 0.6);

// The walls: dark below, bright above, and a little brighter behind the viewer.
vec3 room(vec3 towards) {
  return mix(vec3(0.09, 0.08, 0.07), vec3(0.34, 0.35, 0.38), towards.y * 0.5 + 0.5) *
         (1.0 - 0.45 * towards.z);
}

vec3 lamps(vec3 strengths) {
  return strengths.x * kKeyLight + strengths.y * kFillLight + strengths.z * kRimLight;
}

vec3 facing_lamps(vec3 towards) {
  return vec3(dot(towards, kKey), dot(towards, kFill), dot(towards, kRim));
}

void main() {
  vec4 paint = color;
#ifdef PICTURE
  paint *= texture(picture, uv);
#endif
  vec3 base = paint.rgb / max(paint.a, 0.001);
  vec3 n = normal * inversesqrt(dot(normal, normal) + 1e-20) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 sight = normalize(from_eye);
  float grazing = 1.0 - abs(dot(n, sight));

#ifdef LIT
  base *= base;
  vec3 diffuse = room(n) + 1.0 * lamps(max(facing_lamps(n), 0.0));

  // Each lamp's mirror image widens and dims with roughness.
  vec3 mirrored = reflect(sight, n);
  float width = 0.07 + 1.3 * finish.y * finish.y;
  vec3 glint = width / (width + 1.0 - facing_lamps(mirrored));
  glint *= glint;
  vec3 specular = room(mirrored) + lamps(glint * glint) * (0.9 / width);

  float sheen = grazing * grazing;
  vec3 reflectance = mix(vec3(0.035), base, finish.x);
  reflectance += (1.0 - reflectance) * (sheen * sheen * grazing * 0.5 * (1.0 - finish.y));
  vec3 light = base * (1.0 - finish.x) * diffuse + reflectance * specular;

  // Bright light rolls off rather than clips.
  vec3 excess = max(light - 0.6, 0.0);
  base = sqrt(light - excess + excess / (1.0 + 2.5 * excess));
#endif

  base += emission.rgb * (1.0 - 0.5 * base);
  base = mix(base, highlight.rgb, highlight.a * (0.42 + 0.58 * grazing));
  pixel = vec4(min(base, 1.0), 1.0) * paint.a;
}
)";

}  // namespace engine::gl
