<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>Security deposits not returned within %n day(s): %1</source>
        <translation>
            <numerusform>Security deposits not returned within %n day: %1</numerusform>
            <numerusform>Security deposits not returned within %n days: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPayWizard</name>
    <message numerus="yes">
        <source>%1 owes %2 on %n open bill(s) and holds %3 in deposit. Balance: %4</source>
        <translation>
            <numerusform>%1 owes %2 on %n open bill and holds %3 in deposit. Balance: %4</numerusform>
            <numerusform>%1 owes %2 on %n open bills and holds %3 in deposit. Balance: %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>%n tenant(s)</source>
        <translation>
            <numerusform>%n tenant</numerusform>
            <numerusform>%n tenants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing due within %n day(s)</source>
        <translation>
            <numerusform>Nothing due within %n day</numerusform>
            <numerusform>Nothing due within %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n payment</numerusform>
            <numerusform>%n payments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n column(s), the mapping reads column %1</source>
        <translation>
            <numerusform>%n column, the mapping reads column %1</numerusform>
            <numerusform>%n columns, the mapping reads column %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 holds no statement lines after its %n header line(s)</source>
        <translation>
            <numerusform>%1 holds no statement lines after its %n header line</numerusform>
            <numerusform>%1 holds no statement lines after its %n header lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archived bill(s) deleted</source>
        <translation>
            <numerusform>%n archived bill deleted</numerusform>
            <numerusform>%n archived bills deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n row(s)</source>
        <translation>
            <numerusform>%1: %n row</numerusform>
            <numerusform>%1: %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n page</numerusform>
            <numerusform>%1: %n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 is the home of tenant(s) %3: move them first</source>
        <translation>
            <numerusform>%1 of %2 is the home of tenant %3: move them first</numerusform>
            <numerusform>%1 of %2 is the home of tenants %3: move them first</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is the home of tenant(s) %2: move them to another property first</source>
        <translation>
            <numerusform>%1 is the home of tenant %2: move them to another property first</numerusform>
            <numerusform>%1 is the home of tenants %2: move them to another property first</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill entry(ies)</source>
        <translation>
            <numerusform>%n bill entry</numerusform>
            <numerusform>%n bill entries</numerusform>
        </translation>
    </message>
</context>
</TS>
