<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>%1 tenant</source>
        <translation>%1 Mieter</translation>
    </message>
    <message>
        <source>%1 tenants</source>
        <translation>%1 Mieter</translation>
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
        <source>Enter Your Password</source>
        <translation>Geben Sie Ihr Kennwort ein</translation>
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
        <source>C&amp;hoose...</source>
        <translation>&amp;Wählen...</translation>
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
</context>
<context>
    <name>TBillArcForm</name>
    <message>
        <source>Sent Bill Archives</source>
        <translation>Archiv versandter Rechnungen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <source>&amp;Delete All</source>
        <translation>&amp;Alle löschen</translation>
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
</context>
<context>
    <name>TBillEntryEditForm</name>
    <message>
        <source>Bill Entry Editing</source>
        <translation>Rechnungseintrag bearbeiten</translation>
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
        <translation>Erfasste Rechnungen bearbeiten</translation>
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
        <translation>Fälligkeitsdatum</translation>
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
        <translation>Möchten Sie diesen Rechnungseintrag wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TBillEntryWizard</name>
    <message>
        <source>Bill Entry Wizard</source>
        <translation>Assistent für Rechnungseinträge</translation>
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
        <translation>Bitte geben Sie das Fälligkeitsdatum so ein, wie es auf der Rechnung selbst steht. Es ist wichtig, dass hier das richtige Datum steht, damit Sie und Ihre Mieter genau nachvollziehen können, was geschuldet wird.</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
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
        <translation>Gemeinsame Rechnung</translation>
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
        <translation>Gebühr pro Monat</translation>
    </message>
    <message>
        <source>Shared Bill</source>
        <translation>Geteilte Rechnung</translation>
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
        <translation>Nach bewohnten Tagen</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumnisgebühr</translation>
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
        <translation>Höchstbetrag der Säumnisgebühr</translation>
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
        <translation>Arten gemeinsamer Rechnungen</translation>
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
        <translation>Geteilt</translation>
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
        <translation>Säumnisgebühr</translation>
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
        <translation>Sch&amp;nellerfassung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this general bill type?</source>
        <translation>Möchten Sie diese Art gemeinsamer Rechnungen wirklich löschen?</translation>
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
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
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
        <translation>Gemeinsame Rechnungen</translation>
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
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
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
        <translation>Betrag der Ausgabe</translation>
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
        <translation>Nein</translation>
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
        <source>Do you have Intenet Connection? (Check if Yes)</source>
        <translation>Haben Sie eine Internetverbindung? (Ankreuzen, wenn ja)</translation>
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
        <translation>Kreuzen Sie „Schutz aktivieren“ an, wenn Sie den Kennwortschutz einschalten möchten. </translation>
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
        <source>Password Reminder Setup</source>
        <translation>Kennwort-Erinnerung einrichten</translation>
    </message>
    <message>
        <source>Password Question</source>
        <translation>Sicherheitsfrage</translation>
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
        <source>Your Answer</source>
        <translation>Ihre Antwort</translation>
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
</context>
<context>
    <name>TGenBillWizard</name>
    <message>
        <source>General Bills</source>
        <translation>Gemeinsame Rechnungen</translation>
    </message>
    <message>
        <source>You can add, edit, or delete general bills here. Select an activity and click Next to begin its wizard.</source>
        <translation>Hier können Sie gemeinsame Rechnungen anlegen, bearbeiten oder löschen. Wählen Sie eine Tätigkeit und klicken Sie auf „Weiter“, um ihren Assistenten zu starten.</translation>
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
        <translation>Wenn Sie Haverlet zum ersten Mal benutzen und Schritt für Schritt durch die gemeinsamen Rechnungen geführt werden möchten, wählen Sie „Assistent“.</translation>
    </message>
    <message>
        <source>General Bill data has been saved successfully</source>
        <translation>Die gemeinsame Rechnung wurde gespeichert</translation>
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
        <translation>Geben Sie unten die Rechnungskennung und die Beschreibung der gemeinsamen Rechnung ein. Klicken Sie danach auf „Weiter“.</translation>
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
        <source>By default, late fees are assessed on a tenant as a dollar amount; however, if you would like the late fee to be a percentage of the total bill amount, check the box that says &apos;Use Percentage&apos;. You may also choose whether to charge late fees by the day or by the month.

If you want to charge by the day, simply uncheck &apos;Per Month Charge&apos;.</source>
        <translation>Säumnisgebühren werden gewöhnlich als fester Betrag berechnet; soll die Gebühr ein Prozentsatz des Rechnungsbetrags sein, kreuzen Sie „Prozentsatz verwenden“ an. Sie können außerdem wählen, ob die Säumnisgebühr pro Tag oder pro Monat berechnet wird.

Soll sie pro Tag berechnet werden, entfernen Sie einfach das Häkchen bei „Gebühr pro Monat“.</translation>
    </message>
    <message>
        <source>Late Fee</source>
        <translation>Säumnisgebühr</translation>
    </message>
    <message>
        <source>Late Fee :</source>
        <translation>Säumnisgebühr:</translation>
    </message>
    <message>
        <source>Use Percentage On Late Fee Value</source>
        <translation>Säumnisgebühr als Prozentsatz</translation>
    </message>
    <message>
        <source>Per Month Charge</source>
        <translation>Gebühr pro Monat</translation>
    </message>
    <message>
        <source>Grace Days :</source>
        <translation>Karenztage:</translation>
    </message>
    <message>
        <source>Late Fee Cap :</source>
        <translation>Höchstbetrag der Säumnisgebühr:</translation>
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
        <translation>Nach bewohnten Tagen</translation>
    </message>
    <message>
        <source>Divide :</source>
        <translation>Aufteilung:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this general bill?</source>
        <translation>Möchten Sie diese gemeinsame Rechnung wirklich löschen?</translation>
    </message>
    <message>
        <source>Bill ID could not be empty</source>
        <translation>Die Rechnungskennung darf nicht leer sein</translation>
    </message>
    <message>
        <source>Do you want to add, edit or delete data again?</source>
        <translation>Möchten Sie weitere Daten anlegen, bearbeiten oder löschen?</translation>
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
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Gemeinsame
Rechnungen</translation>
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
        <translation>Rechnungserfassung</translation>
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
        <translation>&amp;Zurück</translation>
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
        <translation>Nein</translation>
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
        <source>Security deposits not returned within %1 days: %2</source>
        <translation>Nicht binnen %1 Tagen zurückgezahlte Kautionen: %2</translation>
    </message>
    <message>
        <source>%1%2 (moves out %3)</source>
        <translation>%1%2 (zieht aus am %3)</translation>
    </message>
    <message>
        <source>Leases ending within %1 days: %2</source>
        <translation>Mietverhältnisse, die binnen %1 Tagen enden: %2</translation>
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
        <source>Paper, Region and Language</source>
        <translation>Papier, Region und Sprache</translation>
    </message>
    <message>
        <source>As the system (%1)</source>
        <translation>Wie das System (%1)</translation>
    </message>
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
        <source>Reports and bills are printed on the paper size. Dates and the currency symbol in the windows, reports and bills follow the region; money is kept in whole cents whatever the symbol. The language is the one of the windows, messages, reports and bills. All three belong to this computer, not to the books, and windows opened from now on show them; the main window speaks the language when the program starts again.</source>
        <translation>Berichte und Rechnungen werden im gewählten Papierformat gedruckt. Datumsangaben und das Währungszeichen in den Fenstern, Berichten und Rechnungen folgen der Region; Geldbeträge werden unabhängig vom Zeichen in ganzen Cent geführt. Die Sprache ist die der Fenster, Meldungen, Berichte und Rechnungen. Alle drei gehören zu diesem Computer, nicht zu den Büchern, und gelten für die Fenster, die von nun an geöffnet werden; das Hauptfenster spricht die Sprache nach dem nächsten Start des Programms.</translation>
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
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Backup Password</source>
        <translation>Kennwort der Sicherung</translation>
    </message>
    <message>
        <source>Password Question</source>
        <translation>Sicherheitsfrage</translation>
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
        <source>Your Answer</source>
        <translation>Ihre Antwort</translation>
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
        <translation>Bezahlt am</translation>
    </message>
    <message>
        <source>Pay Method</source>
        <translation>Zahlungsweg</translation>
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
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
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
        <translation>Zahlungsweg</translation>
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
        <translation>Bezahlt am</translation>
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
        <translation>So wird die Zahlung aufgeteilt. Kreuzen Sie „Säumnisgebühr erlassen“ an, um die Säumnisgebühr einer Rechnung zu erlassen: das Geld geht dann an die anderen Rechnungen oder ins Guthaben.</translation>
    </message>
    <message>
        <source>&amp;Post</source>
        <translation>&amp;Buchen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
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
        <translation>Säumnisgebühr</translation>
    </message>
    <message>
        <source>Amt Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Late Fee Paid</source>
        <translation>Gebühr bezahlt</translation>
    </message>
    <message>
        <source>Remove Late Fee</source>
        <translation>Säumnisgebühr erlassen</translation>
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
        <translation>Wählen Sie den Mieter, der gezahlt hat, oder geben Sie seine Kennung ein. F2 sucht einen Mieter nach Kennung oder Name.</translation>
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
        <source>%1 owes %2 on %3 open bill and holds %4 in deposit. Balance: %5</source>
        <translation>%1 schuldet %2 auf %3 offene Rechnung und hat %4 Guthaben. Saldo: %5</translation>
    </message>
    <message>
        <source>%1 owes %2 on %3 open bills and holds %4 in deposit. Balance: %5</source>
        <translation>%1 schuldet %2 auf %3 offene Rechnungen und hat %4 Guthaben. Saldo: %5</translation>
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
        <translation>Säumnisgebühr:</translation>
    </message>
    <message>
        <source>Grace Days :</source>
        <translation>Karenztage:</translation>
    </message>
    <message>
        <source>Late Fee Cap :</source>
        <translation>Höchstbetrag der Säumnisgebühr:</translation>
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
        <translation>Hinweis: Dieser Assistent gilt nur für Rechnungen, die einen einzelnen Mieter betreffen. Ist das nicht gewünscht, verwenden Sie bitte den Assistenten für gemeinsame Rechnungen.</translation>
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
        <translation>Säumnisgebühr</translation>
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
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Amount History</source>
        <translation>Frühere Beträge</translation>
    </message>
    <message>
        <source>In Haverlet, you can assess a late fee on a tenant for not paying a bill on time. This can be done in one of two ways.</source>
        <translation>In Haverlet können Sie einem Mieter eine Säumnisgebühr berechnen, wenn er eine Rechnung nicht rechtzeitig bezahlt. Dafür gibt es zwei Wege.</translation>
    </message>
    <message>
        <source>By checking the percentage option, you may charge a percentage of the total amount owed for being late, and by leaving it unchecked you are allowed to charge a fixed amount for tardiness.</source>
        <translation>Ist die Prozent-Option angekreuzt, berechnen Sie für den Verzug einen Prozentsatz des geschuldeten Betrags; ohne Häkchen berechnen Sie einen festen Betrag.</translation>
    </message>
    <message>
        <source>Use Percentage on Late Fee Value</source>
        <translation>Säumnisgebühr als Prozentsatz</translation>
    </message>
    <message>
        <source>Per Month Charge</source>
        <translation>Gebühr pro Monat</translation>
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
        <translation>Säumnisgebühr</translation>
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
        <source>A&amp;dd Deduction</source>
        <translation>Abzug &amp;hinzufügen</translation>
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
        <translation>Betrag der Kaution</translation>
    </message>
    <message>
        <source>Deduction Amount</source>
        <translation>Betrag des Abzugs</translation>
    </message>
    <message>
        <source>Deduction Amount %1 is not an amount</source>
        <translation>Der Betrag des Abzugs %1 ist kein Betrag</translation>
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
        <translation>Gehalten</translation>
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
        <translation>Geschuldet</translation>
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
        <source>T&amp;o</source>
        <translation>&amp;bis</translation>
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
        <translation>Zahlungsreferenz</translation>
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
        <translation>Benachrichtigen</translation>
    </message>
    <message>
        <source>Notify Days Before Date Due</source>
        <translation>Benachrichtigen Tage vor Fälligkeit</translation>
    </message>
    <message>
        <source>Days Before Date Due</source>
        <translation>Tage vor Fälligkeit</translation>
    </message>
    <message>
        <source>Private Bills</source>
        <translation>Einzelrechnungen</translation>
    </message>
    <message>
        <source>&amp;Add bill</source>
        <translation>Rechnung &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add bill</source>
        <translation>Rechnung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>New Tenant</source>
        <translation>Neuer Mieter</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this data</source>
        <translation>Möchten Sie diese Daten wirklich löschen</translation>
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
        <translation>Benachr. per</translation>
    </message>
    <message>
        <source>Day Not.</source>
        <translation>Tage vorher</translation>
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
        <source>&amp;View Private Bill</source>
        <translation>Einzel&amp;rechnungen anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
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
        <translation>Zahlungs&amp;referenz (leer gelassen gilt die Mieterkennung):</translation>
    </message>
    <message>
        <source>Payment reference</source>
        <translation>Zahlungsreferenz</translation>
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
        <translation>Benachrichtigen per</translation>
    </message>
    <message>
        <source>Notify Using :</source>
        <translation>Benachrichtigen per:</translation>
    </message>
    <message>
        <source>Notify Days Before Due Date</source>
        <translation>Benachrichtigen Tage vor Fälligkeit</translation>
    </message>
    <message>
        <source>Days Before Due Date</source>
        <translation>Tage vor Fälligkeit</translation>
    </message>
    <message>
        <source>Notify :</source>
        <translation>Benachrichtigen:</translation>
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
        <translation>&amp;Zurück</translation>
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
        <translation>Tage nach dem Fälligkeitstag, bevor eine Säumnisgebühr berechnet wird</translation>
    </message>
    <message>
        <source>Late Fee Cap</source>
        <translation>Höchstbetrag der Säumnisgebühr</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>The most the late fee comes to: an amount (50) or a percentage of the bill (10%)</source>
        <translation>Höchstens so viel beträgt die Säumnisgebühr: ein Betrag (50) oder ein Prozentsatz der Rechnung (10%)</translation>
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
        <source>Only an owner of the books may restore a backup onto them: ask the owner.</source>
        <translation>Nur ein Eigentümer der Bücher darf eine Sicherung in sie zurückspielen: Fragen Sie den Eigentümer.</translation>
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
        <translation>Mieterposten</translation>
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
        <source>Enable Protection</source>
        <translation>Schutz aktivieren</translation>
    </message>
</context>
</TS>
