// The tutorials' steps, read from an XML text resource: a list of nodes found by an attribute's value or by place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/xml.h"

namespace brawlora {

using engine::XmlElement;

class ReadXML {
 public:
  /// The root's children, or with `ChildNode` not -1 the children of the root's child at that place. A resource that
  /// is missing or is no XML gives no nodes.
  ReadXML(std::string_view path, int ChildNode = -1);

  /// The first node whose attribute `key` is exactly `val`; null when none is.
  const XmlElement* getDataByValue(std::string_view key, std::string_view val) const;
  /// Null past the end.
  const XmlElement* getDataByIndex(int index) const;

 private:
  std::vector<XmlElement> nodes_;
};

/// A step's text in the stored language, from its attributes "textE", "textV", "textJP", "textPO" and "textSP". A
/// stored language outside the five gives no text.
std::string StepText(const XmlElement& step);

}  // namespace brawlora
