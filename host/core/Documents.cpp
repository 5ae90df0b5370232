/*
 * Loads XML templates from the program's resources, turns a failed build into a Failure, and wraps
 * a finished body in a root element.
 */
#include "host/core/Documents.h"

#include "host/core/Failure.h"

#include <QFile>

TemplateValues hostTemplates(std::initializer_list<const char*> names)
{
    TemplateValues templates;
    for (const char* name : names) {
        QFile file(QString(":/net/net/%1.xmt").arg(name));
        if (file.open(QIODevice::ReadOnly))
            templates[name] = QString::fromUtf8(file.readAll());
    }
    return templates;
}

void requireBuilt(int result)
{
    if (result != TemplateBuilt)
        throw Failure("The XML document cannot be built: one of its templates is missing or malformed.");
}

QString xmlDocument(const char* root, std::initializer_list<const char*> prefixes, const QString& body)
{
    QString namespaces;
    for (const char* prefix : prefixes)
        namespaces += QString(R"( xmlns:%1="urn:dalvenn:%1")").arg(prefix);
    // One call with all three fills the places in a single pass, so a %1 inside the body stays as
    // it is.
    return QString(R"(<?xml version="1.0" encoding="UTF-8"?><%1%2>%3</%1>)").arg(root, namespaces, body);
}
