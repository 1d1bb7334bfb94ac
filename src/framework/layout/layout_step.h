#pragma once

#include "platform/scene/node.h"

namespace kerflop::inline Lumenkit {

/// A base for components that lay something out once, at a moment that content chooses.
class LayoutStep : public Component {
 public:
  /// Below 0 it acts at creation; otherwise that many frames after its start.
  int order = 0;

  void Describe(Fields& fields) override;

 private:
  virtual void LayOut() = 0;

  void onCreate() final;
  void onStart() final;
};

}  // namespace kerflop::inline Lumenkit
