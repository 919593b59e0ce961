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
    <name>TPropertyChoice</name>
    <message>
        <source>Property</source>
        <translation>Objekt</translation>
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
</context>
</TS>
