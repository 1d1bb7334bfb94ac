/*
 * Reads the calling thread's processor clock as seconds, throwing if the system cannot supply it.
 */
#include "thread_time.h"

#include <cerrno>
#include <ctime>
#include <system_error>

double kerflop::ThreadSeconds() {
  timespec now{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) throw std::system_error(errno, std::generic_category());
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
