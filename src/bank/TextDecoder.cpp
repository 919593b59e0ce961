/*
 * Decodes one line of bytes into text in one of four encodings, chosen once in the constructor;
 * any name it does not recognise selects UTF-8. UTF-8 goes through Qt's stateless decoder. The
 * three single-byte encodings map each byte to one UTF-16 unit, so the result has as many
 * characters as the line has bytes. `ok` is cleared by a NUL byte, by invalid UTF-8, or by a byte
 * in 0x80..0x9F that the chosen encoding leaves undefined.
 */
#include "TextDecoder.h"

namespace {

// Windows-1252 at 0x80..0x9F; 0 where it defines no character.
constexpr char16_t windows1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Where ISO-8859-15 differs from ISO-8859-1.
char16_t latin9(unsigned char byte)
{
    switch (byte) {
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return byte;
    }
}

} // namespace

TextDecoder::TextDecoder(const QString& encoding)
{
    const QString name = encoding.toUpper();
    m_kind = name == "WINDOWS-1252" ? Kind::Windows1252
        : name == "ISO-8859-1"      ? Kind::Latin1
        : name == "ISO-8859-15"     ? Kind::Latin9
                                    : Kind::Utf8;
}

QString TextDecoder::decode(QByteArrayView bytes, bool& ok)
{
    ok = !bytes.contains('\0');
    if (m_kind == Kind::Utf8) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8(bytes);
        ok = ok && !utf8.hasError();
        return text;
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        char16_t u = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            // Latin1 and Latin9 take no character from this range, so every such byte clears ok.
            // Windows-1252 clears it only where its table holds 0.
            u = m_kind == Kind::Windows1252 ? windows1252[byte - 0x80] : 0;
            ok = ok && u != 0;
        } else if (m_kind == Kind::Latin9)
            u = latin9(byte);
        *out++ = QChar(u);
    }
    return text;
}
