/*
 * Turns a backup's manifest into indented JSON tagged with the application name, reads it back,
 * and fills its counts from a store. Writing records the creation time with its UTC offset.
 * Parsing gives nullopt for anything untagged or malformed, so a caller never gets a half-filled
 * manifest.
 */
#include "Manifest.h"

#include "store/Statement.h"
#include "store/Words.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString Application = "Haverlet";
} // namespace

QString BackupManifest::counts() const
{
    return Words::tr("%1, %2, %3")
        .arg(Words::tr("%n tenant(s)", nullptr, int(tenants)), Words::tr("%n item(s)", nullptr, int(items)),
             Words::tr("%n payment(s)", nullptr, int(payments)));
}

QByteArray ManifestBytes(const BackupManifest& m)
{
    QJsonObject o;
    o["application"] = Application;
    o["format"] = m.format;
    o["schema"] = m.schema;
    o["program"] = m.program;
    // With its offset from UTC, so the time says in which zone it was taken.
    o["created"] = m.created.toOffsetFromUtc(m.created.offsetFromUtc()).toString(Qt::ISODate);
    o["tenants"] = m.tenants;
    o["items"] = m.items;
    o["payments"] = m.payments;
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<BackupManifest> ParseManifest(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (o["application"].toString() != Application)
        return std::nullopt;
    BackupManifest m;
    // A missing or non-numeric format or schema reads as 0, which the check below refuses.
    m.format = o["format"].toInt();
    m.schema = o["schema"].toInt();
    m.program = o["program"].toString();
    // Older manifests wrote the local time without its offset: read as local time.
    m.created = QDateTime::fromString(o["created"].toString(), Qt::ISODate);
    // toInteger(-1) turns a missing or non-numeric count into -1, which the check below refuses.
    // For example, "tenants": "3" as a string gives -1 and so nullopt.
    m.tenants = o["tenants"].toInteger(-1);
    m.items = o["items"].toInteger(-1);
    m.payments = o["payments"].toInteger(-1);
    if (m.format < 1 || m.schema < 1 || m.tenants < 0 || m.items < 0 || m.payments < 0)
        return std::nullopt;
    return m;
}

void CountBooks(Store& store, BackupManifest& m)
{
    m.schema = store.schemaVersion();
    m.tenants = TableRowCount(store, "tenant");
    m.items = TableRowCount(store, "baldetail");
    m.payments = TableRowCount(store, "payentry");
}
