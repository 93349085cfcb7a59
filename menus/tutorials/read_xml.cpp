/*
 * Loads an XML resource once, keeps one level of its nodes and answers look-ups in that list;
 * `StepText` then picks a found node's text by the player's stored language.
 */
#include "menus/tutorials/read_xml.h"

#include <array>

#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "engine/services/store.h"
#include "foundation/player/key_data.h"

namespace brawlora {
namespace {

/// By `LanguageChoose`.
constexpr std::array<std::string_view, 5> kTextAttributes{"textE", "textV", "textJP", "textPO", "textSP"};

}  // namespace

ReadXML::ReadXML(std::string_view path, int ChildNode) {
  const auto text = Resources::TryRead(path);
  std::optional<XmlElement> root = text ? XmlElement::Parse(*text) : std::nullopt;
  if (!root) {
    Log::Warning("{} is missing or malformed", path);
    return;
  }
  // With 1, the nodes kept are those inside the root's second child. A place out of range leaves
  // the list empty without a warning.
  if (ChildNode == -1) {
    nodes_ = std::move(root->children);
  } else if (ChildNode >= 0 && ChildNode < static_cast<int>(root->children.size())) {
    nodes_ = std::move(root->children[static_cast<std::size_t>(ChildNode)].children);
  }
}

// Scans in document order, so the first of several matches wins. The pointer leads into `nodes_`
// and holds only while this reader lives.
const XmlElement* ReadXML::getDataByValue(std::string_view key, std::string_view val) const {
  for (const XmlElement& node : nodes_) {
    if (node.Attribute(key) == val) return &node;
  }
  return nullptr;
}

const XmlElement* ReadXML::getDataByIndex(int index) const {
  return index >= 0 && index < static_cast<int>(nodes_.size()) ? &nodes_[static_cast<std::size_t>(index)] : nullptr;
}

std::string StepText(const XmlElement& step) {
  const int language = Prefs().GetInt(KeyData::keyLanguage);
  // The stored number is a place in `kTextAttributes`: 2 reads "textJP", while -1 or 5 gives an
  // empty string.
  if (language < 0 || language >= static_cast<int>(kTextAttributes.size())) return {};
  return step.Attribute(kTextAttributes[static_cast<std::size_t>(language)]);
}

}  // namespace brawlora
