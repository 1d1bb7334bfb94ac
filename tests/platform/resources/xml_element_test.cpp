/*
 * Checks the XML parser: element lookup by name through the whole tree, the text an element
 * yields, and the errors for malformed input.
 */
#include "platform/resources/xml_element.h"

#include "platform/resources/value.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;

std::vector<std::string> TextsOf(const XmlElement& document, std::string_view name) {
  std::vector<std::string> texts;
  for (const XmlElement* element : document.FindAll(name)) texts.push_back(element->innerText);
  return texts;
}

TEST(XmlElement, FindsElementsAtAnyDepthWithTheirUntrimmedText) {
  const XmlElement document = XmlElement::Parse(R"(<?xml version="1.0"?>
    <config>
      <deep><Home> A &amp; <b>B</b><!-- no --><![CDATA[<C>]]></Home></deep>
      <Home>Дом</Home>
    </config>)",
                                                "config.xml");
  // The leading space stays, the entity is decoded, text of nested elements is included, CDATA is
  // taken literally and the comment is dropped.
  EXPECT_THAT(TextsOf(document, "Home"), ElementsAre(" A & B<C>", "Дом"));
  EXPECT_THAT(TextsOf(document, "home"), ElementsAre());
  // The root element itself is among those searched.
  EXPECT_THAT(TextsOf(XmlElement::Parse("<gold>250</gold>", "root.xml"), "gold"), ElementsAre("250"));
}

TEST(XmlElement, MalformedTextIsAnErrorWithItsLine) {
  // Nesting this deep must end in an ordinary ContentError, not in an exhausted call stack.
  std::string bottomless;
  for (int i = 0; i < 100'000; ++i) bottomless += "<a>";
  for (int i = 0; i < 100'000; ++i) bottomless += "</a>";

  const std::pair<std::string, const char*> cases[] = {
      {"", "bad.xml:1"}, {"<a>\n<b>\n</a>", "bad.xml:3"}, {"<a/>\n<b/>", "bad.xml:2"}, {bottomless, "too deeply"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { XmlElement::Parse(text, "bad.xml"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace kerflop
