#pragma once

#include "framework/pages/Events.h"
#include "host/core/FormDriver.h"

/// The representative whom the user's clients authorize. It is a preference, and no part of any taxpayer's file.
struct Representative
{
    /// The details in the user's settings.
    static Representative load();
    /// False if the settings cannot be written.
    bool save() const;

    QString fullName() const { return (firstName + ' ' + lastName).trimmed(); }

    QString repId;
    QString firstName;
    QString lastName;
    QString groupId; ///< As the agency issues it, with its leading G.
    QString groupName;
    QString businessNumber;
    QString businessName;
    QString address;
    QString phone;
};

/// What a form's copy button copies. While the preferences identify no one, it tells the user so and gives nothing,
/// so that the form keeps its entries.
std::optional<Representative> representativeToCopy(QWidget* window);

/// The driver of a form whose page sends a CopyEvent to ask for the representative.
template <class Form, class CopyEvent>
class RepresentativeDriverOf : public DriverOf<Form>
{
public:
    bool respond(const HostEvent& event, QWidget* window) override
    {
        if (!dynamic_cast<const CopyEvent*>(&event))
            return FormDriver::respond(event, window);

        const std::optional<Representative> preferred = representativeToCopy(window);
        if (preferred)
            copy(*preferred);
        return preferred.has_value();
    }

protected:
    /// Replaces every detail, so that none of a former representative's stays behind.
    virtual void copy(const Representative& representative) = 0;
};
