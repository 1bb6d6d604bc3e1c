/*
 * Hands out the running application's one set of frame events and one pacing request.
 */
#include "Engine/Core/Frame.h"

#include "Engine/Core/Statics.h"

namespace Engine {

FrameSteps& FrameSteps::Current() {
    return Static<FrameSteps>();
}

FramePacing& FramePacing::Current() {
    return Static<FramePacing>();
}

} // namespace Engine
