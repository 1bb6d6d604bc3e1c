#pragma once

#include "Zelt/Common/Capabilities.h"

namespace Zelt::Common::Preview {

/// Something that can show itself before the player has it.
class IPreview {
public:
    virtual ~IPreview() = default;
    virtual void Preview() = 0;
};

class IPreviewOpenable : public IPreview {
public:
    virtual const IOpenable<>& Openable() const = 0;
};

} // namespace Zelt::Common::Preview
