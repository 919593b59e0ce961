#pragma once

// The two places books are kept: an SQLite file on this computer (one
// person), or a database on a PostgreSQL server (an office of several).
enum class Engine { SQLite, PostgreSQL };
