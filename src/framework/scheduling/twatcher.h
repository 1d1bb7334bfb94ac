#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/scheduling/scheduler.h"

namespace kerflop::inline Lumenkit {

/// The scheduler whose jobs outlive the scene. It also carries nodes across scene loads, one for each key.
class TWatcher : public Scheduler<TWatcher> {
 public:
  static RoutineHandle StartAlwaysAliveRoutine(Routine routine) {
    return CheckInstance().StartRoutine(std::move(routine));
  }
  static void StopAlwaysAliveRoutine(RoutineHandle handle) { handle.Stop(); }
  static void StopAllAlwaysAliveRoutines() { CheckInstance().StopAllRoutines(); }

  /// False, and `t` is destroyed, when the key is taken.
  static bool CarryOrDestroyMe(std::string_view key, Node& t);
  static bool CarryMeAndDestroyOthers(std::string_view key, Node& t);

  static Ref<Node> GetCarriedTransform(std::string_view key);
  static Ref<Node> GetCarriedSceneObject(std::string_view key) { return GetCarriedTransform(key); }

  template <class T>
  static Ref<T> GetComponentInCarriedTransform(std::string_view key) {
    const Ref<Node> carried = GetCarriedTransform(key);
    return carried ? carried->Get<T>() : nullptr;
  }

 private:
  void onCreate() override;

  std::map<std::string, Ref<Node>, std::less<>> myChildren;
};

}  // namespace kerflop::inline Lumenkit
