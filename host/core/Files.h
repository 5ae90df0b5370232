#pragma once

#include <QByteArray>
#include <QString>

// Both throw Failure.

QByteArray readFile(const QString& path);

/// Replaces the file whole or not at all. Only its owner may read it: it holds a taxpayer's affairs.
void writePrivateFile(const QString& path, const QByteArray& content);
