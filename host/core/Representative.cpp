/*
 * Keeps the representative's details in the application's settings and hands them out for copying.
 * load() and save() walk the same table, so a detail added there is both read and written.
 * representativeToCopy() reads the settings afresh at each call, and a caller that gets nothing
 * back knows that the user has already been told.
 */
#include "host/core/Representative.h"

#include <QMessageBox>
#include <QSettings>

namespace {

constexpr std::pair<const char*, QString Representative::*> settingOfDetail[] = {
    {"representative/repId", &Representative::repId},
    {"representative/firstName", &Representative::firstName},
    {"representative/lastName", &Representative::lastName},
    {"representative/groupId", &Representative::groupId},
    {"representative/groupName", &Representative::groupName},
    {"representative/businessNumber", &Representative::businessNumber},
    {"representative/businessName", &Representative::businessName},
    {"representative/address", &Representative::address},
    {"representative/phone", &Representative::phone},
};

} // namespace

Representative Representative::load()
{
    const QSettings settings;
    Representative representative;
    // A setting that was never saved comes back as an empty string.
    for (const auto& [key, detail] : settingOfDetail)
        representative.*detail = settings.value(key).toString();
    return representative;
}

bool Representative::save() const
{
    QSettings settings;
    for (const auto& [key, detail] : settingOfDetail)
        settings.setValue(key, this->*detail);
    // Writes now rather than later, so that status() can report a failure.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<Representative> representativeToCopy(QWidget* window)
{
    const Representative preferred = Representative::load();
    // One identifier is enough; a name or phone number alone is not.
    if (!preferred.repId.isEmpty() || !preferred.groupId.isEmpty() || !preferred.businessNumber.isEmpty())
        return preferred;

    QMessageBox::information(window, QObject::tr("Preferences"),
                             QObject::tr("There is no representative to copy yet. Enter a RepID, a GroupID or a "
                                         "business number under File > Preferences."));
    return std::nullopt;
}
