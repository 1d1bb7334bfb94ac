#pragma once

#include <string>
#include <string_view>

namespace kerflop::inline Lumenkit {

/// Opens the rate-us dialog where it was asked for, once a session at most, and remembers what came of it.
class RatingRequestTracker {
 public:
  static constexpr std::string_view ratingRequestTrackerLogKeyPrefix = "RatingRequestTracker_";

  /// The next activation of that scene uses up the request, whether or not the dialog then shows.
  static void ShowRatingDialogAtNextSceneLoad(std::string sceneName);

  static void ReportRatingDialogShow();
  static void ReportRatingPageRedirect();

  /// UTC seconds since 1970, cut to 32 bits; 0 for never.
  static int GetLastRatingDialogShowTime();
  static int GetRatingDialogShowCount();
  static int GetRatingPageRedirectCount();
  static bool shownOrRedirectedInSession();

  static void OnActiveSceneChanged(const std::string& curr, const std::string& next);
};

}  // namespace kerflop::inline Lumenkit
