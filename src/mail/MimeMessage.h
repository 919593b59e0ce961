#pragma once
#include "MailMessage.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A message as it goes over the wire (RFC 5322 and MIME), made here rather
// than by the mail library so that its form is ours: header lines folded at
// 78 characters, text that is not ASCII in RFC 2047 encoded words, a plain
// message as one text/plain part, an HTML one as text and HTML alternatives,
// each body in quoted-printable with CRLF line breaks. No Sender header: the
// program always sends as the From address.
//
//     const QByteArray wire = ComposeMail(message, {"Lana Lord", "lana@example.com"}, Clock::now());
struct MailFrom
{
    QString name;
    QString address;
};
QByteArray ComposeMail(const MailMessage& message, const MailFrom& from, const QDateTime& moment);

// Quoted-printable (RFC 2045 §6.7) of UTF-8 text: every line break of the
// text ("\n", "\r\n" or "\r") becomes CRLF, lines are cut softly at 76
// characters, and spaces before a line break are encoded.
QByteArray QuotedPrintable(const QString& text);

// A header line "Name: value" folded at 78 characters between words; a
// value that is not ASCII is written as encoded words. Line breaks in the
// value become spaces (they would end the header).
QByteArray HeaderLine(const QByteArray& name, const QString& value);
