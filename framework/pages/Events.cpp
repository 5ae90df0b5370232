/*
 * Gives each host event the same Qt event type, registered on first use.
 */
#include "framework/pages/Events.h"

namespace {

QEvent::Type hostEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

HostEvent::HostEvent() : QEvent(hostEventType()) {}
