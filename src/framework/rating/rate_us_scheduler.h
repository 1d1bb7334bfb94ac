#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// Decides, when its scene starts, whether the player should be asked for a rating in this session.
class RateUsScheduler final : public Component {
 public:
  /// A scene that must have been loaded that often in this session.
  struct SceneLaunchRequirement {
    std::string sceneName;
    int launchesRequired = 0;

    bool IsMet() const;
    void Describe(Fields& fields);
  };

  int firstSessionShow = kEarliestSession;
  int repeatEveryNSessions = kUsualRepeat;
  int dialogShowCoolDown = 12 * 60 * 60;  ///< Seconds.
  int maxShownTime = std::numeric_limits<int>::max();
  int maxRedirectTime = 1;
  std::vector<SceneLaunchRequirement> sceneLaunchRequirements;

  /// The dialog opens when this scene is next loaded.
  std::string sceneNameToShowAt;

  void Describe(Fields& fields) override;

 private:
  static constexpr int kEarliestSession = 2;
  static constexpr int kUsualRepeat = 2;

  void onStart() override;

  bool ShouldAsk() const;
  bool IsSessionDue() const;
};

}  // namespace kerflop::inline Lumenkit
