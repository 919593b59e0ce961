#include "OfxReader.h"

#include "bank/StatementValues.h"
#include "bank/TextDecoder.h"
#include "ledger/bank/BankLines.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <libofx/libofx.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// LibOFX prints its messages on standard error; the child that runs it
// keeps them quiet.
extern int ofx_ERROR_msg;
extern int ofx_WARNING_msg;
extern int ofx_INFO_msg;
extern int ofx_STATUS_msg;
extern int ofx_PARSER_msg;

namespace {

// The element values of one transaction as the file's text gives them, each
// with the line it stands on.
struct Value
{
    QString text;
    int line = 0;
    bool given = false;
};
struct TransactionText
{
    int line = 0; // of its <STMTTRN>
    QString account;
    Value posted, amount, fitId, name, memo, checkNumber, referenceNumber;
    QStringList twice; // elements given twice, which make the transaction unclear
};

// The encoding of the file's text: UTF-8 where an OFX 2 file or the header
// says so, else the code page the header names (1252 where it names none,
// which ASCII and ISO-8859-1 text read alike in).
QString encodingOf(const QByteArray& head)
{
    const QByteArray upper = head.toUpper();
    if (upper.contains("<?XML") || upper.contains("ENCODING:UTF-8") || upper.contains("ENCODING:UNICODE"))
        return "UTF-8";
    if (upper.contains("CHARSET:ISO-8859-1") || upper.contains("CHARSET:8859-1"))
        return "ISO-8859-1";
    return "Windows-1252";
}

// The entities an OFX file writes for its markup characters.
QString withoutEntities(QString text)
{
    if (!text.contains('&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype end = text.at(i) == '&' ? text.indexOf(';', i) : -1;
        if (end < 0 || end - i > 10) {
            out += text.at(i);
            continue;
        }
        const QString name = text.mid(i + 1, end - i - 1);
        bool ok = false;
        uint code = 0;
        if (name.startsWith("#x", Qt::CaseInsensitive))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith('#'))
            code = name.mid(1).toUInt(&ok, 10);
        const QString known = name == "amp"     ? "&"
            : name == "lt"                      ? "<"
            : name == "gt"                      ? ">"
            : name == "quot"                    ? "\""
            : name == "apos"                    ? "'"
            : name == "nbsp"                    ? " "
            : ok && code > 0 && code < 0x110000 ? QString::fromUcs4(std::array<char32_t, 1>{code}.data(), 1)
                                                : QString();
        if (known.isEmpty()) {
            out += text.at(i);
            continue;
        }
        out += known;
        i = end;
    }
    return out;
}

// The transactions of an OFX file, read from its text: tags are ASCII in
// every encoding an OFX file has, so the bytes are walked once and only the
// values decoded. A transaction is what lies between <STMTTRN> and its end
// tag, or the next transaction, or the end of its list, since banks leave
// end tags out; its elements are taken wherever they stand in it, tags the
// reader does not know are passed over. The account is that of the
// statement the transaction is in (BANKACCTFROM, CCACCTFROM, INVACCTFROM).
std::vector<TransactionText> scan(const QByteArray& bytes)
{
    const qsizetype start = bytes.toUpper().indexOf("<OFX>");
    TextDecoder decoder(encodingOf(bytes.left(start)));
    const auto decoded = [&decoder](QByteArrayView raw) {
        bool ok = true;
        return withoutEntities(decoder.decode(raw, ok)).trimmed();
    };

    std::vector<TransactionText> out;
    bool inTransaction = false, inAccount = false;
    QString bankId, accountId, account;
    int line = 1 + int(bytes.left(start).count('\n'));
    const qsizetype size = bytes.size();
    for (qsizetype i = start; i < size;) {
        const char c = bytes[i];
        if (c == '\n')
            ++line;
        if (c != '<') {
            ++i;
            continue;
        }
        const qsizetype close = bytes.indexOf('>', i + 1);
        if (close < 0)
            break;
        QByteArray tag = bytes.mid(i + 1, close - i - 1).trimmed().toUpper();
        line += int(tag.count('\n'));
        i = close + 1;
        if (tag.startsWith("!--")) { // a comment, to its end
            const qsizetype end = bytes.indexOf("-->", i - 1);
            line += int(bytes.mid(i, (end < 0 ? size : end) - i).count('\n'));
            i = end < 0 ? size : end + 3;
            continue;
        }
        if (tag.startsWith('?') || tag.startsWith('!'))
            continue;
        const bool end = tag.startsWith('/');
        if (end)
            tag.remove(0, 1);
        if (const qsizetype space = tag.indexOf(' '); space >= 0)
            tag.truncate(space);
        if (tag.endsWith('/'))
            tag.chop(1);

        // What ends a transaction whose end tag is missing.
        static const QList<QByteArray> outside = {
            "STMTTRN",  "BANKTRANLIST", "INVBANKTRAN", "LEDGERBAL",   "AVAILBAL",     "BALLIST", "STMTRS",
            "CCSTMTRS", "INVSTMTRS",    "STMTTRNRS",   "CCSTMTTRNRS", "INVSTMTTRNRS", "OFX"};
        if (inTransaction && outside.contains(tag))
            inTransaction = false;
        if (tag == "BANKACCTFROM" || tag == "CCACCTFROM" || tag == "INVACCTFROM") {
            inAccount = !end;
            if (!end) {
                bankId.clear();
                accountId.clear();
            }
            continue;
        }
        if (tag == "STMTRS" || tag == "CCSTMTRS" || tag == "INVSTMTRS")
            account.clear();
        if (tag == "STMTTRN" || tag == "BANKTRANLIST" || tag == "INVTRANLIST")
            inAccount = false;
        if (end)
            continue;
        if (tag == "STMTTRN") {
            inTransaction = true;
            out.push_back({});
            out.back().line = line;
            out.back().account = account;
            continue;
        }
        if (!inAccount && !inTransaction)
            continue;
        // A value runs to the next tag.
        const qsizetype next = bytes.indexOf('<', i);
        const QByteArrayView raw(bytes.constData() + i, (next < 0 ? size : next) - i);
        int valueLine = line;
        for (const char v : raw) {
            if (v == '\n')
                ++valueLine;
            else if (!std::isspace(static_cast<unsigned char>(v)))
                break;
        }
        if (inAccount) {
            if (tag == "BANKID" || tag == "BROKERID")
                bankId = decoded(raw);
            else if (tag == "ACCTID")
                accountId = decoded(raw);
            account = bankId.isEmpty() ? accountId : bankId + '/' + accountId;
            continue;
        }
        TransactionText& t = out.back();
        Value* value = tag == "DTPOSTED" ? &t.posted
            : tag == "TRNAMT"            ? &t.amount
            : tag == "FITID"             ? &t.fitId
            : tag == "NAME"              ? &t.name
            : tag == "MEMO"              ? &t.memo
            : tag == "CHECKNUM"          ? &t.checkNumber
            : tag == "REFNUM"            ? &t.referenceNumber
                                         : nullptr;
        if (!value)
            continue;
        if (value->given) {
            if (value == &t.posted || value == &t.amount || value == &t.fitId)
                t.twice << QString::fromLatin1(tag);
            continue;
        }
        *value = {decoded(raw), valueLine, true};
    }
    return out;
}

// What LibOFX reads of the file: the FITID of each transaction it finds.
struct LibOfxReading
{
    bool finished = false; // LibOFX came to the end of the file
    bool timedOut = false;
    QHash<QString, int> fitIds; // FITID (as LibOFX keeps it: 255 characters) -> how often
};

// The child's report: 'T', the FITID's length (4 bytes) and its bytes for
// each transaction; 'E' when LibOFX is done.
void sendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(3);
        data += n;
        size -= size_t(n);
    }
}

int sendTransaction(const OfxTransactionData data, void* context)
{
    const int fd = *static_cast<int*>(context);
    const uint32_t size = data.fi_id_valid ? uint32_t(strnlen(data.fi_id, OFX_FITID_LENGTH)) : 0;
    sendAll(fd, "T", 1);
    sendAll(fd, reinterpret_cast<const char*>(&size), sizeof size);
    sendAll(fd, data.fi_id, size);
    return 0;
}

// LibOFX parses through OpenSP, which some files keep busy for minutes or
// without end; so it runs in a child process that is ended when it passes
// the time limit. The child touches nothing of the program's but the pipe.
LibOfxReading readWithLibOfx(const QString& path, const QString& name, int seconds)
{
    QTemporaryDir scratch; // LibOFX's copy of the file, left behind by a child that is ended
    const QByteArray local = QFile::encodeName(path);
    const QByteArray tmp = QFile::encodeName(scratch.path());
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw Refusal(Words::tr("%1 can not be read: %2").arg(name, QString::fromLocal8Bit(strerror(errno))));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw Refusal(Words::tr("%1 can not be read: %2").arg(name, QString::fromLocal8Bit(strerror(errno))));
    }
    if (child == 0) {
        close(pipeEnds[0]);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        setenv("TMPDIR", tmp.constData(), 1);
        const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
        setrlimit(RLIMIT_AS, &memory);
        ofx_ERROR_msg = ofx_WARNING_msg = ofx_INFO_msg = ofx_STATUS_msg = ofx_PARSER_msg = 0;
        LibofxContextPtr context = libofx_get_new_context();
        ofx_set_transaction_cb(context, sendTransaction, &pipeEnds[1]);
        libofx_proc_file(context, local.constData(), AUTODETECT);
        sendAll(pipeEnds[1], "E", 1);
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray report;
    LibOfxReading reading;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 left = qint64(seconds) * 1000 - clock.elapsed();
        pollfd wait{pipeEnds[0], POLLIN, 0};
        const int ready = left > 0 ? poll(&wait, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            reading.timedOut = ready == 0;
            kill(child, SIGKILL);
            break;
        }
        char buffer[65536];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        report.append(buffer, n);
    }
    close(pipeEnds[0]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    for (qsizetype at = 0; at < report.size();) {
        if (report[at] == 'E') {
            reading.finished = true;
            break;
        }
        uint32_t size = 0;
        if (report[at] != 'T' || at + 5 > report.size())
            break;
        memcpy(&size, report.constData() + at + 1, sizeof size);
        if (at + 5 + qsizetype(size) > report.size())
            break;
        ++reading.fitIds[QString::fromUtf8(report.mid(at + 5, size)).trimmed().left(255)];
        at += 5 + size;
    }
    return reading;
}

} // namespace

BankStatement ReadOfxStatement(const QString& path, const StatementLimits& limits)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("Can not read %1: %2").arg(name, file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();
    // LibOFX guesses at anything; a file that says nothing of OFX is refused
    // here with a clear reason.
    const QByteArray head = bytes.left(4096).toUpper();
    if (!head.contains("OFXHEADER") && !head.contains("<OFX>"))
        throw Refusal(Words::tr("%1, line 1: not an OFX file (no OFX header)").arg(name));
    if (!bytes.toUpper().contains("<OFX>"))
        throw Refusal(
            Words::tr("%1, line %2: the file ends before its <OFX> part").arg(name).arg(bytes.count('\n') + 1));

    BankStatement statement;
    statement.format = "ofx";
    statement.fileHash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    const std::vector<TransactionText> transactions = scan(bytes);

    LineFaults faults(name);
    const auto fault = [&faults](int line, const QString& what) { faults.add(line, what); };
    // Where the same account and FITID stood first, and how often since.
    QHash<QString, std::pair<int, int>> seen;
    for (const TransactionText& t : transactions) {
        const int before = faults.count();
        if (!t.twice.isEmpty())
            fault(t.line, Words::tr("the transaction gives %1 twice").arg(t.twice.join(", ")));
        if (t.fitId.text.isEmpty())
            fault(t.line, Words::tr("the transaction has no FITID"));
        std::optional<QDate> day;
        if (!t.posted.given)
            fault(t.line, Words::tr("the transaction has no date"));
        else if (day = OfxDay(t.posted.text); !day)
            fault(t.posted.line, Words::tr("\"%1\" is not a date as %2").arg(t.posted.text, "YYYYMMDD"));
        std::optional<Money> amount;
        if (!t.amount.given)
            fault(t.line, Words::tr("the transaction has no amount"));
        else if (amount = OfxAmount(t.amount.text); !amount)
            fault(t.amount.line, Words::tr("\"%1\" is not an amount").arg(t.amount.text));
        if (faults.count() > before)
            continue;
        StatementLine line;
        line.line = t.line;
        line.account = t.account;
        line.transactionId = t.fitId.text;
        auto& [count, first] = seen[t.account + QChar(0x1f) + t.fitId.text];
        if (++count == 1)
            first = t.line;
        else
            line.sameIdAs = first;
        line.key = OfxLineKey(t.account, t.fitId.text, count);
        line.date = *day;
        line.amount = *amount;
        line.payer = t.name.text.simplified();
        line.description = t.memo.text.simplified();
        line.reference = (t.checkNumber.text.isEmpty() ? t.referenceNumber.text : t.checkNumber.text).simplified();
        statement.lines.push_back(line);
    }
    faults.refuseAny();

    // LibOFX must read every transaction the text holds (it may read more:
    // an investment statement's trades, which are no bank lines).
    LibOfxReading reading = readWithLibOfx(path, name, limits.parseSeconds);
    if (reading.timedOut)
        throw Refusal(Words::tr("%1 was not read within %2 s and is refused: no bank statement takes so long")
                          .arg(name)
                          .arg(limits.parseSeconds));
    if (!reading.finished)
        throw Refusal(Words::tr("%1: LibOFX could not read the statement").arg(name));
    for (const StatementLine& line : statement.lines) {
        int& left = reading.fitIds[line.transactionId.left(255)];
        if (left-- <= 0)
            throw Refusal(Words::tr("%1, line %2: %3")
                              .arg(name)
                              .arg(line.line)
                              .arg(Words::tr("LibOFX does not read the transaction %1 as the file gives it")
                                       .arg(line.transactionId.left(40))));
    }
    return statement;
}
