// SPDX-License-Identifier: MIT
#include "Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace quorvel::tape {

// Hashes the bytes in one libcrypto call and spells each digest byte as two hex digits; a failed
// digest throws, so no caller gets an empty or partial hash.
std::string Sha256Hex(std::string_view bytes) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not available");
  }
  std::string hex;
  hex.reserve(2 * std::size_t{size});
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: 0xA3 becomes "a3".
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0xF]);
  }
  return hex;
}

}  // namespace quorvel::tape
