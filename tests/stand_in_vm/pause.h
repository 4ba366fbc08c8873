// Letting time pass on the calling thread, as Thread.sleep does.
#pragma once

namespace stand_in {

void pauseMilliseconds(unsigned milliseconds);

}  // namespace stand_in
