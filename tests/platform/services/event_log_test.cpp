/*
 * Checks that analytics, engine and ad revenue events end up in one file of JSON lines and can be
 * read back in order. Events go in through the two services and come out through EventLog::Read,
 * while File lets a test damage or block the file underneath.
 */
#include "platform/services/event_log.h"

#include <fstream>

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

class RecordedEvents : public EngineTest {
 protected:
  fs::path File() const { return options.dataFolder / "events.jsonl"; }
};

TEST_F(RecordedEvents, AreOneLineEachInOrderAcrossLaunches) {
  const EventParameters parameters{{"zone", "two\nlines"}, {"event", 0.25}};
  Analytics::Get().LogEvent("Start", {});
  Relaunch();
  Analytics::Get().LogEvent("Paid", parameters);
  // The byte 0xFF cannot occur in UTF-8, so it is read back as U+FFFD.
  Analytics::Get().LogEngineEvent("Bad\xff", {});
  Attribution::Get().TrackAdRevenue({"sdk", 0.5, "USD", "net", "u1", "home"});

  const EventParameters revenue{{"source", "sdk"},  {"revenue", 0.5}, {"currency", "USD"},
                                {"network", "net"}, {"unit", "u1"},   {"placement", "home"}};
  const std::vector<RecordedEvent> expected{{"analytics", "Start"},
                                            {"analytics", "Paid", parameters},
                                            {"engine", "Bad\uFFFD"},
                                            {"attribution", "ad_revenue", revenue}};
  EXPECT_EQ(EventLog::Read(), expected);

  std::string firstLine;
  std::getline(std::ifstream(File()), firstLine);
  EXPECT_THAT(firstLine, testing::StartsWith(R"({"event":"Start",)"));
}

TEST_F(RecordedEvents, StayUnderTheCapAndKeepTheNewest) {
  // Ten such lines exceed the cap, so one file holds nine at most and the two together eighteen of
  // the 26: the oldest have to go.
  const EventParameters bulk{{"bulk", std::string(EventLog::kMaxBytes / 10, 'x')}};
  for (int i = 0; i <= 25; ++i) Analytics::Get().LogEvent(std::to_string(i), bulk);

  EXPECT_LE(fs::file_size(File()), EventLog::kMaxBytes);
  EXPECT_LE(fs::file_size(options.dataFolder / "events.old.jsonl"), EventLog::kMaxBytes);
  EXPECT_EQ(EventLog::Read().back().name, "25");
}

TEST_F(RecordedEvents, ALineCutShortByAFullDiskCostsOnlyItself) {
  Analytics::Get().LogEvent("Whole", {});
  // The temporary stream closes here and leaves a line without its end, so the next event has to
  // begin a new line or be lost with it.
  std::ofstream(File(), std::ios::app) << R"({"event":"Cut","serv)";
  Analytics::Get().LogEvent("Next", {});
  const auto events = EventLog::Read();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "Whole");
  EXPECT_EQ(events[1].name, "Next");
}

TEST_F(RecordedEvents, AnUnwritableFileIsOneLineInTheLog) {
  // A folder of that name makes opening the file for writing fail, even for root.
  fs::create_directory(File());
  for (int i = 0; i < 3; ++i) Analytics::Get().LogEvent("Lost", {});
  EXPECT_EQ(CountLogged("Cannot record events"), 1);
}

}  // namespace
}  // namespace kerflop
