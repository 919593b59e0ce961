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
--
-- What the server holds to, whatever program a login uses (psql included):
--   - Staff delete nothing, in no table, and empty none (no DELETE, no
--     TRUNCATE): a payment, a bill, a tenant's bills, deposit movements, bank
--     lines and the log stay. Removals are an owner's: the program tells staff
--     to ask the owner.
--   - The log is written only by the function haverlet_log, which runs with
--     the rights of the books' maker and writes the server's clock and the
--     login's own name: nobody writes a row in another's name or time, and
--     staff change or remove none.
--   - What stands as evidence staff only add to: deposit movements, bank
--     lines, waived late fees (INSERT, no UPDATE).
--   - A payment's amount and discount change only through the function
--     haverlet_change_payment, which logs the change in the login's name;
--     staff change its method, check number and note directly.
--   - Everything else staff enter and change as the program does.
-- Books made by a Haverlet before these rights get the functions when the
-- new program first opens them (as their maker or an owner), and every login
-- granted before gets the rights of what it was, staff or owner, in the same
-- step.

-- Office staff.
REVOKE ALL PRIVILEGES ON ALL TABLES IN SCHEMA "public" FROM :"role";
REVOKE ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA "public" FROM :"role";
REVOKE ALL PRIVILEGES ON ALL FUNCTIONS IN SCHEMA "public" FROM :"role";
GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA "public" TO :"role";
REVOKE INSERT, UPDATE ON "public".log, "public".haverlet_layout FROM :"role";
REVOKE UPDATE ON "public".deposit, "public".bankline, "public".waiver, "public".payentry FROM :"role";
GRANT UPDATE (method, checkno, xnote, rowversion, changedby, changedat) ON "public".payentry TO :"role";
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA "public" TO :"role";
GRANT EXECUTE ON FUNCTION "public".haverlet_log(TEXT, TEXT, INTEGER), "public".haverlet_change_payment(BIGINT, BIGINT, BIGINT, TEXT, INTEGER) TO :"role";

-- An owner: everything, and may grant to others.
-- REVOKE ALL PRIVILEGES ON ALL TABLES IN SCHEMA "public" FROM :"role";
-- REVOKE ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA "public" FROM :"role";
-- REVOKE ALL PRIVILEGES ON ALL FUNCTIONS IN SCHEMA "public" FROM :"role";
-- GRANT ALL PRIVILEGES ON ALL TABLES IN SCHEMA "public" TO :"role" WITH GRANT OPTION;
-- GRANT ALL PRIVILEGES ON ALL SEQUENCES IN SCHEMA "public" TO :"role" WITH GRANT OPTION;
-- GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA "public" TO :"role" WITH GRANT OPTION;
