#pragma once

#include <string_view>

#include "framework/config/csv_parser.h"
#include "platform/resources/xml_element.h"

namespace kerflop::inline Lumenkit {
namespace Configuration {

// Every configuration text is optional: one that is missing or malformed gives a warning, and reads as empty.

XmlElement LoadDocument(std::string_view name);
CsvParser::Split<CsvParser::Record> LoadTable(std::string_view name);

}  // namespace Configuration
}  // namespace kerflop::inline Lumenkit
