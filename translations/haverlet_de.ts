<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>StoredWords</name>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Pay. edit</source>
        <translation>Zahl. geänd.</translation>
    </message>
    <message>
        <source>Pay. del.</source>
        <translation>Zahl. gel.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Bill del.</source>
        <translation>Rechn. gel.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Advertising</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Auto and travel</source>
        <translation>Fahrzeug und Reisen</translation>
    </message>
    <message>
        <source>Cleaning and maintenance</source>
        <translation>Reinigung und Instandhaltung</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Provisionen</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherungen</translation>
    </message>
    <message>
        <source>Legal and other professional fees</source>
        <translation>Rechts- und Beratungskosten</translation>
    </message>
    <message>
        <source>Management fees</source>
        <translation>Verwaltungsgebühren</translation>
    </message>
    <message>
        <source>Mortgage interest paid to banks</source>
        <translation>Hypothekenzinsen an Banken</translation>
    </message>
    <message>
        <source>Other interest</source>
        <translation>Sonstige Zinsen</translation>
    </message>
    <message>
        <source>Repairs</source>
        <translation>Reparaturen</translation>
    </message>
    <message>
        <source>Supplies</source>
        <translation>Verbrauchsmaterial</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Versorgungsleistungen</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Absetzung für Abnutzung (AfA)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Loan interest</source>
        <translation>Schuldzinsen</translation>
    </message>
    <message>
        <source>Financing costs</source>
        <translation>Geldbeschaffungskosten</translation>
    </message>
    <message>
        <source>Maintenance and repairs</source>
        <translation>Erhaltungsaufwendungen</translation>
    </message>
    <message>
        <source>Property tax</source>
        <translation>Grundsteuer</translation>
    </message>
    <message>
        <source>Street cleaning and refuse collection</source>
        <translation>Straßenreinigung und Müllabfuhr</translation>
    </message>
    <message>
        <source>Water, drainage and lighting</source>
        <translation>Wasserversorgung, Entwässerung, Hausbeleuchtung</translation>
    </message>
    <message>
        <source>Heating and hot water</source>
        <translation>Heizung und Warmwasser</translation>
    </message>
    <message>
        <source>Chimney sweeping</source>
        <translation>Schornsteinreinigung</translation>
    </message>
    <message>
        <source>Building insurance</source>
        <translation>Gebäudeversicherungen</translation>
    </message>
    <message>
        <source>Caretaker, stair cleaning and lift</source>
        <translation>Hauswart, Treppenreinigung, Fahrstuhl</translation>
    </message>
    <message>
        <source>Management costs</source>
        <translation>Verwaltungskosten</translation>
    </message>
    <message>
        <source>Other costs</source>
        <translation>Sonstige Werbungskosten</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TArchiveModel</name>
    <message>
        <source>Double Click For Action (view or check)</source>
        <translation>Doppelklick zum Anzeigen oder Abhaken</translation>
    </message>
</context>
<context>
    <name>TAssignedTenants</name>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Assigned Tenants</source>
        <translation>Zugeordnete Mieter</translation>
    </message>
    <message>
        <source>Bill ID CANNOT BE BLANK</source>
        <translation>Die Rechnungskennung DARF NICHT LEER SEIN</translation>
    </message>
</context>
<context>
    <name>TBackUpForm</name>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Please Select Destination File :</source>
        <translation>Bitte wählen Sie die Zieldatei:</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>The backup is locked with this password. Keep it safe: the backup can not be restored without it.</source>
        <translation>Die Sicherung wird mit diesem Kennwort verschlossen. Bewahren Sie es gut auf: Ohne das Kennwort lässt sich die Sicherung nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Confirm :</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Please Select Source File :</source>
        <translation>Bitte wählen Sie die Quelldatei:</translation>
    </message>
    <message>
        <source>The books of the backup take the place of the present books.</source>
        <translation>Die Bücher der Sicherung ersetzen die jetzigen Bücher.</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Backup / Restore Done</source>
        <translation>Sichern / Wiederherstellen abgeschlossen</translation>
    </message>
    <message>
        <source>Backup To...</source>
        <translation>Sichern nach...</translation>
    </message>
    <message>
        <source>Haverlet Backup (*.hvbk)</source>
        <translation>Haverlet-Sicherung (*.hvbk)</translation>
    </message>
    <message>
        <source>Restore From...</source>
        <translation>Wiederherstellen aus...</translation>
    </message>
    <message>
        <source>The books of the backup of %1 are restored (%2).</source>
        <translation>Die Bücher der Sicherung vom %1 sind wiederhergestellt (%2).</translation>
    </message>
    <message>
        <source>The restoration process has failed. 
You may press the back button to try your password again.</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen. 
Mit der Schaltfläche „Zurück“ können Sie Ihr Kennwort erneut eingeben.</translation>
    </message>
    <message>
        <source>The restoration process has failed. 
%1</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen. 
%1</translation>
    </message>
    <message>
        <source>the books of today (%1)</source>
        <translation>die heutigen Bücher (%1)</translation>
    </message>
    <message>
        <source>the books of today</source>
        <translation>die heutigen Bücher</translation>
    </message>
    <message>
        <source>Replace %1 with the backup of %2 (%3)?</source>
        <translation>%1 durch die Sicherung vom %2 (%3) ersetzen?</translation>
    </message>
    <message>
        <source>The password does not open this backup. Please enter it again.</source>
        <translation>Mit diesem Kennwort lässt sich die Sicherung nicht öffnen. Bitte geben Sie es erneut ein.</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Kennwort erforderlich</translation>
    </message>
    <message>
        <source>The books are backed up to %1 (%2): %3.</source>
        <translation>Die Bücher sind in %1 gesichert (%2): %3.</translation>
    </message>
    <message>
        <source>Enter the backup&apos;s password</source>
        <translation>Geben Sie das Kennwort der Sicherung ein</translation>
    </message>
</context>
<context>
    <name>TBankImportForm</name>
    <message>
        <source>Bank Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>&amp;Statement file:</source>
        <translation>&amp;Kontoauszugsdatei:</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>Kontoauszugsdatei</translation>
    </message>
    <message>
        <source>CSV &amp;mapping:</source>
        <translation>CSV-&amp;Zuordnung:</translation>
    </message>
    <message>
        <source>CSV mapping</source>
        <translation>CSV-Zuordnung</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Einlesen</translation>
    </message>
    <message>
        <source>Statement lines</source>
        <translation>Buchungszeilen</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Payer</source>
        <translation>Zahler</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>&amp;Tenant of the line:</source>
        <translation>&amp;Mieter der Zeile:</translation>
    </message>
    <message>
        <source>Tenant of the line</source>
        <translation>Mieter der Zeile</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Übers&amp;pringen</translation>
    </message>
    <message>
        <source>&amp;Division...</source>
        <translation>&amp;Aufteilung...</translation>
    </message>
    <message>
        <source>&amp;Post</source>
        <translation>&amp;Buchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Bank statements (*.ofx *.qfx *.csv);;All files (*)</source>
        <translation>Kontoauszüge (*.ofx *.qfx *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not rent: money out</source>
        <translation>Keine Miete: Ausgang</translation>
    </message>
    <message>
        <source>Already imported</source>
        <translation>Bereits eingelesen</translation>
    </message>
    <message>
        <source>No tenant found: choose one</source>
        <translation>Kein Mieter gefunden: bitte wählen</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Posted: %1. Skipped: %2. Already there: %3.</source>
        <translation>Gebucht: %1. Übersprungen: %2. Bereits vorhanden: %3.</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>Mapp&amp;ings...</source>
        <translation>Zuordnungen &amp;verwalten...</translation>
    </message>
    <message>
        <source>Use these dates?</source>
        <translation>Diese Daten trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Failed: %1.</source>
        <translation>Fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>TBankMappingForm</name>
    <message>
        <source>CSV Mappings</source>
        <translation>CSV-Zuordnungen</translation>
    </message>
    <message>
        <source>Mappings</source>
        <translation>Zuordnungen</translation>
    </message>
    <message>
        <source>Mapping Name</source>
        <translation>Name der Zuordnung</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Bar (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>Point (1,234.56)</source>
        <translation>Punkt (1,234.56)</translation>
    </message>
    <message>
        <source>Comma (1.234,56)</source>
        <translation>Komma (1.234,56)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>d, M and y as the bank writes them: dd.MM.yyyy, MM/dd/yyyy, dd.MM.yy ...</source>
        <translation>d, M und y, wie die Bank sie schreibt: dd.MM.yyyy, MM/dd/yyyy, dd.MM.yy ...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Header lines</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Spalte Datum</translation>
    </message>
    <message>
        <source>Amount in</source>
        <translation>Betrag in</translation>
    </message>
    <message>
        <source>One column (money out negative)</source>
        <translation>einer Spalte (Ausgänge negativ)</translation>
    </message>
    <message>
        <source>A credit and a debit column</source>
        <translation>einer Spalte für Gutschriften und einer für Belastungen</translation>
    </message>
    <message>
        <source>Amount column</source>
        <translation>Spalte Betrag</translation>
    </message>
    <message>
        <source>Credit column</source>
        <translation>Spalte Gutschrift</translation>
    </message>
    <message>
        <source>Debit column</source>
        <translation>Spalte Belastung</translation>
    </message>
    <message>
        <source>Payer column</source>
        <translation>Spalte Zahler</translation>
    </message>
    <message>
        <source>Description column</source>
        <translation>Spalte Beschreibung</translation>
    </message>
    <message>
        <source>Reference column</source>
        <translation>Spalte Verwendungszweck</translation>
    </message>
    <message>
        <source>Sample statement</source>
        <translation>Beispielauszug</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>De&amp;limiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Decimal m&amp;ark:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>Zeichen&amp;kodierung:</translation>
    </message>
    <message>
        <source>Date &amp;format:</source>
        <translation>Datums&amp;format:</translation>
    </message>
    <message>
        <source>&amp;Header lines:</source>
        <translation>Kopf&amp;zeilen:</translation>
    </message>
    <message>
        <source>Da&amp;te column:</source>
        <translation>Spalte D&amp;atum:</translation>
    </message>
    <message>
        <source>Amo&amp;unt in:</source>
        <translation>Betrag &amp;in:</translation>
    </message>
    <message>
        <source>Amount c&amp;olumn:</source>
        <translation>Spalte Betra&amp;g:</translation>
    </message>
    <message>
        <source>C&amp;redit column:</source>
        <translation>Spalte G&amp;utschrift:</translation>
    </message>
    <message>
        <source>De&amp;bit column:</source>
        <translation>Spalte &amp;Belastung:</translation>
    </message>
    <message>
        <source>&amp;Payer column:</source>
        <translation>Spalte Za&amp;hler:</translation>
    </message>
    <message>
        <source>Descr&amp;iption column:</source>
        <translation>Spalte B&amp;eschreibung:</translation>
    </message>
    <message>
        <source>Refere&amp;nce column:</source>
        <translation>Spalte &amp;Verwendungszweck:</translation>
    </message>
    <message>
        <source>Mappin&amp;gs:</source>
        <translation>Zu&amp;ordnungen:</translation>
    </message>
    <message>
        <source>&amp;Sample statement:</source>
        <translation>Beis&amp;pielauszug:</translation>
    </message>
    <message>
        <source>Ne&amp;w</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Payer</source>
        <translation>Zahler</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Delete the mapping %1?</source>
        <translation>Die Zuordnung %1 löschen?</translation>
    </message>
    <message>
        <source>CSV statements (*.csv);;All files (*)</source>
        <translation>CSV-Kontoauszüge (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TBillArcForm</name>
    <message>
        <source>Sent Bill Archives</source>
        <translation>Archiv versandter Rechnungen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Abgehakt</translation>
    </message>
    <message>
        <source>Sent bills</source>
        <translation>Versandte Rechnungen</translation>
    </message>
    <message>
        <source>Double Click For Action (view or check)</source>
        <translation>Doppelklick zum Anzeigen oder Abhaken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Abgehakte löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this record?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all records?</source>
        <translation>Möchten Sie wirklich alle Einträge löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all checked records?</source>
        <translation>Möchten Sie wirklich alle abgehakten Einträge löschen?</translation>
    </message>
    <message>
        <source>Delete &amp;All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
</context>
<context>
    <name>TBillEntryEditForm</name>
    <message>
        <source>Bill Entry Editing</source>
        <translation>Erfasste Rechnung bearbeiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Process this modification?</source>
        <translation>Diese Änderung ausführen?</translation>
    </message>
    <message>
        <source>Bill Amount</source>
        <translation>Rechnungsbetrag</translation>
    </message>
</context>
<context>
    <name>TBillEntryPage</name>
    <message>
        <source>Edit Entered Bills</source>
        <translation>Rechnungen
bearbeiten</translation>
    </message>
    <message>
        <source>Edit or remove an entered bill; change the period to see earlier bills.</source>
        <translation>Bearbeiten oder entfernen Sie eine erfasste Rechnung; für frühere Rechnungen ändern Sie den Zeitraum.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>%1, %2 due %3</source>
        <translation>%1, %2 fällig am %3</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this bill entry?</source>
        <translation>Möchten Sie diese erfasste Rechnung wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TBillEntryWizard</name>
    <message>
        <source>Bill Entry Wizard</source>
        <translation>Assistent für die Rechnungserfassung</translation>
    </message>
    <message>
        <source>Select Bill ID :</source>
        <translation>Rechnungskennung wählen:</translation>
    </message>
    <message>
        <source>Please Choose the Bill ID of the bill you want to enter.</source>
        <translation>Bitte wählen Sie die Rechnungskennung der Rechnung, die Sie eingeben möchten.</translation>
    </message>
    <message>
        <source>If this is a new bill, simply type a new name in the box and the new bill wizard will guide you through the process of creating it.</source>
        <translation>Ist dies eine neue Rechnung, geben Sie einfach einen neuen Namen in das Feld ein; der Assistent für neue Rechnungen führt Sie dann durch das Anlegen.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <translation>Rechnungskennung</translation>
    </message>
    <message>
        <source>Please enter the due date for this bill as it appears on the bill itself. It is important that you put the correct date here so that you and your tenants can keep track of what is owed accurately.</source>
        <translation>Bitte geben Sie den Fälligkeitstag so ein, wie er auf der Rechnung selbst steht. Es ist wichtig, dass hier das richtige Datum steht, damit Sie und Ihre Mieter genau nachvollziehen können, was geschuldet wird.</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Please enter the amount that your tenant(s) owe(s) on this bill</source>
        <translation>Bitte geben Sie den Betrag ein, den Ihre Mieter auf diese Rechnung schulden</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>You have successfully entered a new bill!</source>
        <translation>Sie haben erfolgreich eine neue Rechnung eingegeben!</translation>
    </message>
    <message>
        <source>Would you like to enter another bill?</source>
        <translation>Möchten Sie eine weitere Rechnung eingeben?</translation>
    </message>
    <message>
        <source>View Bill Chart</source>
        <translation>Rechnungsdiagramm anzeigen</translation>
    </message>
    <message>
        <source>Bill Chart</source>
        <translation>Rechnungsdiagramm</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Bill ID does not exist. Do you want to create it?</source>
        <translation>Die Rechnungskennung ist nicht vorhanden. Möchten Sie sie anlegen?</translation>
    </message>
    <message>
        <source>Bill Amount</source>
        <translation>Rechnungsbetrag</translation>
    </message>
    <message>
        <source>%1, Period : %2</source>
        <translation>%1, Zeitraum: %2</translation>
    </message>
</context>
<context>
    <name>TBillIssuerForm</name>
    <message>
        <source>Bill Issuer</source>
        <translation>Rechnungssteller</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Email </source>
        <translation>E-Mail </translation>
    </message>
    <message>
        <source>Phone </source>
        <translation>Telefon </translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Bills it sends</source>
        <translation>Rechnungen dieses Ausstellers</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (sent by %2)</source>
        <translation>%1 (gestellt von %2)</translation>
    </message>
</context>
<context>
    <name>TBillIssuerPage</name>
    <message>
        <source>Bill Issuer</source>
        <translation>Rechnungssteller</translation>
    </message>
    <message>
        <source>Add, Edit and Remove your Bill Issuer</source>
        <translation>Rechnungssteller anlegen, bearbeiten und entfernen</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this record?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TBillTypeForm</name>
    <message>
        <source>General Bill</source>
        <translation>Nebenkostenrechnung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Bill Type</source>
        <translation>Rechnungsart</translation>
    </message>
    <message>
        <source>Use Percentage</source>
        <translation>Prozentsatz verwenden</translation>
    </message>
    <message>
        <source>Per Month Charge</source>
        <translation>Zuschlag pro Monat</translation>
    </message>
    <message>
        <source>Shared Bill</source>
        <translation>Umlage</translation>
    </message>
    <message>
        <source>Divide Bill By</source>
        <translation>Rechnung teilen durch</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Divide equally</source>
        <translation>Zu gleichen Teilen</translation>
    </message>
    <message>
        <source>By days occupied</source>
        <translation>Nach Wohntagen</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>Every property</source>
        <translation>Jedes Objekt</translation>
    </message>
    <message>
        <source>P&amp;roperty</source>
        <translation>Ob&amp;jekt</translation>
    </message>
    <message>
        <source>Grace Days</source>
        <translation>Karenztage</translation>
    </message>
    <message>
        <source>Late Fee Cap</source>
        <translation>Höchstbetrag des Säumniszuschlags</translation>
    </message>
    <message>
        <source>Assign Tenants To This Bill</source>
        <translation>Dieser Rechnung Mieter zuordnen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add A&amp;ll</source>
        <translation>A&amp;lle hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New Bill</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>New Bill Type</source>
        <translation>Neue Rechnungsart</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this bill?</source>
        <translation>Möchten Sie diese Rechnung wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TBillTypePage</name>
    <message>
        <source>General Bill Types</source>
        <translation>Nebenkostenarten</translation>
    </message>
    <message>
        <source>Setup your bills for tenant, such as Electric, Water, etc.</source>
        <translation>Legen Sie die Rechnungen für Ihre Mieter an, etwa Strom, Wasser usw.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Umgelegt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Use %</source>
        <translation>In %</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Pro Monat</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Fast Edi&amp;tor</source>
        <translation>Sch&amp;nelleingabe</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this general bill type?</source>
        <translation>Möchten Sie diese Nebenkostenart wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TBookMenu</name>
    <message>
        <source>Bill Issuer</source>
        <translation>Rechnungssteller</translation>
    </message>
    <message>
        <source>Pay Bill</source>
        <translation>Rechnung bezahlen</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Security Deposits</source>
        <translation>Kautionen</translation>
    </message>
    <message>
        <source>Bank Statement</source>
        <translation>Kontoauszug</translation>
    </message>
</context>
<context>
    <name>TCategoryForm</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>Na&amp;me</source>
        <translation>Na&amp;me</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>Zei&amp;le</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TChooseBillForm</name>
    <message>
        <source>Choose Bill Type</source>
        <translation>Rechnungsart wählen</translation>
    </message>
    <message>
        <source>Private Bills</source>
        <translation>Einzelrechnungen</translation>
    </message>
    <message>
        <source>General Bills</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <source>Use this wizard to add a bill that applies to only one tenant.</source>
        <translation>Mit diesem Assistenten legen Sie eine Rechnung an, die nur einen Mieter betrifft.</translation>
    </message>
    <message>
        <source>Use this wizard to add a bill that is shared among tenants.</source>
        <translation>Mit diesem Assistenten legen Sie eine Rechnung an, die auf mehrere Mieter aufgeteilt wird.</translation>
    </message>
</context>
<context>
    <name>TContactRSForm</name>
    <message>
        <source>Contact to Referral Service</source>
        <translation>Kontakt zum Vermittlungsdienst</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Request Tenant</source>
        <translation>Mieter anfragen</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Your Contact Information </source>
        <translation>Ihre Kontaktdaten </translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Reached from</source>
        <translation>Erreichbar von</translation>
    </message>
    <message>
        <source>Reached until</source>
        <translation>Erreichbar bis</translation>
    </message>
    <message>
        <source>Anytime</source>
        <translation>Jederzeit</translation>
    </message>
    <message>
        <source>Time can be reached on :</source>
        <translation>Erreichbar zwischen:</translation>
    </message>
    <message>
        <source>Referral Service</source>
        <translation>Vermittlungsdienst</translation>
    </message>
    <message>
        <source>Referral Service Member ID</source>
        <translation>Mitgliedsnummer beim Vermittlungsdienst</translation>
    </message>
    <message>
        <source>Referral Service&apos;s Email</source>
        <translation>E-Mail des Vermittlungsdienstes</translation>
    </message>
    <message>
        <source>Referral Service Member ID :</source>
        <translation>Mitgliedsnummer beim Vermittlungsdienst:</translation>
    </message>
    <message>
        <source>Referral Service&apos;s Email &quot;</source>
        <translation>E-Mail des Vermittlungsdienstes:</translation>
    </message>
    <message>
        <source>Press &quot;Send&quot; Button When Ready!</source>
        <translation>Klicken Sie auf „Senden“, wenn Sie fertig sind!</translation>
    </message>
    <message>
        <source>Your Note</source>
        <translation>Ihre Notiz</translation>
    </message>
    <message>
        <source>Your Note :</source>
        <translation>Ihre Notiz:</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
</context>
<context>
    <name>TDeliverySummaryForm</name>
    <message>
        <source>Delivery Summary</source>
        <translation>Übersicht des Versands</translation>
    </message>
    <message>
        <source>Delivery summary</source>
        <translation>Übersicht des Versands</translation>
    </message>
    <message>
        <source>&amp;Save as text</source>
        <translation>Als Text &amp;speichern</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Als Text speichern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Bills delivered %1.txt</source>
        <translation>Versandte Rechnungen %1.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>TExpenseForm</name>
    <message>
        <source>Expense</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>&amp;Receipt...</source>
        <translation>Be&amp;leg...</translation>
    </message>
    <message>
        <source>Choose the receipt</source>
        <translation>Beleg wählen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Receipts (*.pdf *.png *.jpg *.jpeg *.gif *.bmp *.tif *.tiff *.webp)</source>
        <translation>Belege (*.pdf *.png *.jpg *.jpeg *.gif *.bmp *.tif *.tiff *.webp)</translation>
    </message>
    <message>
        <source>Expense Amount</source>
        <translation>Ausgabenbetrag</translation>
    </message>
</context>
<context>
    <name>TExpensePage</name>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>What you paid out, by category, with its receipt</source>
        <translation>Was Sie ausgegeben haben, nach Kategorie, mit Beleg</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Open Receipt</source>
        <translation>Beleg ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Ca&amp;tegories...</source>
        <translation>&amp;Kategorien...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this expense?</source>
        <translation>Möchten Sie diese Ausgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>Expense %1</source>
        <translation>Ausgabe %1</translation>
    </message>
    <message>
        <source>Expense %1 has no receipt.</source>
        <translation>Zur Ausgabe %1 gibt es keinen Beleg.</translation>
    </message>
    <message>
        <source>No program on this desktop opens %1.</source>
        <translation>Kein Programm auf diesem Rechner kann %1 öffnen.</translation>
    </message>
    <message>
        <source>Choose the expense whose receipt you want to see.</source>
        <translation>Wählen Sie die Ausgabe, deren Beleg Sie sehen möchten.</translation>
    </message>
    <message>
        <source>The receipt of expense %1 is missing: %2 is not there.</source>
        <translation>Der Beleg der Ausgabe %1 fehlt: %2 ist nicht vorhanden.</translation>
    </message>
</context>
<context>
    <name>TFastEditor</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFileMenu</name>
    <message>
        <source>Backup/Restore</source>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Bill Archives</source>
        <translation>Rechnungsarchiv</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TFirstWizard</name>
    <message>
        <source>Type the office server&apos;s address: postgresql://USER@HOST:PORT/DATABASE</source>
        <translation>Geben Sie die Adresse des Büroservers ein: postgresql://BENUTZER@HOST:PORT/DATENBANK</translation>
    </message>
    <message>
        <source>Books on the office server</source>
        <translation>Bücher auf dem Büroserver</translation>
    </message>
    <message>
        <source>Where are the books?</source>
        <translation>Wo sind die Bücher?</translation>
    </message>
    <message>
        <source>Books on this computer</source>
        <translation>Bücher auf diesem Computer</translation>
    </message>
    <message>
        <source>The office server&apos;s address</source>
        <translation>Die Adresse des Büroservers</translation>
    </message>
    <message>
        <source>The books on the office server are set up already: Haverlet opens them.</source>
        <translation>Die Bücher auf dem Büroserver sind bereits eingerichtet: Haverlet öffnet sie.</translation>
    </message>
    <message>
        <source>Welcome to Haverlet</source>
        <translation>Willkommen bei Haverlet</translation>
    </message>
    <message>
        <source>
This wizard will step you through some initial settings.</source>
        <translation>
Dieser Assistent führt Sie durch einige erste Einstellungen.</translation>
    </message>
    <message>
        <source>Enjoy!</source>
        <translation>Viel Freude!</translation>
    </message>
    <message>
        <source>Enter Your Personal Information : </source>
        <translation>Geben Sie Ihre persönlichen Daten ein: </translation>
    </message>
    <message>
        <source>
Your private information will be stored within Haverlet and not shared outside this computer.</source>
        <translation>
Ihre persönlichen Daten werden in Haverlet gespeichert und verlassen diesen Rechner nicht.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Add me as Tenant</source>
        <translation>Mich als Mieter anlegen</translation>
    </message>
    <message>
        <source>Internet Connection</source>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>Please enter SMTP Server address and your email address below :</source>
        <translation>Bitte geben Sie unten die Adresse des SMTP-Servers und Ihre E-Mail-Adresse ein:</translation>
    </message>
    <message>
        <source>The SMTP Server address is the address of your ISP&apos;s mail server that is used for sending e-mail over the Internet. (e.g. smtp.example.net)</source>
        <translation>Die Adresse des SMTP-Servers ist die Adresse des Mailservers Ihres Anbieters, über den E-Mails ins Internet gesendet werden. (z. B. smtp.example.net)</translation>
    </message>
    <message>
        <source>SMTP Server Address :</source>
        <translation>Adresse des SMTP-Servers:</translation>
    </message>
    <message>
        <source>SMTP Server Address</source>
        <translation>Adresse des SMTP-Servers</translation>
    </message>
    <message>
        <source>Your Current Email Address</source>
        <translation>Ihre aktuelle E-Mail-Adresse</translation>
    </message>
    <message>
        <source>(e.g. landlord@example.com)</source>
        <translation>(z. B. vermieter@example.com)</translation>
    </message>
    <message>
        <source>Haverlet Password Protection Setup </source>
        <translation>Kennwortschutz für Haverlet einrichten </translation>
    </message>
    <message>
        <source>Check &quot;Enable Protection&quot; if you wish to Enable Password Protection. </source>
        <translation>Kreuzen Sie „Schutz einschalten“ an, wenn Sie den Kennwortschutz einschalten möchten. </translation>
    </message>
    <message>
        <source>Password Reminder Setup</source>
        <translation>Kennwort-Erinnerung einrichten</translation>
    </message>
    <message>
        <source>Please Enter Memo on Bill. This memo will be included on Tenant&apos;s Bill</source>
        <translation>Bitte geben Sie einen Hinweis für die Rechnung ein. Er wird auf die Rechnungen Ihrer Mieter gedruckt.</translation>
    </message>
    <message>
        <source>Memo on Bill</source>
        <translation>Hinweis auf der Rechnung</translation>
    </message>
    <message>
        <source>You have completed the Initial Setup.</source>
        <translation>Sie haben die Ersteinrichtung abgeschlossen.</translation>
    </message>
    <message>
        <source>
Thank you</source>
        <translation>
Vielen Dank</translation>
    </message>
    <message>
        <source>Do you have Internet Connection? (Check if Yes)</source>
        <translation>Haben Sie eine Internetverbindung? (Ankreuzen, wenn ja)</translation>
    </message>
    <message>
        <source>Language, Region and Currency</source>
        <translation>Sprache, Region und Währung</translation>
    </message>
    <message>
        <source>
The language of the windows, reports and bills; the region whose forms of dates, money and addresses they show; the currency your books keep their money in.</source>
        <translation>
Die Sprache der Fenster, Berichte und Rechnungen; die Region, nach der Datum, Geldbeträge und Anschriften geschrieben werden; die Währung, in der Ihre Bücher geführt werden.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>The language and the region belong to this computer; the currency belongs to the books. All three can be changed later on the Place page of the settings.</source>
        <translation>Sprache und Region gehören zu diesem Rechner, die Währung gehört zu den Büchern. Alle drei lassen sich später auf der Seite „Ort“ der Einstellungen ändern.</translation>
    </message>
</context>
<context>
    <name>TGenBillWizard</name>
    <message>
        <source>General Bills</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <source>You can add, edit, or delete general bills here. Select an activity and click Next to begin its wizard.</source>
        <translation>Hier können Sie Nebenkostenrechnungen anlegen, bearbeiten oder löschen. Wählen Sie eine Tätigkeit und klicken Sie auf „Weiter“, um ihren Assistenten zu starten.</translation>
    </message>
    <message>
        <source>Add a Bill</source>
        <translation>Rechnung anlegen</translation>
    </message>
    <message>
        <source>Edit a Bill</source>
        <translation>Rechnung bearbeiten</translation>
    </message>
    <message>
        <source>Delete a Bill</source>
        <translation>Rechnung löschen</translation>
    </message>
    <message>
        <source>If you are new to Haverlet and would like to be stepped through the general bill wizard, select Wizard.</source>
        <translation>Wenn Sie Haverlet zum ersten Mal benutzen und Schritt für Schritt durch die Nebenkostenrechnungen geführt werden möchten, wählen Sie „Assistent“.</translation>
    </message>
    <message>
        <source>General Bill data has been saved successfully</source>
        <translation>Die Nebenkostenrechnung wurde gespeichert</translation>
    </message>
    <message>
        <source>Select the Bill ID you wish to modify</source>
        <translation>Wählen Sie die Rechnungskennung, die Sie ändern möchten</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <translation>Rechnungskennung</translation>
    </message>
    <message>
        <source>Enter the General Bill ID and Description Below. When finished entering the information, click next.</source>
        <translation>Geben Sie unten die Rechnungskennung und die Beschreibung der Nebenkostenrechnung ein. Klicken Sie danach auf „Weiter“.</translation>
    </message>
    <message>
        <source>Bill ID :</source>
        <translation>Rechnungskennung:</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Every property</source>
        <translation>Jedes Objekt</translation>
    </message>
    <message>
        <source>P&amp;roperty :</source>
        <translation>Ob&amp;jekt:</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>Late Fee :</source>
        <translation>Säumniszuschlag:</translation>
    </message>
    <message>
        <source>Use Percentage On Late Fee Value</source>
        <translation>Säumniszuschlag als Prozentsatz</translation>
    </message>
    <message>
        <source>Per Month Charge</source>
        <translation>Zuschlag pro Monat</translation>
    </message>
    <message>
        <source>Grace Days :</source>
        <translation>Karenztage:</translation>
    </message>
    <message>
        <source>Late Fee Cap :</source>
        <translation>Höchstbetrag des Säumniszuschlags:</translation>
    </message>
    <message>
        <source>Assigned Tenants</source>
        <translation>Zugeordnete Mieter</translation>
    </message>
    <message>
        <source>Please select each tenant you would like to share this bill from the drop down list and click the add button until you have all the tenants you want in the list. The bill will be equally shared by all the tenants you add to the list.</source>
        <translation>Bitte wählen Sie in der Liste jeden Mieter, der sich diese Rechnung teilen soll, und klicken Sie auf „Hinzufügen“, bis alle gewünschten Mieter in der Liste stehen. Die Rechnung wird zu gleichen Teilen auf alle Mieter der Liste aufgeteilt.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add A&amp;ll</source>
        <translation>A&amp;lle hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>Divide equally</source>
        <translation>Zu gleichen Teilen</translation>
    </message>
    <message>
        <source>By days occupied</source>
        <translation>Nach Wohntagen</translation>
    </message>
    <message>
        <source>Divide :</source>
        <translation>Aufteilung:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this general bill?</source>
        <translation>Möchten Sie diese Nebenkostenrechnung wirklich löschen?</translation>
    </message>
    <message>
        <source>Bill ID could not be empty</source>
        <translation>Die Rechnungskennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Do you want to add, edit or delete data again?</source>
        <translation>Möchten Sie weitere Daten anlegen, bearbeiten oder löschen?</translation>
    </message>
    <message>
        <source>By default, late fees are assessed on a tenant as a fixed amount; however, if you would like the late fee to be a percentage of the total bill amount, check the box that says &apos;Use Percentage On Late Fee Value&apos;. You may also choose whether to charge late fees by the day or by the month.

If you want to charge by the day, simply uncheck &apos;Per Month Charge&apos;.</source>
        <translation>Säumniszuschläge werden einem Mieter gewöhnlich als fester Betrag berechnet; soll der Zuschlag ein Prozentsatz des Rechnungsbetrags sein, kreuzen Sie „Säumniszuschlag als Prozentsatz“ an. Sie können außerdem wählen, ob der Säumniszuschlag pro Tag oder pro Monat berechnet wird.

Soll er pro Tag berechnet werden, entfernen Sie einfach das Häkchen bei „Zuschlag pro Monat“.</translation>
    </message>
</context>
<context>
    <name>THelpMenu</name>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Stichwortverzeichnis</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Haverlet Help</source>
        <translation>Haverlet-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Stichwörter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zur&amp;ück</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
</context>
<context>
    <name>THomePage</name>
    <message>
        <source>House Keeping</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Payment History</source>
        <translation>Zahlungsverlauf</translation>
    </message>
    <message>
        <source>Edit Entered Bills</source>
        <translation>Rechnungen
bearbeiten</translation>
    </message>
    <message>
        <source>Tenant Data</source>
        <translation>Mieterdaten</translation>
    </message>
    <message>
        <source>General Bills</source>
        <translation>Nebenkosten</translation>
    </message>
    <message>
        <source>Contact
Referral Service</source>
        <translation>Vermittlungsdienst
kontaktieren</translation>
    </message>
    <message>
        <source>Help &amp; Tour</source>
        <translation>Hilfe und Rundgang</translation>
    </message>
    <message>
        <source>Get Tour Now!</source>
        <translation>Rundgang starten!</translation>
    </message>
    <message>
        <source>Help &amp; How To</source>
        <translation>Hilfe und Anleitungen</translation>
    </message>
    <message>
        <source>Tenants</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Add, Edit and Delete Tenants.</source>
        <translation>Mieter anlegen, bearbeiten und löschen.</translation>
    </message>
    <message>
        <source>Bill Settings</source>
        <translation>Rechnungseinstellungen</translation>
    </message>
    <message>
        <source>Bill Settings Setup your tenants&apos; bills. (i.e. Electric, Water, etc.)</source>
        <translation>Rechnungseinstellungen: Legen Sie die Rechnungen Ihrer Mieter an (z. B. Strom, Wasser usw.).</translation>
    </message>
    <message>
        <source>Payments Entry</source>
        <translation>Zahlungseingang</translation>
    </message>
    <message>
        <source>Enter your tenants&apos; payments into Haverlet.</source>
        <translation>Erfassen Sie die Zahlungen Ihrer Mieter in Haverlet.</translation>
    </message>
    <message>
        <source>Bill Entry</source>
        <translation>Rechnung erfassen</translation>
    </message>
    <message>
        <source>Enter bills into Haverlet.</source>
        <translation>Erfassen Sie Rechnungen in Haverlet.</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup and Restore your Haverlet data.</source>
        <translation>Sichern und Wiederherstellen Ihrer Haverlet-Daten.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>View and Print Haverlet Reports.</source>
        <translation>Haverlet-Berichte anzeigen und drucken.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change the settings for various Haverlet features.</source>
        <translation>Die Einstellungen verschiedener Funktionen von Haverlet ändern.</translation>
    </message>
    <message>
        <source>Send/Print Bills</source>
        <translation>Rechnungen zustellen</translation>
    </message>
    <message>
        <source>Send Bills out to your tenants through e-mail or your printer.</source>
        <translation>Rechnungen per E-Mail oder über den Drucker an Ihre Mieter senden.</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
</context>
<context>
    <name>TListPage</name>
    <message>
        <source>&amp;Back</source>
        <translation>Zur&amp;ück</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Log Time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comp. User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Comp Name</source>
        <translation>Rechnername</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this log entry?</source>
        <translation>Möchten Sie diesen Protokolleintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the whole log?</source>
        <translation>Möchten Sie wirklich das ganze Protokoll löschen?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Who has the books open</source>
        <translation>Wer die Bücher geöffnet hat</translation>
    </message>
    <message>
        <source>Only you have the books open</source>
        <translation>Nur Sie haben die Bücher geöffnet</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am Rechner %2</translation>
    </message>
    <message>
        <source>Also open by %1</source>
        <translation>Auch geöffnet von %1</translation>
    </message>
    <message>
        <source>Minimize to Tray Icon</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Boo&amp;k Keeping</source>
        <translation>B&amp;uchhaltung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1%2 (moved out %3)</source>
        <translation>%1%2 (ausgezogen am %3)</translation>
    </message>
    <message>
        <source>%1%2 (moves out %3)</source>
        <translation>%1%2 (zieht aus am %3)</translation>
    </message>
    <message>
        <source>Leases ending within %1 days: %2</source>
        <translation>Mietverhältnisse, die binnen %1 Tagen enden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Security deposits not returned within %n day(s): %1</source>
        <translation>
            <numerusform>Nicht binnen %n Tag zurückgezahlte Kautionen: %1</numerusform>
            <numerusform>Nicht binnen %n Tagen zurückgezahlte Kautionen: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMsgBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TMsgDlg</name>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOptionForm</name>
    <message>
        <source>As the region (%1)</source>
        <translation>Wie die Region (%1)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Angaben zur Person</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort und Sprache</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Your E-Mail</source>
        <translation>Ihre E-Mail</translation>
    </message>
    <message>
        <source>SMTP User</source>
        <translation>SMTP-Benutzer</translation>
    </message>
    <message>
        <source>SMTP Password</source>
        <translation>SMTP-Kennwort</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Lock this Application 
when in tray icon after</source>
        <translation>Programm im Infobereich 
sperren nach</translation>
    </message>
    <message>
        <source>Lock after Minutes in tray icon</source>
        <translation>Im Infobereich sperren nach Minuten</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Bill Message :</source>
        <translation>Mitteilung auf der Rechnung:</translation>
    </message>
    <message>
        <source>Bill Message</source>
        <translation>Mitteilung auf der Rechnung</translation>
    </message>
    <message>
        <source>Days to return security deposits after a move-out</source>
        <translation>Tage bis zur Rückzahlung der Kaution nach einem Auszug</translation>
    </message>
    <message>
        <source>Return security &amp;deposits within</source>
        <translation>&amp;Kautionen zurückzahlen binnen</translation>
    </message>
    <message>
        <source>days of a move-out</source>
        <translation>Tagen nach dem Auszug</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Books on the office server</source>
        <translation>Bücher auf dem Büroserver</translation>
    </message>
    <message>
        <source>Books on this computer</source>
        <translation>Bücher auf diesem Rechner</translation>
    </message>
    <message>
        <source>Address of the books on the office server</source>
        <translation>Adresse der Bücher auf dem Büroserver</translation>
    </message>
    <message>
        <source>File of the books</source>
        <translation>Datei der Bücher</translation>
    </message>
    <message>
        <source>The books are chosen when Haverlet starts: haverlet --books with a folder, a file or an office server&apos;s address postgresql://USER@HOST:PORT/DATABASE (or the environment variable HAVERLET_BOOKS). haverlet-cli books copy --to copies books from this computer to a server and back.</source>
        <translation>Die Bücher werden beim Start von Haverlet gewählt: haverlet --books mit einem Ordner, einer Datei oder der Adresse eines Büroservers postgresql://USER@HOST:PORT/DATABASE (oder die Umgebungsvariable HAVERLET_BOOKS). haverlet-cli books copy --to kopiert Bücher von diesem Rechner auf einen Server und zurück.</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <source>Paper, Region, Language and Currency</source>
        <translation>Papier, Region, Sprache und Währung</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Reports and bills are printed on the paper size. Dates, numbers, money and addresses in the windows, reports and bills follow the region; a region not chosen follows the language. The language is the one of the windows, messages, reports and bills. These three belong to this computer; the currency belongs to the books, and every computer sharing them shows it. Amounts are never converted. Windows opened from now on show the changes; the main window speaks the language when the program starts again.</source>
        <translation>Berichte und Rechnungen werden im gewählten Papierformat gedruckt. Datum, Zahlen, Geldbeträge und Anschriften in Fenstern, Berichten und Rechnungen folgen der Region; ist keine Region gewählt, folgt sie der Sprache. Die Sprache gilt für Fenster, Meldungen, Berichte und Rechnungen. Diese drei gehören zu diesem Rechner; die Währung gehört zu den Büchern, und jeder Rechner, der sie mitbenutzt, zeigt sie. Beträge werden nie umgerechnet. Fenster, die Sie von jetzt an öffnen, zeigen die Änderungen; das Hauptfenster spricht die Sprache nach dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>TPayBillForm</name>
    <message>
        <source>Pay Bill</source>
        <translation>Rechnung bezahlen</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <translation>Rechnungskennung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Its bill type&apos;s</source>
        <translation>Das der Rechnungsart</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Aussteller</translation>
    </message>
    <message>
        <source>Date Bill</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Settled Date</source>
        <translation>Begleichungsdatum</translation>
    </message>
    <message>
        <source>Pay Method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No company is named as the sender of %1 (Book Keeping &gt; Bill Issuer)</source>
        <translation>Für %1 ist kein Rechnungssteller genannt (Buchhaltung &gt; Rechnungssteller)</translation>
    </message>
</context>
<context>
    <name>TPayBillPage</name>
    <message>
        <source>Pay Bills</source>
        <translation>Rechnungen bezahlen</translation>
    </message>
    <message>
        <source>Pay Bill to issuer</source>
        <translation>Rechnungen an den Aussteller bezahlen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <translation>Rechnungskennung</translation>
    </message>
    <message>
        <source>Date Bill</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Pay Type</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Settled Date</source>
        <translation>Begleichungsdatum</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this record?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TPayDivForm</name>
    <message>
        <source>Payments Division</source>
        <translation>Aufteilung der Zahlung</translation>
    </message>
    <message>
        <source>This is how the payment will be divided. Tick &quot;Remove Late Fee&quot; to waive a bill&apos;s late fee: its money goes to the other bills or to the deposit.</source>
        <translation>So wird die Zahlung aufgeteilt. Kreuzen Sie „Säumniszuschlag erlassen“ an, um den Säumniszuschlag einer Rechnung zu erlassen: das Geld geht dann an die anderen Rechnungen oder ins Guthaben.</translation>
    </message>
    <message>
        <source>&amp;Post</source>
        <translation>&amp;Buchen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zur&amp;ück</translation>
    </message>
    <message>
        <source>Payment: %1    To the deposit: %2</source>
        <translation>Zahlung: %1    Ins Guthaben: %2</translation>
    </message>
</context>
<context>
    <name>TPayDivModel</name>
    <message>
        <source>What is left goes to the tenant&apos;s deposit</source>
        <translation>Was übrig bleibt, geht ins Guthaben des Mieters</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, fällig am %2</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>Amt Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Late Fee Paid</source>
        <translation>Säumniszuschlag bezahlt</translation>
    </message>
    <message>
        <source>Remove Late Fee</source>
        <translation>Säumniszuschlag erlassen</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fällig am</translation>
    </message>
</context>
<context>
    <name>TPayEditForm</name>
    <message>
        <source>Payment Editing</source>
        <translation>Zahlung bearbeiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Nachlass</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Betrag</translation>
    </message>
    <message>
        <source>&amp;Discount</source>
        <translation>&amp;Nachlass</translation>
    </message>
    <message>
        <source>Check &amp;No</source>
        <translation>Sche&amp;cknummer</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Zahlungsart</translation>
    </message>
    <message>
        <source>No&amp;te</source>
        <translation>No&amp;tiz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Amount must be greater than zero</source>
        <translation>Der Betrag muss größer als null sein</translation>
    </message>
    <message>
        <source>Save the changes to this payment?</source>
        <translation>Die Änderungen an dieser Zahlung speichern?</translation>
    </message>
    <message>
        <source>Discard the changes to this payment?</source>
        <translation>Die Änderungen an dieser Zahlung verwerfen?</translation>
    </message>
</context>
<context>
    <name>TPayHistoryPage</name>
    <message>
        <source>Payment History</source>
        <translation>Zahlungsverlauf</translation>
    </message>
    <message>
        <source>Edit or remove payments. This will affect some data.</source>
        <translation>Zahlungen bearbeiten oder entfernen. Dies wirkt sich auf andere Daten aus.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Bank &amp;Statement...</source>
        <translation>&amp;Kontoauszug...</translation>
    </message>
    <message>
        <source> and a discount of %1</source>
        <translation> und ein Nachlass von %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this payment?</source>
        <translation>Möchten Sie diese Zahlung wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TPayWizard</name>
    <message>
        <source>Payments Entry Wizard</source>
        <translation>Assistent für Zahlungseingänge</translation>
    </message>
    <message>
        <source>Select Your Tenant ID :</source>
        <translation>Mieterkennung wählen:</translation>
    </message>
    <message>
        <source>Choose the tenant who made the payment, or type the tenant&apos;s ID. F2 finds a tenant by ID or name.</source>
        <translation>Wählen Sie den Mieter, der die Zahlung geleistet hat, oder geben Sie seine Kennung ein. F2 sucht einen Mieter nach Kennung oder Name.</translation>
    </message>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>Enter the date of the payment and its amount.</source>
        <translation>Geben Sie das Datum der Zahlung und ihren Betrag ein.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Please Select Payment Method</source>
        <translation>Bitte wählen Sie die Zahlungsart</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>Check No :</source>
        <translation>Schecknummer:</translation>
    </message>
    <message>
        <source>Enter a note for this payment</source>
        <translation>Geben Sie eine Notiz zu dieser Zahlung ein</translation>
    </message>
    <message>
        <source>The note only helps you recognise the payment in lists and reports; it does not change how the payment is divided. For example: &quot;Partial Payment for Rent&quot;.</source>
        <translation>Die Notiz hilft Ihnen nur, die Zahlung in Listen und Berichten wiederzuerkennen; an der Aufteilung der Zahlung ändert sie nichts. Zum Beispiel: „Teilzahlung der Miete“.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Payment Entry has been saved.</source>
        <translation>Der Zahlungseingang wurde gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to enter Another Payment Entry?</source>
        <translation>Möchten Sie einen weiteren Zahlungseingang erfassen?</translation>
    </message>
    <message>
        <source>Tenant ID can not be blank</source>
        <translation>Die Mieterkennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tenant ID does not exist. Do you want to create it?</source>
        <translation>Die Mieterkennung ist nicht vorhanden. Möchten Sie den Mieter anlegen?</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Zahlungsbetrag</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message numerus="yes">
        <source>%1 owes %2 on %n open bill(s) and holds %3 in deposit. Balance: %4</source>
        <translation>
            <numerusform>%1 schuldet %2 aus %n offenen Rechnung und hat %3 Guthaben. Saldo: %4</numerusform>
            <numerusform>%1 schuldet %2 aus %n offenen Rechnungen und hat %3 Guthaben. Saldo: %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPeriodBar</name>
    <message>
        <source>Period From</source>
        <translation>Zeitraum von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Querying...</source>
        <translation>Abfrage läuft...</translation>
    </message>
</context>
<context>
    <name>TPlaceBoxes</name>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>P&amp;roperty :</source>
        <translation>Ob&amp;jekt:</translation>
    </message>
    <message>
        <source>&amp;Unit :</source>
        <translation>&amp;Einheit:</translation>
    </message>
</context>
<context>
    <name>TPreviewerForm</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom percentage</source>
        <translation>Zoomfaktor in Prozent</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>CSV (UTF-8)</source>
        <translation>CSV (UTF-8)</translation>
    </message>
    <message>
        <source>Spreadsheet (.xlsx)</source>
        <translation>Tabelle (.xlsx)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report pages</source>
        <translation>Berichtsseiten</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a page number: type a whole number from 1 to %2</source>
        <translation>„%1“ ist keine Seitenzahl: geben Sie eine ganze Zahl von 1 bis %2 ein</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>Seite %1 von %2 wird gedruckt...</translation>
    </message>
    <message>
        <source>Printed.</source>
        <translation>Gedruckt.</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Drucken abgebrochen.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export CSV (UTF-8)</source>
        <translation>Als CSV (UTF-8) exportieren</translation>
    </message>
    <message>
        <source>CSV (UTF-8) (*.csv)</source>
        <translation>CSV (UTF-8) (*.csv)</translation>
    </message>
    <message>
        <source>Export Spreadsheet (.xlsx)</source>
        <translation>Als Tabelle (.xlsx) exportieren</translation>
    </message>
    <message>
        <source>Spreadsheet (.xlsx) (*.xlsx)</source>
        <translation>Tabelle (.xlsx) (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TPrivBillWizard</name>
    <message>
        <source>Tenant ID :</source>
        <translation>Mieterkennung:</translation>
    </message>
    <message>
        <source>Bill Name :</source>
        <translation>Rechnungsname:</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Fälligkeitstag:</translation>
    </message>
    <message>
        <source>Late Fee :</source>
        <translation>Säumniszuschlag:</translation>
    </message>
    <message>
        <source>Grace Days :</source>
        <translation>Karenztage:</translation>
    </message>
    <message>
        <source>Late Fee Cap :</source>
        <translation>Höchstbetrag des Säumniszuschlags:</translation>
    </message>
    <message>
        <source>Private Bills</source>
        <translation>Einzelrechnungen</translation>
    </message>
    <message>
        <source>Select your Tenant to Add, Edit or Delete Private Bills</source>
        <translation>Wählen Sie den Mieter, dessen Einzelrechnungen Sie anlegen, bearbeiten oder löschen möchten</translation>
    </message>
    <message>
        <source>Note: This wizard is only for bills that apply to a single tenant in the Haverlet system. If this is not what you want, please use the General Bill Wizard.</source>
        <translation>Hinweis: Dieser Assistent gilt nur für Rechnungen, die einen einzelnen Mieter betreffen. Ist das nicht gewünscht, verwenden Sie bitte den Assistenten für Nebenkostenrechnungen.</translation>
    </message>
    <message>
        <source>Tenant ID : </source>
        <translation>Mieterkennung: </translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Percent.</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Pro Monat</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Please fill in the following information about the bill:</source>
        <translation>Bitte machen Sie folgende Angaben zur Rechnung:</translation>
    </message>
    <message>
        <source>(i.e. 1. Bill Name = Room
2. Amount = $300
3. Due Date = 28)</source>
        <translation>(z. B. 1. Rechnungsname = Zimmer
2. Betrag = 300
3. Fälligkeitstag = 28)</translation>
    </message>
    <message>
        <source>Bill Name</source>
        <translation>Rechnungsname</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>Amount History</source>
        <translation>Frühere Beträge</translation>
    </message>
    <message>
        <source>In Haverlet, you can assess a late fee on a tenant for not paying a bill on time. This can be done in one of two ways.</source>
        <translation>In Haverlet können Sie einem Mieter einen Säumniszuschlag berechnen, wenn er eine Rechnung nicht rechtzeitig bezahlt. Dafür gibt es zwei Wege.</translation>
    </message>
    <message>
        <source>By checking the percentage option, you may charge a percentage of the total amount owed for being late, and by leaving it unchecked you are allowed to charge a fixed amount for tardiness.</source>
        <translation>Ist „Prozentsatz für den Säumniszuschlag verwenden“ angekreuzt, berechnen Sie für den Verzug einen Prozentsatz des geschuldeten Betrags; ohne Häkchen berechnen Sie einen festen Betrag.</translation>
    </message>
    <message>
        <source>Use Percentage on Late Fee Value</source>
        <translation>Prozentsatz für den Säumniszuschlag verwenden</translation>
    </message>
    <message>
        <source>Per Month Charge</source>
        <translation>Zuschlag pro Monat</translation>
    </message>
    <message>
        <source>Private Bill data has been saved successfully</source>
        <translation>Die Einzelrechnung wurde gespeichert</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Tenant ID could not be empty </source>
        <translation>Die Mieterkennung darf nicht leer sein </translation>
    </message>
    <message>
        <source>Tenant ID : %1</source>
        <translation>Mieterkennung: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this private bill?</source>
        <translation>Möchten Sie diese Einzelrechnung wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 of tenant %2</source>
        <translation>%1 des Mieters %2</translation>
    </message>
    <message>
        <source>from %1 %2</source>
        <translation>ab %1 %2</translation>
    </message>
    <message>
        <source>Amounts: %1</source>
        <translation>Beträge: %1</translation>
    </message>
    <message>
        <source>Saving Data was failed
%1</source>
        <translation>Die Daten konnten nicht gespeichert werden
%1</translation>
    </message>
    <message>
        <source>Do you want to add, edit or delete data again?</source>
        <translation>Möchten Sie weitere Daten anlegen, bearbeiten oder löschen?</translation>
    </message>
</context>
<context>
    <name>TPrivateBillGrid</name>
    <message>
        <source>Right Click to see menu</source>
        <translation>Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>TPrivateBillModel</name>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Use %</source>
        <translation>In %</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Pro Monat</translation>
    </message>
</context>
<context>
    <name>TPropertyChoice</name>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
</context>
<context>
    <name>TPropertyFilter</name>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>P&amp;roperty</source>
        <translation>Ob&amp;jekt</translation>
    </message>
    <message>
        <source>All properties</source>
        <translation>Alle Objekte</translation>
    </message>
</context>
<context>
    <name>TPropertyPage</name>
    <message>
        <source>Properties</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>The houses you let and their rooms or flats</source>
        <translation>Die Häuser, die Sie vermieten, mit ihren Zimmern oder Wohnungen</translation>
    </message>
    <message>
        <source>Property / Unit</source>
        <translation>Objekt / Einheit</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Tenants</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Add &amp;Property</source>
        <translation>&amp;Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Unit</source>
        <translation>E&amp;inheit hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Add Property</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Name of the property:</source>
        <translation>Name des Objekts:</translation>
    </message>
    <message>
        <source>Address of %1:</source>
        <translation>Adresse von %1:</translation>
    </message>
    <message>
        <source>Add Unit</source>
        <translation>Einheit hinzufügen</translation>
    </message>
    <message>
        <source>Name of the new unit of %1:</source>
        <translation>Name der neuen Einheit von %1:</translation>
    </message>
    <message>
        <source>Edit Unit</source>
        <translation>Einheit bearbeiten</translation>
    </message>
    <message>
        <source>Name of the unit:</source>
        <translation>Name der Einheit:</translation>
    </message>
    <message>
        <source>Edit Property</source>
        <translation>Objekt bearbeiten</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this unit?</source>
        <translation>Möchten Sie diese Einheit wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this property and its units?</source>
        <translation>Möchten Sie dieses Objekt mit seinen Einheiten wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TProtectForm</name>
    <message>
        <source>Haverlet Password Request</source>
        <translation>Haverlet-Kennwortabfrage</translation>
    </message>
    <message>
        <source>Minimize to Tray Icon</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Haverlet Is Password Protected, Please Enter The Password To Proceed. 

** All failed logon attempts will be recorded by Haverlet**</source>
        <translation>Haverlet ist durch ein Kennwort geschützt. Bitte geben Sie das Kennwort ein, um fortzufahren.

** Alle fehlgeschlagenen Anmeldeversuche werden von Haverlet protokolliert **</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>* Can&apos;t Remember your password...?</source>
        <translation>* Kennwort vergessen...?</translation>
    </message>
    <message>
        <source>Can&apos;t Remember your password...?</source>
        <translation>Kennwort vergessen...?</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>You have failed 3 times; the program will close</source>
        <translation>Drei Versuche sind fehlgeschlagen; das Programm wird beendet</translation>
    </message>
    <message>
        <source>Invalid Password...</source>
        <translation>Ungültiges Kennwort...</translation>
    </message>
    <message>
        <source>No reminder answer was set, so the password can not be reset</source>
        <translation>Es wurde keine Antwort auf die Erinnerungsfrage festgelegt, daher kann das Kennwort nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Please Enter Correct Answer</source>
        <translation>Bitte geben Sie die richtige Antwort ein</translation>
    </message>
    <message>
        <source>Invalid Answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Enter your new password</source>
        <translation>Geben Sie Ihr neues Kennwort ein</translation>
    </message>
    <message>
        <source>Enter it again</source>
        <translation>Geben Sie es noch einmal ein</translation>
    </message>
    <message>
        <source>Your password has been changed. Enter the new password to proceed.</source>
        <translation>Ihr Kennwort wurde geändert. Geben Sie das neue Kennwort ein, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>TRecordWizard</name>
    <message>
        <source>Do you want to use the wizard or the fast editor?</source>
        <translation>Möchten Sie den Assistenten oder die Schnelleingabe verwenden?</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Fast Editor</source>
        <translation>Schnelleingabe</translation>
    </message>
</context>
<context>
    <name>TReportPage</name>
    <message>
        <source>Report Gallery</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Reports and information.</source>
        <translation>Berichte und Auskünfte.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>beside the menus: Alt and its letter must not be the File menu&apos;s</comment>
        <translation>Druc&amp;ken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TRichTextForm</name>
    <message>
        <source>Sent Bill</source>
        <translation>Versandte Rechnung</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TSecurityDepositForm</name>
    <message>
        <source>Receive Security Deposit</source>
        <translation>Kaution annehmen</translation>
    </message>
    <message>
        <source>Return Security Deposit</source>
        <translation>Kaution zurückzahlen</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>&amp;Tenant</source>
        <translation>&amp;Mieter</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Betrag</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>Abzüge</translation>
    </message>
    <message>
        <source>Deduction</source>
        <translation>Abzug</translation>
    </message>
    <message>
        <source>D&amp;eductions</source>
        <translation>Ab&amp;züge</translation>
    </message>
    <message>
        <source>Re&amp;move Deduction</source>
        <translation>Abzug ent&amp;fernen</translation>
    </message>
    <message>
        <source>Held, deducted and refund</source>
        <translation>Gehalten, abgezogen und Rückzahlung</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Held %1, deducted %2: owed %3</source>
        <translation>Gehalten %1, abgezogen %2: geschuldet %3</translation>
    </message>
    <message>
        <source>Held %1, deducted %2: refund %3</source>
        <translation>Gehalten %1, abgezogen %2: Rückzahlung %3</translation>
    </message>
    <message>
        <source>Security Deposit Amount</source>
        <translation>Kautionsbetrag</translation>
    </message>
    <message>
        <source>Deduction Amount</source>
        <translation>Abzugsbetrag</translation>
    </message>
    <message>
        <source>Add Ded&amp;uction</source>
        <translation>Abzug &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>TSecurityDepositPage</name>
    <message>
        <source>Security Deposits</source>
        <translation>Kautionen</translation>
    </message>
    <message>
        <source>Receive and return the deposits you hold for your tenants</source>
        <translation>Kautionen Ihrer Mieter annehmen und zurückzahlen</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Erhalten</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Hinterlegt</translation>
    </message>
    <message>
        <source>Moved Out</source>
        <translation>Ausgezogen</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Zurückgezahlt</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Rückzahlung</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>&amp;Receive...</source>
        <translation>&amp;Annehmen...</translation>
    </message>
    <message>
        <source>Re&amp;turn...</source>
        <translation>&amp;Zurückzahlen...</translation>
    </message>
    <message>
        <source>&amp;Statement</source>
        <translation>Ab&amp;rechnung</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>All properties</source>
        <translation>Alle Objekte</translation>
    </message>
    <message>
        <source>P&amp;roperty</source>
        <translation>Ob&amp;jekt</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>&amp;Tenant</source>
        <translation>&amp;Mieter</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <translation>Rechnungskennung</translation>
    </message>
    <message>
        <source>&amp;Bill ID</source>
        <translation>&amp;Rechnungskennung</translation>
    </message>
    <message>
        <source>Period year</source>
        <translation>Jahr des Zeitraums</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Period From month</source>
        <translation>Zeitraum von Monat</translation>
    </message>
    <message>
        <source>Period From year</source>
        <translation>Zeitraum von Jahr</translation>
    </message>
    <message>
        <source>To month</source>
        <translation>bis Monat</translation>
    </message>
    <message>
        <source>To year</source>
        <translation>bis Jahr</translation>
    </message>
    <message>
        <source>Period &amp;From</source>
        <translation>Zeitraum &amp;von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>TSendBillForm</name>
    <message>
        <source>Send/Print Bills</source>
        <translation>Rechnungen senden/drucken</translation>
    </message>
    <message>
        <source>Which type of bill notification would you like to send?</source>
        <translation>Auf welche Weise möchten Sie die Rechnungen zustellen?</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Print out</source>
        <translation>Ausdrucken</translation>
    </message>
    <message>
        <source>Would you like to send bills out to all your tenants, or select one from a list?</source>
        <translation>Möchten Sie die Rechnungen an alle Mieter senden oder einen Mieter aus einer Liste wählen?</translation>
    </message>
    <message>
        <source>Select from list</source>
        <translation>Aus der Liste wählen</translation>
    </message>
    <message>
        <source>All Tenants</source>
        <translation>Alle Mieter</translation>
    </message>
    <message>
        <source>Select Tenant ID :</source>
        <translation>Mieterkennung wählen:</translation>
    </message>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>Do you want to send or print bills again?</source>
        <translation>Möchten Sie erneut Rechnungen senden oder drucken?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please select a tenant</source>
        <translation>Bitte wählen Sie einen Mieter</translation>
    </message>
</context>
<context>
    <name>TStoreProblemPage</name>
    <message>
        <source>Haverlet cannot work on these books</source>
        <translation>Mit diesen Büchern kann Haverlet nicht arbeiten</translation>
    </message>
    <message>
        <source>Nothing that reads or writes the books is offered until sound books are back in place.</source>
        <translation>Nichts, was die Bücher liest oder schreibt, wird angeboten, bis wieder intakte Bücher vorhanden sind.</translation>
    </message>
    <message>
        <source>&amp;Backup/Restore</source>
        <translation>&amp;Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>TTenantForm</name>
    <message>
        <source>Tenant Data</source>
        <translation>Mieterdaten</translation>
    </message>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Payment reference</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Use HTML Formatted E-mail</source>
        <translation>E-Mail im HTML-Format</translation>
    </message>
    <message>
        <source>Move-in Date</source>
        <translation>Einzugsdatum</translation>
    </message>
    <message>
        <source>Move-out Date</source>
        <translation>Auszugsdatum</translation>
    </message>
    <message>
        <source>Payment Ref.</source>
        <translation>Zahlungsref.</translation>
    </message>
    <message>
        <source>Notification By</source>
        <translation>Benachrichtigung per</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Rechnungsversand</translation>
    </message>
    <message>
        <source>Notify Days Before Date Due</source>
        <translation>Rechnungsversand: Tage vor dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>Days Before Date Due</source>
        <translation>Tage vor dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>Private Bills</source>
        <translation>Einzelrechnungen</translation>
    </message>
    <message>
        <source>&amp;Add bill</source>
        <translation>Rechnung hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add bill</source>
        <translation>Rechnung hinzufügen</translation>
    </message>
    <message>
        <source>New Tenant</source>
        <translation>Neuer Mieter</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data</source>
        <translation>Möchten Sie diese Daten wirklich löschen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>TTenantLookup</name>
    <message>
        <source>ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>Type the beginning of an ID, or press F2 to search the tenants</source>
        <translation>Geben Sie den Anfang einer Kennung ein oder drücken Sie F2, um die Mieter zu durchsuchen</translation>
    </message>
    <message>
        <source>Search the tenants (F2)</source>
        <translation>Mieter durchsuchen (F2)</translation>
    </message>
    <message>
        <source>Search the tenants</source>
        <translation>Mieter durchsuchen</translation>
    </message>
</context>
<context>
    <name>TTenantLookupDialog</name>
    <message>
        <source>ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search For</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Tenants found</source>
        <translation>Gefundene Mieter</translation>
    </message>
</context>
<context>
    <name>TTenantPage</name>
    <message>
        <source>Tenant Data</source>
        <translation>Mieterdaten</translation>
    </message>
    <message>
        <source>Add, Edit and Delete Tenant Data</source>
        <translation>Mieterdaten anlegen, bearbeiten und löschen</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Notify By</source>
        <translation>Rechnungsversand</translation>
    </message>
    <message>
        <source>Day Not.</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Use HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;View Private Bill</source>
        <translation>Einzel&amp;rechnungen</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV-E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV-&amp;Import...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this tenant?</source>
        <translation>Möchten Sie diesen Mieter wirklich löschen?</translation>
    </message>
    <message>
        <source>Export Tenants</source>
        <translation>Mieter exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 in %2 geschrieben.</translation>
    </message>
    <message>
        <source>Import Tenants</source>
        <translation>Mieter importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add %1 and change %2 from %3?</source>
        <translation>%1 hinzufügen und %2 ändern aus %3?</translation>
    </message>
    <message>
        <source>%1 holds no new or changed tenant.</source>
        <translation>%1 enthält keinen neuen oder geänderten Mieter.</translation>
    </message>
</context>
<context>
    <name>TTenantWizard</name>
    <message>
        <source>Tenant Data Wizard</source>
        <translation>Assistent für Mieterdaten</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Enter a New Tenant</source>
        <translation>Neuen Mieter anlegen</translation>
    </message>
    <message>
        <source>Edit an Existing Tenant</source>
        <translation>Vorhandenen Mieter bearbeiten</translation>
    </message>
    <message>
        <source>Delete a Tenant</source>
        <translation>Mieter löschen</translation>
    </message>
    <message>
        <source>This Wizard is recommended for people who are new to Haverlet</source>
        <translation>Der Assistent empfiehlt sich für alle, die Haverlet neu kennenlernen</translation>
    </message>
    <message>
        <source>Tenant data was successfully stored in Haverlet!</source>
        <translation>Die Mieterdaten wurden in Haverlet gespeichert!</translation>
    </message>
    <message>
        <source>Select the tenant whose information you would like to edit :</source>
        <translation>Wählen Sie den Mieter, dessen Daten Sie bearbeiten möchten:</translation>
    </message>
    <message>
        <source>Please enter the first name, last name, and tenant ID of your new tenant.</source>
        <translation>Bitte geben Sie Vorname, Nachname und Mieterkennung Ihres neuen Mieters ein.</translation>
    </message>
    <message>
        <source>A tenant ID is any set of letters, numbers, or spaces that you would like to use throughout Haverlet to refer to this tenant.</source>
        <translation>Eine Mieterkennung ist eine beliebige Folge von Buchstaben, Ziffern oder Leerzeichen, mit der Sie diesen Mieter überall in Haverlet bezeichnen.</translation>
    </message>
    <message>
        <source>Tenant Code/ID :</source>
        <translation>Mieterkennung:</translation>
    </message>
    <message>
        <source>First Name :</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name :</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Enter your Tenant&apos;s email Address</source>
        <translation>Geben Sie die E-Mail-Adresse Ihres Mieters ein</translation>
    </message>
    <message>
        <source>(i.e. jsmith@example.com)
Haverlet will use this e-mail address for sending e-mail notification of bills and other information</source>
        <translation>(z. B. jschmidt@example.com)
An diese Adresse sendet Haverlet Rechnungen und andere Mitteilungen per E-Mail</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Some e-mail programs support the use of special formatting codes in e-mail messages so that users can receive e-mail that resembles full webpages. Check this box if your tenant can receive HTML formatted e-mail</source>
        <translation>Manche E-Mail-Programme zeigen besonders formatierte Nachrichten an, die wie ganze Webseiten aussehen. Kreuzen Sie das Feld an, wenn Ihr Mieter E-Mails im HTML-Format empfangen kann</translation>
    </message>
    <message>
        <source>Use HTML Formatted E-mail</source>
        <translation>E-Mail im HTML-Format</translation>
    </message>
    <message>
        <source>Payment &amp;reference (left empty, the Tenant ID serves):</source>
        <translation>&amp;Verwendungszweck (leer gelassen gilt die Mieterkennung):</translation>
    </message>
    <message>
        <source>Payment reference</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Notification Method.</source>
        <translation>Art der Benachrichtigung.</translation>
    </message>
    <message>
        <source>Please select the method by which the tenant would like to receive any Haverlet notifications.</source>
        <translation>Bitte wählen Sie, auf welchem Weg der Mieter Mitteilungen von Haverlet erhalten möchte.</translation>
    </message>
    <message>
        <source>Notify Using</source>
        <translation>Rechnungsversand</translation>
    </message>
    <message>
        <source>Notify Using :</source>
        <translation>Rechnungsversand:</translation>
    </message>
    <message>
        <source>Notify Days Before Due Date</source>
        <translation>Rechnungsversand: Tage vor dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>Days Before Due Date</source>
        <translation>Tage vor dem Fälligkeitstag</translation>
    </message>
    <message>
        <source>Notify :</source>
        <translation>Versand:</translation>
    </message>
    <message>
        <source>Move-in Date :</source>
        <translation>Einzugsdatum:</translation>
    </message>
    <message>
        <source>Move-in Date</source>
        <translation>Einzugsdatum</translation>
    </message>
    <message>
        <source>Move-out Date :</source>
        <translation>Auszugsdatum:</translation>
    </message>
    <message>
        <source>Move-out Date</source>
        <translation>Auszugsdatum</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this tenant?</source>
        <translation>Möchten Sie diesen Mieter wirklich löschen?</translation>
    </message>
    <message>
        <source>Tenant ID can not be empty</source>
        <translation>Die Mieterkennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Some error(s) is raised, can not save this data
%1</source>
        <translation>Es sind Fehler aufgetreten, die Daten können nicht gespeichert werden
%1</translation>
    </message>
    <message>
        <source>Do you want to create another new tenant?</source>
        <translation>Möchten Sie einen weiteren Mieter anlegen?</translation>
    </message>
    <message>
        <source>Do you want to edit tenant data again?</source>
        <translation>Möchten Sie weitere Mieterdaten bearbeiten?</translation>
    </message>
    <message>
        <source>Tenant Data has been deleted</source>
        <translation>Die Mieterdaten wurden gelöscht</translation>
    </message>
</context>
<context>
    <name>TTitleStrip</name>
    <message>
        <source>Minimize to Tray Icon</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TWizardFrame</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zur&amp;ück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Show Haverlet</source>
        <translation>Haverlet anzeigen</translation>
    </message>
    <message>
        <source>Re-Calculate </source>
        <translation>Neu berechnen </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Failed to launch help file</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Grace Days</source>
        <translation>Karenztage</translation>
    </message>
    <message>
        <source>Days after the due day before a late fee is charged</source>
        <translation>Tage nach dem Fälligkeitstag, bevor ein Säumniszuschlag berechnet wird</translation>
    </message>
    <message>
        <source>Late Fee Cap</source>
        <translation>Höchstbetrag des Säumniszuschlags</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>The most the late fee comes to: an amount (50) or a percentage of the bill (10%)</source>
        <translation>Höchstens so viel beträgt der Säumniszuschlag: ein Betrag (50) oder ein Prozentsatz der Rechnung (10%)</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Verbindung zum Server wird hergestellt...</translation>
    </message>
    <message>
        <source>Sending Mail...</source>
        <translation>E-Mail wird gesendet...</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1. Open it in your browser yourself.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um %1 zu öffnen. Öffnen Sie die Adresse bitte selbst in Ihrem Browser.</translation>
    </message>
    <message>
        <source>The change was saved, but the lists could not be read again: %1</source>
        <translation>Die Änderung wurde gespeichert, aber die Listen konnten nicht neu gelesen werden: %1</translation>
    </message>
    <message>
        <source>An unknown error stopped this action.</source>
        <translation>Ein unbekannter Fehler hat diesen Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The demo fills an empty store only; this store already has tenants.</source>
        <translation>Die Vorführung füllt nur leere Bücher; diese Bücher haben bereits Mieter.</translation>
    </message>
    <message>
        <source>The folder %1 can not be made</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The receipt %1 can not be copied</source>
        <translation>Der Beleg %1 kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>Expense %1 does not exist</source>
        <translation>Die Ausgabe %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Choose the property of tenant %1</source>
        <translation>Wählen Sie das Objekt des Mieters %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 gibt es nicht</translation>
    </message>
    <message>
        <source>%1 holds no header row</source>
        <translation>%1 hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>Tenant %1 has no e-mail address</source>
        <translation>Mieter %1 hat keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The e-mail address of tenant %1 (%2) is not valid</source>
        <translation>Die E-Mail-Adresse des Mieters %1 (%2) ist ungültig</translation>
    </message>
    <message>
        <source>The SMTP password is not in this desktop&apos;s secret store: enter it again on the Email page of Settings</source>
        <translation>Das SMTP-Kennwort liegt nicht im Schlüsselbund dieses Arbeitsplatzes: Geben Sie es auf der Seite E-Mail der Einstellungen erneut ein</translation>
    </message>
    <message>
        <source>The SMTP password is kept in the desktop&apos;s secret store, which does not answer (%1)</source>
        <translation>Das SMTP-Kennwort liegt im Schlüsselbund des Arbeitsplatzes, der nicht antwortet (%1)</translation>
    </message>
    <message>
        <source>All information can not be blank</source>
        <translation>Die Angaben dürfen nicht alle leer sein</translation>
    </message>
    <message>
        <source>All fields must be filled with information</source>
        <translation>Alle Felder müssen ausgefüllt sein</translation>
    </message>
    <message>
        <source>Please select the destination file.</source>
        <translation>Bitte wählen Sie die Zieldatei.</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>Das Kennwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The password and its confirmation do not match.</source>
        <translation>Kennwort und Bestätigung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Please select the source file.</source>
        <translation>Bitte wählen Sie die Quelldatei.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a backup.</source>
        <translation>%1 ist ein Ordner, keine Sicherung.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a device, a pipe or a socket), not a backup.</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket) und keine Sicherung.</translation>
    </message>
    <message>
        <source>Can not read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1, line 1: not an OFX file (no OFX header)</source>
        <translation>%1, Zeile 1: keine OFX-Datei (kein OFX-Kopf)</translation>
    </message>
    <message>
        <source>%1, line %2: the file ends before its &lt;OFX&gt; part</source>
        <translation>%1, Zeile %2: Die Datei endet vor ihrem &lt;OFX&gt;-Teil</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Can not tell the format of %1: give ofx or csv</source>
        <translation>Das Format von %1 ist nicht erkennbar: Geben Sie ofx oder csv an</translation>
    </message>
    <message>
        <source>Format %1 is not ofx or csv</source>
        <translation>Das Format %1 ist weder ofx noch csv</translation>
    </message>
    <message>
        <source>A CSV statement needs a mapping: give its name</source>
        <translation>Ein CSV-Kontoauszug braucht eine Zuordnung: Geben Sie ihren Namen an</translation>
    </message>
    <message>
        <source>Bill Amount</source>
        <translation>Rechnungsbetrag</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitstag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Divide must be equal or days</source>
        <translation>Die Aufteilung muss equal oder days sein</translation>
    </message>
    <message>
        <source>Expense Amount</source>
        <translation>Ausgabenbetrag</translation>
    </message>
    <message>
        <source>Bill issuer %1 does not exist</source>
        <translation>Den Rechnungssteller %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Settled Date</source>
        <translation>Begleichungsdatum</translation>
    </message>
    <message>
        <source>Bill payment %1 does not exist</source>
        <translation>Die Rechnungszahlung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Payment Amount</source>
        <translation>Zahlungsbetrag</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Nachlass</translation>
    </message>
    <message>
        <source>From must be a month, such as 2026-07</source>
        <translation>Von muss ein Monat sein, etwa 2026-07</translation>
    </message>
    <message>
        <source>Security Deposit Amount</source>
        <translation>Kautionsbetrag</translation>
    </message>
    <message>
        <source>Deduction Amount</source>
        <translation>Abzugsbetrag</translation>
    </message>
    <message>
        <source>%1 was used by a deleted tenant whose bills and payments are kept. Give them to this new tenant with --take-over.</source>
        <translation>%1 gehörte einem gelöschten Mieter, dessen Rechnungen und Zahlungen aufbewahrt sind. Übergeben Sie sie mit --take-over diesem neuen Mieter.</translation>
    </message>
    <message>
        <source>The file %1 can not be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 column must be a column number from 1</source>
        <translation>Die Spalte %1 muss eine Spaltennummer ab 1 sein</translation>
    </message>
    <message>
        <source>Mapping Name can not be blank</source>
        <translation>Der Name der Zuordnung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Mapping Name can not be longer than %1 characters</source>
        <translation>Der Name der Zuordnung darf nicht länger als %1 Zeichen sein</translation>
    </message>
    <message>
        <source>Delimiter must be a comma, a semicolon, a tab or |</source>
        <translation>Das Trennzeichen muss ein Komma, ein Semikolon, ein Tabulator oder | sein</translation>
    </message>
    <message>
        <source>Date format &quot;%1&quot; is not a date format (use d, M and y, as dd.MM.yyyy)</source>
        <translation>Das Datumsformat „%1“ ist kein Datumsformat (verwenden Sie d, M und y, etwa dd.MM.yyyy)</translation>
    </message>
    <message>
        <source>Header lines must be from 0 to 100</source>
        <translation>Die Kopfzeilen müssen zwischen 0 und 100 liegen</translation>
    </message>
    <message>
        <source>Payer</source>
        <translation>Zahler</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>A mapping needs a payer or a description column</source>
        <translation>Eine Zuordnung braucht eine Spalte für den Zahler oder die Beschreibung</translation>
    </message>
    <message>
        <source>Column %1 is mapped twice</source>
        <translation>Spalte %1 ist doppelt zugeordnet</translation>
    </message>
    <message>
        <source>A mapping named %1 already exists</source>
        <translation>Eine Zuordnung namens %1 gibt es bereits</translation>
    </message>
    <message>
        <source>Mapping %1 does not exist</source>
        <translation>Die Zuordnung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Payment reference %1</source>
        <translation>Verwendungszweck %1</translation>
    </message>
    <message>
        <source>Payer %1 paid for this tenant before</source>
        <translation>Zahler %1 hat schon früher für diesen Mieter gezahlt</translation>
    </message>
    <message>
        <source>Name %1 in the statement</source>
        <translation>Name %1 im Kontoauszug</translation>
    </message>
    <message>
        <source>Amount equals the balance due</source>
        <translation>Betrag entspricht dem offenen Saldo</translation>
    </message>
    <message>
        <source>Bill ID can not be blank</source>
        <translation>Die Rechnungskennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Status must be UNPAID, PAID or PARTIAL</source>
        <translation>Der Status muss UNPAID, PAID oder PARTIAL sein</translation>
    </message>
    <message>
        <source>The bill type %1 is shared, but no tenants are assigned to it, so the bill cannot be divided. Assign its tenants first.</source>
        <translation>Die Rechnungsart %1 wird geteilt, ihr sind aber keine Mieter zugeordnet, daher lässt sich die Rechnung nicht aufteilen. Ordnen Sie zuerst ihre Mieter zu.</translation>
    </message>
    <message>
        <source>None of the tenants of %1 lived there from %2 to %3, so the bill cannot be divided by days occupied</source>
        <translation>Keiner der Mieter von %1 wohnte vom %2 bis %3 dort, daher lässt sich die Rechnung nicht nach Wohntagen aufteilen</translation>
    </message>
    <message>
        <source>The bill&apos;s period can not end before it begins</source>
        <translation>Der Zeitraum der Rechnung darf nicht vor seinem Beginn enden</translation>
    </message>
    <message>
        <source>Bill ID does not exist</source>
        <translation>Die Rechnungskennung gibt es nicht</translation>
    </message>
    <message>
        <source>Due Date is not a valid date</source>
        <translation>Der Fälligkeitstag ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Bill Amount must be higher than zero</source>
        <translation>Der Rechnungsbetrag muss größer als null sein</translation>
    </message>
    <message>
        <source>It is not recommended that you add the same bill type twice. If this bill comes twice a month, we suggest you add two separate bill types. Give --again to enter it anyway.</source>
        <translation>Es ist nicht ratsam, dieselbe Rechnungsart zweimal zu erfassen. Kommt diese Rechnung zweimal im Monat, legen Sie besser zwei getrennte Rechnungsarten an. Geben Sie --again an, um sie trotzdem zu erfassen.</translation>
    </message>
    <message>
        <source>It is not recommended that you add the same bill type twice. If this bill comes twice a month, we suggest you add two separate bill types. Enter it anyway?</source>
        <translation>Es ist nicht ratsam, dieselbe Rechnungsart zweimal zu erfassen. Kommt diese Rechnung zweimal im Monat, legen Sie besser zwei getrennte Rechnungsarten an. Trotzdem erfassen?</translation>
    </message>
    <message>
        <source>Date is not a valid date</source>
        <translation>Das Datum ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Field &apos;Code&apos; must have a value</source>
        <translation>Das Feld „Kennung“ muss einen Wert haben</translation>
    </message>
    <message>
        <source>Field &apos;Desc&apos; must have a value</source>
        <translation>Das Feld „Beschreibung“ muss einen Wert haben</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <translation>Rechnungskennung</translation>
    </message>
    <message>
        <source>Bill ID CANNOT BE BLANK</source>
        <translation>Die Rechnungskennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>This Bill ID Exists - Please Select A New Name</source>
        <translation>Diese Rechnungskennung gibt es bereits – bitte wählen Sie einen neuen Namen</translation>
    </message>
    <message>
        <source>Bill Description CANNOT BE BLANK</source>
        <translation>Die Rechnungsbeschreibung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tenant ID</source>
        <translation>Mieterkennung</translation>
    </message>
    <message>
        <source>Tenant ID %1 is not assigned to %2</source>
        <translation>Die Mieterkennung %1 ist %2 nicht zugeordnet</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>Ansprechpartner</translation>
    </message>
    <message>
        <source>Company Name field can not be empty</source>
        <translation>Das Feld Firmenname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Email %1 is not an e-mail address</source>
        <translation>E-Mail %1 ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>A bill issuer named %1 already exists</source>
        <translation>Einen Rechnungssteller namens %1 gibt es bereits</translation>
    </message>
    <message>
        <source>Bill type %1 does not exist</source>
        <translation>Die Rechnungsart %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Bill entry %1 is already paid</source>
        <translation>Die erfasste Rechnung %1 ist bereits bezahlt</translation>
    </message>
    <message>
        <source>Amount must be higher than zero</source>
        <translation>Der Betrag muss größer als null sein</translation>
    </message>
    <message>
        <source>Pay Method must be Cash, Credit Card or Check</source>
        <translation>Die Zahlungsart muss Cash, Credit Card oder Check sein</translation>
    </message>
    <message>
        <source>%1 %2 is more than a year from today</source>
        <translation>%1 %2 liegt mehr als ein Jahr von heute entfernt</translation>
    </message>
    <message>
        <source>%1 %2 is more than a year from today. Use it?</source>
        <translation>%1 %2 liegt mehr als ein Jahr von heute entfernt. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>%1 %2 is more than a year from today. Give --any-date to use it.</source>
        <translation>%1 %2 liegt mehr als ein Jahr von heute entfernt. Geben Sie --any-date an, um es zu verwenden.</translation>
    </message>
    <message>
        <source>Please name the file to write.</source>
        <translation>Bitte nennen Sie die Datei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>%1 holds the books themselves: choose another file.</source>
        <translation>%1 enthält die Bücher selbst: Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose a file.</source>
        <translation>%1 ist ein Ordner: Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file (a device, a pipe or a socket): choose a file.</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket): Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 can not hold a line break or another control character</source>
        <translation>%1 darf keinen Zeilenumbruch und kein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Tenant ID %1 does not exist</source>
        <translation>Die Mieterkennung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Tenant %1 has no private bill %2</source>
        <translation>Mieter %1 hat keine Einzelrechnung %2</translation>
    </message>
    <message>
        <source>Bill ID %1 does not exist</source>
        <translation>Die Rechnungskennung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Bill entry %1 does not exist</source>
        <translation>Die erfasste Rechnung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Payment %1 does not exist</source>
        <translation>Die Zahlung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>%1 can have no more than two decimals</source>
        <translation>%1 darf höchstens zwei Nachkommastellen haben</translation>
    </message>
    <message>
        <source>%1 can not be longer than %2 characters</source>
        <translation>%1 darf nicht länger als %2 Zeichen sein</translation>
    </message>
    <message>
        <source>%1 can not be more than %2</source>
        <translation>%1 darf nicht mehr als %2 sein</translation>
    </message>
    <message>
        <source>%1 must be Yes or No</source>
        <translation>%1 muss Yes oder No sein</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumniszuschlag</translation>
    </message>
    <message>
        <source>%1 can not be below zero</source>
        <translation>%1 darf nicht unter null liegen</translation>
    </message>
    <message>
        <source>Archived bill %1 does not exist</source>
        <translation>Die abgelegte Rechnung %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Deduction Name can not be empty</source>
        <translation>Der Name des Abzugs darf nicht leer sein</translation>
    </message>
    <message>
        <source>Deduction Name</source>
        <translation>Name des Abzugs</translation>
    </message>
    <message>
        <source>Deduction Amount of %1 must be higher than zero</source>
        <translation>Der Abzugsbetrag von %1 muss größer als null sein</translation>
    </message>
    <message>
        <source>A deduction can not be named %1: a bill has that name</source>
        <translation>Ein Abzug darf nicht %1 heißen: So heißt eine Rechnung</translation>
    </message>
    <message>
        <source>Tenant ID can not be blank</source>
        <translation>Die Mieterkennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Security Deposit Amount must be higher than zero</source>
        <translation>Der Kautionsbetrag muss größer als null sein</translation>
    </message>
    <message>
        <source>Date can not be empty</source>
        <translation>Das Datum darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tenant %1 holds no security deposit</source>
        <translation>Mieter %1 hat keine Kaution hinterlegt</translation>
    </message>
    <message>
        <source>The security deposit of %1 was returned on %2</source>
        <translation>Die Kaution von %1 wurde am %2 zurückgezahlt</translation>
    </message>
    <message>
        <source>Return Date can not be before the deposit was received (%1)</source>
        <translation>Das Rückgabedatum darf nicht vor dem Eingang der Kaution liegen (%1)</translation>
    </message>
    <message>
        <source>Days to Return Deposits must be a whole number from 1 to %1</source>
        <translation>Die Tage bis zur Rückzahlung der Kaution müssen eine ganze Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>Category %1 does not exist</source>
        <translation>Die Kategorie %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Category Name can not be empty</source>
        <translation>Der Name der Kategorie darf nicht leer sein</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <source>Tax Line must be a line from %1 to %2</source>
        <translation>Die Steuerzeile muss eine Zeile von %1 bis %2 sein</translation>
    </message>
    <message>
        <source>A category named %1 already exists</source>
        <translation>Eine Kategorie namens %1 gibt es bereits</translation>
    </message>
    <message>
        <source>Payee can not be empty</source>
        <translation>Der Zahlungsempfänger darf nicht leer sein</translation>
    </message>
    <message>
        <source>Payee %1 is not a bill issuer</source>
        <translation>Zahlungsempfänger %1 ist kein Rechnungssteller</translation>
    </message>
    <message>
        <source>Expense Amount must be higher than zero</source>
        <translation>Der Ausgabenbetrag muss größer als null sein</translation>
    </message>
    <message>
        <source>Choose the property of the expense</source>
        <translation>Wählen Sie das Objekt der Ausgabe</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Das Objekt %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Choose the category of the expense</source>
        <translation>Wählen Sie die Kategorie der Ausgabe</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>%1 is not a PDF file or a picture</source>
        <translation>%1 ist weder eine PDF-Datei noch ein Bild</translation>
    </message>
    <message>
        <source>The receipt %1 can not be read</source>
        <translation>Der Beleg %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>A payment can only be raised by an amount of zero or more</source>
        <translation>Eine Zahlung lässt sich nur um einen Betrag von null oder mehr erhöhen</translation>
    </message>
    <message>
        <source>A payment can only be lowered by an amount above zero</source>
        <translation>Eine Zahlung lässt sich nur um einen Betrag über null senken</translation>
    </message>
    <message>
        <source>Amount must be greater than zero</source>
        <translation>Der Betrag muss größer als null sein</translation>
    </message>
    <message>
        <source>Discount can not be below zero</source>
        <translation>Der Nachlass darf nicht unter null liegen</translation>
    </message>
    <message>
        <source>Payment Method must be Cash or Check</source>
        <translation>Die Zahlungsart muss Cash oder Check sein</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>Schecknummer</translation>
    </message>
    <message>
        <source>Payment Amount must be higher than zero</source>
        <translation>Der Zahlungsbetrag muss größer als null sein</translation>
    </message>
    <message>
        <source>Payment Date is not a valid date</source>
        <translation>Das Zahlungsdatum ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>A Cash payment has no Check No</source>
        <translation>Eine Barzahlung hat keine Schecknummer</translation>
    </message>
    <message>
        <source>Check No can not be blank for a Check payment</source>
        <translation>Bei einer Scheckzahlung darf die Schecknummer nicht leer sein</translation>
    </message>
    <message>
        <source>Row %1 of the payment division is not a bill; only a bill&apos;s late fee can be removed</source>
        <translation>Zeile %1 der Zahlungsaufteilung ist keine Rechnung; nur der Säumniszuschlag einer Rechnung lässt sich erlassen</translation>
    </message>
    <message>
        <source>The payment division is not valid: %1; divide the payment again</source>
        <translation>Die Zahlungsaufteilung ist ungültig: %1; teilen Sie die Zahlung erneut auf</translation>
    </message>
    <message>
        <source>The payment division does not belong to this payment; divide the payment again</source>
        <translation>Die Zahlungsaufteilung gehört nicht zu dieser Zahlung; teilen Sie die Zahlung erneut auf</translation>
    </message>
    <message>
        <source>the deposit row must be the last row, and there can be only one</source>
        <translation>die Guthabenzeile muss die letzte Zeile sein, und es darf nur eine geben</translation>
    </message>
    <message>
        <source>the deposit row may only carry what goes to the deposit</source>
        <translation>die Guthabenzeile darf nur tragen, was ins Guthaben geht</translation>
    </message>
    <message>
        <source>The tenant&apos;s open bills have changed since the payment was divided; divide the payment again</source>
        <translation>Die offenen Rechnungen des Mieters haben sich seit der Aufteilung der Zahlung geändert; teilen Sie die Zahlung erneut auf</translation>
    </message>
    <message>
        <source>the late fee of %1 is waived, so this payment can not pay it</source>
        <translation>der Säumniszuschlag von %1 ist erlassen, daher kann diese Zahlung ihn nicht begleichen</translation>
    </message>
    <message>
        <source>%1 is paid more than it owes, or less than nothing</source>
        <translation>%1 wird mehr als geschuldet oder weniger als nichts gezahlt</translation>
    </message>
    <message>
        <source>the late fee of %1 can only be paid whole or not at all</source>
        <translation>der Säumniszuschlag von %1 lässt sich nur ganz oder gar nicht zahlen</translation>
    </message>
    <message>
        <source>its rows do not add up to the payment</source>
        <translation>ihre Zeilen ergeben zusammen nicht die Zahlung</translation>
    </message>
    <message>
        <source>Take back the late fees waived with this payment?</source>
        <translation>Die mit dieser Zahlung erlassenen Säumniszuschläge zurücknehmen?</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>%1 has no unit %2</source>
        <translation>%1 hat keine Einheit %2</translation>
    </message>
    <message>
        <source>Unit %1 does not exist</source>
        <translation>Die Einheit %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Unit %1 is in more than one property (%2): name the property too</source>
        <translation>Die Einheit %1 gibt es in mehr als einem Objekt (%2): Nennen Sie auch das Objekt</translation>
    </message>
    <message>
        <source>Property Name can not be empty</source>
        <translation>Der Name des Objekts darf nicht leer sein</translation>
    </message>
    <message>
        <source>Property Name</source>
        <translation>Name des Objekts</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>A property named %1 already exists</source>
        <translation>Ein Objekt namens %1 gibt es bereits</translation>
    </message>
    <message>
        <source>%1 is the only property: the books keep at least one</source>
        <translation>%1 ist das einzige Objekt: Die Bücher behalten mindestens eines</translation>
    </message>
    <message>
        <source>Bill types of %1 (%2) must first go to another property</source>
        <translation>Die Rechnungsarten von %1 (%2) müssen zuerst zu einem anderen Objekt wechseln</translation>
    </message>
    <message>
        <source>Unit Name can not be empty</source>
        <translation>Der Name der Einheit darf nicht leer sein</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Name der Einheit</translation>
    </message>
    <message>
        <source>Choose the property of the unit</source>
        <translation>Wählen Sie das Objekt der Einheit</translation>
    </message>
    <message>
        <source>%1 already has a unit named %2</source>
        <translation>%1 hat bereits eine Einheit namens %2</translation>
    </message>
    <message>
        <source>%1 has no such unit</source>
        <translation>%1 hat keine solche Einheit</translation>
    </message>
    <message>
        <source>Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%</source>
        <translation>Der Höchstbetrag des Säumniszuschlags muss ein Betrag wie 50 oder ein Prozentsatz wie 10% sein</translation>
    </message>
    <message>
        <source>Grace Days must be a number of days from 0 to 365</source>
        <translation>Die Karenztage müssen eine Anzahl von 0 bis 365 Tagen sein</translation>
    </message>
    <message>
        <source>Late Fee Cap must be higher than zero</source>
        <translation>Der Höchstbetrag des Säumniszuschlags muss größer als null sein</translation>
    </message>
    <message>
        <source>Late Fee Cap can not be more than 100%</source>
        <translation>Der Höchstbetrag des Säumniszuschlags darf nicht mehr als 100% sein</translation>
    </message>
    <message>
        <source>Advertising</source>
        <translation>Werbung</translation>
    </message>
    <message>
        <source>Auto and travel</source>
        <translation>Fahrzeug und Reisen</translation>
    </message>
    <message>
        <source>Cleaning and maintenance</source>
        <translation>Reinigung und Instandhaltung</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Provisionen</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherungen</translation>
    </message>
    <message>
        <source>Legal and other professional fees</source>
        <translation>Rechts- und Beratungskosten</translation>
    </message>
    <message>
        <source>Management fees</source>
        <translation>Verwaltungsgebühren</translation>
    </message>
    <message>
        <source>Mortgage interest paid to banks, etc.</source>
        <translation>Hypothekenzinsen an Banken usw.</translation>
    </message>
    <message>
        <source>Other interest</source>
        <translation>Sonstige Zinsen</translation>
    </message>
    <message>
        <source>Repairs</source>
        <translation>Reparaturen</translation>
    </message>
    <message>
        <source>Supplies</source>
        <translation>Verbrauchsmaterial</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Versorgungsleistungen</translation>
    </message>
    <message>
        <source>Depreciation expense or depletion</source>
        <translation>Abschreibungen oder Substanzverzehr</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Rents received</source>
        <translation>Erhaltene Mieten</translation>
    </message>
    <message>
        <source>Total expenses</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>Income or (loss)</source>
        <translation>Gewinn oder (Verlust)</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid year: type a whole number such as 2024</source>
        <translation>„%1“ ist kein gültiges Jahr: Geben Sie eine ganze Zahl wie 2024 ein</translation>
    </message>
    <message>
        <source>The period ends before it begins: choose a To month on or after the From month</source>
        <translation>Der Zeitraum endet vor seinem Beginn: Wählen Sie einen Bis-Monat ab dem Von-Monat</translation>
    </message>
    <message>
        <source>Period %1 -&gt; %2</source>
        <translation>Zeitraum %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Tenant : %1</source>
        <translation>Mieter: %1</translation>
    </message>
    <message>
        <source>Tenant : %1 (%2)</source>
        <translation>Mieter: %1 (%2)</translation>
    </message>
    <message>
        <source>Period : %1 -&gt; %2</source>
        <translation>Zeitraum: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Guten Tag %1,</translation>
    </message>
    <message>
        <source>late fee only</source>
        <translation>nur Säumniszuschlag</translation>
    </message>
    <message>
        <source>late fee of %1 waived</source>
        <translation>Säumniszuschlag von %1 erlassen</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Your E-Mail</source>
        <translation>Ihre E-Mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SMTP User</source>
        <translation>SMTP-Benutzer</translation>
    </message>
    <message>
        <source>SMTP Password</source>
        <translation>SMTP-Kennwort</translation>
    </message>
    <message>
        <source>SMTP Server must be a server name, or a server name and a port (mail.example.com:587); smtps://host:port for TLS from the start, smtp://host:port for STARTTLS</source>
        <translation>Der SMTP-Server muss ein Servername oder ein Servername mit Port sein (mail.example.com:587); smtps://host:port für TLS von Anfang an, smtp://host:port für STARTTLS</translation>
    </message>
    <message>
        <source>Your E-Mail %1 is not an e-mail address</source>
        <translation>Ihre E-Mail %1 ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter the SMTP User that goes with the SMTP Password</source>
        <translation>Geben Sie den SMTP-Benutzer zum SMTP-Kennwort ein</translation>
    </message>
    <message>
        <source>Enter your SMTP Server and Your E-Mail in Settings before sending mail</source>
        <translation>Geben Sie in den Einstellungen Ihren SMTP-Server und Ihre E-Mail ein, bevor Sie E-Mails versenden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a region: give a locale name such as en_US, en_GB or de_DE</source>
        <translation>„%1“ ist keine Region: Geben Sie einen Gebietsschemanamen wie en_US, en_GB oder de_DE an</translation>
    </message>
    <message>
        <source>C (the United States forms)</source>
        <translation>C (die Formen der Vereinigten Staaten)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a language Haverlet speaks: give one of %2</source>
        <translation>„%1“ ist keine Sprache, die Haverlet spricht: Geben Sie eine von %2 an</translation>
    </message>
    <message>
        <source>Cannot write the preferences in %1</source>
        <translation>Die Einstellungen in %1 können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Log entry %1 does not exist</source>
        <translation>Den Protokolleintrag %1 gibt es nicht</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Bill Message can not hold a control character other than a line break or a tab</source>
        <translation>Die Rechnungsnachricht darf außer Zeilenumbruch und Tabulator keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>Kennwort der Sicherung</translation>
    </message>
    <message>
        <source>Password Question</source>
        <translation>Kennwortfrage</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Enable Protection</source>
        <translation>Schutz einschalten</translation>
    </message>
    <message>
        <source>Choose or type a Password Question for your answer</source>
        <translation>Wählen oder schreiben Sie eine Kennwortfrage zu Ihrer Antwort</translation>
    </message>
    <message>
        <source>Enter a password before you enable protection</source>
        <translation>Geben Sie ein Kennwort ein, bevor Sie den Schutz einschalten</translation>
    </message>
    <message>
        <source>The lock delay can not be below zero minutes</source>
        <translation>Die Sperrfrist darf nicht unter null Minuten liegen</translation>
    </message>
    <message>
        <source>The lock delay can not be longer than %1 minutes</source>
        <translation>Die Sperrfrist darf nicht länger als %1 Minuten sein</translation>
    </message>
    <message>
        <source>Invalid Answer</source>
        <translation>Ungültige Antwort</translation>
    </message>
    <message>
        <source>You have to fill First Name and Last Name</source>
        <translation>Sie müssen Vorname und Nachname ausfüllen</translation>
    </message>
    <message>
        <source>Tenant ID could not be empty </source>
        <translation>Die Mieterkennung darf nicht leer sein </translation>
    </message>
    <message>
        <source>Bill Name could not be empty</source>
        <translation>Der Rechnungsname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Bill Name is already used</source>
        <translation>Der Rechnungsname ist bereits vergeben</translation>
    </message>
    <message>
        <source>Due Date must be a day from 1 to 28, so that the bill falls due in every month</source>
        <translation>Der Fälligkeitstag muss ein Tag von 1 bis 28 sein, damit die Rechnung in jedem Monat fällig wird</translation>
    </message>
    <message>
        <source>Bill Name</source>
        <translation>Rechnungsname</translation>
    </message>
    <message>
        <source>%1 was already paid; this change will take effect from the next period</source>
        <translation>%1 wurde bereits bezahlt; diese Änderung gilt ab dem nächsten Zeitraum</translation>
    </message>
    <message>
        <source>Tenant ID field can not be empty</source>
        <translation>Das Feld Mieterkennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>First Name field can not be empty</source>
        <translation>Das Feld Vorname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Tenant ID was already taken, try to use another one</source>
        <translation>Die Mieterkennung ist bereits vergeben, versuchen Sie eine andere</translation>
    </message>
    <message>
        <source>Notify By must be one of %1</source>
        <translation>Der Rechnungsversand muss einer von %1 sein</translation>
    </message>
    <message>
        <source>Notify Day must be a whole number from 0 to %1</source>
        <translation>Der Benachrichtigungstag muss eine ganze Zahl von 0 bis %1 sein</translation>
    </message>
    <message>
        <source>Use HTML Formatted E-mail</source>
        <translation>E-Mail im HTML-Format</translation>
    </message>
    <message>
        <source>Move-out Date can not be before the Move-in Date</source>
        <translation>Das Auszugsdatum darf nicht vor dem Einzugsdatum liegen</translation>
    </message>
    <message>
        <source>Payment reference</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Payment reference can not hold spaces</source>
        <translation>Der Verwendungszweck darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <source>Payment reference %1 is the reference of tenant %2</source>
        <translation>Der Verwendungszweck %1 ist der des Mieters %2</translation>
    </message>
    <message>
        <source>%1 owes %2 and holds %3 in deposit</source>
        <translation>%1 schuldet %2 und hat %3 Guthaben</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 schuldet %2</translation>
    </message>
    <message>
        <source>%1 holds %2 in deposit</source>
        <translation>%1 hat %2 Guthaben</translation>
    </message>
    <message>
        <source>%1 was used by a deleted tenant whose bills and payments are kept.</source>
        <translation>%1 gehörte einem gelöschten Mieter, dessen Rechnungen und Zahlungen aufbewahrt sind.</translation>
    </message>
    <message>
        <source>%1 was used by a deleted tenant whose bills and payments are kept. Give them to this new tenant?</source>
        <translation>%1 gehörte einem gelöschten Mieter, dessen Rechnungen und Zahlungen aufbewahrt sind. Diesem neuen Mieter übergeben?</translation>
    </message>
    <message>
        <source>%1. Delete the tenant?</source>
        <translation>%1. Den Mieter löschen?</translation>
    </message>
    <message>
        <source>%1 was used by a deleted tenant whose bills and payments are kept. Choose another ID, or give them to the new tenant.</source>
        <translation>%1 gehörte einem gelöschten Mieter, dessen Rechnungen und Zahlungen aufbewahrt sind. Wählen Sie eine andere Kennung oder übergeben Sie sie dem neuen Mieter.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>Die Tabelle konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>%1, line %2: unknown column &quot;%3&quot;</source>
        <translation>%1, Zeile %2: unbekannte Spalte „%3“</translation>
    </message>
    <message>
        <source>%1, line %2: no ID column</source>
        <translation>%1, Zeile %2: keine Spalte ID</translation>
    </message>
    <message>
        <source>%1, line %2, %3: %4</source>
        <translation>%1, Zeile %2, %3: %4</translation>
    </message>
    <message>
        <source>Tenant ID %1 is on line %2 too</source>
        <translation>Die Mieterkennung %1 steht auch in Zeile %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date as YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Notify By is not set</source>
        <translation>Der Rechnungsversand ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Notify By is %1</source>
        <translation>Rechnungsversand per %1</translation>
    </message>
    <message>
        <source>No e-mail address</source>
        <translation>Keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>No open bills</source>
        <translation>Keine offenen Rechnungen</translation>
    </message>
    <message>
        <source>(bill %1)</source>
        <translation>(Rechnung %1)</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>%1: %2, failed: %3, skipped: %4</source>
        <translation>%1: %2, fehlgeschlagen: %3, übersprungen: %4</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>%1 is not an e-mail address</source>
        <translation>%1 ist keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Not sent: the sent-bill archive can not be read (%1)</source>
        <translation>Nicht gesendet: Das Archiv der versandten Rechnungen kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>Not sent: the sent-bill archive can not be written (%1)</source>
        <translation>Nicht gesendet: Das Archiv der versandten Rechnungen kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Not sent: no connection to the server (%1)</source>
        <translation>Nicht gesendet: keine Verbindung zum Server (%1)</translation>
    </message>
    <message>
        <source>The printing was stopped</source>
        <translation>Der Druck wurde abgebrochen</translation>
    </message>
    <message>
        <source>Printed, but not kept in the sent-bill archive: %1</source>
        <translation>Gedruckt, aber nicht im Archiv der versandten Rechnungen abgelegt: %1</translation>
    </message>
    <message>
        <source>Not written, since the sent-bill archive can not be written: %1</source>
        <translation>Nicht geschrieben, da das Archiv der versandten Rechnungen nicht geschrieben werden kann: %1</translation>
    </message>
    <message>
        <source>the SMTP password is kept in the books file</source>
        <translation>das SMTP-Kennwort wird in der Datei der Bücher aufbewahrt</translation>
    </message>
    <message>
        <source>Can not connect to SMTP Server...</source>
        <translation>Keine Verbindung zum SMTP-Server möglich …</translation>
    </message>
    <message>
        <source>Can not connect to SMTP Server</source>
        <translation>Keine Verbindung zum SMTP-Server möglich</translation>
    </message>
    <message>
        <source>Your Request has been sent!</source>
        <translation>Ihre Anfrage wurde gesendet!</translation>
    </message>
    <message>
        <source>Your Message has been sent!</source>
        <translation>Ihre Nachricht wurde gesendet!</translation>
    </message>
    <message>
        <source>the secret store did not answer in time</source>
        <translation>der Schlüsselbund hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The data store %1 is not open.</source>
        <translation>Der Datenbestand %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The backup can not be written to %1: %2</source>
        <translation>Die Sicherung kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>The folder %1 can not be used</source>
        <translation>Der Ordner %1 kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>The books set aside in %1 can not be put back</source>
        <translation>Die in %1 beiseitegelegten Bücher können nicht zurückgelegt werden</translation>
    </message>
    <message>
        <source>The present books can not be kept in %1</source>
        <translation>Die bisherigen Bücher können nicht in %1 aufbewahrt werden</translation>
    </message>
    <message>
        <source>The restore can not be noted in %1</source>
        <translation>Die Wiederherstellung kann nicht in %1 vermerkt werden</translation>
    </message>
    <message>
        <source>The receipts in %1 can not be set aside</source>
        <translation>Die Belege in %1 können nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The restored receipts can not be moved into %1</source>
        <translation>Die wiederhergestellten Belege können nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>The books in %1 can not be replaced</source>
        <translation>Die Bücher in %1 können nicht ersetzt werden</translation>
    </message>
    <message>
        <source>The restored books can not be moved into %1</source>
        <translation>Die wiederhergestellten Bücher können nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>The receipts set aside in %1 can not be put back</source>
        <translation>Die in %1 beiseitegelegten Belege können nicht zurückgelegt werden</translation>
    </message>
    <message>
        <source>The file %1 is not a Haverlet backup.</source>
        <translation>Die Datei %1 ist keine Haverlet-Sicherung.</translation>
    </message>
    <message>
        <source>The backup %1 is damaged.</source>
        <translation>Die Sicherung %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup can not be unpacked into %1: %2</source>
        <translation>Die Sicherung kann nicht nach %1 entpackt werden: %2</translation>
    </message>
    <message>
        <source>Another Haverlet program is restoring the books just now.</source>
        <translation>Ein anderes Haverlet-Programm stellt gerade die Bücher wieder her.</translation>
    </message>
    <message>
        <source>The backup %1 was made by a newer version of Haverlet.</source>
        <translation>Die Sicherung %1 wurde mit einer neueren Version von Haverlet erstellt.</translation>
    </message>
    <message>
        <source>The file %1 is not a Haverlet backup: it holds &quot;%2&quot;.</source>
        <translation>Die Datei %1 ist keine Haverlet-Sicherung: Sie enthält „%2“.</translation>
    </message>
    <message>
        <source>The restore was cancelled.</source>
        <translation>Die Wiederherstellung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The password does not open the backup %1.</source>
        <translation>Das Kennwort öffnet die Sicherung %1 nicht.</translation>
    </message>
    <message>
        <source>The books in the backup %1 are damaged.</source>
        <translation>Die Bücher in der Sicherung %1 sind beschädigt.</translation>
    </message>
    <message>
        <source>The file %1 is not a backup of Haverlet books: %2.</source>
        <translation>Die Datei %1 ist keine Sicherung von Haverlet-Büchern: %2.</translation>
    </message>
    <message>
        <source>The books of the backup can not be checked in %1.</source>
        <translation>Die Bücher der Sicherung können nicht in %1 geprüft werden.</translation>
    </message>
    <message>
        <source>Another Haverlet program is restoring the books just now: try again when it has finished.</source>
        <translation>Ein anderes Haverlet-Programm stellt gerade die Bücher wieder her: Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>A restore that was cut short can not be finished. %1</source>
        <translation>Eine abgebrochene Wiederherstellung kann nicht abgeschlossen werden. %1</translation>
    </message>
    <message>
        <source>A snapshot of the books can not be made in %1: %2</source>
        <translation>In %1 kann keine Momentaufnahme der Bücher angelegt werden: %2</translation>
    </message>
    <message>
        <source>A note of the backup can not be written in %1: %2</source>
        <translation>In %1 kann kein Vermerk der Sicherung geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date as %2</source>
        <translation>„%1“ ist kein Datum der Form %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount</source>
        <translation>„%1“ ist kein Betrag</translation>
    </message>
    <message>
        <source>%1 Keep it in ~/.pgpass, or run the command at a terminal to type it.</source>
        <translation>%1 Legen Sie es in ~/.pgpass ab oder führen Sie den Befehl in einem Terminal aus, um es einzugeben.</translation>
    </message>
    <message>
        <source>The books on the server %1 were changed by others at the same moment %2 times running. Nothing was saved: please try again.</source>
        <translation>Die Bücher auf dem Server %1 wurden %2-mal hintereinander im selben Moment von anderen geändert. Nichts wurde gespeichert: Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>restored %1 of %2</source>
        <translation>wiederhergestellt: %1 vom %2</translation>
    </message>
    <message>
        <source>The data store %1 was made by a newer version of Haverlet.</source>
        <translation>Der Datenbestand %1 wurde mit einer neueren Version von Haverlet erstellt.</translation>
    </message>
    <message>
        <source>The data store %1 is sound.</source>
        <translation>Der Datenbestand %1 ist in Ordnung.</translation>
    </message>
    <message>
        <source>%1 log entries deleted</source>
        <translation>%1 Protokolleinträge gelöscht</translation>
    </message>
    <message>
        <source>Note: %1 (no secret store answers)</source>
        <translation>Hinweis: %1 (kein Schlüsselbund antwortet)</translation>
    </message>
    <message>
        <source>%1 Delete the tenant with --force.</source>
        <translation>%1 Löschen Sie den Mieter mit --force.</translation>
    </message>
    <message>
        <source>Can not make connection....</source>
        <translation>Keine Verbindung möglich …</translation>
    </message>
    <message>
        <source>Send Mail Failed...</source>
        <translation>E-Mail-Versand fehlgeschlagen …</translation>
    </message>
    <message>
        <source>The certificate file %1 (HAVERLET_MAIL_CA) could not be read: %2</source>
        <translation>Die Zertifikatsdatei %1 (HAVERLET_MAIL_CA) konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it holds no PEM certificate</source>
        <translation>sie enthält kein PEM-Zertifikat</translation>
    </message>
    <message>
        <source>The SMTP Server or Your E-Mail in Settings is missing or not valid</source>
        <translation>SMTP-Server oder Ihre E-Mail fehlen in den Einstellungen oder sind ungültig</translation>
    </message>
    <message>
        <source>The mail library could not be started</source>
        <translation>Die E-Mail-Bibliothek konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Sending was cancelled</source>
        <translation>Der Versand wurde abgebrochen</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds. If it speaks TLS from the start, write SMTP Server as smtps://%2</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet. Spricht er von Anfang an TLS, schreiben Sie den SMTP-Server als smtps://%2</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>The server offered an encrypted connection (STARTTLS) and then refused it, so nothing was sent</source>
        <translation>Der Server bot eine verschlüsselte Verbindung (STARTTLS) an und verweigerte sie dann, daher wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The server offered an encrypted connection (STARTTLS) and then refused it (%1), so nothing was sent</source>
        <translation>Der Server bot eine verschlüsselte Verbindung (STARTTLS) an und verweigerte sie dann (%1), daher wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The server offers no encrypted connection, so the SMTP password was not sent</source>
        <translation>Der Server bietet keine verschlüsselte Verbindung, daher wurde das SMTP-Kennwort nicht gesendet</translation>
    </message>
    <message>
        <source>The server offers no STARTTLS; write SMTP Server as %1 to send without it</source>
        <translation>Der Server bietet kein STARTTLS; schreiben Sie den SMTP-Server als %1, um ohne zu senden</translation>
    </message>
    <message>
        <source>The server refused the SMTP User and SMTP Password</source>
        <translation>Der Server hat SMTP-Benutzer und SMTP-Kennwort abgelehnt</translation>
    </message>
    <message>
        <source>The server refused the SMTP User and SMTP Password: %1</source>
        <translation>Der Server hat SMTP-Benutzer und SMTP-Kennwort abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server wants a login: set SMTP User and Password (%1)</source>
        <translation>Der Server verlangt eine Anmeldung: Geben Sie SMTP-Benutzer und Kennwort an (%1)</translation>
    </message>
    <message>
        <source>%1. The server does not speak TLS from the start: write SMTP Server as smtp://%2 or %2</source>
        <translation>%1. Der Server spricht nicht von Anfang an TLS: Schreiben Sie den SMTP-Server als smtp://%2 oder %2</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>No %1 bills entered in %2</source>
        <translation>Keine Rechnungen %1 im Jahr %2 erfasst</translation>
    </message>
    <message>
        <source>Date Due</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>These are the bills open on your account.</source>
        <translation>Dies sind die offenen Rechnungen auf Ihrem Konto.</translation>
    </message>
    <message>
        <source>Bill date:</source>
        <translation>Rechnungsdatum:</translation>
    </message>
    <message>
        <source>Bill number:</source>
        <translation>Rechnungsnummer:</translation>
    </message>
    <message>
        <source>Bill to:</source>
        <translation>Rechnung an:</translation>
    </message>
    <message>
        <source>Total due</source>
        <translation>Fällig insgesamt</translation>
    </message>
    <message>
        <source>Less deposit held</source>
        <translation>Abzüglich Guthaben</translation>
    </message>
    <message>
        <source>Credit on account</source>
        <translation>Guthaben auf dem Konto</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Offener Saldo</translation>
    </message>
    <message>
        <source>Please pay by %1.</source>
        <translation>Bitte zahlen Sie bis zum %1.</translation>
    </message>
    <message>
        <source>Please quote %1 with your payment.</source>
        <translation>Bitte geben Sie bei Ihrer Zahlung %1 an.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Your bill for %1</source>
        <translation>Ihre Rechnung für %1</translation>
    </message>
    <message>
        <source>Your bill from %1 for %2</source>
        <translation>Ihre Rechnung von %1 für %2</translation>
    </message>
    <message>
        <source>Bill %1</source>
        <translation>Rechnung %1</translation>
    </message>
    <message>
        <source>*** This report was generated by Haverlet ***</source>
        <translation>*** Dieser Bericht wurde von Haverlet erstellt ***</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>der Bericht konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>No installed font has %1, printed as empty boxes: install a font that has them (Noto has most).</source>
        <translation>Keine installierte Schrift enthält %1, als leere Kästchen gedruckt: Installieren Sie eine Schrift, die sie enthält (Noto enthält die meisten).</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Balance Information Report</source>
        <translation>Saldenübersicht</translation>
    </message>
    <message>
        <source>Latest Payment</source>
        <translation>Letzte Zahlung</translation>
    </message>
    <message>
        <source>Balance Due</source>
        <translation>Offener Saldo</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Open items</source>
        <translation>Offene Posten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Payment History</source>
        <translation>Zahlungsverlauf</translation>
    </message>
    <message>
        <source>Tenant</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Bill Entry</source>
        <translation>Erfasste Rechnungen</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Summe </translation>
    </message>
    <message>
        <source>Bill Chart</source>
        <translation>Rechnungsdiagramm</translation>
    </message>
    <message>
        <source>Bill ID : %1,  Period : %2</source>
        <translation>Rechnungskennung: %1,  Zeitraum: %2</translation>
    </message>
    <message>
        <source>Average Rate : %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <source>Total : %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>Tenant&apos;s Deposit</source>
        <translation>Guthaben des Mieters</translation>
    </message>
    <message>
        <source>Paid in</source>
        <translation>Eingezahlt</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Tenant&apos;s Paid Bill</source>
        <translation>Bezahlte Rechnungen des Mieters</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Bezahlter Betrag</translation>
    </message>
    <message>
        <source>Fee paid</source>
        <translation>Zuschlag bezahlt</translation>
    </message>
    <message>
        <source>Fee waived</source>
        <translation>Gebühr erlassen</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Umgelegt</translation>
    </message>
    <message>
        <source>Income and Expenses</source>
        <translation>Einnahmen und Ausgaben</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Late fees</source>
        <translation>Säumniszuschläge</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Einnahmen gesamt</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Überschuss</translation>
    </message>
    <message>
        <source>Schedule E summary</source>
        <translation>Übersicht nach Schedule E</translation>
    </message>
    <message>
        <source>Security Deposit Statement</source>
        <translation>Abrechnung der Kaution</translation>
    </message>
    <message>
        <source>No security deposit was received</source>
        <translation>Es ist keine Kaution eingegangen</translation>
    </message>
    <message>
        <source>Moved out : %1</source>
        <translation>Ausgezogen: %1</translation>
    </message>
    <message>
        <source>Security deposit received</source>
        <translation>Kaution erhalten</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Hinterlegt</translation>
    </message>
    <message>
        <source>Deduction: %1</source>
        <translation>Abzug: %1</translation>
    </message>
    <message>
        <source>Total deductions</source>
        <translation>Abzüge gesamt</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Rückzahlung</translation>
    </message>
    <message>
        <source>Still owed</source>
        <translation>Noch offen</translation>
    </message>
    <message>
        <source>Rent Roll</source>
        <translation>Mieterliste</translation>
    </message>
    <message>
        <source>Month : %1 %2</source>
        <translation>Monat: %1 %2</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Move-in</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>Move-out</source>
        <translation>Auszug</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Miete</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Property : %1</source>
        <translation>Objekt: %1</translation>
    </message>
    <message>
        <source>The books can not be copied to %1: the file is there already. Copy them to a new file.</source>
        <translation>Die Bücher können nicht nach %1 kopiert werden: Die Datei gibt es bereits. Kopieren Sie sie in eine neue Datei.</translation>
    </message>
    <message>
        <source>this computer lacks the driver for PostgreSQL (Debian package libqt6sql6-psql)</source>
        <translation>diesem Rechner fehlt der Treiber für PostgreSQL (Debian-Paket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>the database holds tables already. Copy them to a new, empty database</source>
        <translation>die Datenbank enthält bereits Tabellen. Kopieren Sie sie in eine neue, leere Datenbank</translation>
    </message>
    <message>
        <source>The books can not be copied to %1: %2.</source>
        <translation>Die Bücher können nicht nach %1 kopiert werden: %2.</translation>
    </message>
    <message>
        <source>The books can not be copied onto themselves (%1).</source>
        <translation>Die Bücher können nicht auf sich selbst kopiert werden (%1).</translation>
    </message>
    <message>
        <source>The copy in %1 is not whole: the table %2 holds %3 rows there and %4 here.</source>
        <translation>Die Kopie in %1 ist unvollständig: Die Tabelle %2 hat dort %3 Zeilen und hier %4.</translation>
    </message>
    <message>
        <source>The copy in %1 differs: the balance of tenant %2 is not the same there.</source>
        <translation>Die Kopie in %1 weicht ab: Der Saldo des Mieters %2 ist dort ein anderer.</translation>
    </message>
    <message>
        <source>The books&apos; address %1 can not be used: %2.</source>
        <translation>Die Adresse der Bücher %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>write it as postgresql://USER@HOST:PORT/DATABASE</source>
        <translation>schreiben Sie sie als postgresql://BENUTZER@HOST:PORT/DATENBANK</translation>
    </message>
    <message>
        <source>a password is never written in the address; keep it in ~/.pgpass or type it when asked</source>
        <translation>ein Kennwort steht nie in der Adresse; legen Sie es in ~/.pgpass ab oder geben Sie es ein, wenn Sie gefragt werden</translation>
    </message>
    <message>
        <source>the server&apos;s name or port can not be read</source>
        <translation>Name oder Port des Servers sind nicht lesbar</translation>
    </message>
    <message>
        <source>the port must be a number from 1 to 65535</source>
        <translation>der Port muss eine Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <source>it names no database</source>
        <translation>sie nennt keine Datenbank</translation>
    </message>
    <message>
        <source>sslmode must be one of %1</source>
        <translation>sslmode muss eines von %1 sein</translation>
    </message>
    <message>
        <source>%1 can not hold a space, a quote or a semicolon</source>
        <translation>%1 darf kein Leerzeichen, kein Anführungszeichen und kein Semikolon enthalten</translation>
    </message>
    <message>
        <source>%1 is not an option of the address (%2)</source>
        <translation>%1 ist keine Option der Adresse (%2)</translation>
    </message>
    <message>
        <source>it names no server</source>
        <translation>sie nennt keinen Server</translation>
    </message>
    <message>
        <source>The books&apos; address is empty: give a folder, a file or postgresql://USER@HOST/DATABASE.</source>
        <translation>Die Adresse der Bücher ist leer: Geben Sie einen Ordner, eine Datei oder postgresql://BENUTZER@HOST/DATENBANK an.</translation>
    </message>
    <message>
        <source>The server of the books %1 asks for the password of %2.</source>
        <translation>Der Server der Bücher %1 verlangt das Kennwort von %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be created.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The data store %1 cannot be created: %2</source>
        <translation>Der Datenbestand %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The library that protects passwords (libsodium) can not be started.</source>
        <translation>Die Bibliothek, die Kennwörter schützt (libsodium), kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>There is not enough memory to protect the password.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um das Kennwort zu schützen.</translation>
    </message>
    <message>
        <source>Someone else changed the same books on the server %1 at the same moment. Nothing was saved: please try again.</source>
        <translation>Jemand anderes hat im selben Moment dieselben Bücher auf dem Server %1 geändert. Nichts wurde gespeichert: Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server of the books %1 does not allow you this (%2). Nothing was saved.</source>
        <translation>Der Server der Bücher %1 erlaubt Ihnen das nicht (%2). Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The books %1 are open for reading only. Nothing was saved.</source>
        <translation>Die Bücher %1 sind nur zum Lesen geöffnet. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The books %1 can not be read: %2</source>
        <translation>Die Bücher %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The books %1 are on a PostgreSQL server, and this computer lacks the program&apos;s driver for it (Debian package libqt6sql6-psql).</source>
        <translation>Die Bücher %1 liegen auf einem PostgreSQL-Server, und diesem Rechner fehlt der Treiber des Programms dafür (Debian-Paket libqt6sql6-psql).</translation>
    </message>
    <message>
        <source>The server of the books %1 did not accept the password of %2.</source>
        <translation>Der Server der Bücher %1 hat das Kennwort von %2 nicht angenommen.</translation>
    </message>
    <message>
        <source>The books %1 can not be opened: %2</source>
        <translation>Die Bücher %1 können nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The database %1 is not a Haverlet data store.</source>
        <translation>Die Datenbank %1 ist kein Haverlet-Datenbestand.</translation>
    </message>
    <message>
        <source>The file %1 is not a Haverlet data store or is damaged (%2).</source>
        <translation>Die Datei %1 ist kein Haverlet-Datenbestand oder ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>The data store %1 is not a file.</source>
        <translation>Der Datenbestand %1 ist keine Datei.</translation>
    </message>
    <message>
        <source>The data store %1 cannot be opened: %2</source>
        <translation>Der Datenbestand %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a Haverlet data store.</source>
        <translation>Die Datei %1 ist kein Haverlet-Datenbestand.</translation>
    </message>
    <message>
        <source>The data store %1 cannot be opened for writing.</source>
        <translation>Der Datenbestand %1 kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>The data store %1 is damaged: the table %2 is missing.</source>
        <translation>Der Datenbestand %1 ist beschädigt: Die Tabelle %2 fehlt.</translation>
    </message>
    <message>
        <source>The change was rolled back after an earlier failure.</source>
        <translation>Die Änderung wurde nach einem früheren Fehler zurückgenommen.</translation>
    </message>
    <message>
        <source>The data store %1 is damaged (%2). Nothing more is written to it: restore your books from a backup.</source>
        <translation>Der Datenbestand %1 ist beschädigt (%2). Es wird nichts mehr hineingeschrieben: Stellen Sie Ihre Bücher aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>Another program is changing the books in %1 just now. Nothing was saved: please try again in a moment.</source>
        <translation>Ein anderes Programm ändert gerade die Bücher in %1. Nichts wurde gespeichert: Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The disk that holds the books %1 is full. Nothing was saved: make room on the disk and try again.</source>
        <translation>Der Datenträger mit den Büchern %1 ist voll. Nichts wurde gespeichert: Schaffen Sie Platz auf dem Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The books %1 can not be written: the file or its disk is read-only. Nothing was saved.</source>
        <translation>Die Bücher %1 können nicht geschrieben werden: Die Datei oder ihr Datenträger ist schreibgeschützt. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The disk that holds the books %1 could not be read or written (%2). Nothing was saved: make sure the disk has room and works, then try again.</source>
        <translation>Der Datenträger mit den Büchern %1 konnte nicht gelesen oder beschrieben werden (%2). Nichts wurde gespeichert: Stellen Sie sicher, dass der Datenträger Platz hat und funktioniert, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <translation>Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>Tabelle %1 hat keine Spalte %2</translation>
    </message>
    <message>
        <source>table %1 has a column %2 it should not have</source>
        <translation>Tabelle %1 hat eine Spalte %2, die sie nicht haben sollte</translation>
    </message>
    <message>
        <source>the columns of table %1 are not in their order</source>
        <translation>die Spalten der Tabelle %1 stehen nicht in ihrer Reihenfolge</translation>
    </message>
    <message>
        <source>table %1 has no index %2</source>
        <translation>Tabelle %1 hat keinen Index %2</translation>
    </message>
    <message>
        <source>index %1 of table %2 should be %3</source>
        <translation>Index %1 der Tabelle %2 sollte %3 sein</translation>
    </message>
    <message>
        <source>table %1 has an index %2 it should not have</source>
        <translation>Tabelle %1 hat einen Index %2, den sie nicht haben sollte</translation>
    </message>
    <message>
        <source>it was made by a newer version of Haverlet</source>
        <translation>er wurde mit einer neueren Version von Haverlet erstellt</translation>
    </message>
    <message>
        <source>There is no data store %1 to check.</source>
        <translation>Es gibt keinen Datenbestand %1 zum Prüfen.</translation>
    </message>
    <message>
        <source>its version can not be read (%1)</source>
        <translation>seine Version ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>its layout can not be read (%1)</source>
        <translation>sein Aufbau ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>it can not be brought up to version %1 (%2)</source>
        <translation>er lässt sich nicht auf Version %1 bringen (%2)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Password of the backup: </source>
        <translation>Kennwort der Sicherung: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Kennwort: </translation>
    </message>
    <message>
        <source>Backup Password: </source>
        <translation>Kennwort der Sicherung: </translation>
    </message>
    <message>
        <source>Your Answer: </source>
        <translation>Ihre Antwort: </translation>
    </message>
    <message>
        <source>Again: </source>
        <translation>Noch einmal: </translation>
    </message>
    <message>
        <source>commit without a unit of work</source>
        <translation>Abschluss ohne Arbeitseinheit</translation>
    </message>
    <message>
        <source>Only an owner of the books may restore a backup onto them: ask the owner.</source>
        <translation>Nur ein Eigentümer der Bücher darf eine Sicherung in sie zurückspielen: Fragen Sie den Eigentümer.</translation>
    </message>
    <message>
        <source>The backup can not be unpacked: %1</source>
        <translation>Die Sicherung kann nicht entpackt werden: %1</translation>
    </message>
    <message>
        <source>The books %1 hold %2. Give --replace to replace them with the backup of %3 (%4).</source>
        <translation>Die Bücher %1 enthalten %2. Geben Sie --replace an, um sie durch die Sicherung vom %3 (%4) zu ersetzen.</translation>
    </message>
    <message>
        <source>Books in a file belong to the user of the computer: there is nobody to grant anything to.</source>
        <translation>Bücher in einer Datei gehören dem Benutzer des Computers: Es gibt niemanden, dem Rechte gegeben werden könnten.</translation>
    </message>
    <message>
        <source>Give the name of the person&apos;s login on the server.</source>
        <translation>Geben Sie den Namen der Anmeldung der Person auf dem Server an.</translation>
    </message>
    <message>
        <source>The server knows no login %1: the server&apos;s administrator creates it first.</source>
        <translation>Der Server kennt keine Anmeldung %1: Der Administrator des Servers legt sie zuerst an.</translation>
    </message>
    <message>
        <source>Only an owner of the books may say who works with them: ask the owner.</source>
        <translation>Nur ein Eigentümer der Bücher darf bestimmen, wer mit ihnen arbeitet: Fragen Sie den Eigentümer.</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>bill entries</source>
        <translation>Rechnungseinträge</translation>
    </message>
    <message>
        <source>tenants</source>
        <translation>Mieter</translation>
    </message>
    <message>
        <source>log entries</source>
        <translation>Protokolleinträge</translation>
    </message>
    <message>
        <source>tenants&apos; bills</source>
        <translation>Rechnungen der Mieter</translation>
    </message>
    <message>
        <source>deposit movements</source>
        <translation>Guthabenbewegungen</translation>
    </message>
    <message>
        <source>rows of the table %1</source>
        <translation>Zeilen der Tabelle %1</translation>
    </message>
    <message>
        <source>anything</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>You may not delete %1 in these books: ask the owner of the books.</source>
        <translation>Sie dürfen in diesen Büchern keine %1 löschen: Fragen Sie den Eigentümer der Bücher.</translation>
    </message>
    <message>
        <source>You may not change %1 in these books: ask the owner of the books.</source>
        <translation>Sie dürfen in diesen Büchern keine %1 ändern: Fragen Sie den Eigentümer der Bücher.</translation>
    </message>
    <message>
        <source>You may not enter %1 in these books: ask the owner of the books.</source>
        <translation>Sie dürfen in diesen Büchern keine %1 erfassen: Fragen Sie den Eigentümer der Bücher.</translation>
    </message>
    <message>
        <source>You may not read %1 in these books: ask the owner of the books.</source>
        <translation>Sie dürfen in diesen Büchern keine %1 lesen: Fragen Sie den Eigentümer der Bücher.</translation>
    </message>
    <message>
        <source>Your login may not read the books %1: ask the owner of the books to grant it access.</source>
        <translation>Ihre Anmeldung darf die Bücher %1 nicht lesen: Bitten Sie den Eigentümer der Bücher, ihr Zugang zu geben.</translation>
    </message>
    <message>
        <source>Receipts are kept only with books on this computer: store the expense without one</source>
        <translation>Belege werden nur bei Büchern auf diesem Computer aufbewahrt: speichern Sie die Ausgabe ohne Beleg</translation>
    </message>
    <message>
        <source>changed by %1 at %2; reload</source>
        <translation>geändert von %1 am %2; neu laden</translation>
    </message>
    <message>
        <source>Books on the office server</source>
        <translation>Bücher auf dem Büroserver</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Kept, not shown</source>
        <translation>Gespeichert, nicht angezeigt</translation>
    </message>
    <message>
        <source>Kept, not shown: type a new one to change it</source>
        <translation>Gespeichert, nicht angezeigt: zum Ändern ein neues eingeben</translation>
    </message>
    <message>
        <source>What the tenants paid in a period, by bill, with the late fees on a line of their own; what you paid out, by category and line of the tax form; and the net, for one property or all.</source>
        <translation>Was die Mieter in einem Zeitraum gezahlt haben, nach Rechnung, mit den Säumniszuschlägen in einer eigenen Zeile; was Sie ausgegeben haben, nach Kategorie und Zeile des Steuerformulars; und das Ergebnis, für ein Objekt oder alle.</translation>
    </message>
    <message>
        <source>The security deposit of one tenant: what was received, each deduction charged to it, and the refund or the amount still owed.</source>
        <translation>Die Kaution eines Mieters: was eingegangen ist, jeder Abzug, der ihr belastet wurde, und die Rückzahlung oder der noch geschuldete Betrag.</translation>
    </message>
    <message>
        <source>Every tenant with the unit, the move-in and move-out, the rent in force this month, the security deposit held, the credit and the balance due, and their totals.</source>
        <translation>Jeder Mieter mit der Einheit, dem Einzug und Auszug, der in diesem Monat geltenden Miete, der gehaltenen Kaution, dem Guthaben und dem offenen Saldo, mit ihren Summen.</translation>
    </message>
    <message>
        <source>The figures of the tax form for rental income, line by line, for each property: rents received, the expenses of each line, their total and the net.</source>
        <translation>Die Zahlen des Steuerformulars für Mieteinnahmen, Zeile für Zeile, für jedes Objekt: erhaltene Mieten, die Ausgaben jeder Zeile, ihre Summe und das Ergebnis.</translation>
    </message>
    <message>
        <source>Current Balances</source>
        <translation>Aktuelle Salden</translation>
    </message>
    <message>
        <source>What every tenant owes or has in hand today, with each tenant&apos;s open bills, their late fees and the date of the latest payment.</source>
        <translation>Was jeder Mieter heute schuldet oder als Guthaben hat, mit den offenen Rechnungen jedes Mieters, ihren Säumniszuschlägen und dem Datum der letzten Zahlung.</translation>
    </message>
    <message>
        <source>Every payment received in a period, with its date, tenant, amount, method and note, and the total received.</source>
        <translation>Jede in einem Zeitraum eingegangene Zahlung mit Datum, Mieter, Betrag, Zahlungsart und Notiz, und die Summe der Eingänge.</translation>
    </message>
    <message>
        <source>Entered Bills</source>
        <translation>Erfasste Rechnungen</translation>
    </message>
    <message>
        <source>The general bills (electricity, water and the like) entered in a period, with their amounts and due dates, and their total.</source>
        <translation>Die in einem Zeitraum erfassten Nebenkostenrechnungen (Strom, Wasser und Ähnliches) mit ihren Beträgen und Fälligkeitstagen und ihrer Summe.</translation>
    </message>
    <message>
        <source>A bar chart of one general bill over a year, month by month, with its average and total.</source>
        <translation>Ein Balkendiagramm einer Nebenkostenrechnung über ein Jahr, Monat für Monat, mit ihrem Durchschnitt und ihrer Summe.</translation>
    </message>
    <message>
        <source>One tenant&apos;s deposit (credit) movements in a period: money paid in advance and how it was used, with the running balance.</source>
        <translation>Die Guthabenbewegungen eines Mieters in einem Zeitraum: im Voraus gezahltes Geld und wofür es verwendet wurde, mit dem laufenden Stand.</translation>
    </message>
    <message>
        <source>Tenant&apos;s Paid Bills</source>
        <translation>Bezahlte Rechnungen des Mieters</translation>
    </message>
    <message>
        <source>The bills of one tenant that fell due in a period, with what was paid of each bill and of its late fee.</source>
        <translation>Die in einem Zeitraum fällig gewordenen Rechnungen eines Mieters, mit dem, was von jeder Rechnung und ihrem Säumniszuschlag gezahlt wurde.</translation>
    </message>
    <message>
        <source>Another desk has been working on the whole of the books %1 for a long while (a start-up, a copy or a restore). Nothing was saved: please try again in a moment.</source>
        <translation>Ein anderer Arbeitsplatz arbeitet schon lange an den ganzen Büchern %1 (ein Programmstart, eine Kopie oder eine Wiederherstellung). Nichts wurde gespeichert: Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The books&apos; server %1 went away (%2); nothing was saved. Check that it runs and that the network reaches it, then start again.</source>
        <translation>Der Server der Bücher %1 ist nicht mehr erreichbar (%2); nichts wurde gespeichert. Prüfen Sie, ob er läuft und das Netz ihn erreicht, und beginnen Sie dann erneut.</translation>
    </message>
    <message>
        <source>The books&apos; server %1 went away (%2). Check that it runs and that the network reaches it, then start again.</source>
        <translation>Der Server der Bücher %1 ist nicht mehr erreichbar (%2). Prüfen Sie, ob er läuft und das Netz ihn erreicht, und beginnen Sie dann erneut.</translation>
    </message>
    <message>
        <source>The books&apos; server %1 went away while the change was being saved (%2): it may or may not have been saved. Look at the books once the server is back, before you enter the change again.</source>
        <translation>Der Server der Bücher %1 war nicht mehr erreichbar, während die Änderung gespeichert wurde (%2): Sie kann gespeichert sein oder nicht. Sehen Sie in den Büchern nach, sobald der Server wieder da ist, bevor Sie die Änderung erneut eingeben.</translation>
    </message>
    <message>
        <source>No tenant found</source>
        <translation>Kein Mieter gefunden</translation>
    </message>
    <message>
        <source>Not chosen to be posted</source>
        <translation>Nicht zum Buchen gewählt</translation>
    </message>
    <message>
        <source>Imported meanwhile as payment %1</source>
        <translation>Inzwischen als Zahlung %1 eingelesen</translation>
    </message>
    <message>
        <source>%1, line %2: Date</source>
        <translation>%1, Zeile %2: Datum</translation>
    </message>
    <message>
        <source>Give --any-date to use such dates.</source>
        <translation>Geben Sie --any-date an, um solche Daten zu verwenden.</translation>
    </message>
    <message>
        <source>Possibly the same as line %1: the bank gives its transaction id twice</source>
        <translation>Vielleicht dieselbe wie Zeile %1: die Bank gibt ihre Buchungsnummer zweimal an</translation>
    </message>
    <message>
        <source>Possibly imported before: payment %1 of tenant %2, imported on %3</source>
        <translation>Vielleicht schon eingelesen: Zahlung %1 des Mieters %2, eingelesen am %3</translation>
    </message>
    <message>
        <source>Not tried: the posting stopped at line %1</source>
        <translation>Nicht versucht: das Buchen endete bei Zeile %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot;: money in and out in one line</source>
        <translation>„%1“ und „%2“: Eingang und Ausgang in einer Zeile</translation>
    </message>
    <message>
        <source>the text is not %1, the mapping&apos;s encoding</source>
        <translation>der Text ist nicht %1, die Zeichenkodierung der Zuordnung</translation>
    </message>
    <message>
        <source>%1 can not be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the transaction gives %1 twice</source>
        <translation>die Buchung gibt %1 zweimal an</translation>
    </message>
    <message>
        <source>the transaction has no FITID</source>
        <translation>die Buchung hat keine FITID</translation>
    </message>
    <message>
        <source>the transaction has no date</source>
        <translation>die Buchung hat kein Datum</translation>
    </message>
    <message>
        <source>the transaction has no amount</source>
        <translation>die Buchung hat keinen Betrag</translation>
    </message>
    <message>
        <source>%1 was not read within %2 s and is refused: no bank statement takes so long</source>
        <translation>%1 wurde nicht innerhalb von %2 s gelesen und wird abgelehnt: kein Kontoauszug braucht so lange</translation>
    </message>
    <message>
        <source>%1: LibOFX could not read the statement</source>
        <translation>%1: LibOFX konnte den Kontoauszug nicht lesen</translation>
    </message>
    <message>
        <source>LibOFX does not read the transaction %1 as the file gives it</source>
        <translation>LibOFX liest die Buchung %1 nicht so, wie die Datei sie angibt</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, which no bank statement is: it is not read</source>
        <translation>%1 ist größer als %2 MB, wie es kein Kontoauszug ist: die Datei wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1 holds no statement line at line %2</source>
        <translation>%1 enthält in Zeile %2 keine Buchungszeile</translation>
    </message>
    <message>
        <source>Encoding must be one of %1</source>
        <translation>Die Zeichenkodierung muss eine von %1 sein</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>A mapping reads the amount from one column, or from a credit and a debit column</source>
        <translation>Eine Zuordnung liest den Betrag aus einer Spalte oder aus einer Spalte für Gutschriften und einer für Belastungen</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1 can not be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Expenses of %1 (%2) must first go to another property</source>
        <translation>Die Ausgaben von %1 (%2) müssen zuerst zu einem anderen Objekt</translation>
    </message>
    <message>
        <source>Payments of entered bills of %1 (%2) must first go to another property</source>
        <translation>Die Zahlungen erfasster Rechnungen von %1 (%2) müssen zuerst zu einem anderen Objekt</translation>
    </message>
    <message>
        <source>A security deposit of %1 is held for %2</source>
        <translation>Für %2 wird eine Kaution von %1 gehalten</translation>
    </message>
    <message>
        <source>%1, and a security deposit of %2 is held for the tenant</source>
        <translation>%1, und für den Mieter wird eine Kaution von %2 gehalten</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an amount</source>
        <translation>%1 &quot;%2&quot; ist kein Betrag</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; can be read more than one way: type the decimals after &quot;%3&quot;, as in %4</source>
        <translation>%1 &quot;%2&quot; ist nicht eindeutig: Geben Sie die Nachkommastellen nach &quot;%3&quot; ein, wie in %4</translation>
    </message>
    <message>
        <source>%1 can have no more than four decimals</source>
        <translation>%1 darf höchstens vier Nachkommastellen haben</translation>
    </message>
    <message>
        <source>Payment reference %1 is the ID of tenant %2</source>
        <translation>Der Verwendungszweck %1 ist die Kennung des Mieters %2</translation>
    </message>
    <message>
        <source>Tenant ID %1 is the payment reference of tenant %2</source>
        <translation>Die Mieterkennung %1 ist der Verwendungszweck des Mieters %2</translation>
    </message>
    <message>
        <source>Payment on %1 was added</source>
        <translation>Zahlung vom %1 hinzugefügt</translation>
    </message>
    <message>
        <source>Payment on %1 was deleted</source>
        <translation>Zahlung vom %1 gelöscht</translation>
    </message>
    <message>
        <source>Payment on %1 was reduced (Adjustment)</source>
        <translation>Zahlung vom %1 gekürzt (Korrektur)</translation>
    </message>
    <message>
        <source>Payment on %1</source>
        <translation>Zahlung vom %1</translation>
    </message>
    <message>
        <source>Bill : %1 was removed</source>
        <translation>Rechnung %1 entfernt</translation>
    </message>
    <message>
        <source>Bill : %1 was lowered</source>
        <translation>Rechnung %1 gesenkt</translation>
    </message>
    <message>
        <source>Pay bill : %1</source>
        <translation>Rechnung %1 bezahlt</translation>
    </message>
    <message>
        <source>Rounding to whole cents</source>
        <translation>Rundung auf ganze Cent</translation>
    </message>
    <message>
        <source>Security deposit applied</source>
        <translation>Kaution verrechnet</translation>
    </message>
    <message>
        <source>The line of the German form must be from %1 to %2</source>
        <translation>Die Zeile der Anlage V muss von %1 bis %2 reichen</translation>
    </message>
    <message>
        <source>Depreciation of the building</source>
        <translation>Absetzung für Abnutzung (AfA) des Gebäudes</translation>
    </message>
    <message>
        <source>Interest on loans</source>
        <translation>Schuldzinsen</translation>
    </message>
    <message>
        <source>Costs of raising finance</source>
        <translation>Geldbeschaffungskosten</translation>
    </message>
    <message>
        <source>Maintenance expenses deducted in full</source>
        <translation>Erhaltungsaufwendungen, voll abziehbar</translation>
    </message>
    <message>
        <source>Property tax, street cleaning, refuse collection</source>
        <translation>Grundsteuer, Straßenreinigung, Müllabfuhr</translation>
    </message>
    <message>
        <source>Water supply, drainage, lighting</source>
        <translation>Wasserversorgung, Entwässerung, Hausbeleuchtung</translation>
    </message>
    <message>
        <source>Heating, hot water</source>
        <translation>Heizung, Warmwasser</translation>
    </message>
    <message>
        <source>Chimney sweeping, building insurance</source>
        <translation>Schornsteinreinigung, Hausversicherungen</translation>
    </message>
    <message>
        <source>Caretaker, stair cleaning, lift</source>
        <translation>Hauswart, Treppenreinigung, Fahrstuhl</translation>
    </message>
    <message>
        <source>Management costs</source>
        <translation>Verwaltungskosten</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Sonstige Werbungskosten</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>Rents received, without shared costs</source>
        <translation>Mieteinnahmen ohne Umlagen</translation>
    </message>
    <message>
        <source>Shared costs charged to the tenants</source>
        <translation>Umlagen, mit den Mietern abgerechnet</translation>
    </message>
    <message>
        <source>Surplus or (deficit)</source>
        <translation>Überschuss oder (Verlust)</translation>
    </message>
    <message>
        <source>%1 is not an IBAN: check its letters and digits</source>
        <translation>%1 ist keine IBAN: Prüfen Sie ihre Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>%1 is not a BIC: it has 8 or 11 letters and digits</source>
        <translation>%1 ist keine BIC: Sie hat 8 oder 11 Buchstaben und Ziffern</translation>
    </message>
    <message>
        <source>Give the IBAN of the account the BIC is of</source>
        <translation>Geben Sie die IBAN des Kontos an, zu dem die BIC gehört</translation>
    </message>
    <message>
        <source>An account outside the European Economic Area needs its BIC</source>
        <translation>Ein Konto außerhalb des Europäischen Wirtschaftsraums braucht seine BIC</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a currency: give its ISO 4217 code, such as EUR, USD or GBP</source>
        <translation>„%1“ ist keine Währung: Geben Sie ihren Code nach ISO 4217 an, etwa EUR, USD oder GBP</translation>
    </message>
    <message>
        <source>Bank transfer to %1IBAN %2.</source>
        <translation>Überweisung an %1IBAN %2.</translation>
    </message>
    <message>
        <source>Bank transfer to %1IBAN %2, BIC %3.</source>
        <translation>Überweisung an %1IBAN %2, BIC %3.</translation>
    </message>
    <message>
        <source>Or scan the code with your banking app: it fills in the transfer of %1.</source>
        <translation>Oder scannen Sie den Code mit Ihrer Banking-App: Sie füllt die Überweisung von %1 aus.</translation>
    </message>
    <message>
        <source>The code is attached to this mail (%1).</source>
        <translation>Der Code hängt dieser E-Mail an (%1).</translation>
    </message>
    <message>
        <source>QR code of the transfer</source>
        <translation>QR-Code der Überweisung</translation>
    </message>
    <message>
        <source>Bill ID</source>
        <comment>the caption of a report&apos;s column of bill types</comment>
        <translation>Rechnungsart</translation>
    </message>
    <message>
        <source>Anlage V summary</source>
        <translation>Anlage V – Zusammenfassung</translation>
    </message>
    <message>
        <source>Security Deposit</source>
        <translation>Kaution</translation>
    </message>
    <message>
        <source>The figures of the German tax form for rental income (Anlage V), line by line, for each property: rents and shared costs received, the expenses of each line, their total and the surplus.</source>
        <translation>Die Zahlen der Anlage V (Einkünfte aus Vermietung und Verpachtung), Zeile für Zeile, für jedes Objekt: Mieteinnahmen und Umlagen, die Werbungskosten jeder Zeile, ihre Summe und der Überschuss.</translation>
    </message>
    <message>
        <source>Tenant name</source>
        <translation>Name des Mieters</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the system (%1)</source>
        <translation>Wie das System (%1)</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>As the system and language (%1)</source>
        <translation>Wie System und Sprache (%1)</translation>
    </message>
    <message>
        <source>As the region (%1)</source>
        <translation>Wie die Region (%1)</translation>
    </message>
    <message>
        <source>%1. The bills stay in the sent-bill archive all the same, since it can not be changed: %2</source>
        <translation>%1. Die Rechnungen bleiben trotzdem im Archiv der versandten Rechnungen, da es nicht geändert werden kann: %2</translation>
    </message>
    <message>
        <source>The receipt can not be kept as %1: %2</source>
        <translation>Der Beleg kann nicht als %1 abgelegt werden: %2</translation>
    </message>
    <message>
        <source>The SMTP password in the desktop&apos;s secret store is the new one all the same: enter it again on the Email page of Settings</source>
        <translation>Im Schlüsselbund des Arbeitsplatzes steht trotzdem das neue SMTP-Kennwort: Geben Sie es auf der Seite E-Mail der Einstellungen erneut ein</translation>
    </message>
    <message numerus="yes">
        <source>Nothing due within %n day(s)</source>
        <translation>
            <numerusform>Nichts fällig innerhalb von %n Tag</numerusform>
            <numerusform>Nichts fällig innerhalb von %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tenant(s)</source>
        <translation>
            <numerusform>%n Mieter</numerusform>
            <numerusform>%n Mieter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Posten</numerusform>
            <numerusform>%n Posten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n Zahlung</numerusform>
            <numerusform>%n Zahlungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s), the mapping reads column %1</source>
        <translation>
            <numerusform>%n Spalte, die Zuordnung liest Spalte %1</numerusform>
            <numerusform>%n Spalten, die Zuordnung liest Spalte %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds no statement lines after its %n header line(s)</source>
        <translation>
            <numerusform>%1 enthält nach %n Kopfzeile keine Buchungszeilen</numerusform>
            <numerusform>%1 enthält nach den %n Kopfzeilen keine Buchungszeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived bill(s) deleted</source>
        <translation>
            <numerusform>%n abgelegte Rechnung gelöscht</numerusform>
            <numerusform>%n abgelegte Rechnungen gelöscht</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n bill entry(ies)</source>
        <translation>
            <numerusform>%n erfasste Rechnung</numerusform>
            <numerusform>%n erfasste Rechnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row(s)</source>
        <translation>
            <numerusform>%1: %n Zeile</numerusform>
            <numerusform>%1: %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is the home of tenant(s) %2: move them to another property first</source>
        <translation>
            <numerusform>In %1 wohnt Mieter %2: Ziehen Sie ihn zuerst in ein anderes Objekt um</numerusform>
            <numerusform>In %1 wohnen die Mieter %2: Ziehen Sie sie zuerst in ein anderes Objekt um</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 is the home of tenant(s) %3: move them first</source>
        <translation>
            <numerusform>In %1 von %2 wohnt Mieter %3: Ziehen Sie ihn zuerst um</numerusform>
            <numerusform>In %1 von %2 wohnen die Mieter %3: Ziehen Sie sie zuerst um</numerusform>
        </translation>
    </message>
    <message>
        <source>Mother&apos;s Maiden Name</source>
        <translation>Geburtsname der Mutter</translation>
    </message>
    <message>
        <source>City of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Most Desirable Vacation Place</source>
        <translation>Liebstes Urlaubsziel</translation>
    </message>
    <message>
        <source>The table %1 of these books is not laid out as expected, so they can not be upgraded.</source>
        <translation>Die Tabelle %1 dieser Bücher ist nicht wie erwartet aufgebaut, daher können sie nicht aktualisiert werden.</translation>
    </message>
</context>
</TS>
