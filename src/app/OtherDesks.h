#pragma once
#include <QString>
#include <vector>

class Store;

// Who else has the books open: on a server, every other connection to the
// same database that a Haverlet desk made (each names itself with its
// computer's user and the computer), by the role it logged in as. Books in a
// file are one person's: none.
struct OtherDesk
{
    QString person;   // the server's login role
    QString computer; // empty where the desk did not say
};

// One read of the server's list of its connections: it grows with the
// people connected, never with the books.
std::vector<OtherDesk> OtherDesks(Store& store);
