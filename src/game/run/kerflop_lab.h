#pragma once

#include "platform/scene/node.h"

namespace kerflop {

/// The run root: all that belongs to one run lives under it, so that one destruction ends the run.
class KerflopLab {
 public:
  /// Made when there is none.
  static Node& GetKerflopLab();
  static Node& GetPoolLab();

  static void CreateLab();

  /// Forgets the root at once: one that is asked for in the same frame is a new one.
  static void ClearKerflopLab();

 private:
  static void CreatePool();

  Ref<Node> kerflopLab;
  Ref<Node> kerflopPool;
};

}  // namespace kerflop
