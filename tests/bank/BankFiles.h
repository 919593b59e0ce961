#pragma once
// Bank statement files as banks write them, made by the tests: OFX 1 (SGML,
// elements left open) with or without its header, OFX 2 (XML), QFX, and CSV.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <stdexcept>

namespace BankFiles {

inline const QByteArray sgmlHeader = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
                                     "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

// One transaction of an OFX 1 file, on a line of its own; `extra` comes
// after its amount (a bank's own tags), `close` false leaves out its end tag.
inline QByteArray trn(const QByteArray& posted, const QByteArray& amount, const QByteArray& fitId,
                      const QByteArray& name, const QByteArray& memo = {}, const QByteArray& extra = {},
                      bool close = true)
{
    return "<STMTTRN><TRNTYPE>" + QByteArray(amount.startsWith('-') ? "DEBIT" : "CREDIT") + "<DTPOSTED>" + posted
        + "<TRNAMT>" + amount + extra + "<FITID>" + fitId + "<NAME>" + name
        + (memo.isEmpty() ? QByteArray() : "<MEMO>" + memo) + (close ? "</STMTTRN>\n" : "\n");
}

// The statement of one bank account; `closeList` false leaves out </BANKTRANLIST>.
inline QByteArray account(const QByteArray& bankId, const QByteArray& accountId, const QByteArray& transactions,
                          bool closeList = true)
{
    return "<STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>"
        + bankId + "<ACCTID>" + accountId + "<ACCTTYPE>CHECKING</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20260401"
        + "<DTEND>20260501\n" + transactions + (closeList ? "</BANKTRANLIST>" : "")
        + "<LEDGERBAL><BALAMT>100<DTASOF>20260501</LEDGERBAL></STMTRS></STMTTRNRS>\n";
}

// An OFX 1 file of the accounts' statements; without `header` it starts at <OFX>.
inline QByteArray ofx1(const QByteArray& accounts, bool header = true, const QByteArray& signOnExtra = {})
{
    return (header ? sgmlHeader : QByteArray())
        + "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260501<LANGUAGE>ENG"
        + signOnExtra + "</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1>" + accounts + "</BANKMSGSRSV1>\n</OFX>\n";
}

// An OFX 2 file: XML, every element closed.
inline QByteArray ofx2(const QByteArray& transactions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<?OFX OFXHEADER=\"200\" VERSION=\"220\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n"
           "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>"
           "<DTSERVER>20260501</DTSERVER><LANGUAGE>ENG</LANGUAGE></SONRS></SIGNONMSGSRSV1>\n"
           "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>\n"
           "<STMTRS><CURDEF>USD</CURDEF><BANKACCTFROM><BANKID>1</BANKID><ACCTID>2</ACCTID><ACCTTYPE>CHECKING"
           "</ACCTTYPE></BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20260401</DTSTART><DTEND>20260501</DTEND>\n"
        + transactions
        + "</BANKTRANLIST><LEDGERBAL><BALAMT>100</BALAMT><DTASOF>20260501</DTASOF></LEDGERBAL></STMTRS>"
          "</STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
}

inline QByteArray xmlTrn(const QByteArray& posted, const QByteArray& amount, const QByteArray& fitId,
                         const QByteArray& name, const QByteArray& memo = {})
{
    return "<STMTTRN>\n  <TRNTYPE>CREDIT</TRNTYPE>\n  <DTPOSTED>" + posted + "</DTPOSTED>\n  <TRNAMT>" + amount
        + "</TRNAMT>\n  <FITID>" + fitId + "</FITID>\n  <NAME>" + name + "</NAME>\n"
        + (memo.isEmpty() ? QByteArray() : "  <MEMO>" + memo + "</MEMO>\n") + "</STMTTRN>\n";
}

// Writes `content` as `name` in `dir` and returns its path.
inline QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("can not write " + path.toStdString());
    return path;
}

} // namespace BankFiles
