/*
 * Writes the tenant register to a CSV file and reads such a file back to add or change tenants.
 * Export writes one row per register entry in the fixed column order. Import checks the header
 * first, then, in one UnitOfWork, compares each row with its stored tenant, read once up front,
 * and adds or changes only the rows that differ, collecting every refusal line by line. Any
 * refusal throws them all together without committing, and a dry run returns the summary of what
 * would change while leaving the unit uncommitted.
 */
#include "TenantCsvActions.h"

#include "app/actions/PropertyActions.h"
#include "app/actions/TenantActions.h"
#include "bank/CsvRecords.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/Properties.h"
#include "ledger/tenants/TenantRegister.h"
#include "reports/Csv.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>

namespace Books {

namespace {

// The file's columns in the order export writes them; import takes them in any order and letter
// case, with ID the only one it requires.
const QStringList columns = {"ID",       "FirstName", "LastName", "Email",  "NotifyBy", "NotifyBefore",
                             "SendHTML", "Property",  "Unit",     "MoveIn", "MoveOut",  "PayRef"};

// A text the export wrote with an apostrophe, so that a spreadsheet would
// not take it for a formula, reads back as it was.
QString cellText(const QString& written)
{
    // Trimmed first, then one leading apostrophe is dropped only before = + - @ tab or carriage
    // return: "'=SUM(A1)" reads back as "=SUM(A1)", while "'abc" and a lone "'" stay as they are.
    const QString text = written.trimmed();
    if (text.size() > 1 && text.startsWith('\'') && QString("=+-@\t\r").contains(text.at(1)))
        return text.mid(1);
    return text;
}

QString dayText(const QDate& day)
{
    // An invalid date gives an empty text, so a cleared date compares equal to an empty cell.
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

// The fields of a tenant's row as the file writes them, in the file's order.
std::vector<std::pair<QString, QString>> fieldsOf(const TenantRow& row)
{
    // NotifyBefore and SendHTML become the same texts on both sides, so differences compares
    // strings only; the first of each pair is the field name a change reports.
    return {{"FirstName", row.FirstName},
            {"LastName", row.LastName},
            {"Email", row.Email},
            {"NotifyBy", row.NotifyBy},
            {"NotifyBefore", row.NotifyBefore ? QString::number(*row.NotifyBefore) : QString()},
            {"SendHTML", YesNoText(row.SendHTML)},
            {"MoveIn", dayText(row.MoveIn)},
            {"MoveOut", dayText(row.MoveOut)},
            {"PayRef", row.PayRef}};
}

// Where the rows say the tenants live, from the properties and units read
// once, so that a long file costs no more per row than a short one. A name
// that is not found (or found twice) is left to PlaceNamed, which refuses it
// in the windows' words.
class Places
{
public:
    // Property names map to one number each, and unit names to every unit of that name, since a
    // unit's name alone need not pick one unit.
    explicit Places(Store& store) : m_store(store)
    {
        for (const PropertyRow& p : Properties(store)) {
            m_properties.insert(p.Name.toLower(), p.xNo);
            m_propertyNames.insert(p.xNo, p.Name);
        }
        for (const UnitRow& u : Units(store)) {
            m_units[u.Name.toLower()].push_back(u);
            m_unitNames.insert(u.xNo, u.Name);
        }
    }
    std::optional<TenantPlace> named(const QString& property, const QString& unit) const
    {
        const QString p = property.trimmed().toLower(), u = unit.trimmed().toLower();
        // Neither given: no place, which leaves a changed tenant where it lives and leaves a new
        // one to CheckNewTenantPlace.
        if (p.isEmpty() && u.isEmpty())
            return std::nullopt;
        // 0, the value's default, stands for no property found, so a property named but not found
        // goes to PlaceNamed.
        const qint64 propertyNo = m_properties.value(p, 0);
        if (!p.isEmpty() && propertyNo == 0)
            return PlaceNamed(m_store, property, unit);
        if (u.isEmpty())
            return TenantPlace{propertyNo, 0};
        std::vector<UnitRow> found;
        // With no property named every unit of that name is a candidate, with one only its own;
        // unit "1A" in two properties and no property named gives two found, so PlaceNamed
        // decides.
        for (const UnitRow& candidate : m_units.value(u))
            if (propertyNo == 0 || candidate.PropertyNo == propertyNo)
                found.push_back(candidate);
        if (found.size() != 1)
            return PlaceNamed(m_store, property, unit);
        return PlaceOfUnit(found.front());
    }
    // The property's and the unit's names, as the register reads them.
    QString propertyName(const TenantPlace& place) const { return m_propertyNames.value(place.PropertyNo); }
    QString unitName(const TenantPlace& place) const { return m_unitNames.value(place.UnitNo); }

private:
    Store& m_store;
    // Lower-case property name to its number.
    QHash<QString, qint64> m_properties;
    // Lower-case unit name to every unit of that name.
    QHash<QString, std::vector<UnitRow>> m_units;
    // Numbers back to names as stored, which is how the register shows them in differences.
    QHash<qint64, QString> m_propertyNames, m_unitNames;
};

// What storing `after` (and moving the tenant to `place`) changes of a
// stored tenant `before`, or of no tenant at all; both as they are stored.
std::vector<TenantImportChange::Field> differences(const RegisterEntry& before, const TenantRow& after,
                                                   const std::optional<TenantPlace>& place, const Places& places)
{
    std::vector<TenantImportChange::Field> out;
    // Both rows go through NormalizedTenant, so only what storing would actually change counts;
    // the loop pairs entries by index, as fieldsOf gives both the same order.
    const auto was = fieldsOf(NormalizedTenant(before.row)), now = fieldsOf(NormalizedTenant(after));
    for (std::size_t i = 0; i < was.size(); ++i)
        if (was[i].second != now[i].second)
            out.push_back({was[i].first, was[i].second, now[i].second});
    // Place compared by name with the register's texts, only when a place is given; a property
    // without a unit gives unit 0, whose name is empty, so a stored unit would show as changed to
    // empty.
    if (place) {
        if (const QString name = places.propertyName(*place); name != before.Property)
            out.push_back({"Property", before.Property, name});
        if (const QString name = places.unitName(*place); name != before.Unit)
            out.push_back({"Unit", before.Unit, name});
    }
    return out;
}

} // namespace

QString TenantCount(int n)
{
    // Words::tr fills %n with n and picks the plural form for it.
    return Words::tr("%n tenant(s)", nullptr, n);
}

int ExportTenants(Store& store, const QString& path)
{
    CsvTable table;
    table.header = columns;
    for (const RegisterEntry& e : ReadTenantRegister(store)) {
        const TenantRow& t = e.row;
        // Cells in the columns order; an unset NotifyBefore is an empty cell, and Property and
        // Unit are the register's names.
        table.rows.push_back({t.ID, t.FirstName, t.LastName, t.Email, t.NotifyBy,
                              t.NotifyBefore ? CsvNumber(*t.NotifyBefore) : CsvCell(), YesNoText(t.SendHTML),
                              e.Property, e.Unit, CsvDate(t.MoveIn), CsvDate(t.MoveOut), t.PayRef});
    }
    OutputFile out(path);
    out.device().write(table.text());
    out.commit();
    // The rows written, the header not counted.
    return int(table.rows.size());
}

TenantImportSummary ImportTenants(Store& store, const QString& path, bool dryRun)
{
    const QString name = QFileInfo(path).fileName();
    // Checked before reading, so a missing path is refused in its own words with the full path;
    // later messages name only the file.
    if (!QFileInfo(path).isFile())
        throw Refusal(Words::tr("%1 does not exist").arg(path));
    const std::vector<CsvRecord> records = ReadCsvRecords(ReadCsvText(path), ',');
    // No records means no header; a header with no data rows passes and imports nothing.
    if (records.empty())
        throw Refusal(Words::tr("%1 holds no header row").arg(name));

    // The header names the columns, in any order and letter case; ID is needed.
    QHash<QString, int> at;
    QStringList bad;
    const CsvRecord& header = records.front();
    for (int c = 0; c < header.fields.size(); ++c) {
        const QString caption = header.fields[c].trimmed();
        bool known = false;
        for (const QString& column : columns)
            if (caption.compare(column, Qt::CaseInsensitive) == 0) {
                // A column named twice keeps the later position.
                at.insert(column, c);
                known = true;
            }
        // Unknown captions are collected rather than thrown at once, so one refusal lists each of
        // them along with a missing ID column.
        if (!known)
            bad << Words::tr("%1, line %2: unknown column \"%3\"").arg(name, QString::number(header.line), caption);
    }
    if (!at.contains("ID"))
        bad << Words::tr("%1, line %2: no ID column").arg(name).arg(header.line);
    if (!bad.isEmpty())
        throw Refusal(bad.join('\n'));

    TenantImportSummary summary;
    // One unit of work for the whole file: any refused row keeps every row from being committed.
    UnitOfWork unit(store);
    // Places and the stored register are read inside the unit, so rows are compared with what it
    // sees.
    const Places places(store);
    // The stored tenants, read once: a row is compared with its tenant
    // without a query of its own.
    QHash<QString, RegisterEntry> stored;
    for (RegisterEntry& e : ReadTenantRegister(store))
        stored.insert(e.row.ID, std::move(e));
    // Each ID's first line, so a repeat is refused naming the line it repeats.
    QHash<QString, int> seen; // ID -> line
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        // A column counts only when the header names it and this record reaches it, so a short
        // record leaves its missing cells' values as stored.
        auto has = [&](const QString& column) { return at.contains(column) && at[column] < r.fields.size(); };
        auto value = [&](const QString& column) { return has(column) ? cellText(r.fields[at[column]]) : QString(); };
        auto refuse = [&](const QString& field, const QString& message) {
            bad << Words::tr("%1, line %2, %3: %4").arg(name, QString::number(r.line), field, message);
        };
        const QString id = value("ID");
        // A repeated ID is refused and its row skipped.
        if (seen.contains(id)) {
            refuse("ID", Words::tr("Tenant ID %1 is on line %2 too").arg(id, QString::number(seen[id])));
            continue;
        }
        seen.insert(id, r.line);

        TenantChanges changes;
        bool readable = true;
        // Only columns present set a change, so a file without Email leaves every tenant's Email
        // as stored.
        auto text = [&](const QString& column, std::optional<QString>& into) {
            if (has(column))
                into = value(column);
        };
        text("FirstName", changes.FirstName);
        text("LastName", changes.LastName);
        text("Email", changes.Email);
        text("NotifyBy", changes.NotifyBy);
        text("PayRef", changes.PayRef);
        if (has("SendHTML")) {
            // "yes"/"no" in any letter case, as the command line takes them;
            // an empty cell is a new tenant's default.
            const QString html = value("SendHTML");
            try {
                // An empty cell sets the default of a default-built TenantRow, not the stored
                // value.
                changes.SendHTML = html.isEmpty() ? TenantRow{}.SendHTML
                                                  : RequireYesNo(html, Words::tr("Use HTML Formatted E-mail"));
            } catch (const Refusal& e) {
                refuse("SendHTML", e.message());
                readable = false;
            }
        }
        if (has("NotifyBefore")) {
            const QString days = value("NotifyBefore");
            bool ok = true;
            const int n = days.toInt(&ok);
            // "" clears the stored days, "3" sets 3, and "x" is refused; on a refusal the row is
            // skipped below, so the 0 that toInt gives is never stored.
            if (!days.isEmpty() && !ok) {
                refuse("NotifyBefore", Words::tr("\"%1\" is not a whole number").arg(days));
                readable = false;
            }
            changes.NotifyBefore = days.isEmpty() ? std::optional<int>() : std::optional<int>(n);
        }
        for (const auto& [column, into] : {std::pair{"MoveIn", &changes.MoveIn}, {"MoveOut", &changes.MoveOut}}) {
            if (!has(column))
                continue;
            const QString day = value(column);
            // An empty cell gives an invalid QDate, which applyTo stores and so clears the date; a
            // text that is not an ISO date, such as one with a month of 13, is refused.
            const QDate date = QDate::fromString(day, Qt::ISODate);
            if (!day.isEmpty() && !date.isValid()) {
                refuse(column, Words::tr("\"%1\" is not a date as YYYY-MM-DD").arg(day));
                readable = false;
            }
            *into = date;
        }
        // A row with any unreadable cell is skipped after each of its cell errors has been listed.
        if (!readable)
            continue;
        try {
            // Resolving the place can refuse; the refusal's field then names the column in the
            // message.
            const std::optional<TenantPlace> place = places.named(value("Property"), value("Unit"));
            TenantImportChange change;
            change.ID = id;
            // For a stored tenant the changes go onto a copy first, to see what storing would
            // change.
            if (const auto it = stored.constFind(id); it != stored.cend()) {
                TenantRow row = it->row;
                changes.applyTo(row);
                change.fields = differences(*it, row, place, places);
                // A row that changes nothing is counted as unchanged, is not written and is not
                // listed.
                if (change.fields.empty()) {
                    ++summary.unchanged;
                    continue;
                }
                // The writes go through ChangeTenantAt and AddTenantAt, whose own units of work
                // open inside this one.
                ChangeTenantAt(store, id, changes, place);
                ++summary.changed;
            } else {
                TenantRow row;
                row.ID = id;
                changes.applyTo(row);
                // A new tenant is compared with an empty entry of the same ID, so each field that
                // differs from a new row's default is listed.
                RegisterEntry none;
                none.row.ID = id;
                change.fields = differences(none, row, place, places);
                change.added = true;
                AddTenantAt(store, row, place);
                ++summary.added;
            }
            summary.tenants.push_back(std::move(change));
        } catch (const Refusal& e) {
            // A refusal without a field is filed under ID; the whole import then throws below, so
            // commit is never reached.
            refuse(e.field().isEmpty() ? QString("ID") : e.field(), e.message());
        }
    }
    // Every row's refusal goes out together, one per line, before any commit.
    if (!bad.isEmpty())
        throw Refusal(bad.join('\n'));
    // A dry run has made each write in the unit and counted it, but leaves the unit uncommitted.
    if (!dryRun)
        unit.commit();
    return summary;
}

} // namespace Books
