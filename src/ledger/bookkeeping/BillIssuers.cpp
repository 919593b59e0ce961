/*
 * Reads and writes the companies that send the landlord bills (BillIssuer rows) and the link from
 * each general bill type to the company that sends it (BillTypeIssuer rows). StoreBillIssuer trims
 * the row, checks it, and only then opens a UnitOfWork for the existence and duplicate checks and
 * the writes; commit comes last. The column list, rowFrom and the fields table keep one order, so
 * column i, placeholder :c<i> and fields[i] all name the same member. Name lookups go through
 * FindBillIssuer, which compares case-insensitively in Qt rather than in SQL.
 */
#include "BillIssuers.h"
#include "BillIssuerWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/settings/MailSettings.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QStringList>
#include <algorithm>

namespace {

// rowFrom reads by index and StoreBillIssuer binds :c0 to :c10 from fields, both in this order, so
// a new column needs the same place in all three.
const char* const columns = "CompanyName, Address1, Address2, City, Zip, State, Phone, Fax, Email, ContactPerson, URL";

// Index i fills the i-th member of BillIssuerRow by aggregate initialisation, so it relies on the
// struct's member order matching columns.
BillIssuerRow rowFrom(const Statement& q)
{
    return {q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5),
            q.text(6), q.text(7), q.text(8), q.text(9), q.text(10)};
}

// The captions of the editing window, so that a refusal names the box.
struct Field
{
    // The member pointer lets one loop trim, width-check and bind every field; column is the name
    // RequireWidth checks against; caption is marked with QT_TRANSLATE_NOOP and translated later
    // through Words::tr.
    QString BillIssuerRow::*member;
    const char* column;
    const char* caption;
};
// Kept in the order of columns, since StoreBillIssuer binds fields[i] to :c<i>.
const Field fields[] = {
    {&BillIssuerRow::CompanyName, "CompanyName", QT_TRANSLATE_NOOP("Words", "Company Name")},
    {&BillIssuerRow::Address1, "Address1", QT_TRANSLATE_NOOP("Words", "Address 1")},
    {&BillIssuerRow::Address2, "Address2", QT_TRANSLATE_NOOP("Words", "Address 2")},
    {&BillIssuerRow::City, "City", QT_TRANSLATE_NOOP("Words", "City")},
    {&BillIssuerRow::Zip, "Zip", QT_TRANSLATE_NOOP("Words", "Zip")},
    {&BillIssuerRow::State, "State", QT_TRANSLATE_NOOP("Words", "State")},
    {&BillIssuerRow::Phone, "Phone", QT_TRANSLATE_NOOP("Words", "Phone")},
    {&BillIssuerRow::Fax, "Fax", QT_TRANSLATE_NOOP("Words", "Fax")},
    {&BillIssuerRow::Email, "Email", QT_TRANSLATE_NOOP("Words", "Email")},
    {&BillIssuerRow::ContactPerson, "ContactPerson", QT_TRANSLATE_NOOP("Words", "Contact Person")},
    {&BillIssuerRow::URL, "URL", "URL"},
};

} // namespace

std::optional<BillIssuerRow> FindBillIssuer(Store& store, const QString& name)
{
    // A name of only spaces finds nothing, without a query.
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // The book is a landlord's address book, a few dozen rows: comparing in
    // Qt folds every letter's case, not only ASCII as SQLite's NOCASE does.
    for (BillIssuerRow& row : BillIssuers(store))
        if (row.CompanyName.compare(wanted, Qt::CaseInsensitive) == 0)
            return std::move(row);
    return std::nullopt;
}

std::vector<BillIssuerRow> BillIssuers(Store& store)
{
    Statement q(store, QString("SELECT %1 FROM BillIssuer ORDER BY CompanyName").arg(columns));
    q.exec();
    std::vector<BillIssuerRow> rows;
    while (q.next())
        rows.push_back(rowFrom(q));
    return rows;
}

BillIssuerRow NormalizedBillIssuer(const BillIssuerRow& row)
{
    BillIssuerRow out = row;
    // Covers every member listed in fields, so each of the eleven texts is trimmed.
    for (const Field& f : fields)
        out.*f.member = (row.*f.member).trimmed();
    return out;
}

BillIssuerRow StoreBillIssuer(Store& store, const BillIssuerRow& entered, const QString& storedName,
                              const std::optional<std::vector<QString>>& issued)
{
    // Trimming comes first, so a name of only spaces counts as empty and is refused.
    const BillIssuerRow row = NormalizedBillIssuer(entered);
    if (row.CompanyName.isEmpty())
        throw Refusal(Words::tr("Company Name field can not be empty"), "CompanyName");
    // Each field is checked against its column width, and the refusal names the translated
    // caption.
    for (const Field& f : fields)
        RequireWidth("BillIssuer", f.column, row.*f.member, Words::tr(f.caption));
    // Email is checked only when filled in; an empty one is allowed.
    if (!row.Email.isEmpty() && !IsMailAddress(row.Email))
        throw Refusal(Words::tr("Email %1 is not an e-mail address").arg(row.Email), "Email");

    UnitOfWork unit(store);
    const bool isNew = storedName.isEmpty();
    // An update of a name not stored is refused before anything is written.
    if (!isNew
        && !Statement(store, "SELECT 1 FROM BillIssuer WHERE CompanyName = :n")
                .bind(":n", storedName)
                .scalar()
                .isValid())
        throw Refusal(Words::tr("Bill issuer %1 does not exist").arg(storedName));
    // The same company under its own name, perhaps in another letter case, is no other company.
    if (const std::optional<BillIssuerRow> same = FindBillIssuer(store, row.CompanyName);
        same && (isNew || same->CompanyName != storedName))
        throw Refusal(Words::tr("A bill issuer named %1 already exists").arg(same->CompanyName), "CompanyName");

    // One statement serves both cases; the UPDATE finds the row by storedName exactly as stored.
    Statement write(store,
                    isNew ? QString("INSERT INTO BillIssuer(%1) VALUES(:c0, :c1, :c2, :c3, :c4, :c5, :c6, :c7,"
                                    " :c8, :c9, :c10)")
                                .arg(columns)
                          : QString("UPDATE BillIssuer SET CompanyName = :c0, Address1 = :c1, Address2 = :c2,"
                                    " City = :c3, Zip = :c4, State = :c5, Phone = :c6, Fax = :c7, Email = :c8,"
                                    " ContactPerson = :c9, URL = :c10 WHERE CompanyName = :stored"),
                    Writes{"BillIssuer"});
    for (int i = 0; i < int(std::size(fields)); ++i)
        write.bind(QString(":c%1").arg(i), row.*fields[i].member);
    if (!isNew)
        write.bind(":stored", storedName);
    write.exec();
    // Moves the old name's links to the new name, so a renamed company keeps its types. This runs
    // before the issued block, which deletes links by the new name.
    if (!isNew && storedName != row.CompanyName)
        Statement(store, "UPDATE BillTypeIssuer SET CompanyName = :n WHERE CompanyName = :stored",
                  Writes{"BillTypeIssuer"})
            .bind(":n", row.CompanyName)
            .bind(":stored", storedName)
            .exec();
    if (issued) {
        // The codes as the types store them, each once.
        std::vector<QString> codes;
        for (const QString& code : *issued) {
            if (code.trimmed().isEmpty())
                continue;
            // Lowercasing both sides finds the code in any letter case and returns its stored
            // spelling.
            const QVariant stored = Statement(store, "SELECT xCode FROM billtype WHERE lower(xCode) = lower(:c)")
                                        .bind(":c", code.trimmed())
                                        .scalar();
            if (!stored.isValid())
                throw Refusal(Words::tr("Bill type %1 does not exist").arg(code.trimmed()), "BillTypes");
            // "wat" and "WAT" resolve to the same stored code, which is kept once.
            if (std::find(codes.begin(), codes.end(), stored.toString()) == codes.end())
                codes.push_back(stored.toString());
        }
        // Clears all of the company's links first, so a type left out loses its issuer, and an
        // empty list leaves the company with none.
        Statement(store, "DELETE FROM BillTypeIssuer WHERE CompanyName = :n", Writes{"BillTypeIssuer"})
            .bind(":n", row.CompanyName)
            .exec();
        // ON CONFLICT(xCode) means one issuer per type: a type another company sent is moved to
        // this one.
        for (const QString& code : codes)
            Statement(store,
                      "INSERT INTO BillTypeIssuer(xCode, CompanyName) VALUES(:c, :n)"
                      " ON CONFLICT(xCode) DO UPDATE SET CompanyName = excluded.CompanyName",
                      Writes{"BillTypeIssuer"})
                .bind(":c", code)
                .bind(":n", row.CompanyName)
                .exec();
    }
    unit.commit();
    return row;
}

void DeleteBillIssuer(Store& store, const QString& name)
{
    UnitOfWork unit(store);
    // The lookup ignores letter case, so "acme" deletes "Acme"; both deletes then use the stored
    // spelling.
    const std::optional<BillIssuerRow> row = FindBillIssuer(store, name);
    if (!row)
        throw Refusal(Words::tr("Bill issuer %1 does not exist").arg(name.trimmed()));
    Statement(store, "DELETE FROM BillIssuer WHERE CompanyName = :n", Writes{"BillIssuer"})
        .bind(":n", row->CompanyName)
        .exec();
    // The company's links go with it, leaving its types with no issuer.
    Statement(store, "DELETE FROM BillTypeIssuer WHERE CompanyName = :n", Writes{"BillTypeIssuer"})
        .bind(":n", row->CompanyName)
        .exec();
    unit.commit();
}

std::vector<QString> BillTypesIssuedBy(Store& store, const QString& name)
{
    // Matches the name exactly, not case-folded as FindBillIssuer does.
    Statement q(store, "SELECT xCode FROM BillTypeIssuer WHERE CompanyName = :n ORDER BY xCode");
    q.bind(":n", name).exec();
    std::vector<QString> codes;
    while (q.next())
        codes.push_back(q.text(0));
    return codes;
}

std::optional<BillIssuerRow> IssuerOfBillType(Store& store, const QString& code)
{
    // No row comes back when the type has no link or the linked company row is missing; both give
    // nullopt.
    Statement q(store,
                QString("SELECT %1 FROM BillIssuer WHERE CompanyName ="
                        " (SELECT CompanyName FROM BillTypeIssuer WHERE xCode = :c)")
                    .arg(columns));
    q.bind(":c", code).exec();
    if (!q.next())
        return std::nullopt;
    return rowFrom(q);
}

std::vector<std::pair<QString, QString>> BillTypeIssuers(Store& store)
{
    // The LEFT JOIN keeps types that have no link, so every general bill type appears.
    Statement q(store,
                "SELECT t.xCode, i.CompanyName FROM billtype t"
                " LEFT JOIN BillTypeIssuer i ON i.xCode = t.xCode ORDER BY t.xCode");
    q.exec();
    std::vector<std::pair<QString, QString>> rows;
    while (q.next())
        rows.emplace_back(q.text(0), q.text(1));
    return rows;
}

QString IssuerSummary(const BillIssuerRow& row)
{
    QStringList parts;
    // Only name, address lines, city, phone and email are used; blank parts are skipped so the
    // text never shows ", ,".
    for (const QString& part : {row.CompanyName, row.Address1, row.Address2, row.City, row.Phone, row.Email})
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    return parts.join(", ");
}
