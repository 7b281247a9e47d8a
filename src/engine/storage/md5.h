// The MD5 digest: enough to notice an edited value, and no protection against an attacker.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view bytes);

}  // namespace engine
