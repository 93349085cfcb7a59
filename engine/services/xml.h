// A plain tree of XML elements.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  /// The text directly inside it.
  std::string text;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<XmlElement> children;

  /// The root element. Absent when the text is not XML or is nested absurdly deep.
  static std::optional<XmlElement> Parse(std::string_view xml);

  /// Empty when there is no such attribute.
  std::string Attribute(std::string_view attributeName) const;
  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
};

}  // namespace engine
