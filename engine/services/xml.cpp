/*
 * Copies the tree that pugixml parses into plain `XmlElement` values, so nothing returned refers
 * to the parser's document.
 */
#include "engine/services/xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

bool Convert(const pugi::xml_node& node, XmlElement& element, int depth) {
  // The root is depth 0, so 65 levels pass and one more fails the whole parse, which bounds the
  // recursion.
  if (depth > kDeepestNesting) return false;
  element.name = node.name();
  for (const pugi::xml_attribute& attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      // Text before and after a child element is joined: x, a child, then y gives "xy".
      element.text += child.value();
    } else if (!Convert(child, element.children.emplace_back(), depth + 1)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view xml) {
  pugi::xml_document document;
  XmlElement root;
  if (!document.load_buffer(xml.data(), xml.size()) || !Convert(document.document_element(), root, 0))
    return std::nullopt;
  return root;
}

std::string XmlElement::Attribute(std::string_view attributeName) const {
  const auto found = attributes.find(attributeName);
  // An attribute written as empty reads the same as an absent one; look in `attributes` to tell
  // them apart.
  return found == attributes.end() ? std::string() : found->second;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

}  // namespace engine
