#pragma once

#include <QString>

#include <stdexcept>

/// Something that the user has to be told: bad input, or a file that cannot be read or written.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};
