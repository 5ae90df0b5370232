/*
 * Makes CORVANE_EXPORT export symbols when corvane_EXPORTS is defined, and import them otherwise.
 */
#pragma once

#include <QtGlobal>

#ifdef corvane_EXPORTS
#define CORVANE_EXPORT Q_DECL_EXPORT
#else
#define CORVANE_EXPORT Q_DECL_IMPORT
#endif
