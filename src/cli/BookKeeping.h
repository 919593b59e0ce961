#pragma once
#include "Args.h"

#include <QTextStream>
#include <vector>

class Store;

// The landlord's book on the command line: the bill issuers and the
// landlord's payments of entered bills.
namespace BookKeepingCli {

extern const std::vector<OptionDef> issuerOptions;
extern const std::vector<OptionDef> payBillOptions;

void issuerAdd(Store& store, QTextStream& out, const Args& args);
void issuerEdit(Store& store, QTextStream& out, const Args& args);
void issuerDelete(Store& store, QTextStream& out, const Args& args);
void issuerList(Store& store, QTextStream& out, const Args& args);

void payBillAdd(Store& store, QTextStream& out, const Args& args);
void payBillEdit(Store& store, QTextStream& out, const Args& args);
void payBillRemove(Store& store, QTextStream& out, const Args& args);
void payBillList(Store& store, QTextStream& out, const Args& args);

} // namespace BookKeepingCli
