#include "pause.h"

#include <cerrno>
#include <ctime>

namespace stand_in {

void pauseMilliseconds(unsigned milliseconds)
{
    timespec remaining{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal cuts a sleep short; the rest is slept.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

}  // namespace stand_in
