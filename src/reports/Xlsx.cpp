/*
 * Turns a CsvTable into the bytes of a one-sheet .xlsx workbook. XlsxBytes builds six package
 * parts as XML in memory, zips them with libzip into a memory buffer and returns it, throwing
 * Refusal when libzip fails. The parts find each other by fixed names and ids (rId1, rId2,
 * sheet1.xml). The style indices the sheet writes must match the order of cellXfs in styles.xml,
 * so these pieces change together. WriteXlsx only writes those bytes to a file.
 */
#include "Xlsx.h"

#include "Csv.h"
#include "ReportExport.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/Place.h"
#include "store/Words.h"

#include <QBuffer>
#include <QDate>
#include <QXmlStreamWriter>
#include <array>
#include <functional>
#include <list>
#include <zip.h>

namespace {

const char* const MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const RelationNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const PackageRelationNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// The cell styles of styles.xml, by their index.
enum Style { Plain = 0, Header = 1, DateStyle = 2, MoneyStyle = 3 };

// XML 1.0 can not hold most control characters, even escaped.
QString xmlText(const QString& text)
{
    // Characters below U+0020 other than tab, line feed and carriage return are dropped, not
    // replaced; all others pass unchanged.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            out += c;
    return out;
}

// "A", "B", ... "Z", "AA": the letters of a column (0-based).
QString columnName(int column)
{
    // A base-26 count with no zero digit, built from the last letter: column 27 gives n = 28, so
    // 'B' from (28-1)%26 = 1, then n = 1 gives 'A', making "AB"; column 25 gives only "Z".
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

// A sheet name may not hold []:*?/\ and is at most 31 characters long.
QString sheetTitle(const QString& name)
{
    // Forbidden characters become spaces before trimming, so "Income/Expense" reads "Income
    // Expense"; a name left blank gets "Report".
    QString title = name;
    for (QChar& c : title)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = ' ';
    title = title.trimmed().left(31);
    return title.isEmpty() ? QString("Report") : title;
}

QByteArray xml(const std::function<void(QXmlStreamWriter&)>& write)
{
    // Writes one part as a document with a standalone declaration into a byte array; `write`
    // supplies everything inside it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    w.writeStartDocument("1.0", true);
    write(w);
    w.writeEndDocument();
    return bytes;
}

// A cell as its kind is kept: a number or date as a number with its format,
// text as an inline string (never a formula, whatever it begins with).
void writeCell(QXmlStreamWriter& w, const QString& reference, const CsvCell& cell, bool header)
{
    const QString& value = cell.value;
    const CsvKind kind = cell.kind;
    // An empty value writes no cell at all, which a reader shows as blank.
    if (value.isEmpty())
        return;
    w.writeStartElement("c");
    w.writeAttribute("r", reference);
    const QDate date = kind == CsvKind::Date && !header ? QDate::fromString(value, Qt::ISODate) : QDate();
    bool number = false;
    if (!header && (kind == CsvKind::Number || kind == CsvKind::Money))
        value.toDouble(&number);
    if (date.isValid()) {
        // Days since 30 December 1899, the spreadsheets' day 0.
        w.writeAttribute("s", QString::number(DateStyle));
        w.writeTextElement("v", QString::number(QDate(1899, 12, 30).daysTo(date)));
    } else if (number) {
        if (kind == CsvKind::Money)
            w.writeAttribute("s", QString::number(MoneyStyle));
        w.writeTextElement("v", value);
    } else {
        w.writeAttribute("t", "inlineStr");
        if (header)
            w.writeAttribute("s", QString::number(Header));
        w.writeStartElement("is");
        w.writeStartElement("t");
        const QString text = xmlText(value);
        // Leading or trailing spaces could otherwise be dropped by a reader; xml:space keeps them.
        if (text != text.trimmed())
            w.writeAttribute("xml:space", "preserve");
        w.writeCharacters(text);
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
}

QByteArray sheet(const CsvTable& table)
{
    // Programs read the columns by their English names in row 1; in another
    // language row 2 gives each column's caption as the report prints it.
    CsvRow captions;
    // A column with no stored caption shows its own name, so row 2 has a cell for every column.
    if (CurrentLanguage() != "en")
        for (qsizetype c = 0; c < table.header.size(); ++c)
            captions << CsvCell(table.captions.value(c, table.header[c]));
    // The frozen pane and the first data row follow from this: one header row freezes at A2, two
    // at A3.
    const int headerRows = captions.isEmpty() ? 1 : 2;
    return xml([&](QXmlStreamWriter& w) {
        w.writeStartElement("worksheet");
        w.writeDefaultNamespace(MainNs);
        // The header row stays in view while the rows scroll.
        w.writeStartElement("sheetViews");
        w.writeStartElement("sheetView");
        w.writeAttribute("workbookViewId", "0");
        w.writeEmptyElement("pane");
        w.writeAttribute("ySplit", QString::number(headerRows));
        w.writeAttribute("topLeftCell", QString("A%1").arg(headerRows + 1));
        w.writeAttribute("activePane", "bottomLeft");
        w.writeAttribute("state", "frozen");
        w.writeEndElement();
        w.writeEndElement();
        // Each column as wide as its widest text, within reason.
        w.writeStartElement("cols");
        for (int c = 0; c < table.header.size(); ++c) {
            // A money cell "1234567.00" counts 10 + 10/3 = 13 characters, so with nothing wider
            // the column is 13 + 2 = 15 wide; the result is clamped to 6..60.
            qsizetype widest = std::max(table.header[c].size(), captions.value(c).value.size());
            for (const CsvRow& row : table.rows) {
                const CsvCell cell = row.value(c);
                // Money shows its grouping commas.
                widest = std::max(widest,
                                  cell.value.size() + (cell.kind == CsvKind::Money ? cell.value.size() / 3 : 0));
            }
            w.writeEmptyElement("col");
            w.writeAttribute("min", QString::number(c + 1));
            w.writeAttribute("max", QString::number(c + 1));
            w.writeAttribute("width", QString::number(std::clamp<qsizetype>(widest + 2, 6, 60)));
            w.writeAttribute("customWidth", "1");
        }
        w.writeEndElement();
        w.writeStartElement("sheetData");
        w.writeStartElement("row");
        w.writeAttribute("r", "1");
        for (int c = 0; c < table.header.size(); ++c)
            writeCell(w, columnName(c) + '1', table.header[c], true);
        w.writeEndElement();
        if (!captions.isEmpty()) {
            w.writeStartElement("row");
            w.writeAttribute("r", "2");
            for (int c = 0; c < captions.size(); ++c)
                writeCell(w, columnName(c) + '2', captions[c], true);
            w.writeEndElement();
        }
        // Data rows are numbered on from the header rows, so each cell reference (such as "B3")
        // matches its row's r attribute.
        int number = headerRows;
        for (const CsvRow& row : table.rows) {
            const QString line = QString::number(++number);
            w.writeStartElement("row");
            w.writeAttribute("r", line);
            for (int c = 0; c < row.size(); ++c)
                writeCell(w, columnName(c) + line, row[c], false);
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray styles()
{
    return xml([](QXmlStreamWriter& w) {
        w.writeStartElement("styleSheet");
        w.writeDefaultNamespace(MainNs);
        w.writeStartElement("numFmts");
        w.writeAttribute("count", "2");
        // Custom number formats take ids from 164 up, past the built-in ones; cellXfs below refers
        // to these two ids.
        for (const auto& [id, code] : {std::pair{"164", "yyyy-mm-dd"}, std::pair{"165", "#,##0.00"}}) {
            w.writeEmptyElement("numFmt");
            w.writeAttribute("numFmtId", id);
            w.writeAttribute("formatCode", code);
        }
        w.writeEndElement();
        w.writeStartElement("fonts");
        w.writeAttribute("count", "2");
        // Font 0 is regular and font 1 the same in bold, for header cells.
        for (const bool bold : {false, true}) {
            w.writeStartElement("font");
            if (bold)
                w.writeEmptyElement("b");
            w.writeEmptyElement("sz");
            w.writeAttribute("val", "11");
            w.writeEmptyElement("name");
            w.writeAttribute("val", "Calibri");
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeStartElement("fills");
        w.writeAttribute("count", "2");
        // The first two fills are the pair the format reserves; they stay even though every style
        // uses fill 0.
        for (const char* pattern : {"none", "gray125"}) {
            w.writeStartElement("fill");
            w.writeEmptyElement("patternFill");
            w.writeAttribute("patternType", pattern);
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeStartElement("borders");
        w.writeAttribute("count", "1");
        w.writeStartElement("border");
        for (const char* side : {"left", "right", "top", "bottom", "diagonal"})
            w.writeEmptyElement(side);
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement("cellStyleXfs");
        w.writeAttribute("count", "1");
        w.writeEmptyElement("xf");
        w.writeAttribute("numFmtId", "0");
        w.writeAttribute("fontId", "0");
        w.writeAttribute("fillId", "0");
        w.writeAttribute("borderId", "0");
        w.writeEndElement();
        // Plain, Header, DateStyle, MoneyStyle.
        w.writeStartElement("cellXfs");
        w.writeAttribute("count", "4");
        // The position of each entry is the index the Style enum gives, so reordering either
        // breaks the styles cells show. Apply flags are set only where a style departs from the
        // defaults.
        for (const auto& [format, font] : {std::pair{"0", "0"}, {"0", "1"}, {"164", "0"}, {"165", "0"}}) {
            w.writeEmptyElement("xf");
            w.writeAttribute("numFmtId", format);
            w.writeAttribute("fontId", font);
            w.writeAttribute("fillId", "0");
            w.writeAttribute("borderId", "0");
            w.writeAttribute("xfId", "0");
            if (QByteArray(format) != "0")
                w.writeAttribute("applyNumberFormat", "1");
            if (QByteArray(font) != "0")
                w.writeAttribute("applyFont", "1");
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray workbook(const QString& sheetName)
{
    return xml([&](QXmlStreamWriter& w) {
        w.writeStartElement("workbook");
        w.writeDefaultNamespace(MainNs);
        w.writeNamespace(RelationNs, "r");
        w.writeStartElement("sheets");
        w.writeEmptyElement("sheet");
        // The sheet's r:id names rId1 in xl/_rels/workbook.xml.rels, which leads to
        // worksheets/sheet1.xml.
        w.writeAttribute("name", sheetTitle(sheetName));
        w.writeAttribute("sheetId", "1");
        w.writeAttribute(RelationNs, "id", "rId1");
        w.writeEndElement();
        w.writeEndElement();
    });
}

QByteArray relations(const std::vector<std::array<const char*, 3>>& targets)
{
    return xml([&](QXmlStreamWriter& w) {
        w.writeStartElement("Relationships");
        w.writeDefaultNamespace(PackageRelationNs);
        // Each entry is an id, the last part of the relationship type URI, and a target relative
        // to the part the relationships belong to.
        for (const auto& [id, type, target] : targets) {
            w.writeEmptyElement("Relationship");
            w.writeAttribute("Id", id);
            w.writeAttribute("Type",
                             QString("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") + type);
            w.writeAttribute("Target", target);
        }
        w.writeEndElement();
    });
}

QByteArray contentTypes()
{
    return xml([](QXmlStreamWriter& w) {
        w.writeStartElement("Types");
        w.writeDefaultNamespace("http://schemas.openxmlformats.org/package/2006/content-types");
        // Extensions get a default type, and the workbook, sheet and styles override it with their
        // own.
        for (const auto& [extension, type] :
             {std::pair{"rels", "application/vnd.openxmlformats-package.relationships+xml"},
              std::pair{"xml", "application/xml"}}) {
            w.writeEmptyElement("Default");
            w.writeAttribute("Extension", extension);
            w.writeAttribute("ContentType", type);
        }
        const QString office = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
        for (const auto& [part, type] :
             {std::pair{"/xl/workbook.xml", "sheet.main+xml"}, std::pair{"/xl/worksheets/sheet1.xml", "worksheet+xml"},
              std::pair{"/xl/styles.xml", "styles+xml"}}) {
            w.writeEmptyElement("Override");
            w.writeAttribute("PartName", part);
            w.writeAttribute("ContentType", office + type);
        }
        w.writeEndElement();
    });
}

} // namespace

QByteArray XlsxBytes(const CsvTable& table, const QString& sheetName)
{
    // The parts, in the order a reader of the package expects them.
    const std::list<std::pair<const char*, QByteArray>> parts = {
        {"[Content_Types].xml", contentTypes()},
        {"_rels/.rels", relations({{"rId1", "officeDocument", "xl/workbook.xml"}})},
        {"xl/workbook.xml", workbook(sheetName)},
        {"xl/_rels/workbook.xml.rels",
         relations({{"rId1", "worksheet", "worksheets/sheet1.xml"}, {"rId2", "styles", "styles.xml"}})},
        {"xl/styles.xml", styles()},
        {"xl/worksheets/sheet1.xml", sheet(table)},
    };

    // The archive is made in memory and read back whole.
    zip_error_t error;
    // zip_source_buffer is given the parts' bytes without taking them over, so `parts` is built
    // first and lives until zip_close has read them.
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = nullptr;
    // Every libzip failure ends here: the message is read first, then the open archive is
    // discarded, the memory source is freed and Refusal is thrown.
    auto fail = [&](zip_error_t* why) {
        const QString reason = QString::fromUtf8(zip_error_strerror(why));
        if (archive)
            zip_discard(archive);
        zip_source_free(memory);
        throw Refusal(Words::tr("The spreadsheet could not be made: %1").arg(reason));
    };
    if (!memory)
        fail(&error);
    archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (!archive)
        fail(&error);
    zip_source_keep(memory); // kept past zip_close, to be read back
    for (const auto& [name, bytes] : parts) {
        zip_source_t* part = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!part)
            fail(zip_get_error(archive));
        if (zip_file_add(archive, name, part, ZIP_FL_ENC_UTF_8) < 0) {
            // A part that zip_file_add refused still belongs to the caller and is freed here.
            zip_source_free(part);
            fail(zip_get_error(archive));
        }
    }
    if (zip_close(archive) != 0)
        fail(zip_get_error(archive));
    // A closed archive is gone; clearing the pointer keeps fail from discarding it again.
    archive = nullptr;
    QByteArray out;
    zip_stat_t stat;
    // The memory source now holds the finished archive; a short read empties `out`, and an empty
    // result counts as a failure.
    if (zip_source_stat(memory, &stat) == 0 && zip_source_open(memory) == 0) {
        out.resize(qsizetype(stat.size));
        if (zip_source_read(memory, out.data(), stat.size) != zip_int64_t(stat.size))
            out.clear();
        zip_source_close(memory);
    }
    if (out.isEmpty())
        fail(zip_source_error(memory));
    // Drops the reference zip_source_keep added; `out` holds its own copy of the bytes.
    zip_source_free(memory);
    return out;
}

void WriteXlsx(const CsvTable& table, const QString& sheetName, const QString& fileName)
{
    // A Refusal from XlsxBytes is thrown before the file is written.
    WriteTextFile(XlsxBytes(table, sheetName), fileName);
}
