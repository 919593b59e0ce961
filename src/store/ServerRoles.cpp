/*
 * Grants the rights that server logins hold on the books, reads them back, and words the message
 * shown when the server refuses a statement. The functions that take a store first check whether
 * it is on a server, and act differently for a file. GrantStatements builds a revoke-then-grant
 * list for one login. GrantBooks runs that list for one named login, after checks, inside a unit
 * that commits at the end. RegrantServerRoles runs it again for every login found with rights on
 * the payments table.
 */
#include "ServerRoles.h"

#include "ServerStore.h"
#include "Statement.h"
#include "Store.h"
#include "UnitOfWork.h"
#include "Words.h"

#include <QRegularExpression>
#include <vector>

namespace {

// A role's name as the server reads it, whatever it holds.
QString quotedName(const QString& name)
{
    // Embedded double quotes are doubled, so a"b becomes "a""b" and goes into the statement text
    // as one identifier.
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

} // namespace

QString CurrentRole(Store& store)
{
    // A file has no logins, so the role is empty there.
    if (!OnServer(store))
        return {};
    return Statement(store, "SELECT current_user").scalar().toString();
}

QStringList GrantStatements(const QString& role, BooksRole as, const QString& schema)
{
    const QString r = quotedName(role), s = quotedName(schema);
    QStringList sql{
        // What the role had before goes first, so that a change of mind
        // (owner to staff) takes back what staff may not do.
        QString("REVOKE ALL PRIVILEGES ON ALL TABLES IN SCHEMA %1 FROM %2").arg(s, r),
        QString("REVOKE ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA %1 FROM %2").arg(s, r),
        QString("REVOKE ALL PRIVILEGES ON ALL FUNCTIONS IN SCHEMA %1 FROM %2").arg(s, r),
    };
    // Owners get everything with grant option, so they can pass rights on to other logins
    // themselves.
    if (as == BooksRole::Owner) {
        sql << QString("GRANT ALL PRIVILEGES ON ALL TABLES IN SCHEMA %1 TO %2 WITH GRANT OPTION").arg(s, r)
            << QString("GRANT ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA %1 TO %2 WITH GRANT OPTION").arg(s, r)
            << QString("GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %1 TO %2 WITH GRANT OPTION").arg(s, r);
        return sql;
    }
    // Staff read everything, enter and change; they delete nothing. What
    // stands as evidence they only add to: deposit movements, bank lines,
    // waivers; the log and a payment's amounts through the functions.
    sql << QString("GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA %1 TO %2").arg(s, r)
        << QString("REVOKE INSERT, UPDATE ON %1.log, %1.haverlet_layout FROM %2").arg(s, r)
        << QString("REVOKE UPDATE ON %1.deposit, %1.bankline, %1.waiver, %1.payentry FROM %2").arg(s, r)
        << QString("GRANT UPDATE (method, checkno, xnote, rowversion, changedby, changedat) ON %1.payentry TO %2")
               .arg(s, r)
        << QString("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(s, r)
        << QString("GRANT EXECUTE ON FUNCTION %1.haverlet_log(TEXT, TEXT, INTEGER), %1.haverlet_change_payment(BIGINT,"
                   " BIGINT, BIGINT, TEXT, INTEGER) TO %2")
               .arg(s, r);
    // Later lines narrow earlier ones: the broad grant comes first, then the revokes, and the
    // column grant on payentry last, so each line acts on what the one before it left.
    return sql;
}

void GrantBooks(Store& store, const QString& role, BooksRole as)
{
    if (!OnServer(store))
        throw StoreError(Words::tr("Books in a file belong to the user of the computer: there is nobody to grant "
                                   "anything to."));
    if (role.trimmed().isEmpty())
        throw StoreError(Words::tr("Give the name of the person's login on the server."));
    UnitOfWork unit(store);
    // Checked before anything is written, so an unknown name gives a plain message rather than a
    // failed GRANT.
    if (!Statement(store, "SELECT count(*) FROM pg_roles WHERE rolname = :r").bind(":r", role).scalar().toInt())
        throw StoreError(
            Words::tr("The server knows no login %1: the server's administrator creates it first.").arg(role));
    // Granting asks for the same rights as replacing the books, which staff lack because they hold
    // no DELETE.
    if (!MayReplaceBooks(store))
        throw StoreError(Words::tr("Only an owner of the books may say who works with them: ask the owner."));
    // Rights are granted in whatever schema this connection resolves as current.
    const QString schema = Statement(store, "SELECT current_schema()").scalar().toString();
    for (const QString& sql : GrantStatements(role, as, schema))
        store.exec(sql);
    unit.commit();
}

void RegrantServerRoles(Store& store)
{
    if (!OnServer(store))
        return;
    // Who had which rights, read from the table of payments: staff could
    // enter payments but not delete them.
    Statement q(store,
                "SELECT r.rolname, bool_or(a.privilege_type = 'DELETE') FROM pg_class c"
                " CROSS JOIN LATERAL aclexplode(c.relacl) a JOIN pg_roles r ON r.oid = a.grantee"
                " WHERE c.oid = CAST('payentry' AS regclass) AND a.grantee <> c.relowner"
                " GROUP BY r.rolname HAVING bool_or(a.privilege_type = 'INSERT') ORDER BY r.rolname");
    q.exec();
    std::vector<std::pair<QString, BooksRole>> roles;
    while (q.next())
        roles.emplace_back(q.text(0), q.value(1).toBool() ? BooksRole::Owner : BooksRole::Staff);
    const QString schema = Statement(store, "SELECT current_schema()").scalar().toString();
    // Each role's rights are rebuilt from the current statement list, so tables made since the
    // last grant are covered too.
    for (const auto& [role, as] : roles)
        for (const QString& sql : GrantStatements(role, as, schema))
            store.exec(sql);
}

bool MayReplaceBooks(Store& store)
{
    // A file's user may always replace it. On a server, bool_and over no tables yields NULL, and
    // coalesce then falls back to whether the login may create objects in the schema.
    if (!OnServer(store))
        return true;
    // Every table of the books, written and emptied: a restore does both.
    return Statement(store,
                     "SELECT coalesce(bool_and(has_table_privilege(c.oid, 'INSERT') AND"
                     " has_table_privilege(c.oid, 'UPDATE') AND has_table_privilege(c.oid, 'DELETE')),"
                     " has_schema_privilege(current_schema(), 'CREATE'))"
                     " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                     " WHERE n.nspname = current_schema() AND c.relkind = 'r'")
        .scalar()
        .toBool();
}

QString RefusedWriteText(const QString& sql)
{
    // Captures the verb and the first name after INTO, FROM or UPDATE, quoted or not. For DELETE
    // FROM "tenant" WHERE ... that gives DELETE and tenant, and so "You may not delete tenants in
    // these books".
    static const QRegularExpression shape("^\\s*(INSERT|UPDATE|DELETE|SELECT)\\b(?:.*?\\b(?:INTO|FROM|UPDATE)\\s+)?"
                                          "\"?(\\w+)?",
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = shape.match(sql);
    const QString verb = m.captured(1).toUpper();
    QString table = m.captured(2).toLower();
    // An UPDATE names its table right after the verb, so the table is read from there rather than
    // from a FROM later in the statement.
    if (verb == "UPDATE")
        table = QRegularExpression("^\\s*UPDATE\\s+\"?(\\w+)", QRegularExpression::CaseInsensitiveOption)
                    .match(sql)
                    .captured(1)
                    .toLower();
    QString what;
    if (table == "payentry")
        what = Words::tr("payments");
    else if (table == "billentry")
        what = Words::tr("bill entries");
    else if (table == "tenant")
        what = Words::tr("tenants");
    else if (table == "log")
        what = Words::tr("log entries");
    else if (table == "baldetail")
        what = Words::tr("tenants' bills");
    else if (table == "deposit")
        what = Words::tr("deposit movements");
    else if (verb == "DELETE")
        // Office staff remove nothing at all: the table is no news to them.
        what = Words::tr("anything");
    else if (!table.isEmpty())
        what = Words::tr("rows of the table %1").arg(table);
    else
        what = Words::tr("anything");
    // A statement the pattern did not match leaves the verb empty and falls through to the message
    // about reading.
    if (verb == "DELETE")
        return Words::tr("You may not delete %1 in these books: ask the owner of the books.").arg(what);
    if (verb == "UPDATE")
        return Words::tr("You may not change %1 in these books: ask the owner of the books.").arg(what);
    if (verb == "INSERT")
        return Words::tr("You may not enter %1 in these books: ask the owner of the books.").arg(what);
    return Words::tr("You may not read %1 in these books: ask the owner of the books.").arg(what);
}
