/*
 * Parses XML with pugixml and copies the result into plain `XmlElement` trees, so that the
 * parser's document can go once `Read` returns. `Convert` builds the tree from the bottom up and
 * gathers the text on the way, while `Collect` later searches it by name. Faults carry an offset
 * into the text, which `Fail` turns into a line.
 */
#include "platform/resources/xml_element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/resources/value.h"

namespace kerflop {
namespace {

/// Far more than any document of ours, and far less than the stack can take.
constexpr int kMaxDepth = 100;

/// Turns one text into elements, and its faults into errors that name the line.
struct XmlReader {
  XmlElement Read() const {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) Fail(result.offset, result.description());
    // pugixml accepts several root elements. Its default options drop comments and declarations,
    // so whatever still follows the root is a second element.
    if (const auto second = document.document_element().next_sibling()) {
      Fail(second.offset_debug(), "more than one root element");
    }
    // The document node has no name and becomes the nameless element at depth 0, which puts the
    // root at depth 1.
    return Convert(document, 0);
  }

  XmlElement Convert(pugi::xml_node node, int depth) const {
    if (depth > kMaxDepth) Fail(node.offset_debug(), "elements are nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        // The child is finished before its text is appended, so text keeps the order of the
        // document: `<a>x<b>y</b>z</a>` gives "xyz" for a.
        element.innerText += element.children.emplace_back(Convert(child, depth + 1)).innerText;
      } else {
        element.innerText += child.value();
      }
    }
    return element;
  }

  [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
    const auto linesBefore = std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n');
    throw ContentError(file, static_cast<int>(linesBefore) + 1, problem);
  }

  // Both views borrow from the caller of `Parse`, and the reader does not outlive that call.
  std::string_view text;
  std::string_view file;
};

// A match is noted before the search goes below it, which gives the written order, and matches
// inside a match are found too. The pointers lead into the tree and hold only as long as it lives
// unchanged.
void Collect(const XmlElement& parent, std::string_view name, std::vector<const XmlElement*>& found) {
  for (const XmlElement& child : parent.children) {
    if (child.name == name) found.push_back(&child);
    Collect(child, name, found);
  }
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view file) { return XmlReader{text, file}.Read(); }

std::vector<const XmlElement*> XmlElement::FindAll(std::string_view wanted) const {
  std::vector<const XmlElement*> found;
  Collect(*this, wanted, found);
  return found;
}

}  // namespace kerflop
