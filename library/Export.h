/*
 * Exports marked symbols where dalvenn_EXPORTS is defined and imports them everywhere else.
 */
#pragma once

#include <QtGlobal>

#ifdef dalvenn_EXPORTS
#define DALVENN_EXPORT Q_DECL_EXPORT
#else
#define DALVENN_EXPORT Q_DECL_IMPORT
#endif
