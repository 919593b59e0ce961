#include "TenantSearch.h"

#include "store/Statement.h"

#include <QStringList>
#include <algorithm>

namespace {

// The first text after every text that begins with `prefix`, in the store's
// (binary, code point) order: the prefix with its last character raised by
// one. Empty when there is none (the prefix ends with the highest character).
QString prefixEnd(const QString& prefix)
{
    QList<uint> points = prefix.toUcs4();
    while (!points.isEmpty()) {
        uint last = points.takeLast() + 1;
        if (last >= 0xD800 && last <= 0xDFFF)
            last = 0xE000; // surrogates are no characters
        if (last <= 0x10FFFF) {
            points.append(last);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
        }
    }
    return {};
}

} // namespace

std::vector<TenantListRow> SearchTenants(Store& store, const QString& text)
{
    QStringList prefixes;
    if (!text.isEmpty()) {
        prefixes << text;
        const QString capital = text.left(1).toUpper() + text.mid(1);
        if (capital != text)
            prefixes << capital;
    }
    // One range per column and prefix, each a seek in that column's index.
    QStringList ranges;
    QList<std::pair<QString, QString>> bounds;
    for (const QString& prefix : prefixes) {
        const QString end = prefixEnd(prefix);
        for (const char* column : {"ID", "FirstName", "LastName"}) {
            const int n = bounds.size();
            ranges << (end.isEmpty() ? QString("%1 >= :p%2").arg(column).arg(n)
                                     : QString("(%1 >= :p%2 AND %1 < :e%2)").arg(column).arg(n));
            bounds.append({prefix, end});
        }
    }
    QString sql = "SELECT ID, FirstName, LastName FROM tenant";
    if (!ranges.isEmpty())
        sql += " WHERE " + ranges.join(" OR ");
    Statement query(store, sql + " ORDER BY ID");
    for (int n = 0; n < bounds.size(); ++n) {
        query.bind(QString(":p%1").arg(n), bounds[n].first);
        if (!bounds[n].second.isEmpty())
            query.bind(QString(":e%1").arg(n), bounds[n].second);
    }
    query.exec();
    std::vector<TenantListRow> rows;
    while (query.next()) {
        TenantListRow row{query.text(0), query.text(1), query.text(2)};
        // A range without an end (a prefix of the highest characters) reaches past its matches.
        const auto matches = [&](const QString& prefix) {
            return row.ID.startsWith(prefix) || row.FirstName.startsWith(prefix) || row.LastName.startsWith(prefix);
        };
        if (prefixes.isEmpty() || std::any_of(prefixes.begin(), prefixes.end(), matches))
            rows.push_back(std::move(row));
    }
    return rows;
}
