/*
 * Prepares text and JSON for the log by building reduced copies, leaving the caller's values
 * untouched.
 */
#include "online/net/log_safety.h"

#include <fmt/core.h>

#include <array>

namespace brawlora::QLNetWork {
namespace {

constexpr std::array<std::string_view, 3> kSecretMembers{"code", "sign", "purchase_token"};
constexpr const char* kMask = "***";

bool IsSecret(std::string_view member) {
  for (const std::string_view secret : kSecretMembers) {
    // The match is exact and case-sensitive: "code" is masked, "Code" or "gift_code" is not.
    if (member == secret) return true;
  }
  return false;
}

}  // namespace

std::string MaskedText(std::string_view secret) { return fmt::format("{} ({} bytes)", kMask, secret.size()); }

std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

Json MaskSecrets(const Json& value) {
  if (value.IsArray()) {
    Json list = Json::List();
    for (const Json& item : value.Items()) list.Push(MaskSecrets(item));
    return list;
  }
  if (!value.IsObject()) return value;
  Json masked = Json::Object();
  for (const auto& [member, inner] : value.Entries()) {
    // A secret member's value is replaced whole, even an object or a list; other values are
    // searched further down. {"a":{"code":"X","n":1}} becomes {"a":{"code":"***","n":1}}.
    masked.Set(member, IsSecret(member) ? Json(kMask) : MaskSecrets(inner));
  }
  return masked;
}

}  // namespace brawlora::QLNetWork
