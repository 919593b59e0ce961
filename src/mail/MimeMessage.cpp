#include "MimeMessage.h"

#include <QLocale>
#include <QUuid>

namespace {

constexpr int FoldAt = 78;

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Line breaks would end a header; they become spaces.
QString oneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = ' ';
    return out.simplified();
}

// Non-ASCII text as RFC 2047 encoded words of 64 characters at most (so
// that "Subject: " and one word fit a line), never splitting a character
// between two words. The spaces of the text
// travel inside the words: readers drop the space between two of them.
QByteArrayList encodedWords(const QString& text)
{
    QByteArrayList words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        QString character = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            character += text.at(++i);
        const QByteArray bytes = character.toUtf8();
        if (chunk.size() + bytes.size() > 39) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    return words;
}

// The words of a header value: the words of its text, each run of words
// that `plain` refuses written as encoded words (with the spaces inside the
// run, since readers drop the space between two encoded words).
QByteArrayList valueWords(const QString& value, bool (*plain)(const QString&))
{
    QByteArrayList words;
    QStringList run;
    const auto endRun = [&] {
        if (!run.isEmpty())
            words << encodedWords(run.join(' '));
        run.clear();
    };
    for (const QString& word : oneLine(value).split(' ', Qt::SkipEmptyParts)) {
        if (plain(word) && !word.startsWith("=?")) {
            endRun();
            words << word.toLatin1();
        } else {
            run << word;
        }
    }
    endRun();
    return words;
}

bool asciiWord(const QString& word)
{
    return isAscii(word);
}

// A word of a display name that needs no quoting: letters, digits and the
// few marks RFC 5322 allows in an atom.
bool atom(const QString& word)
{
    static const QString marks = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    for (const QChar c : word)
        if (c.unicode() >= 0x80 || !(c.isLetterOrNumber() || marks.contains(c)))
            return false;
    return true;
}

// "Name: " and the words, a line broken before a word that would pass 78
// characters (a word longer than a line stays whole).
QByteArray fold(const QByteArray& name, const QByteArrayList& words)
{
    QByteArray out = name + ':';
    qsizetype lineLength = out.size();
    for (const QByteArray& word : words) {
        if (lineLength + 1 + word.size() > FoldAt && lineLength > name.size() + 1) {
            out += "\r\n";
            lineLength = 0;
        }
        out += ' ' + word;
        lineLength += 1 + word.size();
    }
    return out;
}

// A mailbox: the display name as a quoted string (or encoded words when it
// is not ASCII) and the address in angle brackets.
QByteArray mailboxLine(const QByteArray& header, const QString& name, const QString& address)
{
    const QByteArray angle = '<' + address.toUtf8() + '>';
    const QString display = oneLine(name);
    if (display.isEmpty())
        return fold(header, {angle});
    if (!isAscii(display))
        return fold(header, valueWords(display, atom) << angle);
    QByteArray quoted = display.toLatin1();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return fold(header, {'"' + quoted + '"', angle});
}

// RFC 5322 date of the moment, in English whatever the user's locale.
QByteArray rfcDate(const QDateTime& moment)
{
    const int offset = moment.offsetFromUtc() / 60;
    const QString zone = QString("%1%2%3")
                             .arg(offset < 0 ? '-' : '+')
                             .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QChar('0'));
    return (QLocale::c().toString(moment, "ddd, dd MMM yyyy hh:mm:ss ") + zone).toLatin1();
}

QByteArray textPart(const QByteArray& type, const QString& body)
{
    return "Content-Type: " + type + "; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
        + QuotedPrintable(body);
}

// A part of a multipart body: the line break before the next boundary
// belongs to the boundary, so the part's own last line break is added.
QByteArray alternative(const QByteArray& type, const QString& body)
{
    return textPart(type, body) + "\r\n";
}

// A PNG picture in base64, in lines of 76 characters, shown in place.
QByteArray picturePart(const MailPicture& picture)
{
    QByteArray part = "Content-Type: image/png; name=\"" + picture.fileName.toLatin1()
        + "\"\r\nContent-Transfer-Encoding: base64\r\nContent-ID: <" + picture.contentId.toLatin1()
        + ">\r\nContent-Disposition: inline; filename=\"" + picture.fileName.toLatin1() + "\"\r\n\r\n";
    const QByteArray encoded = picture.png.toBase64();
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        part += encoded.mid(at, 76) + "\r\n";
    return part;
}

} // namespace

QByteArray HeaderLine(const QByteArray& name, const QString& value)
{
    return fold(name, valueWords(value, asciiWord));
}

QByteArray QuotedPrintable(const QString& text)
{
    QString normal = text;
    normal.replace("\r\n", "\n").replace('\r', '\n');
    QByteArray out;
    const QList<QByteArray> lines = normal.toUtf8().split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        // The text's last line break ends the body; no empty line after it.
        if (n == lines.size() - 1 && line.isEmpty() && n > 0)
            break;
        qsizetype length = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto byte = uchar(line[i]);
            const bool last = i == line.size() - 1;
            QByteArray piece;
            if ((byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last))
                piece = QByteArray(1, char(byte));
            else
                piece = '=' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
            // 75 and the "=" of the soft break make the 76 a line may hold.
            if (length + piece.size() > 75) {
                out += "=\r\n";
                length = 0;
            }
            out += piece;
            length += piece.size();
        }
        out += "\r\n";
    }
    return out;
}

QByteArray ComposeMail(const MailMessage& message, const MailFrom& from, const QDateTime& moment)
{
    const QByteArray domain = from.address.section('@', -1).toUtf8();
    const QByteArray unique = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
    QByteArrayList headers = {
        "Date: " + rfcDate(moment),
        mailboxLine("From", from.name, from.address),
        mailboxLine("To", message.toName, message.to),
        HeaderLine("Subject", message.subject),
        "Message-ID: <" + unique + '@' + domain + '>',
        "MIME-Version: 1.0",
    };
    // The body: the text alone, or text and HTML as alternatives (plain text
    // first, HTML last: a reader shows the last form it can).
    const QByteArray boundary = "=_" + unique;
    QByteArray body;
    if (message.html.isEmpty())
        body = textPart("text/plain", message.text);
    else
        body = "Content-Type: multipart/alternative;\r\n boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n"
            + alternative("text/plain", message.text) + "--" + boundary + "\r\n"
            + alternative("text/html", message.html) + "--" + boundary + "--\r\n";
    if (message.pictures.empty())
        return headers.join("\r\n") + "\r\n" + body;

    // Pictures the HTML shows go with it (multipart/related); beside plain
    // text they are attached (multipart/mixed).
    const QByteArray outer = "=_p" + unique;
    headers << (message.html.isEmpty()
                    ? "Content-Type: multipart/mixed;\r\n boundary=\"" + outer + '"'
                    : "Content-Type: multipart/related; type=\"multipart/alternative\";\r\n boundary=\"" + outer + '"');
    QByteArray out = headers.join("\r\n") + "\r\n\r\n--" + outer + "\r\n" + body + "\r\n";
    for (const MailPicture& picture : message.pictures)
        out += "--" + outer + "\r\n" + picturePart(picture) + "\r\n";
    return out + "--" + outer + "--\r\n";
}
