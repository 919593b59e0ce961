#pragma once
#include <QString>

// The operating system's name of the current user (from the password
// database, since $USER may be unset) and of this computer.
QString CurrentUserName();
QString ComputerName();
