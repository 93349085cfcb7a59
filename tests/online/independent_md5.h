// The crypto library's own MD5, apart from the game's code for it, for checking what the game signs.
#pragma once

#include <fmt/core.h>
#include <openssl/evp.h>

#include <string>

namespace brawlora {

inline std::string IndependentMd5(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  std::size_t length = 0;
  EVP_Q_digest(nullptr, "MD5", nullptr, text.data(), text.size(), digest, &length);
  std::string hex;
  for (std::size_t i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

}  // namespace brawlora
