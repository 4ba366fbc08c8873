#include "widgets/link_alignment.h"

namespace widgets {

UINT linkTextAlignment(LONG_PTR style)
{
    if ((style & SS_CENTER) != 0) {
        return DT_CENTER;
    }
    if ((style & SS_RIGHT) != 0) {
        return DT_RIGHT;
    }
    return 0;
}

LONG linkRectShift(LONG_PTR style, LONG clientRight, LONG measuredRight)
{
    switch (linkTextAlignment(style)) {
    case DT_CENTER:
        return (clientRight - measuredRight) / 2;
    case DT_RIGHT:
        return clientRight - measuredRight;
    default:
        return 0;
    }
}

}  // namespace widgets
