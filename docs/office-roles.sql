-- Who may do what in Haverlet's books on a PostgreSQL server.
--
-- The login that made the books (the first to open the empty database) owns
-- them. Every other person logs in as a login of their own, made once by the
-- server's administrator:
--
--     CREATE ROLE ann LOGIN PASSWORD '...';
--
-- and is then made office staff or an owner of the books, either with
--
--     haverlet-cli --books postgresql://OWNER@HOST/DATABASE books grant --role ann --as staff
--
-- or by an owner with psql, running one of the two blocks below in the books'
-- database (psql -v role=ann -f office-roles.sql runs the staff block; swap
-- the comments for an owner). Each block first takes back what the login had.

-- Office staff: enter and change everything; delete no payment, bill entry,
-- tenant or log entry (the log says who did what), and restore no backup.
REVOKE ALL PRIVILEGES ON ALL TABLES IN SCHEMA "public" FROM :"role";
REVOKE ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA "public" FROM :"role";
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA "public" TO :"role";
REVOKE DELETE ON "public".payentry, "public".billentry, "public".tenant, "public".log FROM :"role";
REVOKE UPDATE ON "public".log FROM :"role";
REVOKE INSERT, UPDATE, DELETE ON "public".haverlet_layout FROM :"role";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA "public" TO :"role";

-- An owner: everything, and may grant to others.
-- REVOKE ALL PRIVILEGES ON ALL TABLES IN SCHEMA "public" FROM :"role";
-- REVOKE ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA "public" FROM :"role";
-- GRANT ALL PRIVILEGES ON ALL TABLES IN SCHEMA "public" TO :"role" WITH GRANT OPTION;
-- GRANT ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA "public" TO :"role" WITH GRANT OPTION;
