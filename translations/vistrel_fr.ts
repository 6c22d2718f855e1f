<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>FormControls</name>
    <message>
        <location filename="../app/forms/accessible_text.cpp" line="+291"/>
        <source>done</source>
        <extracomment>What a screen reader says of a step&apos;s done-tick</extracomment>
        <translation>fait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not done</source>
        <translation>pas fait</translation>
    </message>
    <message>
        <location filename="../app/forms/form_controls.h" line="+106"/>
        <source>Left and Right move the cursor by 0.5 nm, Page Up and Page Down by 10 nm.</source>
        <extracomment>What a screen reader says of the keys of a spectrum plot</extracomment>
        <translation>Gauche et Droite déplacent le curseur de 0,5 nm, Page précédente et Page suivante de 10 nm.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../tools/guide/guide_pdf.cpp" line="+250"/>
        <source>Contents</source>
        <extracomment>The Getting Started guide: the heading of its contents page</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Vistrel — Getting Started</source>
        <extracomment>The Getting Started guide: the left of every page&apos;s footer</extracomment>
        <translation>Vistrel — Premiers pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>The Getting Started guide: the right of every page&apos;s footer</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vistrel - Getting Started</source>
        <extracomment>The Getting Started guide: the title of the PDF file</extracomment>
        <translation>Vistrel - Premiers pas</translation>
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
        <translation> : </translation>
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
        <translation> et </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <translation>Acénaphtène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene</source>
        <translation>Anthracène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene</source>
        <translation>Pérylène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <extracomment>The unknown mixture of the three compounds</extracomment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene %1</source>
        <extracomment>A spectrum&apos;s name: the compound and its measurement number (01 to 10)</extracomment>
        <translation>Acénaphtène %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene %1</source>
        <translation>Anthracène %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene %1</source>
        <translation>Pérylène %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown %1</source>
        <translation>Inconnu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene - %1</source>
        <extracomment>Measurement screen title (620 px): the compound and the measurement number</extracomment>
        <translation>Acénaphtène - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene - %1</source>
        <translation>Anthracène - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene - %1</source>
        <translation>Pérylène - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown - %1</source>
        <translation>Inconnu - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference / Toluene</source>
        <extracomment>Measurement screen title (620 px) while the reference cuvette of solvent is loaded</extracomment>
        <translation>Référence / Toluène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>Measurement screen title before anything is loaded</extracomment>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Student Login.</source>
        <translation>Connexion élève non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Connexion enseignant non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session file for this reference is damaged and cannot be opened.
It has been left as it is. Please tell your supervisor.</source>
        <translation>Le fichier de session de cette référence est endommagé et ne peut pas être ouvert.
Il a été laissé tel quel. Préviens ton enseignant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will reset the stock solution. It will also delete
all measurements made using the stock solution.
Are you sure?</source>
        <translation>La solution mère sera réinitialisée. Toutes les mesures
faites avec cette solution mère seront aussi supprimées.
Es-tu sûr ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the solution. It will also delete
any measurement made using the solution.
Are you sure?</source>
        <translation>La solution sera supprimée, ainsi que
toute mesure faite avec cette solution.
Es-tu sûr ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the measurements
Are you sure?</source>
        <translation>Les mesures seront supprimées
Es-tu sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will erase all data.
Are you sure?</source>
        <translation>Toutes les données seront effacées.
Es-tu sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end your session.
Are you sure?</source>
        <translation>Ta session va se terminer.
Es-tu sûr ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end the program.
Are you sure?</source>
        <translation>Le programme va se fermer.
Es-tu sûr ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 holds no Sessions folder, so it is not a class folder.
Check the name, and that the shared folder is mounted.
To make a new class folder there, run:
vistrel-admin -C %2 init</source>
        <extracomment>%1 the folder named with -C, %2 the same name in the command that makes it a class folder</extracomment>
        <translation>Le dossier %1 ne contient pas de dossier Sessions : ce n&apos;est pas un dossier de classe.
Vérifiez le nom, et que le dossier partagé est monté.
Pour y créer un dossier de classe, lancez :
vistrel-admin -C %2 init</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-C needs the class folder after it (-C DIR, the folder that holds Sessions)</source>
        <extracomment>vistrel -C without a folder after it, said on the terminal and in a message box</extracomment>
        <translation>-C doit être suivi du dossier de classe (-C DOSSIER, le dossier qui contient Sessions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-C was given an empty folder name; name the class folder (the folder that holds Sessions)</source>
        <translation>-C a reçu un nom de dossier vide ; indiquez le dossier de classe (le dossier qui contient Sessions)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File creation failed.</source>
        <extracomment>A save that failed: the first line of the message</extracomment>
        <translation>La création du fichier a échoué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your work has been kept in:</source>
        <extracomment>After a failed save; the next line names the file the work was kept in</extracomment>
        <translation>Ton travail a été conservé dans :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work could not be kept anywhere else either: tell your supervisor before you log out.</source>
        <translation>Ton travail n&apos;a pu être conservé nulle part ailleurs : préviens ton enseignant avant de te déconnecter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session file could not be read to compare it with your work, so it was not replaced.</source>
        <extracomment>Why a save failed, the line after &quot;File creation failed.&quot;</extracomment>
        <translation>Le fichier de session n&apos;a pas pu être lu pour le comparer à ton travail ; il n&apos;a donc pas été remplacé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The session file was changed elsewhere and that version could not be kept beside it, so it was not replaced.</source>
        <translation>Le fichier de session a été modifié ailleurs et cette version n&apos;a pas pu être conservée à côté ; il n&apos;a donc pas été remplacé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The link %1 leads to no file, and nothing is made through a link.</source>
        <extracomment>Why a save failed: %1 the link&apos;s name</extracomment>
        <translation>Le lien %1 ne mène à aucun fichier, et rien n&apos;est créé à travers un lien.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link %1 belongs to another user, so nothing was written through it.</source>
        <translation>Le lien %1 appartient à un autre utilisateur ; rien n&apos;a donc été écrit à travers lui.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe or a device, not a file, so nothing was written to it.</source>
        <extracomment>Why a save failed: %1 the file&apos;s name</extracomment>
        <translation>%1 est un tube nommé ou un périphérique, pas un fichier ; rien n&apos;y a donc été écrit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This session was changed elsewhere (another computer or another window) since it was opened here.
Your work has been saved; the other version was kept as:
%1</source>
        <extracomment>%1 the name of the copy that was kept</extracomment>
        <translation>Cette session a été modifiée ailleurs (un autre ordinateur ou une autre fenêtre) depuis son ouverture ici.
Ton travail est enregistré ; l&apos;autre version a été conservée sous :
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid filename.</source>
        <translation>Nom de fichier non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value.</source>
        <translation>Valeur non valide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session file created.</source>
        <translation>Fichier de session créé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 already has a session file, which cannot be read.
Replace it with a new, empty session?</source>
        <extracomment>%1 the session reference</extracomment>
        <translation>La session %1 a déjà un fichier de session, illisible.
Le remplacer par une nouvelle session vide ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Session %1 already holds work:
%2.
Replace it with a new, empty session and lose that work?</source>
        <extracomment>%1 the session reference, %2 the work it holds (&quot;1 stock solution, 2 dilutions and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation>La session %1 contient déjà du travail :
%2.
La remplacer par une nouvelle session vide et perdre ce travail ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stock solution</source>
        <translation>%1 solution mère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stock solutions</source>
        <translation>%1 solutions mères</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilution</source>
        <translation>%1 dilution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilutions</source>
        <translation>%1 dilutions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectrum</source>
        <translation>%1 spectre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectra</source>
        <translation>%1 spectres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Unknown&apos;s spectrum</source>
        <translation>le spectre de l&apos;inconnu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select a flask size.</source>
        <translation>Tu dois choisir la taille de la fiole.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 mg.</source>
        <translation>Il faut plus de %1 mg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 ml.</source>
        <translation>Il faut plus de %1 ml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to select a pipette volume.</source>
        <translation>Tu dois choisir le volume de la pipette.</translation>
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
        <translation>Volume = %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty flask</source>
        <extracomment>What a screen reader says of the flask on the bench</extracomment>
        <translation>Fiole vide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty flask, its size not chosen yet</source>
        <translation>Fiole vide, taille pas encore choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask</source>
        <translation>Fiole de %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 mg of solute</source>
        <translation>Fiole de %1 ml avec %2 mg de soluté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 µl of stock solution</source>
        <translation>Fiole de %1 ml avec %2 µl de solution mère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no solvent yet</source>
        <translation>pas encore de solvant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled to %1 ml</source>
        <translation>remplie jusqu&apos;à %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below the mark</source>
        <translation>sous le trait de jauge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above the mark</source>
        <translation>au-dessus du trait de jauge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on the mark</source>
        <translation>au trait de jauge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just below the mark</source>
        <translation>juste sous le trait de jauge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just above the mark</source>
        <translation>juste au-dessus du trait de jauge</translation>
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
        <translation>vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference not measured.
Are you sure you want to continue?</source>
        <translation>Référence non mesurée.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more lamps is off.
Are you sure you want to continue?</source>
        <translation>Au moins une lampe est éteinte.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in wavelength values.</source>
        <translation>Erreur dans les longueurs d&apos;onde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Impossible de mesurer en dessous de la plage de longueurs d&apos;onde de la référence.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Impossible de mesurer au-dessus de la plage de longueurs d&apos;onde de la référence.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available for this experiment</source>
        <translation>Non disponible pour cette expérience</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan</source>
        <extracomment>The scan button (100 px): starts a scan</extracomment>
        <translation>Mesurer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>The scan button (100 px): stops the running scan</extracomment>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>The scan button (100 px): clears the finished scan</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in a number edit (34 to 50 px) whose value cannot be used</extracomment>
        <translation>Erreur</translation>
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
        <translation>°C : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min: %1    Max: %2</source>
        <extracomment>The temperature range, 170 px</extracomment>
        <translation>Min : %1    Max : %2</translation>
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
        <translation>spectre d&apos;absorbance de %1 à %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not scanned yet</source>
        <translation>pas encore mesuré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scanned to %1 nm so far</source>
        <translation>mesuré jusqu&apos;à %1 nm pour l&apos;instant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest absorbance %1 at %2 nm</source>
        <translation>absorbance maximale %1 à %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nm: absorbance %2, transmittance %3</source>
        <translation>%1 nm : absorbance %2, transmittance %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>absorbance %1</source>
        <extracomment>The reading at the cursor in the mode shown, after its wavelength (&quot;356.5 nm, absorbance 0.8730&quot;)</extracomment>
        <translation>absorbance %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>transmittance %1</source>
        <translation>transmittance %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No spectra.</source>
        <translation>Aucun spectre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance against wavelength from %1 to %2 nm</source>
        <translation>Absorbance en fonction de la longueur d&apos;onde de %1 à %2 nm</translation>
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
        <translation>%1 à %2 µmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor at %1 nm</source>
        <translation>Curseur à %1 nm</translation>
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
        <translation>%1 non mesuré</translation>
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
        <translation>%1 point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no line</source>
        <translation>pas de droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fewer than two readings below %1</source>
        <translation>moins de deux mesures sous %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (saturated)</source>
        <translation>%1 point écarté (saturé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (saturated)</source>
        <translation>%1 points écartés (saturés)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (reference too dark)</source>
        <translation>%1 point écarté (référence trop sombre)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (reference too dark)</source>
        <translation>%1 points écartés (référence trop sombre)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 saturated</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out as saturated</extracomment>
        <translation>%1 saturés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 too dark</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out, the reference too dark</extracomment>
        <translation>%1 trop sombres</translation>
    </message>
</context>
<context>
    <name>TFRMAN</name>
    <message>
        <location filename="../screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.cpp" line="+23"/>
        <source>Click the plot, or press Left or Right on it, to move the cursor by 0.5 nm.</source>
        <extracomment>Analysis screen, the hint LabelH1 beside the wavelength edit (about 500 px)</extracomment>
        <translation>Cliquez sur le graphique, ou Gauche/Droite, pour déplacer le curseur de 0,5 nm.</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Kavlo - Vistrel - Analysis</source>
        <translation>Kavlo - Vistrel - Analyse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spectra</source>
        <translation>Spectres</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Wavelength (nm)</source>
        <translation>Longueur d&apos;onde (nm)</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>Spectrum</source>
        <translation>Spectre</translation>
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
        <translation>Absorbance</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Readings at the cursor</source>
        <translation>Mesures au curseur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibration at the cursor</source>
        <translation>Étalonnage au curseur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compound</source>
        <translation>Composé</translation>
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
        <translation>Points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left out</source>
        <translation>Écartés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration lines at the cursor</source>
        <translation>Droites d&apos;étalonnage au curseur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy</source>
        <extracomment>Analysis screen, control ButtonM1, 100 px wide</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Analysis screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Copies the readings and the calibration lines for a spreadsheet</source>
        <translation>Copie les mesures et les droites d&apos;étalonnage pour un tableur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the export screen</source>
        <translation>Retour à l&apos;écran d&apos;exportation</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No calibration line at the cursor.</source>
        <translation>Aucune droite d&apos;étalonnage au curseur.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No stored measurement is ticked: return and tick some.</source>
        <translation>Aucune mesure enregistrée n&apos;est cochée : revenez en cocher.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Copied at %1 nm: paste into a spreadsheet.</source>
        <translation>Copié à %1 nm : collez dans un tableur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>A at %1</source>
        <translation>A à %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Beer&apos;s law at %1 nm (ε in L mol⁻¹ cm⁻¹)</source>
        <translation>Loi de Beer-Lambert à %1 nm (ε en L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No compound has two ticked dilutions
scanned at %1 nm.</source>
        <translation>Aucun composé n&apos;a deux dilutions cochées
mesurées à %1 nm.</translation>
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
        <translation>Kavlo - Vistrel - Exportation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <extracomment>Export screen, the explanation LabelT1 at the top: 2 lines of at most 570 px</extracomment>
        <translation>L&apos;exportation écrit les informations des mesures dans un fichier &quot;.txt&quot; ou &quot;.csv&quot;.
Les fichiers &quot;.csv&quot; s&apos;ouvrent dans un tableur. Cochez les mesures, puis appuyez sur &lt;Exporter&gt;.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select all</source>
        <extracomment>Export screen, control ButtonS1, 75 px wide</extracomment>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear all</source>
        <extracomment>Export screen, control ButtonS2, 75 px wide</extracomment>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <extracomment>Export screen, control LabelM1</extracomment>
        <translation>Acénaphtène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene</source>
        <extracomment>Export screen, control LabelM2</extracomment>
        <translation>Anthracène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene</source>
        <extracomment>Export screen, control LabelM3</extracomment>
        <translation>Pérylène</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixture</source>
        <extracomment>Export screen, control LabelM4</extracomment>
        <translation>Mélange</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Include %1 measurement %2 in the report</source>
        <translation>Inclure %1, mesure %2, dans le rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include the Unknown mixture in the report</source>
        <extracomment>Export screen, what a screen reader says of CheckBoxD01</extracomment>
        <translation>Inclure le mélange inconnu dans le rapport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <extracomment>Export screen, control ButtonM1, 100 px wide</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analyse</source>
        <extracomment>Export screen, control ButtonM3, 100 px wide</extracomment>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Export screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick every measurement that can be exported</source>
        <translation>Cocher toutes les mesures exportables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untick every measurement that can be exported</source>
        <translation>Décocher toutes les mesures exportables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the ticked measurements to a report file</source>
        <translation>Écrire les mesures cochées dans un fichier de rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the ticked measurements side by side</source>
        <translation>Comparer côte à côte les mesures cochées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Retour à l&apos;écran de session</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Tableur / fichier CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFRMME</name>
    <message>
        <location filename="../screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.cpp" line="+22"/>
        <source>Load Sample / Load Reference:</source>
        <translation>Charger échantillon / Charger référence :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.</source>
        <translation>Ces boutons placent une cuve contenant un liquide dans le spectromètre d&apos;absorption.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is</source>
        <translation>Avec &quot;Charger référence&quot;, la cuve contient le solvant, qui dans cette expérience est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toluene. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage</source>
        <translation>le toluène. Avec &quot;Charger échantillon&quot;, c&apos;est la solution préparée à l&apos;étape de préparation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is loaded.</source>
        <translation>qui est chargée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan:</source>
        <translation>Balayage en longueur d&apos;onde :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to measure the absorption spectrum of the loaded cuvette. If a reference</source>
        <translation>Mesure le spectre d&apos;absorption de la cuve chargée. Si une solution de référence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solution is measured, this will be subtracted from subsequent sample measurements to correct</source>
        <translation>a été mesurée, elle est soustraite des mesures suivantes de l&apos;échantillon pour corriger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,</source>
        <translation>l&apos;absorbance de la cuve et du solvant. Sinon les absorbances de référence valent zéro,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>which is equivalent to using air as a reference.</source>
        <translation>ce qui revient à prendre l&apos;air comme référence.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength:</source>
        <translation>Longueur d&apos;onde unique :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.</source>
        <translation>Suit une seule longueur d&apos;onde pour examiner l&apos;absorbance et la transmittance.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can select different integaration times to improve the precision of the measurements.</source>
        <translation>Plusieurs temps d&apos;intégration permettent d&apos;améliorer la précision des mesures.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Kavlo - Vistrel - Measurement</source>
        <translation>Kavlo - Vistrel - Mesure</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+48"/>
        <source>Sample</source>
        <extracomment>Measurement screen, control LabelM1, 620 px wide
----------
Measurement screen, control Label3, 620 px wide</extracomment>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Load Sample</source>
        <extracomment>Measurement screen, control ButtonT1, 100 px wide</extracomment>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Reference</source>
        <extracomment>Measurement screen, control ButtonT2, 100 px wide</extracomment>
        <translation>Référence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan</source>
        <extracomment>Measurement screen, control ButtonT3, 100 px wide</extracomment>
        <translation>Balayage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength</source>
        <extracomment>Measurement screen, control ButtonT4, 100 px wide</extracomment>
        <translation>λ unique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lamps On/Off</source>
        <extracomment>Measurement screen, control CheckGroup1, 100 px wide</extracomment>
        <translation>Lampes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Ultraviolet</source>
        <extracomment>Measurement screen, control CheckBoxL1, 88 px wide</extracomment>
        <translation> Ultraviolet</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <extracomment>Measurement screen, control LabelT1, 36 px wide</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restart</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Return</source>
        <extracomment>Measurement screen, control ButtonM2, 80 px wide
----------
Measurement screen, control ButtonS2, 100 px wide</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Wavelength Scan Control (nm)</source>
        <extracomment>Measurement screen, control GroupBox2, 167 px wide</extracomment>
        <translation>Plage (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nm  to</source>
        <extracomment>Measurement screen, control Label1, 36 px wide</extracomment>
        <translation>nm à</translation>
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
        <translation>Plage de balayage
Min = 200,  Max = 800.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Speed</source>
        <extracomment>Measurement screen, control RadioGroup1, 220 px wide</extracomment>
        <translation>Vitesse de balayage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Measurement screen, control RadioButtonS1, 68 px wide</extracomment>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <extracomment>Measurement screen, control RadioButtonS2, 68 px wide</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow</source>
        <extracomment>Measurement screen, control RadioButtonS3, 68 px wide</extracomment>
        <translation>Lente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement Mode</source>
        <extracomment>Measurement screen, control RadioGroup2, 220 px wide</extracomment>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absorbance</source>
        <extracomment>Measurement screen, control RadioButtonM1, 104 px wide</extracomment>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmittance</source>
        <extracomment>Measurement screen, control RadioButtonM2, 104 px wide</extracomment>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cursor (nm)</source>
        <extracomment>Measurement screen, control GroupBox3, 96 px wide</extracomment>
        <translation>Curseur (nm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scan</source>
        <extracomment>Measurement screen, control ButtonS1, 100 px wide</extracomment>
        <translation>Mesurer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Return</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Put the sample cuvette into the spectrometer</source>
        <translation>Placer la cuve de l&apos;échantillon dans le spectromètre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the reference cuvette of toluene into the spectrometer</source>
        <translation>Placer la cuve de référence de toluène dans le spectromètre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the scan view to measure the spectrum</source>
        <translation>Ouvrir la vue de balayage pour mesurer le spectre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available for this experiment</source>
        <translation>Non disponible pour cette expérience</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ultraviolet lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL1</extracomment>
        <translation>Lampe ultraviolette</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Lamps On/Off: ticked is on</source>
        <translation>Lampes : cochée, la lampe est allumée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visible lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL2</extracomment>
        <translation>Lampe visible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target temperature</source>
        <extracomment>Measurement screen, what a screen reader says of EditT1</extracomment>
        <translation>Température cible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature Control, whole degrees C</source>
        <translation>Température, en degrés Celsius entiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature indicator</source>
        <translation>Voyant de température</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blinking: the temperature is moving to its target</source>
        <translation>Clignote : la température va vers sa cible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steady: the temperature is at its target</source>
        <translation>Fixe : la température est à sa cible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart this measurement</source>
        <translation>Reprendre cette mesure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Retour à l&apos;écran de session</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan start (nm)</source>
        <translation>Début du balayage (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan end (nm)</source>
        <translation>Fin du balayage (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor&apos;s wavelength; Enter moves the cursor there</source>
        <translation>Longueur d&apos;onde du curseur ; Entrée y déplace le curseur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor step</source>
        <translation>Pas du curseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrows move the cursor by 0.5 nm</source>
        <translation>Les flèches gauche et droite déplacent le curseur de 0,5 nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor 0.5 nm left</source>
        <translation>Curseur 0,5 nm à gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor 0.5 nm right</source>
        <translation>Curseur 0,5 nm à droite</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Stop: ends the scan; a stopped scan cannot be saved</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Stop</extracomment>
        <translation>Arrêt : termine le balayage ; un balayage arrêté ne peut pas être enregistré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear: clears the spectrum for a new scan</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Clear</extracomment>
        <translation>Effacer : efface le spectre pour un nouveau balayage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan: starts a scan of the range set above</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Scan</extracomment>
        <translation>Mesurer : lance un balayage de la plage réglée au-dessus</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scanning %1 to %2 nm, %3.</source>
        <extracomment>Measurement screen, said when a scan starts: %1 and %2 the range in nm, %3 the speed (Fast, Medium, Slow)</extracomment>
        <translation>Balayage de %1 à %2 nm, %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scan finished.</source>
        <extracomment>Measurement screen, said when a scan ends</extracomment>
        <translation>Balayage terminé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan stopped at %1 nm; it cannot be saved.</source>
        <translation>Balayage arrêté à %1 nm ; il ne peut pas être enregistré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spectrum cleared.</source>
        <extracomment>Measurement screen, said when the spectrum is cleared</extracomment>
        <translation>Spectre effacé.</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Return: leave the scan view</source>
        <translation>Retour : quitter la vue de balayage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the measurement and return</source>
        <translation>Enregistrer la mesure et revenir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spectrum plot</source>
        <translation>Graphique du spectre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor at %1. %2. %3</source>
        <extracomment>Measurement screen, what a screen reader says of the spectrum plot: %1 the reading at the cursor, %2 what the plot shows, %3 the keys that move the cursor</extracomment>
        <translation>Curseur à %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>TFRMMS</name>
    <message>
        <location filename="../screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.cpp" line="+94"/>
        <source>None</source>
        <extracomment>Solutions preparation screen, first item of the flask and pipette lists (75 px wide): nothing chosen yet</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Kavlo - Vistrel - Solutions Preparation</source>
        <translation>Kavlo - Vistrel - Préparation des solutions</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <extracomment>Solutions preparation screen, control Label1</extracomment>
        <translation>Substance</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+203"/>
        <source>Dilution</source>
        <extracomment>Solutions preparation screen, control Label2</extracomment>
        <translation>Dilution</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+30"/>
        <source>Select Flask Size</source>
        <translation>Taille de la fiole</translation>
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
        <translation>Peser le soluté (mg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add solute</source>
        <extracomment>Solutions preparation screen, control ButtonB1, 75 px wide</extracomment>
        <translation>Ajouter</translation>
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
        <translation>Arrêt</translation>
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
        <translation>Remplir la fiole</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+24"/>
        <source>Add solvent</source>
        <extracomment>Solutions preparation screen, control ButtonC1, 75 px wide
----------
Solutions preparation screen, control ButtonF1, 75 px wide</extracomment>
        <translation>Remplir</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+24"/>
        <source>Volume = 0.00 %</source>
        <extracomment>Solutions preparation screen, control LabelC1
----------
Solutions preparation screen, control LabelF1</extracomment>
        <translation>Volume = 0,00 %</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Pipette Stock Solution</source>
        <translation>Pipeter la solution mère</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Slow</source>
        <extracomment>Solutions preparation screen, control Label3</extracomment>
        <translation>Lente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Solutions preparation screen, control Label4</extracomment>
        <translation>Rapide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart</source>
        <extracomment>Solutions preparation screen, control ButtonM1, 75 px wide</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <extracomment>Solutions preparation screen, control ButtonM2, 75 px wide</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Solutions preparation screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and Return</source>
        <extracomment>Solutions preparation screen, control ButtonM4, 100 px wide</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Flask size</source>
        <translation>Taille de la fiole</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1: the stock solution&apos;s flask</source>
        <translation>%1 : la fiole de la solution mère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the dilution&apos;s flask</source>
        <translation>%1 : la fiole de la dilution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipette volume</source>
        <translation>Volume de la pipette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: the volume to pipette</source>
        <translation>%1 : le volume à pipeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this flask for the stock solution</source>
        <translation>OK : prendre cette fiole pour la solution mère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solute: start weighing solute into the flask</source>
        <translation>Ajouter : commencer à peser le soluté dans la fiole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop adding solute</source>
        <translation>Arrêter d&apos;ajouter le soluté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: accept this weight, %1</source>
        <translation>OK : accepter cette masse, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK: accept the stock flask&apos;s fill, %1</source>
        <translation>OK : accepter le remplissage de la fiole de solution mère, %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK: accept the dilution flask&apos;s fill, %1</source>
        <translation>OK : accepter le remplissage de la fiole de dilution, %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add solvent: start filling the stock flask</source>
        <translation>Remplir : commencer à remplir la fiole de solution mère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the stock flask</source>
        <translation>Arrêter de remplir la fiole de solution mère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK: use this flask for the dilution</source>
        <translation>OK : prendre cette fiole pour la dilution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this pipette</source>
        <translation>OK : prendre cette pipette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solvent: start filling the dilution flask</source>
        <translation>Remplir : commencer à remplir la fiole de dilution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the dilution flask</source>
        <translation>Arrêter de remplir la fiole de dilution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed of adding</source>
        <translation>Vitesse d&apos;ajout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From Slow to Fast</source>
        <translation>De lente à rapide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart: start this preparation again</source>
        <translation>Reprendre : recommencer cette préparation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat: undo the current step</source>
        <translation>Annuler : défaire l&apos;étape en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return without saving</source>
        <translation>Revenir sans enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and Return to the session control screen</source>
        <translation>Enregistrer et revenir à l&apos;écran de session</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The flask on the bench</source>
        <translation>La fiole sur la paillasse</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Dilution - %1</source>
        <translation>Dilution - %1</translation>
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
        <translation>N&apos;oubliez pas de lire le fichier pdf
&quot;Premiers pas&quot;, dans le menu
DÉMARRER, dossier Kavlo.

CONSEILS POUR LA DÉMO

Pour la session de démonstration,
saisissez &quot;DEMO&quot; comme &quot;Référence
de session&quot; et laissez le &quot;Mot de
passe&quot; vide. Pour commencer,
appuyez sur &lt;Connexion élève&gt;.

CONSEILS AUX ÉLÈVES

Votre enseignant a créé un fichier
de session pour vous. Pour
commencer la séance de mesures,
saisissez la &quot;Référence de
session&quot; et le &quot;Mot de passe&quot;
reçus, puis appuyez sur
&lt;Connexion élève&gt;.

CONSEILS AUX ENSEIGNANTS

Connecté en enseignant, vous
pouvez créer des fichiers de
session pour chaque élève.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the Unknown mixture</source>
        <translation>le mélange inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dilution %1 of %2</source>
        <translation>la dilution %1 – %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the spectrum of the Unknown mixture</source>
        <translation>le spectre du mélange inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the spectrum of %1</source>
        <translation>le spectre (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Done.</source>
        <extracomment>What a screen reader adds after a step&apos;s Go, View or Delete: %1 the button&apos;s description</extracomment>
        <translation>%1. Fait.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Not done yet.</source>
        <translation>%1. Pas encore fait.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go: prepare a stock solution of %1</source>
        <translation>Aller : préparer une solution mère – %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View: view the stock solution of %1</source>
        <translation>Voir : voir la solution mère – %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete: delete the stock solution of %1</source>
        <translation>Suppr. : supprimer la solution mère – %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go: prepare %1</source>
        <translation>Aller : préparer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>View: view %1</source>
        <translation>Voir : voir %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Delete: delete %1</source>
        <translation>Suppr. : supprimer %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Go: measure %1</source>
        <translation>Aller : mesurer %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavlo - Vistrel - Session Control</source>
        <translation>Kavlo - Vistrel - Session</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Session reference:</source>
        <extracomment>Session control screen, control LabelA1</extracomment>
        <translation>Réf. de session :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password:</source>
        <extracomment>Session control screen, control LabelA2</extracomment>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name:</source>
        <extracomment>Session control screen, control LabelA3</extracomment>
        <translation>Nom de l&apos;élève :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Supervisor Login</source>
        <extracomment>Session control screen, control ButtonA1, 100 px wide</extracomment>
        <translation>Enseignant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student Login</source>
        <extracomment>Session control screen, control ButtonA2, 100 px wide</extracomment>
        <translation>Connexion élève</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <extracomment>Session control screen, control LabelB0</extracomment>
        <translation>Étape 1 - Choisir l&apos;échantillon, préparer la solution mère</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene</source>
        <translation>Acénaphtène</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anthracene</source>
        <translation>Anthracène</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perylene</source>
        <translation>Pérylène</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stock solution prepared</source>
        <extracomment>Session control screen, control CheckBoxB1</extracomment>
        <translation>Solution mère prête</translation>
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
        <translation>Aller</translation>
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
        <translation>Voir</translation>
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
        <translation>Suppr.</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <extracomment>Session control screen, control LabelC0</extracomment>
        <translation>Étape 2 - Préparer et mesurer un échantillon</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measurement number (01 to 10)</source>
        <extracomment>Session control screen, control LabelC1</extracomment>
        <translation>Mesure n° (01 à 10)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dilution prepared</source>
        <extracomment>Session control screen, control CheckBoxC1</extracomment>
        <translation>Dilution prête</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Spectrum measured</source>
        <extracomment>Session control screen, control CheckBoxC2</extracomment>
        <translation>Spectre mesuré</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <extracomment>Session control screen, control ButtonM1, 75 px wide</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Session control screen, control ButtonM2, 75 px wide</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out</source>
        <extracomment>Session control screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Session control screen, control ButtonM4, 75 px wide</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sample</source>
        <extracomment>Session control screen, what a screen reader says of ComboBoxB1</extracomment>
        <translation>Échantillon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export: write measurements to a report file</source>
        <translation>Exporter : écrire les mesures dans un fichier de rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset: erase all the work of this session</source>
        <translation>Effacer : effacer tout le travail de cette session</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out: save and end this session</source>
        <translation>Quitter : enregistrer et terminer cette session</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit: end the program</source>
        <translation>Fermer : quitter le programme</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Logged in. Student name: %1</source>
        <extracomment>Session control screen, said after a student login: %1 the student&apos;s name</extracomment>
        <translation>Connecté. Nom de l&apos;élève : %1</translation>
    </message>
</context>
<context>
    <name>TFRMSP</name>
    <message>
        <location filename="../app/kvl_b01_f01_splash.cpp" line="+89"/>
        <source>UV-Vis absorption spectroscopy</source>
        <translation>Spectroscopie d&apos;absorption UV-visible</translation>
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
Version %1 (édition C++ / Qt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading :</source>
        <extracomment>Splash screen, control Label2</extracomment>
        <translation>En cours :</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Beer-Lambert Law and Identification
of an Unknown Mixture.</source>
        <extracomment>Splash screen, control Label4</extracomment>
        <translation>Loi de Beer-Lambert et identification
d&apos;un mélange inconnu.</translation>
    </message>
</context>
<context>
    <name>TFRMSU</name>
    <message>
        <location filename="../screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.cpp" line="+20"/>
        <source>Vistrel - Supervisor Screen</source>
        <translation>Vistrel - Enseignant</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Supervisor Session Creation Screen</source>
        <extracomment>Supervisor screen, control LabelA1</extracomment>
        <translation>Création des sessions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <extracomment>Supervisor screen, the explanation LabelA2 under the title: three lines in 389 x 39 px</extracomment>
        <translation>Une session différente peut être créée pour chaque élève ou groupe d&apos;élèves.
Pour créer un fichier de session, remplissez le formulaire ci-dessous,
puis appuyez sur &lt;Créer le fichier&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Session reference</source>
        <extracomment>Supervisor screen, control LabelB1</extracomment>
        <translation>Référence de session</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <extracomment>Supervisor screen, control LabelB2</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name</source>
        <extracomment>Supervisor screen, control LabelB3</extracomment>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>For the &quot;Unknown&quot; solution - concentrations in micromoles/litre:</source>
        <extracomment>Supervisor screen, control LabelC0</extracomment>
        <translation>Pour l&apos;&quot;Inconnu&quot; - concentrations en micromoles/litre :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acenaphthene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC1</extracomment>
        <translation>Acénaphtène (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC2</extracomment>
        <translation>Anthracène (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC3</extracomment>
        <translation>Pérylène (0,00 - 100,00)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate session file</source>
        <extracomment>Supervisor screen, control Button1, 168 px wide</extracomment>
        <translation>Créer le fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Text Record</source>
        <extracomment>Supervisor screen, control CheckBox1, 106 px wide</extracomment>
        <translation>Fiche texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Return</source>
        <extracomment>Supervisor screen, control Button2, 75 px wide</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Concentration in the Unknown mixture, micromoles per litre</source>
        <translation>Concentration dans le mélange inconnu, en micromoles par litre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Return to the session control screen</source>
        <translation>Retour à l&apos;écran de session</translation>
    </message>
</context>
</TS>
