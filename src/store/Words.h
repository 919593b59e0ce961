#pragma once
#include <QCoreApplication>

// The translation context of the texts a person reads that are made below the
// windows (refusals, messages, report and bill texts, in every layer from the
// store up): Words::tr("Bill ID does not exist"). Windows use their own tr().
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(Words)
};
