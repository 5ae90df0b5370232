#include "framework/checks/Checks.h"

#include "framework/filing/Texts.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

/// A pattern that a whole text has to match, in either letter case.
class Format
{
public:
    explicit Format(const char* pattern)
        : m_pattern(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)),
                    QRegularExpression::CaseInsensitiveOption)
    {
    }

    bool matches(const QString& text) const { return m_pattern.match(text.trimmed()).hasMatch(); }

private:
    QRegularExpression m_pattern;
};

} // namespace

bool CheckCAPostCode(const QString& postalCode)
{
    // Canada Post never uses D, F, I, O, Q or U, and starts no code with W or Z.
    static const Format format(R"([ABCEGHJ-NPRSTVXY]\d[ABCEGHJ-NPRSTV-Z][ -]?\d[ABCEGHJ-NPRSTV-Z]\d)");
    return format.matches(postalCode);
}

bool CheckCityName(const QString& city)
{
    // 100 Mile House and Saint-Louis-du-Ha! Ha! are both real.
    static const Format format(R"((?=.*\p{L})[\p{L}\p{M}\d .,'’!&/()-]+)");
    return format.matches(city);
}

bool CheckAddress(const QString& street)
{
    static const Format format(R"((?=.*[\p{L}\d])[\p{L}\p{M}\d .,'’#°&/()-]+)");
    return format.matches(street);
}

bool CheckPartnershipID(const QString& number)
{
    static const Format format(R"(\d{9}RZ\d{4})");
    return format.matches(number);
}

bool checkEmail(const QString& address)
{
    static const Format format(R"(([\p{L}\d!#$%&'*+/=?^_`{|}~-]+)(\.(?1))*@([\p{L}\d]+(-+[\p{L}\d]+)*\.)+\p{L}{2,})");
    return format.matches(address);
}

bool CheckPhoneFlatEditNumber(const QString& phone)
{
    // Neither an area code nor an exchange starts with 0 or 1.
    static const Format format(R"(\(?[2-9]\d\d\)?[ .-]*[2-9]\d\d[ .-]*\d{4})");
    return format.matches(phone);
}

bool ChkPhoneStrHasSomething(const QString& phone)
{
    return !GetRawPhoneStr(phone).isEmpty();
}

bool StringHasChars(const QString& text, const char* characters)
{
    const QString wanted = QString::fromUtf8(characters);
    return std::any_of(text.begin(), text.end(), [&](QChar each) { return wanted.contains(each); });
}
