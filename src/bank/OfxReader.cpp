#include "OfxReader.h"

#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cstdio>
#include <libofx/libofx.h>
#include <unistd.h>

// LibOFX prints its messages on standard error; the reader keeps all but
// the parser's errors quiet, and catches those (ParserErrors).
extern int ofx_ERROR_msg;
extern int ofx_WARNING_msg;
extern int ofx_INFO_msg;
extern int ofx_STATUS_msg;
extern int ofx_PARSER_msg;

namespace {

struct Reading
{
    QString name; // the file's, for messages
    QByteArray text;
    BankStatement statement;
    QString refusal;
};

// The line of the file that holds the transaction's id, so that a message can
// point at it; 0 when it can not be found.
int lineOf(const QByteArray& text, const QByteArray& fitId)
{
    if (fitId.isEmpty())
        return 0;
    const qsizetype at = text.indexOf("<FITID>" + fitId);
    return at < 0 ? 0 : int(text.left(at).count('\n')) + 1;
}

QString field(const char* value, int valid)
{
    return valid ? QString::fromUtf8(value).simplified() : QString();
}

int onTransaction(const OfxTransactionData data, void* context)
{
    Reading& r = *static_cast<Reading*>(context);
    if (!r.refusal.isEmpty())
        return 0;
    StatementLine line;
    const QByteArray fitId = data.fi_id_valid ? QByteArray(data.fi_id).trimmed() : QByteArray();
    line.transactionId = QString::fromUtf8(fitId);
    line.line = lineOf(r.text, fitId);
    const QString where = line.line > 0 ? Words::tr("%1, line %2").arg(r.name).arg(line.line)
                                        : Words::tr("%1, transaction %2").arg(r.name).arg(r.statement.lines.size() + 1);
    if (!data.date_posted_valid) {
        r.refusal = Words::tr("%1: the transaction has no date").arg(where);
        return 0;
    }
    if (!data.amount_valid) {
        r.refusal = Words::tr("%1: the transaction has no amount").arg(where);
        return 0;
    }
    // The bank's day as the landlord's computer sees it.
    line.date = QDateTime::fromSecsSinceEpoch(data.date_posted).date();
    line.amount = Money::nearest(data.amount);
    line.payer = field(data.name, data.name_valid);
    line.description = field(data.memo, data.memo_valid);
    line.reference = field(data.check_number, data.check_number_valid);
    if (line.reference.isEmpty())
        line.reference = field(data.reference_number, data.reference_number_valid);
    r.statement.lines.push_back(line);
    return 0;
}

// What LibOFX's parser says is wrong reaches standard error only: while a
// statement is read, standard error goes to a file of its own.
class ParserErrors
{
public:
    ParserErrors()
    {
        std::fflush(stderr);
        if (m_file.open()) {
            m_saved = dup(STDERR_FILENO);
            if (m_saved >= 0)
                dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~ParserErrors() { restore(); }
    ParserErrors(const ParserErrors&) = delete;
    ParserErrors& operator=(const ParserErrors&) = delete;

    // Each error with the line of the parser's copy it is on (that copy
    // begins at the <OFX> line).
    std::vector<std::pair<int, QString>> all()
    {
        restore();
        m_file.seek(0);
        static const QRegularExpression error(":(\\d+):\\d+:E: ([^\\n]*)");
        std::vector<std::pair<int, QString>> out;
        auto it = error.globalMatch(QString::fromUtf8(m_file.readAll()));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out.emplace_back(m.captured(1).toInt(), m.captured(2).trimmed());
        }
        return out;
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

BankStatement ReadOfxStatement(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("Can not read %1: %2").arg(name, file.errorString()));
    Reading r;
    r.name = name;
    r.text = file.readAll();
    r.statement.format = "ofx";
    // LibOFX guesses at anything; a file that says nothing of OFX is refused
    // here with a clear reason.
    const QByteArray head = r.text.left(4096).toUpper();
    if (!head.contains("OFXHEADER") && !head.contains("<OFX>"))
        throw Refusal(Words::tr("%1, line 1: not an OFX file (no OFX header)").arg(name));
    if (!r.text.toUpper().contains("<OFX>"))
        throw Refusal(
            Words::tr("%1, line %2: the file ends before its <OFX> part").arg(name).arg(r.text.count('\n') + 1));

    ofx_WARNING_msg = ofx_INFO_msg = ofx_STATUS_msg = ofx_PARSER_msg = 0;
    ofx_ERROR_msg = 1;
    ParserErrors errors;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, onTransaction, &r);
    const QByteArray local = QFile::encodeName(path);
    const int result = libofx_proc_file(context, local.constData(), AUTODETECT);
    libofx_free_context(context);
    // Banks' files often break a rule of the format outside the
    // transactions (a balance left out), which changes nothing read here; a
    // fault inside a transaction refuses the file, since a transaction the
    // parser guessed at must not become a payment. So does a file of which
    // nothing could be read.
    const QStringList lines = QString::fromUtf8(r.text).split('\n');
    const int ofxLine = int(r.text.left(r.text.toUpper().indexOf("<OFX>")).count('\n')) + 1;
    std::vector<bool> inTransaction(lines.size() + 1, false);
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString upper = lines[i].toUpper();
        inside = inside || upper.contains("<STMTTRN>");
        inTransaction[i + 1] = inside;
        if (upper.contains("</STMTTRN>") && upper.lastIndexOf("</STMTTRN>") > upper.lastIndexOf("<STMTTRN>"))
            inside = false;
    }
    const std::vector<std::pair<int, QString>> faults = errors.all();
    for (const auto& [copyLine, reason] : faults) {
        const int line = copyLine + ofxLine - 1;
        if (copyLine > 0 && line < int(inTransaction.size()) && inTransaction[line])
            throw Refusal(Words::tr("%1, line %2: %3").arg(name).arg(line).arg(reason));
    }
    if (result != 0 && r.statement.lines.empty() && r.refusal.isEmpty())
        throw Refusal(
            Words::tr("%1, line %2: %3")
                .arg(name)
                .arg(faults.empty() ? 1 : faults.front().first + ofxLine - 1)
                .arg(faults.empty() ? Words::tr("LibOFX could not read the statement") : faults.front().second));
    if (!r.refusal.isEmpty())
        throw Refusal(r.refusal);
    return r.statement;
}
