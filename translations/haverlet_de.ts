<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
