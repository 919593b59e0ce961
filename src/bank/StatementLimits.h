#pragma once
#include <QtGlobal>

// Limits no landlord's statement comes near, so that a hostile or broken
// file is refused in words instead of filling the memory or never ending.
struct StatementLimits
{
    qint64 maxBytes = 50 * 1000 * 1000; // a statement larger than this is refused before it is read
    int parseSeconds = 30;              // LibOFX's parse of an OFX file (a year of a busy account takes a second)
};
