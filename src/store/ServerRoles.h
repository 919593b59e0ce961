#pragma once
#include <QString>
#include <QStringList>

class Store;

// Who may do what in books on a PostgreSQL server: each person logs in as a
// role of their own, and the privileges on the books' tables make that role
// office staff or an owner (everything, and may grant to others). Staff
// enter and change, but delete nothing at all (a removal is the owner's) and
// restore no backup; what is written as evidence they only add to: the log,
// deposit movements, bank lines and waivers. The log they write only through
// the server's function, which takes the server's clock and their login;
// a payment's amounts only through the function that logs the change
// (Schema::serverObjects). docs/office-roles.sql holds the same statements.
enum class BooksRole { Staff, Owner };

// The role this connection acts as (on a file: empty).
QString CurrentRole(Store& store);

// The statements that give `role` the privileges of `as` on the books'
// tables, taking back any it had before. `schema` names where the tables are.
QStringList GrantStatements(const QString& role, BooksRole as, const QString& schema = "public");

// Gives `role` those privileges in one unit of work. Refused on a file, for
// a role the server does not know, and for a person who is no owner.
void GrantBooks(Store& store, const QString& role, BooksRole as);

// The upgrade to rights the server enforces: each login the books' tables
// were granted to (other than their owner) gets the rights of what it was,
// staff (could not delete payments) or an owner. Nothing on a file.
void RegrantServerRoles(Store& store);

// May this connection's role replace the whole books (delete and write every
// table)? Always on a file.
bool MayReplaceBooks(Store& store);

// A write the server's privileges refused, in words naming it: the statement
// that was refused.
QString RefusedWriteText(const QString& sql);
