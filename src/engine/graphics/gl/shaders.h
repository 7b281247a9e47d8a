// The shaders' texts. Each is compiled once for every set of switches (#define) in use, so that a
// pixel pays only for what it shows. All colours come out premultiplied.
#pragma once

#include <string_view>

namespace engine::gl {

extern const std::string_view kFlatVertexShader;
/// Switches: FILL_, EFFECT_ and MASK_ followed by a member of the enumeration.
extern const std::string_view kFlatFragmentShader;

/// One direction of a Gaussian blur over a whole target; needs no vertices.
extern const std::string_view kBlurVertexShader;
extern const std::string_view kBlurFragmentShader;

extern const std::string_view kModelVertexShader;
/// Switches: PICTURE, LIT.
extern const std::string_view kModelFragmentShader;

}  // namespace engine::gl
