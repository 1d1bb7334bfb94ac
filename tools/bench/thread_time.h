#pragma once

namespace kerflop {

/// Seconds of processor time that the calling thread has used so far. Time spent waiting for a core, or for the disk,
/// does not count, so the difference between two readings stays put when other programs keep the machine busy.
double ThreadSeconds();

}  // namespace kerflop
