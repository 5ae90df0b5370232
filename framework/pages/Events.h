#pragma once

#include "framework/Export.h"

#include <QEvent>

/// What a page's button asks of the host. The receiver tells the kinds apart with dynamic_cast and keeps none of them.
class CORVANE_EXPORT HostEvent : public QEvent
{
public:
    HostEvent();
};

/// Copy the preferred representative into the representative authorization.
class CORVANE_EXPORT EventT1013Sync : public HostEvent
{
};

/// Copy the preferred representative into the business consent or its cancellation.
class CORVANE_EXPORT EventRC59ESync : public HostEvent
{
};

/// A request that is known by its number.
class CORVANE_EXPORT EventByEventID : public HostEvent
{
public:
    explicit EventByEventID(int eventId) : id(eventId) {}

    const int id;
};
