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
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Also open by %1</source>
        <translation>Auch geöffnet von %1</translation>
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
    <name>TPropertyChoice</name>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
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
        <source>The books on the server %1 were changed by others at the same moment %2 times running. Nothing was saved: please try again.</source>
        <translation>Die Bücher auf dem Server %1 wurden %2-mal hintereinander im selben Augenblick von anderen geändert. Nichts wurde gespeichert: bitte noch einmal versuchen.</translation>
    </message>
    <message>
        <source>changed by %1 at %2; reload</source>
        <translation>geändert von %1 am %2; neu laden</translation>
    </message>
</context>
</TS>
