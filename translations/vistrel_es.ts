<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FormControls</name>
    <message>
        <location filename="../app/forms/accessible_text.cpp" line="+291"/>
        <source>done</source>
        <extracomment>What a screen reader says of a step&apos;s done-tick</extracomment>
        <translation>hecho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not done</source>
        <translation>no hecho</translation>
    </message>
    <message>
        <location filename="../app/forms/form_controls.h" line="+106"/>
        <source>Left and Right move the cursor by 0.5 nm, Page Up and Page Down by 10 nm.</source>
        <extracomment>What a screen reader says of the keys of a spectrum plot</extracomment>
        <translation>Izquierda y Derecha mueven el cursor 0,5 nm; Re Pág y Av Pág, 10 nm.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../tools/guide/guide_pdf.cpp" line="+250"/>
        <source>Contents</source>
        <extracomment>The Getting Started guide: the heading of its contents page</extracomment>
        <translation>Índice</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Vistrel — Getting Started</source>
        <extracomment>The Getting Started guide: the left of every page&apos;s footer</extracomment>
        <translation>Vistrel — Primeros pasos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>The Getting Started guide: the right of every page&apos;s footer</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vistrel - Getting Started</source>
        <extracomment>The Getting Started guide: the title of the PDF file</extracomment>
        <translation>Vistrel - Primeros pasos</translation>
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
        <translation> y </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <translation>Acenafteno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene</source>
        <translation>Antraceno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene</source>
        <translation>Perileno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <extracomment>The unknown mixture of the three compounds</extracomment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene %1</source>
        <extracomment>A spectrum&apos;s name: the compound and its measurement number (01 to 10)</extracomment>
        <translation>Acenafteno %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene %1</source>
        <translation>Antraceno %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene %1</source>
        <translation>Perileno %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown %1</source>
        <translation>Desconocido %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene - %1</source>
        <extracomment>Measurement screen title (620 px): the compound and the measurement number</extracomment>
        <translation>Acenafteno - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene - %1</source>
        <translation>Antraceno - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene - %1</source>
        <translation>Perileno - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown - %1</source>
        <translation>Desconocido - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference / Toluene</source>
        <extracomment>Measurement screen title (620 px) while the reference cuvette of solvent is loaded</extracomment>
        <translation>Referencia / Tolueno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>Measurement screen title before anything is loaded</extracomment>
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Student Login.</source>
        <translation>Inicio de sesión de estudiante no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Inicio de sesión de profesor no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session file for this reference is damaged and cannot be opened.
It has been left as it is. Please tell your supervisor.</source>
        <translation>El archivo de sesión de esta referencia está dañado y no se puede abrir.
Se ha dejado como estaba. Avisa a tu profesor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will reset the stock solution. It will also delete
all measurements made using the stock solution.
Are you sure?</source>
        <translation>Se restablecerá la disolución madre. También se borrarán
todas las medidas hechas con la disolución madre.
¿Seguro?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the solution. It will also delete
any measurement made using the solution.
Are you sure?</source>
        <translation>Se borrará la disolución y también
cualquier medida hecha con ella.
¿Seguro?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the measurements
Are you sure?</source>
        <translation>Se borrarán las medidas
¿Seguro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will erase all data.
Are you sure?</source>
        <translation>Se borrarán todos los datos.
¿Seguro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end your session.
Are you sure?</source>
        <translation>Se cerrará tu sesión.
¿Seguro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end the program.
Are you sure?</source>
        <translation>Se cerrará el programa.
¿Seguro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 holds no Sessions folder, so it is not a class folder.
Check the name, and that the shared folder is mounted.
To make a new class folder there, run:
vistrel-admin -C %2 init</source>
        <extracomment>%1 the folder named with -C, %2 the same name in the command that makes it a class folder</extracomment>
        <translation>La carpeta %1 no contiene una carpeta Sessions, así que no es una carpeta de clase.
Comprueba el nombre y que la carpeta compartida esté montada.
Para crear ahí una carpeta de clase, ejecuta:
vistrel-admin -C %2 init</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-C needs the class folder after it (-C DIR, the folder that holds Sessions)</source>
        <extracomment>vistrel -C without a folder after it, said on the terminal and in a message box</extracomment>
        <translation>-C necesita detrás la carpeta de clase (-C CARPETA, la carpeta que contiene Sessions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-C was given an empty folder name; name the class folder (the folder that holds Sessions)</source>
        <translation>-C recibió un nombre de carpeta vacío; indica la carpeta de clase (la carpeta que contiene Sessions)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File creation failed.</source>
        <extracomment>A save that failed: the first line of the message</extracomment>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your work has been kept in:</source>
        <extracomment>After a failed save; the next line names the file the work was kept in</extracomment>
        <translation>Tu trabajo se ha guardado en:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work could not be kept anywhere else either: tell your supervisor before you log out.</source>
        <translation>Tu trabajo tampoco se pudo guardar en otro sitio: avisa a tu profesor antes de cerrar la sesión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session file could not be read to compare it with your work, so it was not replaced.</source>
        <extracomment>Why a save failed, the line after &quot;File creation failed.&quot;</extracomment>
        <translation>No se pudo leer el archivo de sesión para compararlo con tu trabajo, así que no se ha reemplazado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The session file was changed elsewhere and that version could not be kept beside it, so it was not replaced.</source>
        <translation>El archivo de sesión se modificó en otro sitio y esa versión no se pudo guardar al lado, así que no se ha reemplazado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The link %1 leads to no file, and nothing is made through a link.</source>
        <extracomment>Why a save failed: %1 the link&apos;s name</extracomment>
        <translation>El enlace %1 no lleva a ningún archivo, y no se crea nada a través de un enlace.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link %1 belongs to another user, so nothing was written through it.</source>
        <translation>El enlace %1 pertenece a otro usuario, así que no se ha escrito nada a través de él.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe or a device, not a file, so nothing was written to it.</source>
        <extracomment>Why a save failed: %1 the file&apos;s name</extracomment>
        <translation>%1 es una tubería con nombre o un dispositivo, no un archivo, así que no se ha escrito nada en él.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This session was changed elsewhere (another computer or another window) since it was opened here.
Your work has been saved; the other version was kept as:
%1</source>
        <extracomment>%1 the name of the copy that was kept</extracomment>
        <translation>Esta sesión se modificó en otro sitio (otro ordenador u otra ventana) desde que se abrió aquí.
Tu trabajo está guardado; la otra versión se ha conservado como:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value.</source>
        <translation>Valor no válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session file created.</source>
        <translation>Archivo de sesión creado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 already has a session file, which cannot be read.
Replace it with a new, empty session?</source>
        <extracomment>%1 the session reference</extracomment>
        <translation>La sesión %1 ya tiene un archivo de sesión, que no se puede leer.
¿Reemplazarlo por una sesión nueva y vacía?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Session %1 already holds work:
%2.
Replace it with a new, empty session and lose that work?</source>
        <extracomment>%1 the session reference, %2 the work it holds (&quot;1 stock solution, 2 dilutions and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation>La sesión %1 ya contiene trabajo:
%2.
¿Reemplazarla por una sesión nueva y vacía y perder ese trabajo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stock solution</source>
        <translation>%1 disolución madre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stock solutions</source>
        <translation>%1 disoluciones madre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilution</source>
        <translation>%1 dilución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilutions</source>
        <translation>%1 diluciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectrum</source>
        <translation>%1 espectro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectra</source>
        <translation>%1 espectros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Unknown&apos;s spectrum</source>
        <translation>el espectro del desconocido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select a flask size.</source>
        <translation>Tienes que elegir el tamaño del matraz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 mg.</source>
        <translation>Necesitas más de %1 mg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 ml.</source>
        <translation>Necesitas más de %1 ml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to select a pipette volume.</source>
        <translation>Tienes que elegir el volumen de la pipeta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weight = %1</source>
        <extracomment>Read-out of the balance, about 70 px</extracomment>
        <translation>Masa = %1</translation>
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
        <translation>Matraz vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty flask, its size not chosen yet</source>
        <translation>Matraz vacío, sin tamaño elegido todavía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask</source>
        <translation>Matraz de %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 mg of solute</source>
        <translation>Matraz de %1 ml con %2 mg de soluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 µl of stock solution</source>
        <translation>Matraz de %1 ml con %2 µl de disolución madre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no solvent yet</source>
        <translation>aún sin disolvente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled to %1 ml</source>
        <translation>lleno hasta %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below the mark</source>
        <translation>por debajo del aforo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above the mark</source>
        <translation>por encima del aforo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on the mark</source>
        <translation>en el aforo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just below the mark</source>
        <translation>justo por debajo del aforo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just above the mark</source>
        <translation>justo por encima del aforo</translation>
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
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference not measured.
Are you sure you want to continue?</source>
        <translation>Referencia no medida.
¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more lamps is off.
Are you sure you want to continue?</source>
        <translation>Una o más lámparas están apagadas.
¿Seguro que quieres continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in wavelength values.</source>
        <translation>Error en los valores de longitud de onda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>No se puede medir por debajo del intervalo de longitudes de onda de la referencia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>No se puede medir por encima del intervalo de longitudes de onda de la referencia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available for this experiment</source>
        <translation>No disponible en este experimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan</source>
        <extracomment>The scan button (100 px): starts a scan</extracomment>
        <translation>Medir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>The scan button (100 px): stops the running scan</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>The scan button (100 px): clears the finished scan</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in a number edit (34 to 50 px) whose value cannot be used</extracomment>
        <translation>Error</translation>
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
        <translation>Mín.: %1    Máx.: %2</translation>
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
        <translation>espectro de absorbancia de %1 a %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not scanned yet</source>
        <translation>aún sin medir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scanned to %1 nm so far</source>
        <translation>medido hasta %1 nm por ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest absorbance %1 at %2 nm</source>
        <translation>absorbancia máxima %1 a %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nm: absorbance %2, transmittance %3</source>
        <translation>%1 nm: absorbancia %2, transmitancia %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>absorbance %1</source>
        <extracomment>The reading at the cursor in the mode shown, after its wavelength (&quot;356.5 nm, absorbance 0.8730&quot;)</extracomment>
        <translation>absorbancia %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>transmittance %1</source>
        <translation>transmitancia %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No spectra.</source>
        <translation>Ningún espectro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance against wavelength from %1 to %2 nm</source>
        <translation>Absorbancia frente a longitud de onda de %1 a %2 nm</translation>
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
        <translation>%1 a %2 µmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor at %1 nm</source>
        <translation>Cursor en %1 nm</translation>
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
        <translation>%1 sin medir</translation>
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
        <translation>%1 punto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no line</source>
        <translation>sin recta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fewer than two readings below %1</source>
        <translation>menos de dos lecturas por debajo de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (saturated)</source>
        <translation>%1 punto descartado (saturado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (saturated)</source>
        <translation>%1 puntos descartados (saturados)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (reference too dark)</source>
        <translation>%1 punto descartado (referencia demasiado oscura)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (reference too dark)</source>
        <translation>%1 puntos descartados (referencia demasiado oscura)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 saturated</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out as saturated</extracomment>
        <translation>%1 saturados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 too dark</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out, the reference too dark</extracomment>
        <translation>%1 muy oscuros</translation>
    </message>
</context>
<context>
    <name>TFRMAN</name>
    <message>
        <location filename="../screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.cpp" line="+23"/>
        <source>Click the plot, or press Left or Right on it, to move the cursor by 0.5 nm.</source>
        <extracomment>Analysis screen, the hint LabelH1 beside the wavelength edit (about 500 px)</extracomment>
        <translation>Haz clic en la gráfica o pulsa Izquierda/Derecha para mover el cursor 0,5 nm.</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Kavlo - Vistrel - Analysis</source>
        <translation>Kavlo - Vistrel - Análisis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spectra</source>
        <translation>Espectros</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Wavelength (nm)</source>
        <translation>Longitud de onda (nm)</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Wavelength (nm)</source>
        <comment>edit label</comment>
        <extracomment>Analysis screen, LabelW1 before the cursor&apos;s wavelength edit: at most 86 px</extracomment>
        <translation>λ (nm)</translation>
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
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Readings at the cursor</source>
        <translation>Lecturas en el cursor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibration at the cursor</source>
        <translation>Calibración en el cursor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compound</source>
        <translation>Compuesto</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left out</source>
        <translation>Excl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration lines at the cursor</source>
        <translation>Rectas de calibración en el cursor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy</source>
        <extracomment>Analysis screen, control ButtonM1, 100 px wide</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Analysis screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Copies the readings and the calibration lines for a spreadsheet</source>
        <translation>Copia las lecturas y las rectas de calibración para una hoja de cálculo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the export screen</source>
        <translation>Volver a la pantalla de exportación</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No calibration line at the cursor.</source>
        <translation>Ninguna recta de calibración en el cursor.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No stored measurement is ticked: return and tick some.</source>
        <translation>No hay ninguna medida guardada marcada: vuelve y marca alguna.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Copied at %1 nm: paste into a spreadsheet.</source>
        <translation>Copiado en %1 nm: pégalo en una hoja de cálculo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>A at %1</source>
        <translation>A en %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Beer&apos;s law at %1 nm (ε in L mol⁻¹ cm⁻¹)</source>
        <translation>Ley de Beer a %1 nm (ε en L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No compound has two ticked dilutions
scanned at %1 nm.</source>
        <translation>Ningún compuesto tiene dos diluciones marcadas
medidas a %1 nm.</translation>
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
        <translation>Kavlo - Vistrel - Exportación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <extracomment>Export screen, the explanation LabelT1 at the top: 2 lines of at most 570 px</extracomment>
        <translation>La exportación escribe los datos de las medidas en un archivo &quot;.txt&quot; o &quot;.csv&quot;.
Los &quot;.csv&quot; se abren en una hoja de cálculo. Marca las medidas y pulsa &lt;Exportar&gt;.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select all</source>
        <extracomment>Export screen, control ButtonS1, 75 px wide</extracomment>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear all</source>
        <extracomment>Export screen, control ButtonS2, 75 px wide</extracomment>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <extracomment>Export screen, control LabelM1</extracomment>
        <translation>Acenafteno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene</source>
        <extracomment>Export screen, control LabelM2</extracomment>
        <translation>Antraceno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene</source>
        <extracomment>Export screen, control LabelM3</extracomment>
        <translation>Perileno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixture</source>
        <extracomment>Export screen, control LabelM4</extracomment>
        <translation>Mezcla</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Include %1 measurement %2 in the report</source>
        <translation>Incluir %1, medida %2, en el informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include the Unknown mixture in the report</source>
        <extracomment>Export screen, what a screen reader says of CheckBoxD01</extracomment>
        <translation>Incluir la mezcla desconocida en el informe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <extracomment>Export screen, control ButtonM1, 100 px wide</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analyse</source>
        <extracomment>Export screen, control ButtonM3, 100 px wide</extracomment>
        <translation>Analizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Export screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick every measurement that can be exported</source>
        <translation>Marcar todas las medidas exportables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untick every measurement that can be exported</source>
        <translation>Desmarcar todas las medidas exportables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the ticked measurements to a report file</source>
        <translation>Escribir las medidas marcadas en un archivo de informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the ticked measurements side by side</source>
        <translation>Comparar las medidas marcadas una junto a otra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Volver a la pantalla de sesión</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Hoja de cálculo / archivo CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFRMME</name>
    <message>
        <location filename="../screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.cpp" line="+22"/>
        <source>Load Sample / Load Reference:</source>
        <translation>Cargar muestra / Cargar referencia:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.</source>
        <translation>Estos botones colocan una cubeta con líquido en el espectrómetro de absorción.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is</source>
        <translation>Con &quot;Cargar referencia&quot; la cubeta contiene el disolvente, que en este experimento es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toluene. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage</source>
        <translation>tolueno. Con &quot;Cargar muestra&quot; se carga la disolución preparada en la etapa de preparación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is loaded.</source>
        <translation>de disoluciones.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan:</source>
        <translation>Barrido de longitud de onda:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to measure the absorption spectrum of the loaded cuvette. If a reference</source>
        <translation>Mide el espectro de absorción de la cubeta cargada. Si se ha medido una disolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solution is measured, this will be subtracted from subsequent sample measurements to correct</source>
        <translation>de referencia, se resta de las medidas siguientes de la muestra para corregir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,</source>
        <translation>la absorbancia de la cubeta y del disolvente. Si no, la absorbancia de referencia es cero,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>which is equivalent to using air as a reference.</source>
        <translation>lo que equivale a usar aire como referencia.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength:</source>
        <translation>Longitud de onda única:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.</source>
        <translation>Sigue una sola longitud de onda para examinar la absorbancia y la transmitancia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can select different integaration times to improve the precision of the measurements.</source>
        <translation>Puedes elegir tiempos de integración para mejorar la precisión de las medidas.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Kavlo - Vistrel - Measurement</source>
        <translation>Kavlo - Vistrel - Medida</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+48"/>
        <source>Sample</source>
        <extracomment>Measurement screen, control LabelM1, 620 px wide
----------
Measurement screen, control Label3, 620 px wide</extracomment>
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Load Sample</source>
        <extracomment>Measurement screen, control ButtonT1, 100 px wide</extracomment>
        <translation>Cargar muestra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Reference</source>
        <extracomment>Measurement screen, control ButtonT2, 100 px wide</extracomment>
        <translation>Cargar referencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan</source>
        <extracomment>Measurement screen, control ButtonT3, 100 px wide</extracomment>
        <translation>Barrido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength</source>
        <extracomment>Measurement screen, control ButtonT4, 100 px wide</extracomment>
        <translation>λ única</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lamps On/Off</source>
        <extracomment>Measurement screen, control CheckGroup1, 100 px wide</extracomment>
        <translation>Lámparas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Ultraviolet</source>
        <extracomment>Measurement screen, control CheckBoxL1, 88 px wide</extracomment>
        <translation> Ultravioleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Visible</source>
        <extracomment>Measurement screen, control CheckBoxL2, 88 px wide</extracomment>
        <translation> Visible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature Control</source>
        <extracomment>Measurement screen, control GroupBox1, 189 px wide</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <extracomment>Measurement screen, control LabelT1, 36 px wide</extracomment>
        <translation>Meta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Return</source>
        <extracomment>Measurement screen, control ButtonM2, 80 px wide
----------
Measurement screen, control ButtonS2, 100 px wide</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Wavelength Scan Control (nm)</source>
        <extracomment>Measurement screen, control GroupBox2, 167 px wide</extracomment>
        <translation>Intervalo (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nm  to</source>
        <extracomment>Measurement screen, control Label1, 36 px wide</extracomment>
        <translation>nm a</translation>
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
        <translation>Intervalo de barrido
Mín. = 200,  Máx. = 800.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Speed</source>
        <extracomment>Measurement screen, control RadioGroup1, 220 px wide</extracomment>
        <translation>Velocidad de barrido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Measurement screen, control RadioButtonS1, 68 px wide</extracomment>
        <translation>Rápida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <extracomment>Measurement screen, control RadioButtonS2, 68 px wide</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow</source>
        <extracomment>Measurement screen, control RadioButtonS3, 68 px wide</extracomment>
        <translation>Lenta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement Mode</source>
        <extracomment>Measurement screen, control RadioGroup2, 220 px wide</extracomment>
        <translation>Modo de medida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absorbance</source>
        <extracomment>Measurement screen, control RadioButtonM1, 104 px wide</extracomment>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmittance</source>
        <extracomment>Measurement screen, control RadioButtonM2, 104 px wide</extracomment>
        <translation>Transmitancia</translation>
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
        <translation>Medir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Return</source>
        <translation>Guardar y volver</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Put the sample cuvette into the spectrometer</source>
        <translation>Colocar la cubeta de la muestra en el espectrómetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the reference cuvette of toluene into the spectrometer</source>
        <translation>Colocar la cubeta de referencia de tolueno en el espectrómetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the scan view to measure the spectrum</source>
        <translation>Abrir la vista de barrido para medir el espectro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available for this experiment</source>
        <translation>No disponible en este experimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ultraviolet lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL1</extracomment>
        <translation>Lámpara ultravioleta</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Lamps On/Off: ticked is on</source>
        <translation>Lámparas: marcada es encendida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visible lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL2</extracomment>
        <translation>Lámpara visible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target temperature</source>
        <extracomment>Measurement screen, what a screen reader says of EditT1</extracomment>
        <translation>Temperatura deseada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature Control, whole degrees C</source>
        <translation>Temperatura, en grados Celsius enteros</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature indicator</source>
        <translation>Indicador de temperatura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blinking: the temperature is moving to its target</source>
        <translation>Parpadea: la temperatura va hacia su valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steady: the temperature is at its target</source>
        <translation>Fijo: la temperatura está en su valor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart this measurement</source>
        <translation>Reiniciar esta medida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Volver a la pantalla de sesión</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan start (nm)</source>
        <translation>Inicio del barrido (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan end (nm)</source>
        <translation>Fin del barrido (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor&apos;s wavelength; Enter moves the cursor there</source>
        <translation>Longitud de onda del cursor; Intro mueve el cursor allí</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor step</source>
        <translation>Paso del cursor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrows move the cursor by 0.5 nm</source>
        <translation>Las flechas izquierda y derecha mueven el cursor 0,5 nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor 0.5 nm left</source>
        <translation>Cursor 0,5 nm a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor 0.5 nm right</source>
        <translation>Cursor 0,5 nm a la derecha</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Stop: ends the scan; a stopped scan cannot be saved</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Stop</extracomment>
        <translation>Parar: termina el barrido; un barrido detenido no se puede guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear: clears the spectrum for a new scan</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Clear</extracomment>
        <translation>Borrar: borra el espectro para un nuevo barrido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan: starts a scan of the range set above</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Scan</extracomment>
        <translation>Medir: inicia un barrido del intervalo fijado arriba</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scanning %1 to %2 nm, %3.</source>
        <extracomment>Measurement screen, said when a scan starts: %1 and %2 the range in nm, %3 the speed (Fast, Medium, Slow)</extracomment>
        <translation>Barrido de %1 a %2 nm, %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scan finished.</source>
        <extracomment>Measurement screen, said when a scan ends</extracomment>
        <translation>Barrido terminado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan stopped at %1 nm; it cannot be saved.</source>
        <translation>Barrido detenido en %1 nm; no se puede guardar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spectrum cleared.</source>
        <extracomment>Measurement screen, said when the spectrum is cleared</extracomment>
        <translation>Espectro borrado.</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Return: leave the scan view</source>
        <translation>Volver: salir de la vista de barrido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the measurement and return</source>
        <translation>Guardar la medida y volver</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spectrum plot</source>
        <translation>Gráfica del espectro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor at %1. %2. %3</source>
        <extracomment>Measurement screen, what a screen reader says of the spectrum plot: %1 the reading at the cursor, %2 what the plot shows, %3 the keys that move the cursor</extracomment>
        <translation>Cursor en %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>TFRMMS</name>
    <message>
        <location filename="../screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.cpp" line="+94"/>
        <source>None</source>
        <extracomment>Solutions preparation screen, first item of the flask and pipette lists (75 px wide): nothing chosen yet</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Kavlo - Vistrel - Solutions Preparation</source>
        <translation>Kavlo - Vistrel - Preparación de disoluciones</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <extracomment>Solutions preparation screen, control Label1</extracomment>
        <translation>Sustancia</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+203"/>
        <source>Dilution</source>
        <extracomment>Solutions preparation screen, control Label2</extracomment>
        <translation>Dilución</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+30"/>
        <source>Select Flask Size</source>
        <translation>Tamaño del matraz</translation>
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
        <translation>Pesar el soluto (mg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add solute</source>
        <extracomment>Solutions preparation screen, control ButtonB1, 75 px wide</extracomment>
        <translation>Añadir</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Weight = 0.00</source>
        <extracomment>Solutions preparation screen, control LabelB1</extracomment>
        <translation>Masa = 0,00</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <source>Fill Flask</source>
        <translation>Enrasar el matraz</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+24"/>
        <source>Add solvent</source>
        <extracomment>Solutions preparation screen, control ButtonC1, 75 px wide
----------
Solutions preparation screen, control ButtonF1, 75 px wide</extracomment>
        <translation>Enrasar</translation>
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
        <translation>Pipetear la disolución madre</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Slow</source>
        <extracomment>Solutions preparation screen, control Label3</extracomment>
        <translation>Lenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Solutions preparation screen, control Label4</extracomment>
        <translation>Rápida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart</source>
        <extracomment>Solutions preparation screen, control ButtonM1, 75 px wide</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <extracomment>Solutions preparation screen, control ButtonM2, 75 px wide</extracomment>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Solutions preparation screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and Return</source>
        <extracomment>Solutions preparation screen, control ButtonM4, 100 px wide</extracomment>
        <translation>Guardar y volver</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Flask size</source>
        <translation>Tamaño del matraz</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1: the stock solution&apos;s flask</source>
        <translation>%1: el matraz de la disolución madre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the dilution&apos;s flask</source>
        <translation>%1: el matraz de la dilución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipette volume</source>
        <translation>Volumen de la pipeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: the volume to pipette</source>
        <translation>%1: el volumen que pipetear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this flask for the stock solution</source>
        <translation>OK: usar este matraz para la disolución madre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solute: start weighing solute into the flask</source>
        <translation>Añadir: empezar a pesar soluto en el matraz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop adding solute</source>
        <translation>Dejar de añadir soluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: accept this weight, %1</source>
        <translation>OK: aceptar esta masa, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK: accept the stock flask&apos;s fill, %1</source>
        <translation>OK: aceptar el llenado del matraz de la disolución madre, %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK: accept the dilution flask&apos;s fill, %1</source>
        <translation>OK: aceptar el llenado del matraz de la dilución, %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add solvent: start filling the stock flask</source>
        <translation>Enrasar: empezar a llenar el matraz de la disolución madre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the stock flask</source>
        <translation>Dejar de llenar el matraz de la disolución madre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK: use this flask for the dilution</source>
        <translation>OK: usar este matraz para la dilución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this pipette</source>
        <translation>OK: usar esta pipeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solvent: start filling the dilution flask</source>
        <translation>Enrasar: empezar a llenar el matraz de la dilución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the dilution flask</source>
        <translation>Dejar de llenar el matraz de la dilución</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed of adding</source>
        <translation>Velocidad de adición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From Slow to Fast</source>
        <translation>De lenta a rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart: start this preparation again</source>
        <translation>Reiniciar: empezar de nuevo esta preparación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat: undo the current step</source>
        <translation>Repetir: deshacer el paso actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return without saving</source>
        <translation>Volver sin guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and Return to the session control screen</source>
        <translation>Guardar y volver a la pantalla de sesión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The flask on the bench</source>
        <translation>El matraz en la mesa</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Dilution - %1</source>
        <translation>Dilución - %1</translation>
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
        <translation>No olvides leer el archivo pdf
&quot;Primeros pasos&quot;, en el menú
INICIO, carpeta Kavlo.

CONSEJOS PARA LA DEMO

Para la sesión de demostración,
escribe &quot;DEMO&quot; como &quot;Referencia
de sesión&quot; y deja la &quot;Contraseña&quot;
en blanco (sin contraseña). Para
empezar, pulsa &lt;Acceso alumno&gt;.

CONSEJOS PARA ALUMNOS

Tu profesor habrá creado un
archivo de sesión para ti. Para
empezar la sesión de medidas,
escribe la &quot;Referencia de sesión&quot;
y la &quot;Contraseña&quot; que te dieron
y pulsa &lt;Acceso alumno&gt;.

CONSEJOS PARA PROFESORES

Con el acceso de profesor puedes
crear archivos de sesión para
cada alumno.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the Unknown mixture</source>
        <translation>la mezcla desconocida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dilution %1 of %2</source>
        <translation>la dilución %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the spectrum of the Unknown mixture</source>
        <translation>el espectro de la mezcla desconocida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the spectrum of %1</source>
        <translation>el espectro de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Done.</source>
        <extracomment>What a screen reader adds after a step&apos;s Go, View or Delete: %1 the button&apos;s description</extracomment>
        <translation>%1. Hecho.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Not done yet.</source>
        <translation>%1. Aún no hecho.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go: prepare a stock solution of %1</source>
        <translation>Ir: preparar una disolución madre de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View: view the stock solution of %1</source>
        <translation>Ver: ver la disolución madre de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete: delete the stock solution of %1</source>
        <translation>Borrar: borrar la disolución madre de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go: prepare %1</source>
        <translation>Ir: preparar %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>View: view %1</source>
        <translation>Ver: ver %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Delete: delete %1</source>
        <translation>Borrar: borrar %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Go: measure %1</source>
        <translation>Ir: medir %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavlo - Vistrel - Session Control</source>
        <translation>Kavlo - Vistrel - Sesión</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Session reference:</source>
        <extracomment>Session control screen, control LabelA1</extracomment>
        <translation>Ref. de sesión:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password:</source>
        <extracomment>Session control screen, control LabelA2</extracomment>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name:</source>
        <extracomment>Session control screen, control LabelA3</extracomment>
        <translation>Alumno:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Supervisor Login</source>
        <extracomment>Session control screen, control ButtonA1, 100 px wide</extracomment>
        <translation>Profesor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student Login</source>
        <extracomment>Session control screen, control ButtonA2, 100 px wide</extracomment>
        <translation>Acceso alumno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <extracomment>Session control screen, control LabelB0</extracomment>
        <translation>Paso 1 - Elige la muestra y prepara la disolución madre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene</source>
        <translation>Acenafteno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anthracene</source>
        <translation>Antraceno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perylene</source>
        <translation>Perileno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stock solution prepared</source>
        <extracomment>Session control screen, control CheckBoxB1</extracomment>
        <translation>Disolución madre lista</translation>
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
        <translation>Ir</translation>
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
        <translation>Ver</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <extracomment>Session control screen, control LabelC0</extracomment>
        <translation>Paso 2 - Prepara y mide una muestra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measurement number (01 to 10)</source>
        <extracomment>Session control screen, control LabelC1</extracomment>
        <translation>Medida n.º (01 a 10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dilution prepared</source>
        <extracomment>Session control screen, control CheckBoxC1</extracomment>
        <translation>Dilución lista</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Spectrum measured</source>
        <extracomment>Session control screen, control CheckBoxC2</extracomment>
        <translation>Espectro medido</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <extracomment>Session control screen, control ButtonM1, 75 px wide</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Session control screen, control ButtonM2, 75 px wide</extracomment>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out</source>
        <extracomment>Session control screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Session control screen, control ButtonM4, 75 px wide</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sample</source>
        <extracomment>Session control screen, what a screen reader says of ComboBoxB1</extracomment>
        <translation>Muestra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export: write measurements to a report file</source>
        <translation>Exportar: escribir las medidas en un archivo de informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset: erase all the work of this session</source>
        <translation>Borrar todo: borrar todo el trabajo de esta sesión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out: save and end this session</source>
        <translation>Salir: guardar y terminar esta sesión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit: end the program</source>
        <translation>Cerrar: salir del programa</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Logged in. Student name: %1</source>
        <extracomment>Session control screen, said after a student login: %1 the student&apos;s name</extracomment>
        <translation>Sesión iniciada. Alumno: %1</translation>
    </message>
</context>
<context>
    <name>TFRMSP</name>
    <message>
        <location filename="../app/kvl_b01_f01_splash.cpp" line="+89"/>
        <source>UV-Vis absorption spectroscopy</source>
        <translation>Espectroscopia de absorción UV-Vis</translation>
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
Versión %1 (edición C++ / Qt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading :</source>
        <extracomment>Splash screen, control Label2</extracomment>
        <translation>Cargando:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Beer-Lambert Law and Identification
of an Unknown Mixture.</source>
        <extracomment>Splash screen, control Label4</extracomment>
        <translation>Ley de Beer-Lambert e identificación
de una mezcla desconocida.</translation>
    </message>
</context>
<context>
    <name>TFRMSU</name>
    <message>
        <location filename="../screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.cpp" line="+20"/>
        <source>Vistrel - Supervisor Screen</source>
        <translation>Vistrel - Profesor</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Supervisor Session Creation Screen</source>
        <extracomment>Supervisor screen, control LabelA1</extracomment>
        <translation>Creación de sesiones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <extracomment>Supervisor screen, the explanation LabelA2 under the title: three lines in 389 x 39 px</extracomment>
        <translation>Se puede crear una sesión distinta para cada alumno o grupo de alumnos.
Para crear un archivo de sesión, rellena el formulario de abajo
y pulsa &lt;Crear archivo de sesión&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Session reference</source>
        <extracomment>Supervisor screen, control LabelB1</extracomment>
        <translation>Referencia de sesión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <extracomment>Supervisor screen, control LabelB2</extracomment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name</source>
        <extracomment>Supervisor screen, control LabelB3</extracomment>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>For the &quot;Unknown&quot; solution - concentrations in micromoles/litre:</source>
        <extracomment>Supervisor screen, control LabelC0</extracomment>
        <translation>Para el &quot;Desconocido&quot; - concentraciones en micromoles/litro:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acenaphthene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC1</extracomment>
        <translation>Acenafteno (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC2</extracomment>
        <translation>Antraceno (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC3</extracomment>
        <translation>Perileno (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate session file</source>
        <extracomment>Supervisor screen, control Button1, 168 px wide</extracomment>
        <translation>Crear archivo de sesión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Text Record</source>
        <extracomment>Supervisor screen, control CheckBox1, 106 px wide</extracomment>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Return</source>
        <extracomment>Supervisor screen, control Button2, 75 px wide</extracomment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Concentration in the Unknown mixture, micromoles per litre</source>
        <translation>Concentración en la mezcla desconocida, en micromoles por litro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Return to the session control screen</source>
        <translation>Volver a la pantalla de sesión</translation>
    </message>
</context>
</TS>
