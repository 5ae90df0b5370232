#pragma once

#include "framework/filing/Templates.h"

#include <initializer_list>

/// A fresh map of the named templates, each read from host/templates/NAME.xmt.
TemplateValues hostTemplates(std::initializer_list<const char*> names);

/// Throws Failure unless a form's document builder answered that it built the document.
void requireBuilt(int result);

/// A whole document: the declaration, and around a form's body a root element that declares the body's prefixes.
/// The host's own elements, here and in its templates, carry no prefix.
QString xmlDocument(const char* root, std::initializer_list<const char*> prefixes, const QString& body);
