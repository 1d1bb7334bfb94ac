/*
 * Turns each report of ad revenue into one `EventLog` entry under "attribution".
 */
#include "platform/services/attribution.h"

#include "platform/services/event_log.h"

namespace kerflop {
namespace {

class AttributionRecorder final : public Attribution {
  void TrackAdRevenue(const AdRevenue& record) override {
    // Revenue and currency are separate entries and nothing is converted, so sums are comparable
    // only between events of the same currency.
    const EventParameters parameters{{"source", record.source},     {"revenue", record.revenue},
                                     {"currency", record.currency}, {"network", record.network},
                                     {"unit", record.unit},         {"placement", record.placement}};
    EventLog::Append({"attribution", "ad_revenue", parameters});
  }
};

}  // namespace

std::unique_ptr<Attribution> Attribution::MakeLocal() { return std::make_unique<AttributionRecorder>(); }

}  // namespace kerflop
