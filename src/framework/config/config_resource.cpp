/*
 * Loads configuration texts so that callers need no error handling of their own. Both loaders hand
 * a parser to `LoadOrWarn`, which turns an exception into a warning and a default-constructed
 * result.
 */
#include "framework/config/config_resource.h"

#include <exception>
#include <string>

#include "framework/core/contemplator.h"
#include "platform/resources/resources.h"

namespace kerflop::inline Lumenkit {
namespace Configuration {
namespace {

template <class Result, class Parser>
Result LoadOrWarn(std::string_view name, Parser parse) {
  try {
    auto text = Resources::LoadText(name);
    // A missing text is thrown as an error so that it takes the same path as a malformed one.
    if (!text) throw ContentError(name, 0, "is missing");
    return parse(std::move(*text));
  } catch (const std::exception& error) {
    Contemplator::W("Lumenkit caught an error:", error.what());
    return {};
  }
}

}  // namespace

XmlElement LoadDocument(std::string_view name) {
  return LoadOrWarn<XmlElement>(name, [&](const std::string& text) { return XmlElement::Parse(text, name); });
}

CsvParser::Split<CsvParser::Record> LoadTable(std::string_view name) {
  // Only the header is parsed inside the `try`. The returned tail owns the text and parses each
  // row later, as it is walked.
  return LoadOrWarn<CsvParser::Split<CsvParser::Record>>(
      name, [](std::string text) { return CsvParser::HeadAndTail(CsvParser::Parse(std::move(text), ',', '"')); });
}

}  // namespace Configuration
}  // namespace kerflop::inline Lumenkit
