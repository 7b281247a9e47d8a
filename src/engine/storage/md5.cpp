/*
 * Hashes the bytes with MD5Data, which writes its digits into a local buffer that the returned
 * string copies.
 */
#include "engine/storage/md5.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace engine {

std::string md5_hex(std::string_view bytes) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

}  // namespace engine
