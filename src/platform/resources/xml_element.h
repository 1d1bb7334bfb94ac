#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kerflop {

/// An element of an XML document, with all below it. Attributes and comments are left out.
struct XmlElement {
  /// Gives the document: a nameless element whose one child is the root. Throws a `ContentError` naming `file` and the
  /// line for a malformed text.
  static XmlElement Parse(std::string_view text, std::string_view file);

  /// The elements of that name at any depth below this one, in the order written.
  std::vector<const XmlElement*> FindAll(std::string_view wanted) const;

  std::string name;
  std::string innerText;  ///< Its own text and that of all below it, not trimmed. White space between tags is not text.
  std::vector<XmlElement> children;
};

}  // namespace kerflop
