<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FormControls</name>
    <message>
        <location filename="../app/forms/accessible_text.cpp" line="+291"/>
        <source>done</source>
        <extracomment>What a screen reader says of a step&apos;s done-tick</extracomment>
        <translation>feito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not done</source>
        <translation>não feito</translation>
    </message>
    <message>
        <location filename="../app/forms/form_controls.h" line="+106"/>
        <source>Left and Right move the cursor by 0.5 nm, Page Up and Page Down by 10 nm.</source>
        <extracomment>What a screen reader says of the keys of a spectrum plot</extracomment>
        <translation>Esquerda e Direita movem o cursor 0,5 nm; Page Up e Page Down, 10 nm.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../tools/guide/guide_pdf.cpp" line="+250"/>
        <source>Contents</source>
        <extracomment>The Getting Started guide: the heading of its contents page</extracomment>
        <translation>Sumário</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Vistrel — Getting Started</source>
        <extracomment>The Getting Started guide: the left of every page&apos;s footer</extracomment>
        <translation>Vistrel — Primeiros passos</translation>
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
        <translation>Vistrel - Primeiros passos</translation>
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
        <translation> e </translation>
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
        <translation>Desconhecido</translation>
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
        <translation>Desconhecido %1</translation>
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
        <translation>Desconhecido - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference / Toluene</source>
        <extracomment>Measurement screen title (620 px) while the reference cuvette of solvent is loaded</extracomment>
        <translation>Referência / Tolueno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>Measurement screen title before anything is loaded</extracomment>
        <translation>Amostra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Student Login.</source>
        <translation>Login de aluno inválido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Login de professor inválido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session file for this reference is damaged and cannot be opened.
It has been left as it is. Please tell your supervisor.</source>
        <translation>O arquivo de sessão desta referência está danificado e não pode ser aberto.
Ele foi deixado como estava. Avise seu professor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will reset the stock solution. It will also delete
all measurements made using the stock solution.
Are you sure?</source>
        <translation>A solução-estoque será reiniciada. Também serão apagadas
todas as medidas feitas com a solução-estoque.
Tem certeza?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the solution. It will also delete
any measurement made using the solution.
Are you sure?</source>
        <translation>A solução será apagada, e também
qualquer medida feita com ela.
Tem certeza?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the measurements
Are you sure?</source>
        <translation>As medidas serão apagadas
Tem certeza?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will erase all data.
Are you sure?</source>
        <translation>Todos os dados serão apagados.
Tem certeza?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end your session.
Are you sure?</source>
        <translation>Sua sessão será encerrada.
Tem certeza?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end the program.
Are you sure?</source>
        <translation>O programa será encerrado.
Tem certeza?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 holds no Sessions folder, so it is not a class folder.
Check the name, and that the shared folder is mounted.
To make a new class folder there, run:
vistrel-admin -C %2 init</source>
        <extracomment>%1 the folder named with -C, %2 the same name in the command that makes it a class folder</extracomment>
        <translation>A pasta %1 não contém uma pasta Sessions, então não é uma pasta de turma.
Verifique o nome e se a pasta compartilhada está montada.
Para criar ali uma pasta de turma, execute:
vistrel-admin -C %2 init</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-C needs the class folder after it (-C DIR, the folder that holds Sessions)</source>
        <extracomment>vistrel -C without a folder after it, said on the terminal and in a message box</extracomment>
        <translation>-C precisa da pasta da turma depois dele (-C PASTA, a pasta que contém Sessions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-C was given an empty folder name; name the class folder (the folder that holds Sessions)</source>
        <translation>-C recebeu um nome de pasta vazio; indique a pasta da turma (a pasta que contém Sessions)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File creation failed.</source>
        <extracomment>A save that failed: the first line of the message</extracomment>
        <translation>Falha ao criar o arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your work has been kept in:</source>
        <extracomment>After a failed save; the next line names the file the work was kept in</extracomment>
        <translation>Seu trabalho foi guardado em:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work could not be kept anywhere else either: tell your supervisor before you log out.</source>
        <translation>Seu trabalho também não pôde ser guardado em outro lugar: avise seu professor antes de sair.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session file could not be read to compare it with your work, so it was not replaced.</source>
        <extracomment>Why a save failed, the line after &quot;File creation failed.&quot;</extracomment>
        <translation>Não foi possível ler o arquivo de sessão para compará-lo com seu trabalho, então ele não foi substituído.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The session file was changed elsewhere and that version could not be kept beside it, so it was not replaced.</source>
        <translation>O arquivo de sessão foi alterado em outro lugar e essa versão não pôde ser guardada ao lado, então ele não foi substituído.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The link %1 leads to no file, and nothing is made through a link.</source>
        <extracomment>Why a save failed: %1 the link&apos;s name</extracomment>
        <translation>O link %1 não leva a nenhum arquivo, e nada é criado através de um link.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link %1 belongs to another user, so nothing was written through it.</source>
        <translation>O link %1 pertence a outro usuário, então nada foi gravado através dele.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe or a device, not a file, so nothing was written to it.</source>
        <extracomment>Why a save failed: %1 the file&apos;s name</extracomment>
        <translation>%1 é um pipe nomeado ou um dispositivo, não um arquivo, então nada foi gravado nele.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This session was changed elsewhere (another computer or another window) since it was opened here.
Your work has been saved; the other version was kept as:
%1</source>
        <extracomment>%1 the name of the copy that was kept</extracomment>
        <translation>Esta sessão foi alterada em outro lugar (outro computador ou outra janela) desde que foi aberta aqui.
Seu trabalho foi salvo; a outra versão foi guardada como:
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid filename.</source>
        <translation>Nome de arquivo inválido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value.</source>
        <translation>Valor inválido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session file created.</source>
        <translation>Arquivo de sessão criado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 already has a session file, which cannot be read.
Replace it with a new, empty session?</source>
        <extracomment>%1 the session reference</extracomment>
        <translation>A sessão %1 já tem um arquivo de sessão, que não pode ser lido.
Substituí-lo por uma sessão nova e vazia?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Session %1 already holds work:
%2.
Replace it with a new, empty session and lose that work?</source>
        <extracomment>%1 the session reference, %2 the work it holds (&quot;1 stock solution, 2 dilutions and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation>A sessão %1 já contém trabalho:
%2.
Substituí-la por uma sessão nova e vazia e perder esse trabalho?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stock solution</source>
        <translation>%1 solução-estoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stock solutions</source>
        <translation>%1 soluções-estoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilution</source>
        <translation>%1 diluição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilutions</source>
        <translation>%1 diluições</translation>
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
        <translation>o espectro do desconhecido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select a flask size.</source>
        <translation>Você precisa escolher o tamanho do balão.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 mg.</source>
        <translation>Você precisa de mais de %1 mg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 ml.</source>
        <translation>Você precisa de mais de %1 ml.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to select a pipette volume.</source>
        <translation>Você precisa escolher o volume da pipeta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weight = %1</source>
        <extracomment>Read-out of the balance, about 70 px</extracomment>
        <translation>Massa = %1</translation>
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
        <translation>Balão vazio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty flask, its size not chosen yet</source>
        <translation>Balão vazio, tamanho ainda não escolhido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask</source>
        <translation>Balão de %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 mg of solute</source>
        <translation>Balão de %1 ml com %2 mg de soluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 µl of stock solution</source>
        <translation>Balão de %1 ml com %2 µl de solução-estoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no solvent yet</source>
        <translation>ainda sem solvente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled to %1 ml</source>
        <translation>cheio até %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below the mark</source>
        <translation>abaixo da marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above the mark</source>
        <translation>acima da marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on the mark</source>
        <translation>na marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just below the mark</source>
        <translation>logo abaixo da marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just above the mark</source>
        <translation>logo acima da marca</translation>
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
        <translation>vazio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference not measured.
Are you sure you want to continue?</source>
        <translation>Referência não medida.
Tem certeza de que quer continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more lamps is off.
Are you sure you want to continue?</source>
        <translation>Uma ou mais lâmpadas estão desligadas.
Tem certeza de que quer continuar?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in wavelength values.</source>
        <translation>Erro nos valores de comprimento de onda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Não é possível medir abaixo da faixa de comprimentos de onda da referência.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Não é possível medir acima da faixa de comprimentos de onda da referência.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available for this experiment</source>
        <translation>Não disponível neste experimento</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in a number edit (34 to 50 px) whose value cannot be used</extracomment>
        <translation>Erro</translation>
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
        <translation>espectro de absorbância de %1 a %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not scanned yet</source>
        <translation>ainda não medido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scanned to %1 nm so far</source>
        <translation>medido até %1 nm até agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest absorbance %1 at %2 nm</source>
        <translation>absorbância máxima %1 em %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nm: absorbance %2, transmittance %3</source>
        <translation>%1 nm: absorbância %2, transmitância %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>absorbance %1</source>
        <extracomment>The reading at the cursor in the mode shown, after its wavelength (&quot;356.5 nm, absorbance 0.8730&quot;)</extracomment>
        <translation>absorbância %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>transmittance %1</source>
        <translation>transmitância %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No spectra.</source>
        <translation>Nenhum espectro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance against wavelength from %1 to %2 nm</source>
        <translation>Absorbância em função do comprimento de onda de %1 a %2 nm</translation>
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
        <translation>Cursor em %1 nm</translation>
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
        <translation>%1 não medido</translation>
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
        <translation>%1 ponto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 pontos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no line</source>
        <translation>sem reta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fewer than two readings below %1</source>
        <translation>menos de duas leituras abaixo de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (saturated)</source>
        <translation>%1 ponto descartado (saturado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (saturated)</source>
        <translation>%1 pontos descartados (saturados)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (reference too dark)</source>
        <translation>%1 ponto descartado (referência escura demais)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (reference too dark)</source>
        <translation>%1 pontos descartados (referência escura demais)</translation>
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
        <translation>%1 escuros</translation>
    </message>
</context>
<context>
    <name>TFRMAN</name>
    <message>
        <location filename="../screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.cpp" line="+23"/>
        <source>Click the plot, or press Left or Right on it, to move the cursor by 0.5 nm.</source>
        <extracomment>Analysis screen, the hint LabelH1 beside the wavelength edit (about 500 px)</extracomment>
        <translation>Clique no gráfico ou use Esquerda/Direita para mover o cursor 0,5 nm.</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Kavlo - Vistrel - Analysis</source>
        <translation>Kavlo - Vistrel - Análise</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spectra</source>
        <translation>Espectros</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Wavelength (nm)</source>
        <translation>Comprimento de onda (nm)</translation>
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
        <translation>Absorbância</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Readings at the cursor</source>
        <translation>Leituras no cursor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibration at the cursor</source>
        <translation>Calibração no cursor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compound</source>
        <translation>Composto</translation>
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
        <translation>Pontos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left out</source>
        <translation>Excl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration lines at the cursor</source>
        <translation>Retas de calibração no cursor</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Copies the readings and the calibration lines for a spreadsheet</source>
        <translation>Copia as leituras e as retas de calibração para uma planilha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the export screen</source>
        <translation>Voltar à tela de exportação</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No calibration line at the cursor.</source>
        <translation>Nenhuma reta de calibração no cursor.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No stored measurement is ticked: return and tick some.</source>
        <translation>Nenhuma medida salva está marcada: volte e marque algumas.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Copied at %1 nm: paste into a spreadsheet.</source>
        <translation>Copiado em %1 nm: cole em uma planilha.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>A at %1</source>
        <translation>A em %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Beer&apos;s law at %1 nm (ε in L mol⁻¹ cm⁻¹)</source>
        <translation>Lei de Beer em %1 nm (ε em L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No compound has two ticked dilutions
scanned at %1 nm.</source>
        <translation>Nenhum composto tem duas diluições marcadas
medidas em %1 nm.</translation>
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
        <translation>Kavlo - Vistrel - Exportação</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <extracomment>Export screen, the explanation LabelT1 at the top: 2 lines of at most 570 px</extracomment>
        <translation>A exportação grava os dados das medidas em um arquivo &quot;.txt&quot; ou &quot;.csv&quot;.
Arquivos &quot;.csv&quot; abrem em planilhas. Marque as medidas e pressione &lt;Exportar&gt;.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select all</source>
        <extracomment>Export screen, control ButtonS1, 75 px wide</extracomment>
        <translation>Marcar tudo</translation>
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
        <translation>Mistura</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Include %1 measurement %2 in the report</source>
        <translation>Incluir %1, medida %2, no relatório</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include the Unknown mixture in the report</source>
        <extracomment>Export screen, what a screen reader says of CheckBoxD01</extracomment>
        <translation>Incluir a mistura desconhecida no relatório</translation>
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
        <translation>Analisar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Export screen, control ButtonM2, 100 px wide</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick every measurement that can be exported</source>
        <translation>Marcar todas as medidas exportáveis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untick every measurement that can be exported</source>
        <translation>Desmarcar todas as medidas exportáveis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the ticked measurements to a report file</source>
        <translation>Gravar as medidas marcadas em um arquivo de relatório</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the ticked measurements side by side</source>
        <translation>Comparar lado a lado as medidas marcadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Voltar à tela da sessão</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Planilha / arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>Arquivo de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFRMME</name>
    <message>
        <location filename="../screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.cpp" line="+22"/>
        <source>Load Sample / Load Reference:</source>
        <translation>Carregar amostra / Carregar referência:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.</source>
        <translation>Estes botões colocam uma cubeta com líquido no espectrômetro de absorção.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is</source>
        <translation>Em &quot;Carregar referência&quot; a cubeta contém o solvente, que neste experimento é</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toluene. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage</source>
        <translation>tolueno. Em &quot;Carregar amostra&quot;, é carregada a solução preparada na etapa de preparo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is loaded.</source>
        <translation>de soluções.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan:</source>
        <translation>Varredura de comprimento de onda:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to measure the absorption spectrum of the loaded cuvette. If a reference</source>
        <translation>Mede o espectro de absorção da cubeta carregada. Se uma solução de referência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solution is measured, this will be subtracted from subsequent sample measurements to correct</source>
        <translation>foi medida, ela é subtraída das medidas seguintes da amostra para corrigir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,</source>
        <translation>a absorbância da cubeta e do solvente. Caso contrário, a absorbância de referência é zero,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>which is equivalent to using air as a reference.</source>
        <translation>o que equivale a usar o ar como referência.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength:</source>
        <translation>Comprimento de onda único:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.</source>
        <translation>Acompanha um único comprimento de onda para examinar a absorbância e a transmitância.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can select different integaration times to improve the precision of the measurements.</source>
        <translation>Você pode escolher tempos de integração para melhorar a precisão das medidas.</translation>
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
        <translation>Amostra</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Load Sample</source>
        <extracomment>Measurement screen, control ButtonT1, 100 px wide</extracomment>
        <translation>Pôr amostra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Reference</source>
        <extracomment>Measurement screen, control ButtonT2, 100 px wide</extracomment>
        <translation>Pôr referência</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan</source>
        <extracomment>Measurement screen, control ButtonT3, 100 px wide</extracomment>
        <translation>Varredura</translation>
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
        <translation>Lâmpadas</translation>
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
        <translation> Visível</translation>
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
        <translation>Alvo</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Wavelength Scan Control (nm)</source>
        <extracomment>Measurement screen, control GroupBox2, 167 px wide</extracomment>
        <translation>Faixa (nm)</translation>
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
        <translation>Faixa de varredura
Mín. = 200,  Máx. = 800.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Speed</source>
        <extracomment>Measurement screen, control RadioGroup1, 220 px wide</extracomment>
        <translation>Velocidade</translation>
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
        <translation>Média</translation>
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
        <translation>Absorbância</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmittance</source>
        <extracomment>Measurement screen, control RadioButtonM2, 104 px wide</extracomment>
        <translation>Transmitância</translation>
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
        <translation>Salvar e voltar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Put the sample cuvette into the spectrometer</source>
        <translation>Colocar a cubeta da amostra no espectrômetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the reference cuvette of toluene into the spectrometer</source>
        <translation>Colocar a cubeta de referência de tolueno no espectrômetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the scan view to measure the spectrum</source>
        <translation>Abrir a vista de varredura para medir o espectro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available for this experiment</source>
        <translation>Não disponível neste experimento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ultraviolet lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL1</extracomment>
        <translation>Lâmpada ultravioleta</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Lamps On/Off: ticked is on</source>
        <translation>Lâmpadas: marcada é ligada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visible lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL2</extracomment>
        <translation>Lâmpada visível</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target temperature</source>
        <extracomment>Measurement screen, what a screen reader says of EditT1</extracomment>
        <translation>Temperatura alvo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature Control, whole degrees C</source>
        <translation>Temperatura, em graus Celsius inteiros</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature indicator</source>
        <translation>Indicador de temperatura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blinking: the temperature is moving to its target</source>
        <translation>Piscando: a temperatura está indo ao alvo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steady: the temperature is at its target</source>
        <translation>Fixo: a temperatura está no alvo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart this measurement</source>
        <translation>Reiniciar esta medida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>Voltar à tela da sessão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan start (nm)</source>
        <translation>Início da varredura (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan end (nm)</source>
        <translation>Fim da varredura (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor&apos;s wavelength; Enter moves the cursor there</source>
        <translation>Comprimento de onda do cursor; Enter move o cursor para lá</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor step</source>
        <translation>Passo do cursor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrows move the cursor by 0.5 nm</source>
        <translation>As setas esquerda e direita movem o cursor 0,5 nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor 0.5 nm left</source>
        <translation>Cursor 0,5 nm à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor 0.5 nm right</source>
        <translation>Cursor 0,5 nm à direita</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Stop: ends the scan; a stopped scan cannot be saved</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Stop</extracomment>
        <translation>Parar: encerra a varredura; uma varredura interrompida não pode ser salva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear: clears the spectrum for a new scan</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Clear</extracomment>
        <translation>Limpar: apaga o espectro para uma nova varredura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan: starts a scan of the range set above</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Scan</extracomment>
        <translation>Medir: inicia uma varredura da faixa definida acima</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scanning %1 to %2 nm, %3.</source>
        <extracomment>Measurement screen, said when a scan starts: %1 and %2 the range in nm, %3 the speed (Fast, Medium, Slow)</extracomment>
        <translation>Varredura de %1 a %2 nm, %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scan finished.</source>
        <extracomment>Measurement screen, said when a scan ends</extracomment>
        <translation>Varredura concluída.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan stopped at %1 nm; it cannot be saved.</source>
        <translation>Varredura interrompida em %1 nm; ela não pode ser salva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spectrum cleared.</source>
        <extracomment>Measurement screen, said when the spectrum is cleared</extracomment>
        <translation>Espectro apagado.</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Return: leave the scan view</source>
        <translation>Voltar: sair da vista de varredura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the measurement and return</source>
        <translation>Salvar a medida e voltar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spectrum plot</source>
        <translation>Gráfico do espectro</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor at %1. %2. %3</source>
        <extracomment>Measurement screen, what a screen reader says of the spectrum plot: %1 the reading at the cursor, %2 what the plot shows, %3 the keys that move the cursor</extracomment>
        <translation>Cursor em %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>TFRMMS</name>
    <message>
        <location filename="../screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.cpp" line="+94"/>
        <source>None</source>
        <extracomment>Solutions preparation screen, first item of the flask and pipette lists (75 px wide): nothing chosen yet</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Kavlo - Vistrel - Solutions Preparation</source>
        <translation>Kavlo - Vistrel - Preparo de soluções</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <extracomment>Solutions preparation screen, control Label1</extracomment>
        <translation>Substância</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+203"/>
        <source>Dilution</source>
        <extracomment>Solutions preparation screen, control Label2</extracomment>
        <translation>Diluição</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+30"/>
        <source>Select Flask Size</source>
        <translation>Tamanho do balão</translation>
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
        <translation>Pesar o soluto (mg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add solute</source>
        <extracomment>Solutions preparation screen, control ButtonB1, 75 px wide</extracomment>
        <translation>Adicionar</translation>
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
        <translation>Massa = 0,00</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <source>Fill Flask</source>
        <translation>Completar o balão</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+24"/>
        <source>Add solvent</source>
        <extracomment>Solutions preparation screen, control ButtonC1, 75 px wide
----------
Solutions preparation screen, control ButtonF1, 75 px wide</extracomment>
        <translation>Completar</translation>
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
        <translation>Pipetar a solução-estoque</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and Return</source>
        <extracomment>Solutions preparation screen, control ButtonM4, 100 px wide</extracomment>
        <translation>Salvar e voltar</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Flask size</source>
        <translation>Tamanho do balão</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1: the stock solution&apos;s flask</source>
        <translation>%1: o balão da solução-estoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the dilution&apos;s flask</source>
        <translation>%1: o balão da diluição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipette volume</source>
        <translation>Volume da pipeta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: the volume to pipette</source>
        <translation>%1: o volume a pipetar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this flask for the stock solution</source>
        <translation>OK: usar este balão para a solução-estoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solute: start weighing solute into the flask</source>
        <translation>Adicionar: começar a pesar soluto no balão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop adding solute</source>
        <translation>Parar de adicionar soluto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: accept this weight, %1</source>
        <translation>OK: aceitar esta massa, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK: accept the stock flask&apos;s fill, %1</source>
        <translation>OK: aceitar o enchimento do balão da solução-estoque, %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK: accept the dilution flask&apos;s fill, %1</source>
        <translation>OK: aceitar o enchimento do balão da diluição, %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add solvent: start filling the stock flask</source>
        <translation>Completar: começar a encher o balão da solução-estoque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the stock flask</source>
        <translation>Parar de encher o balão da solução-estoque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK: use this flask for the dilution</source>
        <translation>OK: usar este balão para a diluição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this pipette</source>
        <translation>OK: usar esta pipeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solvent: start filling the dilution flask</source>
        <translation>Completar: começar a encher o balão da diluição</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the dilution flask</source>
        <translation>Parar de encher o balão da diluição</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed of adding</source>
        <translation>Velocidade de adição</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From Slow to Fast</source>
        <translation>De lenta a rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart: start this preparation again</source>
        <translation>Reiniciar: começar de novo este preparo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat: undo the current step</source>
        <translation>Repetir: desfazer a etapa atual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return without saving</source>
        <translation>Voltar sem salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and Return to the session control screen</source>
        <translation>Salvar e voltar à tela da sessão</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The flask on the bench</source>
        <translation>O balão na bancada</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Dilution - %1</source>
        <translation>Diluição - %1</translation>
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
        <translation>Não esqueça de ler o arquivo pdf
&quot;Primeiros passos&quot;, no menu
INICIAR, pasta Kavlo.

DICAS PARA A DEMONSTRAÇÃO

Para a sessão de demonstração,
digite &quot;DEMO&quot; em &quot;Referência da
sessão&quot; e deixe a &quot;Senha&quot; em
branco (sem senha). Para começar,
pressione &lt;Login do aluno&gt;.

DICAS PARA ALUNOS

Seu professor criou um arquivo
de sessão para você. Para
começar a sessão de medidas,
digite a &quot;Referência da sessão&quot;
e a &quot;Senha&quot; que recebeu e
pressione &lt;Login do aluno&gt;.

DICAS PARA PROFESSORES

Com o login de professor, você
pode criar arquivos de sessão
para cada aluno.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the Unknown mixture</source>
        <translation>mistura desconhecida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dilution %1 of %2</source>
        <translation>a diluição %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the spectrum of the Unknown mixture</source>
        <translation>o espectro da mistura desconhecida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the spectrum of %1</source>
        <translation>o espectro de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Done.</source>
        <extracomment>What a screen reader adds after a step&apos;s Go, View or Delete: %1 the button&apos;s description</extracomment>
        <translation>%1. Feito.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Not done yet.</source>
        <translation>%1. Ainda não feito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go: prepare a stock solution of %1</source>
        <translation>Ir: preparar uma solução-estoque de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View: view the stock solution of %1</source>
        <translation>Ver: ver a solução-estoque de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete: delete the stock solution of %1</source>
        <translation>Apagar: apagar a solução-estoque de %1</translation>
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
        <translation>Apagar: apagar %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Go: measure %1</source>
        <translation>Ir: medir %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavlo - Vistrel - Session Control</source>
        <translation>Kavlo - Vistrel - Sessão</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Session reference:</source>
        <extracomment>Session control screen, control LabelA1</extracomment>
        <translation>Ref. da sessão:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password:</source>
        <extracomment>Session control screen, control LabelA2</extracomment>
        <translation>Senha:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name:</source>
        <extracomment>Session control screen, control LabelA3</extracomment>
        <translation>Aluno:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Supervisor Login</source>
        <extracomment>Session control screen, control ButtonA1, 100 px wide</extracomment>
        <translation>Professor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student Login</source>
        <extracomment>Session control screen, control ButtonA2, 100 px wide</extracomment>
        <translation>Login do aluno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <extracomment>Session control screen, control LabelB0</extracomment>
        <translation>Etapa 1 - Escolha a amostra e prepare a solução-estoque</translation>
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
        <translation>Desconhecido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stock solution prepared</source>
        <extracomment>Session control screen, control CheckBoxB1</extracomment>
        <translation>Solução-estoque pronta</translation>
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
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <extracomment>Session control screen, control LabelC0</extracomment>
        <translation>Etapa 2 - Prepare e meça uma amostra</translation>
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
        <translation>Diluição pronta</translation>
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
        <translation>Zerar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out</source>
        <extracomment>Session control screen, control ButtonM3, 75 px wide</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Session control screen, control ButtonM4, 75 px wide</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sample</source>
        <extracomment>Session control screen, what a screen reader says of ComboBoxB1</extracomment>
        <translation>Amostra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export: write measurements to a report file</source>
        <translation>Exportar: gravar as medidas em um arquivo de relatório</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset: erase all the work of this session</source>
        <translation>Zerar: apagar todo o trabalho desta sessão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out: save and end this session</source>
        <translation>Sair: salvar e encerrar esta sessão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit: end the program</source>
        <translation>Fechar: encerrar o programa</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Logged in. Student name: %1</source>
        <extracomment>Session control screen, said after a student login: %1 the student&apos;s name</extracomment>
        <translation>Login feito. Aluno: %1</translation>
    </message>
</context>
<context>
    <name>TFRMSP</name>
    <message>
        <location filename="../app/kvl_b01_f01_splash.cpp" line="+89"/>
        <source>UV-Vis absorption spectroscopy</source>
        <translation>Espectroscopia de absorção UV-Vis</translation>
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
Versão %1 (edição C++ / Qt)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading :</source>
        <extracomment>Splash screen, control Label2</extracomment>
        <translation>Abrindo:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Beer-Lambert Law and Identification
of an Unknown Mixture.</source>
        <extracomment>Splash screen, control Label4</extracomment>
        <translation>Lei de Beer-Lambert e identificação
de uma mistura desconhecida.</translation>
    </message>
</context>
<context>
    <name>TFRMSU</name>
    <message>
        <location filename="../screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.cpp" line="+20"/>
        <source>Vistrel - Supervisor Screen</source>
        <translation>Vistrel - Professor</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Supervisor Session Creation Screen</source>
        <extracomment>Supervisor screen, control LabelA1</extracomment>
        <translation>Criação de sessões</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <extracomment>Supervisor screen, the explanation LabelA2 under the title: three lines in 389 x 39 px</extracomment>
        <translation>Pode-se criar uma sessão diferente para cada aluno ou grupo de alunos.
Para criar um arquivo de sessão, preencha o formulário abaixo
e pressione &lt;Gerar arquivo de sessão&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Session reference</source>
        <extracomment>Supervisor screen, control LabelB1</extracomment>
        <translation>Referência da sessão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <extracomment>Supervisor screen, control LabelB2</extracomment>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name</source>
        <extracomment>Supervisor screen, control LabelB3</extracomment>
        <translation>Nome do aluno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>For the &quot;Unknown&quot; solution - concentrations in micromoles/litre:</source>
        <extracomment>Supervisor screen, control LabelC0</extracomment>
        <translation>Para o &quot;Desconhecido&quot; - concentrações em micromols/litro:</translation>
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
        <translation>Gerar arquivo de sessão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Text Record</source>
        <extracomment>Supervisor screen, control CheckBox1, 106 px wide</extracomment>
        <translation>Salvar texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Return</source>
        <extracomment>Supervisor screen, control Button2, 75 px wide</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Concentration in the Unknown mixture, micromoles per litre</source>
        <translation>Concentração na mistura desconhecida, em micromols por litro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Return to the session control screen</source>
        <translation>Voltar à tela da sessão</translation>
    </message>
</context>
</TS>
