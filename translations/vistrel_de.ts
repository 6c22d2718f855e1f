<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>FormControls</name>
    <message>
        <location filename="../app/forms/accessible_text.cpp" line="+291"/>
        <source>done</source>
        <extracomment>What a screen reader says of a step&apos;s done-tick</extracomment>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <location filename="../app/forms/form_controls.h" line="+106"/>
        <source>Left and Right move the cursor by 0.5 nm, Page Up and Page Down by 10 nm.</source>
        <extracomment>What a screen reader says of the keys of a spectrum plot</extracomment>
        <translation>Links und Rechts bewegen den Cursor um 0,5 nm, Bild auf und Bild ab um 10 nm.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../tools/guide/guide_pdf.cpp" line="+250"/>
        <source>Contents</source>
        <extracomment>The Getting Started guide: the heading of its contents page</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Vistrel — Getting Started</source>
        <extracomment>The Getting Started guide: the left of every page&apos;s footer</extracomment>
        <translation>Vistrel — Erste Schritte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>The Getting Started guide: the right of every page&apos;s footer</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vistrel - Getting Started</source>
        <extracomment>The Getting Started guide: the title of the PDF file</extracomment>
        <translation>Vistrel - Erste Schritte</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <location filename="../app/forms/model_texts.cpp" line="+16"/>
        <source>Kavlo - Vistrel</source>
        <extracomment>The caption of every message box</extracomment>
        <translation>Kavlo - Vistrel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <extracomment>Between two clauses of a composed text</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; </source>
        <extracomment>Between two clauses of a composed text</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: </source>
        <extracomment>After a title or a name, before what it is</extracomment>
        <translation>: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>. </source>
        <extracomment>Between two sentences of a composed text</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and </source>
        <extracomment>Between the last two items of a list (&quot;1 dilution and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene</source>
        <translation>Anthracen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene</source>
        <translation>Perylen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <extracomment>The unknown mixture of the three compounds</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene %1</source>
        <extracomment>A spectrum&apos;s name: the compound and its measurement number (01 to 10)</extracomment>
        <translation>Acenaphthen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene %1</source>
        <translation>Anthracen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene %1</source>
        <translation>Perylen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown %1</source>
        <translation>Unbekannt %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene - %1</source>
        <extracomment>Measurement screen title (620 px): the compound and the measurement number</extracomment>
        <translation>Acenaphthen - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene - %1</source>
        <translation>Anthracen - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene - %1</source>
        <translation>Perylen - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown - %1</source>
        <translation>Unbekannt - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference / Toluene</source>
        <extracomment>Measurement screen title (620 px) while the reference cuvette of solvent is loaded</extracomment>
        <translation>Referenz / Toluol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>Measurement screen title before anything is loaded</extracomment>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Student Login.</source>
        <translation>Ungültige Anmeldung als Schüler.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Ungültige Anmeldung als Lehrkraft.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session file for this reference is damaged and cannot be opened.
It has been left as it is. Please tell your supervisor.</source>
        <translation>Die Sitzungsdatei zu dieser Kennung ist beschädigt und lässt sich nicht öffnen.
Sie wurde unverändert gelassen. Bitte sag deiner Lehrkraft Bescheid.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will reset the stock solution. It will also delete
all measurements made using the stock solution.
Are you sure?</source>
        <translation>Damit wird die Stammlösung zurückgesetzt. Außerdem werden
alle Messungen mit dieser Stammlösung gelöscht.
Bist du sicher?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the solution. It will also delete
any measurement made using the solution.
Are you sure?</source>
        <translation>Damit wird die Lösung gelöscht. Außerdem wird
jede Messung mit dieser Lösung gelöscht.
Bist du sicher?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the measurements
Are you sure?</source>
        <translation>Damit werden die Messungen gelöscht
Bist du sicher?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will erase all data.
Are you sure?</source>
        <translation>Damit werden alle Daten gelöscht.
Bist du sicher?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end your session.
Are you sure?</source>
        <translation>Damit wird deine Sitzung beendet.
Bist du sicher?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end the program.
Are you sure?</source>
        <translation>Damit wird das Programm beendet.
Bist du sicher?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 holds no Sessions folder, so it is not a class folder.
Check the name, and that the shared folder is mounted.
To make a new class folder there, run:
vistrel-admin -C %2 init</source>
        <extracomment>%1 the folder named with -C, %2 the same name in the command that makes it a class folder</extracomment>
        <translation>Der Ordner %1 enthält keinen Ordner Sessions und ist daher kein Klassenordner.
Prüfe den Namen und ob der freigegebene Ordner eingebunden ist.
Um dort einen neuen Klassenordner anzulegen, führe aus:
vistrel-admin -C %2 init</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-C needs the class folder after it (-C DIR, the folder that holds Sessions)</source>
        <extracomment>vistrel -C without a folder after it, said on the terminal and in a message box</extracomment>
        <translation>-C braucht danach den Klassenordner (-C ORDNER, der Ordner mit Sessions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-C was given an empty folder name; name the class folder (the folder that holds Sessions)</source>
        <translation>-C wurde ein leerer Ordnername gegeben; nenne den Klassenordner (den Ordner mit Sessions)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File creation failed.</source>
        <extracomment>A save that failed: the first line of the message</extracomment>
        <translation>Die Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your work has been kept in:</source>
        <extracomment>After a failed save; the next line names the file the work was kept in</extracomment>
        <translation>Deine Arbeit wurde gesichert in:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work could not be kept anywhere else either: tell your supervisor before you log out.</source>
        <translation>Deine Arbeit konnte auch nirgends sonst gesichert werden: Sag deiner Lehrkraft Bescheid, bevor du dich abmeldest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session file could not be read to compare it with your work, so it was not replaced.</source>
        <extracomment>Why a save failed, the line after &quot;File creation failed.&quot;</extracomment>
        <translation>Die Sitzungsdatei ließ sich zum Vergleich mit deiner Arbeit nicht lesen und wurde daher nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The session file was changed elsewhere and that version could not be kept beside it, so it was not replaced.</source>
        <translation>Die Sitzungsdatei wurde anderswo geändert, und diese Fassung ließ sich nicht daneben sichern; daher wurde sie nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The link %1 leads to no file, and nothing is made through a link.</source>
        <extracomment>Why a save failed: %1 the link&apos;s name</extracomment>
        <translation>Die Verknüpfung %1 führt zu keiner Datei, und über eine Verknüpfung wird nichts angelegt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link %1 belongs to another user, so nothing was written through it.</source>
        <translation>Die Verknüpfung %1 gehört einem anderen Benutzer, daher wurde nichts darüber geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe or a device, not a file, so nothing was written to it.</source>
        <extracomment>Why a save failed: %1 the file&apos;s name</extracomment>
        <translation>%1 ist eine benannte Pipe oder ein Gerät, keine Datei, daher wurde nichts hineingeschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This session was changed elsewhere (another computer or another window) since it was opened here.
Your work has been saved; the other version was kept as:
%1</source>
        <extracomment>%1 the name of the copy that was kept</extracomment>
        <translation>Diese Sitzung wurde anderswo (an einem anderen Rechner oder in einem anderen Fenster) geändert, seit sie hier geöffnet wurde.
Deine Arbeit ist gespeichert; die andere Fassung wurde gesichert als:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value.</source>
        <translation>Ungültiger Wert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session file created.</source>
        <translation>Sitzungsdatei angelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 already has a session file, which cannot be read.
Replace it with a new, empty session?</source>
        <extracomment>%1 the session reference</extracomment>
        <translation>Die Sitzung %1 hat bereits eine Sitzungsdatei, die sich nicht lesen lässt.
Durch eine neue, leere Sitzung ersetzen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Session %1 already holds work:
%2.
Replace it with a new, empty session and lose that work?</source>
        <extracomment>%1 the session reference, %2 the work it holds (&quot;1 stock solution, 2 dilutions and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation>Die Sitzung %1 enthält bereits Arbeit:
%2.
Durch eine neue, leere Sitzung ersetzen und diese Arbeit verlieren?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stock solution</source>
        <translation>%1 Stammlösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stock solutions</source>
        <translation>%1 Stammlösungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilution</source>
        <translation>%1 Verdünnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilutions</source>
        <translation>%1 Verdünnungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectrum</source>
        <translation>%1 Spektrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectra</source>
        <translation>%1 Spektren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Unknown&apos;s spectrum</source>
        <translation>das Spektrum der Unbekannten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select a flask size.</source>
        <translation>Du musst eine Kolbengröße wählen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 mg.</source>
        <translation>Du brauchst mehr als %1 mg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 ml.</source>
        <translation>Du brauchst mehr als %1 ml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to select a pipette volume.</source>
        <translation>Du musst ein Pipettenvolumen wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weight = %1</source>
        <extracomment>Read-out of the balance, about 70 px</extracomment>
        <translation>Masse = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume = %1 %</source>
        <extracomment>Read-out of the flask&apos;s fill, about 84 px</extracomment>
        <translation>Volumen = %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty flask</source>
        <extracomment>What a screen reader says of the flask on the bench</extracomment>
        <translation>Leerer Kolben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty flask, its size not chosen yet</source>
        <translation>Leerer Kolben, Größe noch nicht gewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask</source>
        <translation>%1-ml-Messkolben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 mg of solute</source>
        <translation>%1-ml-Messkolben mit %2 mg gelöstem Stoff</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 µl of stock solution</source>
        <translation>%1-ml-Messkolben mit %2 µl Stammlösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no solvent yet</source>
        <translation>noch kein Lösungsmittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled to %1 ml</source>
        <translation>gefüllt bis %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below the mark</source>
        <translation>unter der Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above the mark</source>
        <translation>über der Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on the mark</source>
        <translation>genau auf der Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just below the mark</source>
        <translation>knapp unter der Marke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just above the mark</source>
        <translation>knapp über der Marke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ml</source>
        <extracomment>A volume the flask holds, said with the fill</extracomment>
        <translation>%1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference not measured.
Are you sure you want to continue?</source>
        <translation>Referenz nicht gemessen.
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more lamps is off.
Are you sure you want to continue?</source>
        <translation>Mindestens eine Lampe ist aus.
Trotzdem fortfahren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in wavelength values.</source>
        <translation>Fehler in den Wellenlängen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Unterhalb des Wellenlängenbereichs der Referenz kann nicht gemessen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Oberhalb des Wellenlängenbereichs der Referenz kann nicht gemessen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available for this experiment</source>
        <translation>In diesem Versuch nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan</source>
        <extracomment>The scan button (100 px): starts a scan</extracomment>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>The scan button (100 px): stops the running scan</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>The scan button (100 px): clears the finished scan</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in a number edit (34 to 50 px) whose value cannot be used</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DegC = %1</source>
        <extracomment>Temperature read-out, 76 px: degrees Celsius</extracomment>
        <translation>°C = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DegC: %1</source>
        <translation>°C: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min: %1    Max: %2</source>
        <extracomment>The temperature range, 170 px</extracomment>
        <translation>Min.: %1    Max.: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abs = %1</source>
        <extracomment>Cursor read-outs, 86 px: absorbance and transmittance</extracomment>
        <translation>Abs = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tra = %1</source>
        <translation>Tra = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>absorbance spectrum from %1 to %2 nm</source>
        <extracomment>What a screen reader says of the spectrum plot</extracomment>
        <translation>Absorptionsspektrum von %1 bis %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not scanned yet</source>
        <translation>noch nicht gemessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scanned to %1 nm so far</source>
        <translation>bisher bis %1 nm gemessen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest absorbance %1 at %2 nm</source>
        <translation>höchste Extinktion %1 bei %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nm: absorbance %2, transmittance %3</source>
        <translation>%1 nm: Extinktion %2, Transmission %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>absorbance %1</source>
        <extracomment>The reading at the cursor in the mode shown, after its wavelength (&quot;356.5 nm, absorbance 0.8730&quot;)</extracomment>
        <translation>Extinktion %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>transmittance %1</source>
        <translation>Transmission %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No spectra.</source>
        <translation>Keine Spektren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance against wavelength from %1 to %2 nm</source>
        <translation>Extinktion gegen Wellenlänge von %1 bis %2 nm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 µmol/L</source>
        <extracomment>Legend of the spectra plot and its spoken text: a concentration</extracomment>
        <translation>%1 µmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2 µmol/L</source>
        <translation>%1 bis %2 µmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor at %1 nm</source>
        <translation>Cursor bei %1 nm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 A = %2</source>
        <extracomment>%1 a spectrum&apos;s name, %2 its absorbance at the cursor</extracomment>
        <translation>%1 A = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not scanned</source>
        <extracomment>%1 a spectrum&apos;s name</extracomment>
        <translation>%1 nicht gemessen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ε = %1 L mol⁻¹ cm⁻¹</source>
        <extracomment>The slope of a calibration line: the molar absorption coefficient</extracomment>
        <translation>ε = %1 L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R² = %1</source>
        <translation>R² = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R² = -</source>
        <translation>R² = -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no line</source>
        <translation>keine Gerade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fewer than two readings below %1</source>
        <translation>weniger als zwei Messwerte unter %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (saturated)</source>
        <translation>%1 Punkt weggelassen (gesättigt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (saturated)</source>
        <translation>%1 Punkte weggelassen (gesättigt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (reference too dark)</source>
        <translation>%1 Punkt weggelassen (Referenz zu dunkel)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (reference too dark)</source>
        <translation>%1 Punkte weggelassen (Referenz zu dunkel)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 saturated</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out as saturated</extracomment>
        <translation>%1 gesättigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 too dark</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out, the reference too dark</extracomment>
        <translation>%1 zu dunkel</translation>
    </message>
</context>
<context>
    <name>TFRMAN</name>
    <message>
        <location filename="../screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.cpp" line="+23"/>
        <source>Click the plot, or press Left or Right on it, to move the cursor by 0.5 nm.</source>
        <extracomment>Analysis screen, the hint LabelH1 beside the wavelength edit (about 500 px)</extracomment>
        <translation>Klicke in das Diagramm oder drücke dort Links/Rechts, um den Cursor um 0,5 nm zu bewegen.</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Kavlo - Vistrel - Analysis</source>
        <translation>Kavlo - Vistrel - Auswertung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spectra</source>
        <translation>Spektren</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Wavelength (nm)</source>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Wavelength (nm)</source>
        <comment>edit label</comment>
        <extracomment>Analysis screen, LabelW1 before the cursor&apos;s wavelength edit: at most 86 px</extracomment>
        <translation>Wellenlänge (nm)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>µmol/L</source>
        <translation>µmol/L</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+238"/>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Readings at the cursor</source>
        <translation>Messwerte am Cursor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibration at the cursor</source>
        <translation>Kalibrierung am Cursor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compound</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ε</source>
        <translation>ε</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Points</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left out</source>
        <translation>Ausgel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration lines at the cursor</source>
        <translation>Kalibriergeraden am Cursor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy</source>
        <extracomment>Analysis screen, control ButtonM1, 100 px wide</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Analysis screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Copies the readings and the calibration lines for a spreadsheet</source>
        <translation>Kopiert die Messwerte und die Kalibriergeraden für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the export screen</source>
        <translation>Zurück zum Exportbildschirm</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No calibration line at the cursor.</source>
        <translation>Keine Kalibriergerade am Cursor.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No stored measurement is ticked: return and tick some.</source>
        <translation>Keine gespeicherte Messung ist angekreuzt: Geh zurück und kreuze welche an.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Copied at %1 nm: paste into a spreadsheet.</source>
        <translation>Bei %1 nm kopiert: in eine Tabellenkalkulation einfügen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>A at %1</source>
        <translation>A bei %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Beer&apos;s law at %1 nm (ε in L mol⁻¹ cm⁻¹)</source>
        <translation>Lambert-Beer bei %1 nm (ε in L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No compound has two ticked dilutions
scanned at %1 nm.</source>
        <translation>Kein Stoff hat zwei angekreuzte Verdünnungen,
die bei %1 nm gemessen sind.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>c (µmol/L)</source>
        <translation>c (µmol/L)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>TFRMEX</name>
    <message>
        <location filename="../screens/kvl_b01_f05_export/kvl_b01_f05_export.cpp" line="+63"/>
        <source>Kavlo - Vistrel - Export</source>
        <translation>Kavlo - Vistrel - Export</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <extracomment>Export screen, the explanation LabelT1 at the top: 2 lines of at most 570 px</extracomment>
        <translation>Mit dem Export werden die Angaben zu den einzelnen Messungen ausgegeben, als &quot;.txt&quot;- oder &quot;.csv&quot;-Datei.
&quot;.csv&quot;-Dateien lesen Tabellenkalkulationen. Messungen ankreuzen, dann &lt;Exportieren&gt; drücken.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select all</source>
        <extracomment>Export screen, control ButtonS1, 75 px wide</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear all</source>
        <extracomment>Export screen, control ButtonS2, 75 px wide</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <extracomment>Export screen, control LabelM1</extracomment>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene</source>
        <extracomment>Export screen, control LabelM2</extracomment>
        <translation>Anthracen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene</source>
        <extracomment>Export screen, control LabelM3</extracomment>
        <translation>Perylen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixture</source>
        <extracomment>Export screen, control LabelM4</extracomment>
        <translation>Gemisch</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Include %1 measurement %2 in the report</source>
        <translation>%1, Messung %2, in den Bericht aufnehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include the Unknown mixture in the report</source>
        <extracomment>Export screen, what a screen reader says of CheckBoxD01</extracomment>
        <translation>Das unbekannte Gemisch in den Bericht aufnehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <extracomment>Export screen, control ButtonM1, 100 px wide</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analyse</source>
        <extracomment>Export screen, control ButtonM3, 100 px wide</extracomment>
        <translation>Auswerten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Export screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick every measurement that can be exported</source>
        <translation>Jede exportierbare Messung ankreuzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untick every measurement that can be exported</source>
        <translation>Alle Kreuze bei den exportierbaren Messungen entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the ticked measurements to a report file</source>
        <translation>Die angekreuzten Messungen in eine Berichtsdatei schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the ticked measurements side by side</source>
        <translation>Die angekreuzten Messungen nebeneinander vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Zurück zur Sitzungsübersicht</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Tabelle / CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFRMME</name>
    <message>
        <location filename="../screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.cpp" line="+22"/>
        <source>Load Sample / Load Reference:</source>
        <translation>Probe einsetzen / Referenz einsetzen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.</source>
        <translation>Mit diesen Knöpfen stellst du eine gefüllte Küvette in das Absorptionsspektrometer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is</source>
        <translation>Bei &quot;Referenz einsetzen&quot; enthält die Küvette das Lösungsmittel, in diesem Versuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toluene. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage</source>
        <translation>Toluol. Bei &quot;Probe einsetzen&quot; wird die Lösung eingesetzt, die bei der Lösungsherstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is loaded.</source>
        <translation>bereitet wurde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan:</source>
        <translation>Wellenlängen-Scan:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to measure the absorption spectrum of the loaded cuvette. If a reference</source>
        <translation>Damit misst du das Absorptionsspektrum der eingesetzten Küvette. Wurde eine Referenz-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solution is measured, this will be subtracted from subsequent sample measurements to correct</source>
        <translation>lösung gemessen, wird sie von den folgenden Probenmessungen abgezogen, um Küvette und</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,</source>
        <translation>Lösungsmittel auszugleichen. Sonst sind die Extinktionswerte der Referenz null,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>which is equivalent to using air as a reference.</source>
        <translation>als wäre Luft die Referenz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength:</source>
        <translation>Einzelne Wellenlänge:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.</source>
        <translation>Damit beobachtest du eine einzelne Wellenlänge und prüfst Extinktion und Transmission.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can select different integaration times to improve the precision of the measurements.</source>
        <translation>Verschiedene Integrationszeiten verbessern die Genauigkeit der Messungen.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Kavlo - Vistrel - Measurement</source>
        <translation>Kavlo - Vistrel - Messung</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+48"/>
        <source>Sample</source>
        <extracomment>Measurement screen, control LabelM1, 620 px wide
----------
Measurement screen, control Label3, 620 px wide</extracomment>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Load Sample</source>
        <extracomment>Measurement screen, control ButtonT1, 100 px wide</extracomment>
        <translation>Probe einsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Reference</source>
        <extracomment>Measurement screen, control ButtonT2, 100 px wide</extracomment>
        <translation>Referenz einsetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan</source>
        <extracomment>Measurement screen, control ButtonT3, 100 px wide</extracomment>
        <translation>Spektrum messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength</source>
        <extracomment>Measurement screen, control ButtonT4, 100 px wide</extracomment>
        <translation>Eine Wellenlänge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lamps On/Off</source>
        <extracomment>Measurement screen, control CheckGroup1, 100 px wide</extracomment>
        <translation>Lampen an/aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Ultraviolet</source>
        <extracomment>Measurement screen, control CheckBoxL1, 88 px wide</extracomment>
        <translation> Ultraviolett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Visible</source>
        <extracomment>Measurement screen, control CheckBoxL2, 88 px wide</extracomment>
        <translation> Sichtbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature Control</source>
        <extracomment>Measurement screen, control GroupBox1, 189 px wide</extracomment>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <extracomment>Measurement screen, control LabelT1, 36 px wide</extracomment>
        <translation>Soll</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Return</source>
        <extracomment>Measurement screen, control ButtonM2, 80 px wide
----------
Measurement screen, control ButtonS2, 100 px wide</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Wavelength Scan Control (nm)</source>
        <extracomment>Measurement screen, control GroupBox2, 167 px wide</extracomment>
        <translation>Messbereich (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nm  to</source>
        <extracomment>Measurement screen, control Label1, 36 px wide</extracomment>
        <translation>nm bis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nm.</source>
        <extracomment>Measurement screen, control Label2, 30 px wide</extracomment>
        <translation>nm.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wavelength scan range
Min = 200,  Max = 800.</source>
        <extracomment>Measurement screen, scan view, Label6 under the range edits: two lines, 152 px wide</extracomment>
        <translation>Messbereich
Min. = 200,  Max. = 800.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Speed</source>
        <extracomment>Measurement screen, control RadioGroup1, 220 px wide</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Measurement screen, control RadioButtonS1, 68 px wide</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <extracomment>Measurement screen, control RadioButtonS2, 68 px wide</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow</source>
        <extracomment>Measurement screen, control RadioButtonS3, 68 px wide</extracomment>
        <translation>Langsam</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement Mode</source>
        <extracomment>Measurement screen, control RadioGroup2, 220 px wide</extracomment>
        <translation>Messart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absorbance</source>
        <extracomment>Measurement screen, control RadioButtonM1, 104 px wide</extracomment>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmittance</source>
        <extracomment>Measurement screen, control RadioButtonM2, 104 px wide</extracomment>
        <translation>Transmission</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cursor (nm)</source>
        <extracomment>Measurement screen, control GroupBox3, 96 px wide</extracomment>
        <translation>Cursor (nm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scan</source>
        <extracomment>Measurement screen, control ButtonS1, 100 px wide</extracomment>
        <translation>Messen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Return</source>
        <translation>Sichern, zurück</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Put the sample cuvette into the spectrometer</source>
        <translation>Die Probenküvette in das Spektrometer stellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the reference cuvette of toluene into the spectrometer</source>
        <translation>Die Referenzküvette mit Toluol in das Spektrometer stellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the scan view to measure the spectrum</source>
        <translation>Die Messansicht öffnen, um das Spektrum zu messen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available for this experiment</source>
        <translation>In diesem Versuch nicht verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ultraviolet lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL1</extracomment>
        <translation>UV-Lampe</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Lamps On/Off: ticked is on</source>
        <translation>Lampen an/aus: angekreuzt heißt an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visible lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL2</extracomment>
        <translation>Lampe für sichtbares Licht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target temperature</source>
        <extracomment>Measurement screen, what a screen reader says of EditT1</extracomment>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature Control, whole degrees C</source>
        <translation>Temperaturregelung, ganze Grad Celsius</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature indicator</source>
        <translation>Temperaturanzeige</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blinking: the temperature is moving to its target</source>
        <translation>Blinkt: die Temperatur nähert sich dem Sollwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steady: the temperature is at its target</source>
        <translation>Leuchtet: die Temperatur hat den Sollwert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart this measurement</source>
        <translation>Diese Messung neu beginnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Zurück zur Sitzungsübersicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan start (nm)</source>
        <translation>Messbeginn (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan end (nm)</source>
        <translation>Messende (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor&apos;s wavelength; Enter moves the cursor there</source>
        <translation>Wellenlänge des Cursors; Eingabe setzt den Cursor dorthin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor step</source>
        <translation>Cursorschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrows move the cursor by 0.5 nm</source>
        <translation>Pfeil links und rechts bewegen den Cursor um 0,5 nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor 0.5 nm left</source>
        <translation>Cursor 0,5 nm nach links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor 0.5 nm right</source>
        <translation>Cursor 0,5 nm nach rechts</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Stop: ends the scan; a stopped scan cannot be saved</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Stop</extracomment>
        <translation>Stopp: beendet die Messung; eine angehaltene Messung lässt sich nicht sichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear: clears the spectrum for a new scan</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Clear</extracomment>
        <translation>Löschen: löscht das Spektrum für eine neue Messung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan: starts a scan of the range set above</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Scan</extracomment>
        <translation>Messen: startet eine Messung über den oben eingestellten Bereich</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scanning %1 to %2 nm, %3.</source>
        <extracomment>Measurement screen, said when a scan starts: %1 and %2 the range in nm, %3 the speed (Fast, Medium, Slow)</extracomment>
        <translation>Messung von %1 bis %2 nm, %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scan finished.</source>
        <extracomment>Measurement screen, said when a scan ends</extracomment>
        <translation>Messung beendet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan stopped at %1 nm; it cannot be saved.</source>
        <translation>Messung bei %1 nm angehalten; sie lässt sich nicht sichern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spectrum cleared.</source>
        <extracomment>Measurement screen, said when the spectrum is cleared</extracomment>
        <translation>Spektrum gelöscht.</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Return: leave the scan view</source>
        <translation>Zurück: die Messansicht verlassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the measurement and return</source>
        <translation>Die Messung sichern und zurückgehen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spectrum plot</source>
        <translation>Spektrumsdiagramm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor at %1. %2. %3</source>
        <extracomment>Measurement screen, what a screen reader says of the spectrum plot: %1 the reading at the cursor, %2 what the plot shows, %3 the keys that move the cursor</extracomment>
        <translation>Cursor bei %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>TFRMMS</name>
    <message>
        <location filename="../screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.cpp" line="+94"/>
        <source>None</source>
        <extracomment>Solutions preparation screen, first item of the flask and pipette lists (75 px wide): nothing chosen yet</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Kavlo - Vistrel - Solutions Preparation</source>
        <translation>Kavlo - Vistrel - Lösungen herstellen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <extracomment>Solutions preparation screen, control Label1</extracomment>
        <translation>Stoff</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+203"/>
        <source>Dilution</source>
        <extracomment>Solutions preparation screen, control Label2</extracomment>
        <translation>Verdünnung</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+30"/>
        <source>Select Flask Size</source>
        <translation>Kolbengröße wählen</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+12"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+12"/>
        <source>OK</source>
        <extracomment>Solutions preparation screen, control ButtonA1, 160 px wide
----------
Solutions preparation screen, control ButtonB3, 160 px wide
----------
Solutions preparation screen, control ButtonC3, 160 px wide
----------
Solutions preparation screen, control ButtonD1, 160 px wide
----------
Solutions preparation screen, control ButtonE1, 160 px wide
----------
Solutions preparation screen, control ButtonF3, 160 px wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Weigh Solute (mg)</source>
        <translation>Stoff einwiegen (mg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add solute</source>
        <extracomment>Solutions preparation screen, control ButtonB1, 75 px wide</extracomment>
        <translation>Zugeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <location line="+24"/>
        <source>Stop</source>
        <extracomment>Solutions preparation screen, control ButtonB2, 75 px wide
----------
Solutions preparation screen, control ButtonC2, 75 px wide
----------
Solutions preparation screen, control ButtonF2, 75 px wide</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Weight = 0.00</source>
        <extracomment>Solutions preparation screen, control LabelB1</extracomment>
        <translation>Masse = 0,00</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <source>Fill Flask</source>
        <translation>Kolben auffüllen</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+24"/>
        <source>Add solvent</source>
        <extracomment>Solutions preparation screen, control ButtonC1, 75 px wide
----------
Solutions preparation screen, control ButtonF1, 75 px wide</extracomment>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+24"/>
        <source>Volume = 0.00 %</source>
        <extracomment>Solutions preparation screen, control LabelC1
----------
Solutions preparation screen, control LabelF1</extracomment>
        <translation>Volumen = 0,00 %</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Pipette Stock Solution</source>
        <translation>Stammlösung pipettieren</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Slow</source>
        <extracomment>Solutions preparation screen, control Label3</extracomment>
        <translation>Langsam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Solutions preparation screen, control Label4</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart</source>
        <extracomment>Solutions preparation screen, control ButtonM1, 75 px wide</extracomment>
        <translation>Neustart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <extracomment>Solutions preparation screen, control ButtonM2, 75 px wide</extracomment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Solutions preparation screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and Return</source>
        <extracomment>Solutions preparation screen, control ButtonM4, 100 px wide</extracomment>
        <translation>Sichern, zurück</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Flask size</source>
        <translation>Kolbengröße</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1: the stock solution&apos;s flask</source>
        <translation>%1: der Kolben der Stammlösung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the dilution&apos;s flask</source>
        <translation>%1: der Kolben der Verdünnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipette volume</source>
        <translation>Pipettenvolumen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: the volume to pipette</source>
        <translation>%1: das zu pipettierende Volumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this flask for the stock solution</source>
        <translation>OK: diesen Kolben für die Stammlösung nehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solute: start weighing solute into the flask</source>
        <translation>Zugeben: beginnen, Stoff in den Kolben einzuwiegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop adding solute</source>
        <translation>Zugabe des Stoffs anhalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: accept this weight, %1</source>
        <translation>OK: diese Masse übernehmen, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK: accept the stock flask&apos;s fill, %1</source>
        <translation>OK: Füllung des Stammlösungskolbens übernehmen, %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK: accept the dilution flask&apos;s fill, %1</source>
        <translation>OK: Füllung des Verdünnungskolbens übernehmen, %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add solvent: start filling the stock flask</source>
        <translation>Auffüllen: beginnen, den Kolben der Stammlösung zu füllen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the stock flask</source>
        <translation>Füllen des Stammlösungskolbens anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK: use this flask for the dilution</source>
        <translation>OK: diesen Kolben für die Verdünnung nehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this pipette</source>
        <translation>OK: diese Pipette nehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solvent: start filling the dilution flask</source>
        <translation>Auffüllen: beginnen, den Kolben der Verdünnung zu füllen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the dilution flask</source>
        <translation>Füllen des Verdünnungskolbens anhalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed of adding</source>
        <translation>Zugabegeschwindigkeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From Slow to Fast</source>
        <translation>Von langsam bis schnell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart: start this preparation again</source>
        <translation>Neustart: diese Herstellung neu beginnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat: undo the current step</source>
        <translation>Wiederholen: den aktuellen Schritt zurücknehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return without saving</source>
        <translation>Zurück ohne zu sichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and Return to the session control screen</source>
        <translation>Sichern und zurück zur Sitzungsübersicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The flask on the bench</source>
        <translation>Der Kolben auf dem Labortisch</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Dilution - %1</source>
        <translation>Verdünnung - %1</translation>
    </message>
</context>
<context>
    <name>TFRMSC</name>
    <message>
        <location filename="../screens/kvl_b01_f03_session/kvl_b01_f03_session.cpp" line="+24"/>
        <source>Don&apos;t forget to read the pdf file:
&quot;Getting Started&quot;, available from the
START menu in the Kavlo folder.

ADVICE FOR DEMO

To run the demonstration session,
use &quot;Session Reference&quot; = &quot;DEMO&quot; 
and leave the &quot;Password&quot; blank (i.e.
no password). To start, press the
&lt;Student Login&gt; button.

ADVICE FOR STUDENTS

Your supervisor will have created a
session file specifically tailored for
you. To start your measurement
session, you will need to enter the
&quot;Session Reference&quot; and &quot;Password&quot;
issued to you, then press the
&lt;Student Login&gt; button.

ADVICE FOR SUPERVISORS

When you login as a supervisor, you
can create session files tailored for
individual students.</source>
        <extracomment>Session control screen, the advice panel LabelM1: 176 x 390 px, about 36 characters a line, 30 lines</extracomment>
        <translation>Lies die PDF-Datei &quot;Erste Schritte&quot;,
zu finden im START-Menü im Ordner
Kavlo.

HINWEIS ZUR DEMO

Für die Vorführsitzung gib als
&quot;Sitzungskennung&quot; &quot;DEMO&quot; ein und
lass das &quot;Passwort&quot; leer (also
kein Passwort). Zum Beginnen
drücke &lt;Schüler-Login&gt;.

HINWEIS FÜR SCHÜLER

Deine Lehrkraft hat für dich eine
eigene Sitzungsdatei angelegt. Um
deine Messsitzung zu beginnen, gib
die &quot;Sitzungskennung&quot; und das
&quot;Passwort&quot; ein, die du erhalten
hast, und drücke &lt;Schüler-Login&gt;.

HINWEIS FÜR LEHRKRÄFTE

Nach der Anmeldung als Lehrkraft
können Sie Sitzungsdateien für
einzelne Schüler anlegen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the Unknown mixture</source>
        <translation>dem unbekannten Gemisch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dilution %1 of %2</source>
        <translation>Verdünnung %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the spectrum of the Unknown mixture</source>
        <translation>das Spektrum des unbekannten Gemischs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the spectrum of %1</source>
        <translation>das Spektrum von %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Done.</source>
        <extracomment>What a screen reader adds after a step&apos;s Go, View or Delete: %1 the button&apos;s description</extracomment>
        <translation>%1. Erledigt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Not done yet.</source>
        <translation>%1. Noch nicht erledigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go: prepare a stock solution of %1</source>
        <translation>Los: eine Stammlösung von %1 herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View: view the stock solution of %1</source>
        <translation>Ansehen: die Stammlösung von %1 ansehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete: delete the stock solution of %1</source>
        <translation>Löschen: die Stammlösung von %1 löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go: prepare %1</source>
        <translation>Los: %1 herstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>View: view %1</source>
        <translation>Ansehen: %1 ansehen</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Delete: delete %1</source>
        <translation>Löschen: %1 löschen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Go: measure %1</source>
        <translation>Los: %1 messen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavlo - Vistrel - Session Control</source>
        <translation>Kavlo - Vistrel - Sitzung</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Session reference:</source>
        <extracomment>Session control screen, control LabelA1</extracomment>
        <translation>Sitzungskennung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password:</source>
        <extracomment>Session control screen, control LabelA2</extracomment>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name:</source>
        <extracomment>Session control screen, control LabelA3</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Supervisor Login</source>
        <extracomment>Session control screen, control ButtonA1, 100 px wide</extracomment>
        <translation>Lehrer-Login</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student Login</source>
        <extracomment>Session control screen, control ButtonA2, 100 px wide</extracomment>
        <translation>Schüler-Login</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <extracomment>Session control screen, control LabelB0</extracomment>
        <translation>Schritt 1 - Probe wählen und Stammlösung herstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene</source>
        <translation>Acenaphthen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anthracene</source>
        <translation>Anthracen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perylene</source>
        <translation>Perylen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stock solution prepared</source>
        <extracomment>Session control screen, control CheckBoxB1</extracomment>
        <translation>Stammlösung fertig</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <location line="+8"/>
        <source>Go</source>
        <extracomment>Session control screen, control ButtonB1G, 48 px wide
----------
Session control screen, control ButtonC1G, 48 px wide
----------
Session control screen, control ButtonC2G, 48 px wide</extracomment>
        <translation>Los</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <location line="+8"/>
        <source>View</source>
        <extracomment>Session control screen, control ButtonB1V, 48 px wide
----------
Session control screen, control ButtonC1V, 48 px wide
----------
Session control screen, control ButtonC2V, 48 px wide</extracomment>
        <translation>Ansehen</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+18"/>
        <location line="+8"/>
        <source>Delete</source>
        <extracomment>Session control screen, control ButtonB1D, 48 px wide
----------
Session control screen, control ButtonC1D, 48 px wide
----------
Session control screen, control ButtonC2D, 48 px wide</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <extracomment>Session control screen, control LabelC0</extracomment>
        <translation>Schritt 2 - Messprobe herstellen und messen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measurement number (01 to 10)</source>
        <extracomment>Session control screen, control LabelC1</extracomment>
        <translation>Messung Nr. (01 bis 10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dilution prepared</source>
        <extracomment>Session control screen, control CheckBoxC1</extracomment>
        <translation>Verdünnung fertig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Spectrum measured</source>
        <extracomment>Session control screen, control CheckBoxC2</extracomment>
        <translation>Spektrum gemessen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <extracomment>Session control screen, control ButtonM1, 75 px wide</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Session control screen, control ButtonM2, 75 px wide</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out</source>
        <extracomment>Session control screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Session control screen, control ButtonM4, 75 px wide</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sample</source>
        <extracomment>Session control screen, what a screen reader says of ComboBoxB1</extracomment>
        <translation>Probe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export: write measurements to a report file</source>
        <translation>Exportieren: Messungen in eine Berichtsdatei schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset: erase all the work of this session</source>
        <translation>Zurücksetzen: die ganze Arbeit dieser Sitzung löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out: save and end this session</source>
        <translation>Abmelden: sichern und diese Sitzung beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit: end the program</source>
        <translation>Beenden: das Programm beenden</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Logged in. Student name: %1</source>
        <extracomment>Session control screen, said after a student login: %1 the student&apos;s name</extracomment>
        <translation>Angemeldet. Name: %1</translation>
    </message>
</context>
<context>
    <name>TFRMSP</name>
    <message>
        <location filename="../app/kvl_b01_f01_splash.cpp" line="+89"/>
        <source>UV-Vis absorption spectroscopy</source>
        <translation>UV/Vis-Absorptionsspektroskopie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Havermoor Limited - Vistrel</source>
        <translation>Havermoor Limited - Vistrel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Havermoor Limited
Vistrel
Version %1 (C++ / Qt edition)</source>
        <extracomment>Splash screen, Label1: three lines in 263 x 39 px, %1 the version</extracomment>
        <translation>Havermoor Limited
Vistrel
Version %1 (C++-/Qt-Ausgabe)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading :</source>
        <extracomment>Splash screen, control Label2</extracomment>
        <translation>Lädt:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Beer-Lambert Law and Identification
of an Unknown Mixture.</source>
        <extracomment>Splash screen, control Label4</extracomment>
        <translation>Lambert-Beer-Gesetz und Bestimmung
eines unbekannten Gemischs.</translation>
    </message>
</context>
<context>
    <name>TFRMSU</name>
    <message>
        <location filename="../screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.cpp" line="+20"/>
        <source>Vistrel - Supervisor Screen</source>
        <translation>Vistrel - Lehrkraft</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Supervisor Session Creation Screen</source>
        <extracomment>Supervisor screen, control LabelA1</extracomment>
        <translation>Sitzungen für Schüler anlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <extracomment>Supervisor screen, the explanation LabelA2 under the title: three lines in 389 x 39 px</extracomment>
        <translation>Für jeden Schüler oder jede Schülergruppe kann eine eigene Sitzung angelegt werden.
Füllen Sie dazu das Formular unten aus und drücken Sie dann
&lt;Sitzungsdatei anlegen&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Session reference</source>
        <extracomment>Supervisor screen, control LabelB1</extracomment>
        <translation>Sitzungskennung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <extracomment>Supervisor screen, control LabelB2</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name</source>
        <extracomment>Supervisor screen, control LabelB3</extracomment>
        <translation>Name des Schülers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>For the &quot;Unknown&quot; solution - concentrations in micromoles/litre:</source>
        <extracomment>Supervisor screen, control LabelC0</extracomment>
        <translation>Für die &quot;Unbekannte&quot; - Konzentrationen in Mikromol/Liter:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acenaphthene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC1</extracomment>
        <translation>Acenaphthen (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC2</extracomment>
        <translation>Anthracen (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC3</extracomment>
        <translation>Perylen (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate session file</source>
        <extracomment>Supervisor screen, control Button1, 168 px wide</extracomment>
        <translation>Sitzungsdatei anlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Text Record</source>
        <extracomment>Supervisor screen, control CheckBox1, 106 px wide</extracomment>
        <translation>Als Text sichern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Return</source>
        <extracomment>Supervisor screen, control Button2, 75 px wide</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Concentration in the Unknown mixture, micromoles per litre</source>
        <translation>Konzentration im unbekannten Gemisch, Mikromol pro Liter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Return to the session control screen</source>
        <translation>Zurück zur Sitzungsübersicht</translation>
    </message>
</context>
</TS>
