<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FormControls</name>
    <message>
        <location filename="../app/forms/accessible_text.cpp" line="+291"/>
        <source>done</source>
        <extracomment>What a screen reader says of a step&apos;s done-tick</extracomment>
        <translation>已完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not done</source>
        <translation>未完成</translation>
    </message>
    <message>
        <location filename="../app/forms/form_controls.h" line="+106"/>
        <source>Left and Right move the cursor by 0.5 nm, Page Up and Page Down by 10 nm.</source>
        <extracomment>What a screen reader says of the keys of a spectrum plot</extracomment>
        <translation>左右方向键将光标移动 0.5 nm，Page Up 和 Page Down 移动 10 nm。</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <location filename="../tools/guide/guide_pdf.cpp" line="+250"/>
        <source>Contents</source>
        <extracomment>The Getting Started guide: the heading of its contents page</extracomment>
        <translation>目录</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Vistrel — Getting Started</source>
        <extracomment>The Getting Started guide: the left of every page&apos;s footer</extracomment>
        <translation>Vistrel — 入门指南</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Page %1 of %2</source>
        <extracomment>The Getting Started guide: the right of every page&apos;s footer</extracomment>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vistrel - Getting Started</source>
        <extracomment>The Getting Started guide: the title of the PDF file</extracomment>
        <translation>Vistrel - 入门指南</translation>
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
        <translation>，</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>; </source>
        <extracomment>Between two clauses of a composed text</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: </source>
        <extracomment>After a title or a name, before what it is</extracomment>
        <translation>：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>. </source>
        <extracomment>Between two sentences of a composed text</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> and </source>
        <extracomment>Between the last two items of a list (&quot;1 dilution and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation>和</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <translation>苊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene</source>
        <translation>蒽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene</source>
        <translation>苝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <extracomment>The unknown mixture of the three compounds</extracomment>
        <translation>未知物</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene %1</source>
        <extracomment>A spectrum&apos;s name: the compound and its measurement number (01 to 10)</extracomment>
        <translation>苊 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene %1</source>
        <translation>蒽 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene %1</source>
        <translation>苝 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown %1</source>
        <translation>未知物 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene - %1</source>
        <extracomment>Measurement screen title (620 px): the compound and the measurement number</extracomment>
        <translation>苊 - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anthracene - %1</source>
        <translation>蒽 - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perylene - %1</source>
        <translation>苝 - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown - %1</source>
        <translation>未知物 - %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reference / Toluene</source>
        <extracomment>Measurement screen title (620 px) while the reference cuvette of solvent is loaded</extracomment>
        <translation>参比 / 甲苯</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sample</source>
        <extracomment>Measurement screen title before anything is loaded</extracomment>
        <translation>样品</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Student Login.</source>
        <translation>学生登录无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid Supervisor Login.</source>
        <translation>教师登录无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The session file for this reference is damaged and cannot be opened.
It has been left as it is. Please tell your supervisor.</source>
        <translation>此编号的会话文件已损坏，无法打开。
文件保持原样。请告诉你的老师。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will reset the stock solution. It will also delete
all measurements made using the stock solution.
Are you sure?</source>
        <translation>这将重置储备溶液，并删除
所有用该储备溶液进行的测量。
确定吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the solution. It will also delete
any measurement made using the solution.
Are you sure?</source>
        <translation>这将删除该溶液，并删除
所有用该溶液进行的测量。
确定吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This will delete the measurements
Are you sure?</source>
        <translation>这将删除测量结果
确定吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will erase all data.
Are you sure?</source>
        <translation>这将清除所有数据。
确定吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end your session.
Are you sure?</source>
        <translation>这将结束你的会话。
确定吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This will end the program.
Are you sure?</source>
        <translation>这将退出程序。
确定吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 holds no Sessions folder, so it is not a class folder.
Check the name, and that the shared folder is mounted.
To make a new class folder there, run:
vistrel-admin -C %2 init</source>
        <extracomment>%1 the folder named with -C, %2 the same name in the command that makes it a class folder</extracomment>
        <translation>文件夹 %1 中没有 Sessions 文件夹，因此不是班级文件夹。
请检查名称，以及共享文件夹是否已挂载。
要在那里新建班级文件夹，请运行：
vistrel-admin -C %2 init</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-C needs the class folder after it (-C DIR, the folder that holds Sessions)</source>
        <extracomment>vistrel -C without a folder after it, said on the terminal and in a message box</extracomment>
        <translation>-C 后面需要班级文件夹（-C 文件夹，即含有 Sessions 的文件夹）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>-C was given an empty folder name; name the class folder (the folder that holds Sessions)</source>
        <translation>-C 收到的文件夹名为空；请指定班级文件夹（即含有 Sessions 的文件夹）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File creation failed.</source>
        <extracomment>A save that failed: the first line of the message</extracomment>
        <translation>文件创建失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your work has been kept in:</source>
        <extracomment>After a failed save; the next line names the file the work was kept in</extracomment>
        <translation>你的工作已保存在：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your work could not be kept anywhere else either: tell your supervisor before you log out.</source>
        <translation>你的工作也无法保存到其他位置：请在注销前告诉你的老师。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The session file could not be read to compare it with your work, so it was not replaced.</source>
        <extracomment>Why a save failed, the line after &quot;File creation failed.&quot;</extracomment>
        <translation>无法读取会话文件以与你的工作比较，因此未替换它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The session file was changed elsewhere and that version could not be kept beside it, so it was not replaced.</source>
        <translation>会话文件已在别处被修改，且无法在旁边保留该版本，因此未替换它。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The link %1 leads to no file, and nothing is made through a link.</source>
        <extracomment>Why a save failed: %1 the link&apos;s name</extracomment>
        <translation>链接 %1 不指向任何文件，程序不会通过链接创建文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link %1 belongs to another user, so nothing was written through it.</source>
        <translation>链接 %1 属于其他用户，因此没有通过它写入任何内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a named pipe or a device, not a file, so nothing was written to it.</source>
        <extracomment>Why a save failed: %1 the file&apos;s name</extracomment>
        <translation>%1 是命名管道或设备，不是文件，因此没有写入任何内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This session was changed elsewhere (another computer or another window) since it was opened here.
Your work has been saved; the other version was kept as:
%1</source>
        <extracomment>%1 the name of the copy that was kept</extracomment>
        <translation>自在此处打开以来，此会话已在别处（另一台计算机或另一个窗口）被修改。
你的工作已保存；另一个版本保存为：
%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid filename.</source>
        <translation>文件名无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value.</source>
        <translation>数值无效。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Session file created.</source>
        <translation>会话文件已创建。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Session %1 already has a session file, which cannot be read.
Replace it with a new, empty session?</source>
        <extracomment>%1 the session reference</extracomment>
        <translation>会话 %1 已有一个无法读取的会话文件。
要用一个新的空会话替换它吗？</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Session %1 already holds work:
%2.
Replace it with a new, empty session and lose that work?</source>
        <extracomment>%1 the session reference, %2 the work it holds (&quot;1 stock solution, 2 dilutions and the Unknown&apos;s spectrum&quot;)</extracomment>
        <translation>会话 %1 已包含工作：
%2。
要用一个新的空会话替换它并丢失这些工作吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stock solution</source>
        <translation>%1 份储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stock solutions</source>
        <translation>%1 份储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilution</source>
        <translation>%1 份稀释液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 dilutions</source>
        <translation>%1 份稀释液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectrum</source>
        <translation>%1 条光谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 spectra</source>
        <translation>%1 条光谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Unknown&apos;s spectrum</source>
        <translation>未知物的光谱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select a flask size.</source>
        <translation>你需要选择容量瓶规格。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 mg.</source>
        <translation>需要多于 %1 mg。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need more than %1 ml.</source>
        <translation>需要多于 %1 ml。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You need to select a pipette volume.</source>
        <translation>你需要选择移液体积。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Weight = %1</source>
        <extracomment>Read-out of the balance, about 70 px</extracomment>
        <translation>质量 = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume = %1 %</source>
        <extracomment>Read-out of the flask&apos;s fill, about 84 px</extracomment>
        <translation>体积 = %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty flask</source>
        <extracomment>What a screen reader says of the flask on the bench</extracomment>
        <translation>空容量瓶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty flask, its size not chosen yet</source>
        <translation>空容量瓶，尚未选择规格</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask</source>
        <translation>%1 ml 容量瓶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 mg of solute</source>
        <translation>%1 ml 容量瓶，含 %2 mg 溶质</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ml flask with %2 µl of stock solution</source>
        <translation>%1 ml 容量瓶，含 %2 µl 储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no solvent yet</source>
        <translation>尚无溶剂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>filled to %1 ml</source>
        <translation>已加至 %1 ml</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>below the mark</source>
        <translation>低于刻度线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>above the mark</source>
        <translation>高于刻度线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on the mark</source>
        <translation>正好在刻度线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just below the mark</source>
        <translation>略低于刻度线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>just above the mark</source>
        <translation>略高于刻度线</translation>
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
        <translation>空</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reference not measured.
Are you sure you want to continue?</source>
        <translation>尚未测量参比。
确定要继续吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One or more lamps is off.
Are you sure you want to continue?</source>
        <translation>有灯未打开。
确定要继续吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in wavelength values.</source>
        <translation>波长数值有误。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>不能低于参比的波长范围进行测量。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>不能高于参比的波长范围进行测量。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not available for this experiment</source>
        <translation>本实验不提供此功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan</source>
        <extracomment>The scan button (100 px): starts a scan</extracomment>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <extracomment>The scan button (100 px): stops the running scan</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear</source>
        <extracomment>The scan button (100 px): clears the finished scan</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error</source>
        <extracomment>Shown in a number edit (34 to 50 px) whose value cannot be used</extracomment>
        <translation>错误</translation>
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
        <translation>°C：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Min: %1    Max: %2</source>
        <extracomment>The temperature range, 170 px</extracomment>
        <translation>最低：%1    最高：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Abs = %1</source>
        <extracomment>Cursor read-outs, 86 px: absorbance and transmittance</extracomment>
        <translation>A = %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tra = %1</source>
        <translation>T = %1</translation>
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
        <translation>%1 至 %2 nm 的吸光度光谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not scanned yet</source>
        <translation>尚未扫描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scanned to %1 nm so far</source>
        <translation>目前已扫描至 %1 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest absorbance %1 at %2 nm</source>
        <translation>最大吸光度 %1，位于 %2 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nm: absorbance %2, transmittance %3</source>
        <translation>%1 nm：吸光度 %2，透光率 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>absorbance %1</source>
        <extracomment>The reading at the cursor in the mode shown, after its wavelength (&quot;356.5 nm, absorbance 0.8730&quot;)</extracomment>
        <translation>吸光度 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>transmittance %1</source>
        <translation>透光率 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No spectra.</source>
        <translation>没有光谱。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absorbance against wavelength from %1 to %2 nm</source>
        <translation>%1 至 %2 nm 吸光度随波长的变化</translation>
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
        <translation>%1 至 %2 µmol/L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor at %1 nm</source>
        <translation>光标位于 %1 nm</translation>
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
        <translation>%1 未扫描</translation>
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
        <translation>%1 个点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points</source>
        <translation>%1 个点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no line</source>
        <translation>无直线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fewer than two readings below %1</source>
        <translation>低于 %1 的读数少于两个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (saturated)</source>
        <translation>舍去 %1 个点（饱和）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (saturated)</source>
        <translation>舍去 %1 个点（饱和）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 point left out (reference too dark)</source>
        <translation>舍去 %1 个点（参比过暗）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 points left out (reference too dark)</source>
        <translation>舍去 %1 个点（参比过暗）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 saturated</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out as saturated</extracomment>
        <translation>%1 饱和</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 too dark</source>
        <extracomment>Calibration table, column &quot;Left out&quot; (about 70 px): readings left out, the reference too dark</extracomment>
        <translation>%1 过暗</translation>
    </message>
</context>
<context>
    <name>TFRMAN</name>
    <message>
        <location filename="../screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.cpp" line="+23"/>
        <source>Click the plot, or press Left or Right on it, to move the cursor by 0.5 nm.</source>
        <extracomment>Analysis screen, the hint LabelH1 beside the wavelength edit (about 500 px)</extracomment>
        <translation>单击图表，或在图上按左/右键，光标移动 0.5 nm。</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Kavlo - Vistrel - Analysis</source>
        <translation>Kavlo - Vistrel - 分析</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spectra</source>
        <translation>光谱</translation>
    </message>
    <message>
        <location line="+249"/>
        <source>Wavelength (nm)</source>
        <translation>波长 (nm)</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Wavelength (nm)</source>
        <comment>edit label</comment>
        <extracomment>Analysis screen, LabelW1 before the cursor&apos;s wavelength edit: at most 86 px</extracomment>
        <translation>波长 (nm)</translation>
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
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Readings at the cursor</source>
        <translation>光标处的读数</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Calibration at the cursor</source>
        <translation>光标处的校准</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compound</source>
        <translation>化合物</translation>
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
        <translation>点数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left out</source>
        <translation>舍去</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibration lines at the cursor</source>
        <translation>光标处的校准曲线</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy</source>
        <extracomment>Analysis screen, control ButtonM1, 100 px wide</extracomment>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Analysis screen, control ButtonM2, 100 px wide</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Copies the readings and the calibration lines for a spreadsheet</source>
        <translation>复制读数和校准曲线，供电子表格使用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back to the export screen</source>
        <translation>返回导出界面</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No calibration line at the cursor.</source>
        <translation>光标处没有校准曲线。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>No stored measurement is ticked: return and tick some.</source>
        <translation>未勾选任何已保存的测量：请返回并勾选。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Copied at %1 nm: paste into a spreadsheet.</source>
        <translation>已复制 %1 nm 处的数据：请粘贴到电子表格。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>A at %1</source>
        <translation>%1 处 A</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Beer&apos;s law at %1 nm (ε in L mol⁻¹ cm⁻¹)</source>
        <translation>%1 nm 处的比尔定律（ε 单位 L mol⁻¹ cm⁻¹）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No compound has two ticked dilutions
scanned at %1 nm.</source>
        <translation>没有化合物有两份已勾选、
在 %1 nm 处测过的稀释液。</translation>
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
        <translation>Kavlo - Vistrel - 导出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <extracomment>Export screen, the explanation LabelT1 at the top: 2 lines of at most 570 px</extracomment>
        <translation>导出功能可将各次测量的信息输出为 &quot;.txt&quot; 或 &quot;.csv&quot; 文件。
&quot;.csv&quot; 文件可用电子表格打开。勾选要导出的测量，然后按 &lt;导出&gt;。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select all</source>
        <extracomment>Export screen, control ButtonS1, 75 px wide</extracomment>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear all</source>
        <extracomment>Export screen, control ButtonS2, 75 px wide</extracomment>
        <translation>全不选</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acenaphthene</source>
        <extracomment>Export screen, control LabelM1</extracomment>
        <translation>苊</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene</source>
        <extracomment>Export screen, control LabelM2</extracomment>
        <translation>蒽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene</source>
        <extracomment>Export screen, control LabelM3</extracomment>
        <translation>苝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mixture</source>
        <extracomment>Export screen, control LabelM4</extracomment>
        <translation>混合物</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Include %1 measurement %2 in the report</source>
        <translation>将 %1 的第 %2 次测量写入报告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include the Unknown mixture in the report</source>
        <extracomment>Export screen, what a screen reader says of CheckBoxD01</extracomment>
        <translation>将未知混合物写入报告</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export</source>
        <extracomment>Export screen, control ButtonM1, 100 px wide</extracomment>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analyse</source>
        <extracomment>Export screen, control ButtonM3, 100 px wide</extracomment>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Export screen, control ButtonM2, 100 px wide</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tick every measurement that can be exported</source>
        <translation>勾选所有可导出的测量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Untick every measurement that can be exported</source>
        <translation>取消勾选所有可导出的测量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the ticked measurements to a report file</source>
        <translation>将勾选的测量写入报告文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the ticked measurements side by side</source>
        <translation>并排比较勾选的测量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>返回会话控制界面</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>电子表格 / CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text file (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
</context>
<context>
    <name>TFRMME</name>
    <message>
        <location filename="../screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.cpp" line="+22"/>
        <source>Load Sample / Load Reference:</source>
        <translation>装入样品 / 装入参比：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.</source>
        <translation>这两个按钮用于把装有液体的比色皿放入吸收光谱仪。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is</source>
        <translation>选择&quot;装入参比&quot;时，比色皿中装的是溶剂，本实验中为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>toluene. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage</source>
        <translation>甲苯。选择&quot;装入样品&quot;时，装入的是在溶液配制步骤中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is loaded.</source>
        <translation>配好的溶液。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan:</source>
        <translation>波长扫描：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to measure the absorption spectrum of the loaded cuvette. If a reference</source>
        <translation>用于测量已装入比色皿的吸收光谱。如果测量过参比</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solution is measured, this will be subtracted from subsequent sample measurements to correct</source>
        <translation>溶液，它将从之后的样品测量中扣除，以校正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,</source>
        <translation>比色皿和溶剂的吸光度。否则参比吸光度为零，</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>which is equivalent to using air as a reference.</source>
        <translation>相当于以空气为参比。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength:</source>
        <translation>单波长：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.</source>
        <translation>用于监测单一波长，查看吸光度和透光率。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can select different integaration times to improve the precision of the measurements.</source>
        <translation>可选择不同的积分时间以提高测量精度。</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Kavlo - Vistrel - Measurement</source>
        <translation>Kavlo - Vistrel - 测量</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+48"/>
        <source>Sample</source>
        <extracomment>Measurement screen, control LabelM1, 620 px wide
----------
Measurement screen, control Label3, 620 px wide</extracomment>
        <translation>样品</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Load Sample</source>
        <extracomment>Measurement screen, control ButtonT1, 100 px wide</extracomment>
        <translation>装入样品</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load Reference</source>
        <extracomment>Measurement screen, control ButtonT2, 100 px wide</extracomment>
        <translation>装入参比</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wavelength Scan</source>
        <extracomment>Measurement screen, control ButtonT3, 100 px wide</extracomment>
        <translation>波长扫描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single Wavelength</source>
        <extracomment>Measurement screen, control ButtonT4, 100 px wide</extracomment>
        <translation>单波长</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lamps On/Off</source>
        <extracomment>Measurement screen, control CheckGroup1, 100 px wide</extracomment>
        <translation>灯 开/关</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Ultraviolet</source>
        <extracomment>Measurement screen, control CheckBoxL1, 88 px wide</extracomment>
        <translation> 紫外灯</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Visible</source>
        <extracomment>Measurement screen, control CheckBoxL2, 88 px wide</extracomment>
        <translation> 可见光灯</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature Control</source>
        <extracomment>Measurement screen, control GroupBox1, 189 px wide</extracomment>
        <translation>温度控制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <extracomment>Measurement screen, control LabelT1, 36 px wide</extracomment>
        <translation>目标</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+55"/>
        <source>Return</source>
        <extracomment>Measurement screen, control ButtonM2, 80 px wide
----------
Measurement screen, control ButtonS2, 100 px wide</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Wavelength Scan Control (nm)</source>
        <extracomment>Measurement screen, control GroupBox2, 167 px wide</extracomment>
        <translation>扫描范围 (nm)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nm  to</source>
        <extracomment>Measurement screen, control Label1, 36 px wide</extracomment>
        <translation>nm 至</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nm.</source>
        <extracomment>Measurement screen, control Label2, 30 px wide</extracomment>
        <translation>nm。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wavelength scan range
Min = 200,  Max = 800.</source>
        <extracomment>Measurement screen, scan view, Label6 under the range edits: two lines, 152 px wide</extracomment>
        <translation>波长扫描范围
最小 = 200，最大 = 800。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan Speed</source>
        <extracomment>Measurement screen, control RadioGroup1, 220 px wide</extracomment>
        <translation>扫描速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Measurement screen, control RadioButtonS1, 68 px wide</extracomment>
        <translation>快</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <extracomment>Measurement screen, control RadioButtonS2, 68 px wide</extracomment>
        <translation>中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow</source>
        <extracomment>Measurement screen, control RadioButtonS3, 68 px wide</extracomment>
        <translation>慢</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measurement Mode</source>
        <extracomment>Measurement screen, control RadioGroup2, 220 px wide</extracomment>
        <translation>测量方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Absorbance</source>
        <extracomment>Measurement screen, control RadioButtonM1, 104 px wide</extracomment>
        <translation>吸光度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmittance</source>
        <extracomment>Measurement screen, control RadioButtonM2, 104 px wide</extracomment>
        <translation>透光率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cursor (nm)</source>
        <extracomment>Measurement screen, control GroupBox3, 96 px wide</extracomment>
        <translation>光标 (nm)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Scan</source>
        <extracomment>Measurement screen, control ButtonS1, 100 px wide</extracomment>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save and Return</source>
        <translation>保存并返回</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Put the sample cuvette into the spectrometer</source>
        <translation>把样品比色皿放入光谱仪</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Put the reference cuvette of toluene into the spectrometer</source>
        <translation>把装有甲苯的参比比色皿放入光谱仪</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the scan view to measure the spectrum</source>
        <translation>打开扫描视图以测量光谱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not available for this experiment</source>
        <translation>本实验不提供此功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ultraviolet lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL1</extracomment>
        <translation>紫外灯</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Lamps On/Off: ticked is on</source>
        <translation>灯 开/关：勾选即为打开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Visible lamp</source>
        <extracomment>Measurement screen, what a screen reader says of CheckBoxL2</extracomment>
        <translation>可见光灯</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Target temperature</source>
        <extracomment>Measurement screen, what a screen reader says of EditT1</extracomment>
        <translation>目标温度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperature Control, whole degrees C</source>
        <translation>温度控制，整数摄氏度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature indicator</source>
        <translation>温度指示灯</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Blinking: the temperature is moving to its target</source>
        <translation>闪烁：温度正在趋向目标值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steady: the temperature is at its target</source>
        <translation>常亮：温度已达到目标值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Restart this measurement</source>
        <translation>重新开始本次测量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return to the session control screen</source>
        <translation>返回会话控制界面</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan start (nm)</source>
        <translation>扫描起点 (nm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan end (nm)</source>
        <translation>扫描终点 (nm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor&apos;s wavelength; Enter moves the cursor there</source>
        <translation>光标波长；按回车将光标移到该处</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cursor step</source>
        <translation>光标步进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left and Right arrows move the cursor by 0.5 nm</source>
        <translation>左右方向键将光标移动 0.5 nm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor 0.5 nm left</source>
        <translation>光标左移 0.5 nm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cursor 0.5 nm right</source>
        <translation>光标右移 0.5 nm</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Stop: ends the scan; a stopped scan cannot be saved</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Stop</extracomment>
        <translation>停止：结束扫描；被停止的扫描无法保存</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear: clears the spectrum for a new scan</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Clear</extracomment>
        <translation>清除：清除光谱，以便重新扫描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan: starts a scan of the range set above</source>
        <extracomment>Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Scan</extracomment>
        <translation>扫描：按上方设定的范围开始扫描</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scanning %1 to %2 nm, %3.</source>
        <extracomment>Measurement screen, said when a scan starts: %1 and %2 the range in nm, %3 the speed (Fast, Medium, Slow)</extracomment>
        <translation>正在扫描 %1 至 %2 nm，%3。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Scan finished.</source>
        <extracomment>Measurement screen, said when a scan ends</extracomment>
        <translation>扫描完成。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan stopped at %1 nm; it cannot be saved.</source>
        <translation>扫描在 %1 nm 处停止，无法保存。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spectrum cleared.</source>
        <extracomment>Measurement screen, said when the spectrum is cleared</extracomment>
        <translation>光谱已清除。</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Return: leave the scan view</source>
        <translation>返回：离开扫描视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the measurement and return</source>
        <translation>保存测量并返回</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Spectrum plot</source>
        <translation>光谱图</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cursor at %1. %2. %3</source>
        <extracomment>Measurement screen, what a screen reader says of the spectrum plot: %1 the reading at the cursor, %2 what the plot shows, %3 the keys that move the cursor</extracomment>
        <translation>光标位于 %1。%2。%3</translation>
    </message>
</context>
<context>
    <name>TFRMMS</name>
    <message>
        <location filename="../screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.cpp" line="+94"/>
        <source>None</source>
        <extracomment>Solutions preparation screen, first item of the flask and pipette lists (75 px wide): nothing chosen yet</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Kavlo - Vistrel - Solutions Preparation</source>
        <translation>Kavlo - Vistrel - 溶液配制</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Material</source>
        <extracomment>Solutions preparation screen, control Label1</extracomment>
        <translation>物质</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+203"/>
        <source>Dilution</source>
        <extracomment>Solutions preparation screen, control Label2</extracomment>
        <translation>稀释液</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+30"/>
        <source>Select Flask Size</source>
        <translation>选择容量瓶规格</translation>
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
        <translation>称量溶质 (mg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add solute</source>
        <extracomment>Solutions preparation screen, control ButtonB1, 75 px wide</extracomment>
        <translation>加溶质</translation>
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
        <translation>停止</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Weight = 0.00</source>
        <extracomment>Solutions preparation screen, control LabelB1</extracomment>
        <translation>质量 = 0.00</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <source>Fill Flask</source>
        <translation>定容</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+24"/>
        <source>Add solvent</source>
        <extracomment>Solutions preparation screen, control ButtonC1, 75 px wide
----------
Solutions preparation screen, control ButtonF1, 75 px wide</extracomment>
        <translation>加溶剂</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+24"/>
        <source>Volume = 0.00 %</source>
        <extracomment>Solutions preparation screen, control LabelC1
----------
Solutions preparation screen, control LabelF1</extracomment>
        <translation>体积 = 0.00 %</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Pipette Stock Solution</source>
        <translation>移取储备溶液</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Slow</source>
        <extracomment>Solutions preparation screen, control Label3</extracomment>
        <translation>慢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast</source>
        <extracomment>Solutions preparation screen, control Label4</extracomment>
        <translation>快</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Restart</source>
        <extracomment>Solutions preparation screen, control ButtonM1, 75 px wide</extracomment>
        <translation>重新开始</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <extracomment>Solutions preparation screen, control ButtonM2, 75 px wide</extracomment>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Return</source>
        <extracomment>Solutions preparation screen, control ButtonM3, 75 px wide</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save and Return</source>
        <extracomment>Solutions preparation screen, control ButtonM4, 100 px wide</extracomment>
        <translation>保存并返回</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Flask size</source>
        <translation>容量瓶规格</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1: the stock solution&apos;s flask</source>
        <translation>%1：储备溶液的容量瓶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: the dilution&apos;s flask</source>
        <translation>%1：稀释液的容量瓶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipette volume</source>
        <translation>移液体积</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1: the volume to pipette</source>
        <translation>%1：要移取的体积</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this flask for the stock solution</source>
        <translation>确定：用此容量瓶配储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solute: start weighing solute into the flask</source>
        <translation>加溶质：开始向容量瓶中称入溶质</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop adding solute</source>
        <translation>停止加溶质</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: accept this weight, %1</source>
        <translation>确定：接受此质量，%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK: accept the stock flask&apos;s fill, %1</source>
        <translation>确定：接受储备溶液容量瓶的定容，%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK: accept the dilution flask&apos;s fill, %1</source>
        <translation>确定：接受稀释液容量瓶的定容，%1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Add solvent: start filling the stock flask</source>
        <translation>加溶剂：开始向储备溶液容量瓶加溶剂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the stock flask</source>
        <translation>停止向储备溶液容量瓶加溶剂</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK: use this flask for the dilution</source>
        <translation>确定：用此容量瓶配稀释液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK: use this pipette</source>
        <translation>确定：使用此移液体积</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add solvent: start filling the dilution flask</source>
        <translation>加溶剂：开始向稀释液容量瓶加溶剂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop filling the dilution flask</source>
        <translation>停止向稀释液容量瓶加溶剂</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Speed of adding</source>
        <translation>添加速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>From Slow to Fast</source>
        <translation>从慢到快</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart: start this preparation again</source>
        <translation>重新开始：重新进行本次配制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat: undo the current step</source>
        <translation>重做：撤销当前步骤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return without saving</source>
        <translation>返回且不保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save and Return to the session control screen</source>
        <translation>保存并返回会话控制界面</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The flask on the bench</source>
        <translation>实验台上的容量瓶</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Dilution - %1</source>
        <translation>稀释液 - %1</translation>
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
        <translation>请阅读 PDF 文件《入门指南》，
它位于&quot;开始&quot;菜单的 Kavlo 文件夹中。

演示说明

运行演示会话时，&quot;会话编号&quot;
填写&quot;DEMO&quot;，&quot;密码&quot;留空
（即没有密码）。然后按
&lt;学生登录&gt; 按钮开始。

学生说明

老师会为你专门创建一个
会话文件。开始测量时，请输入
老师给你的&quot;会话编号&quot;和
&quot;密码&quot;，然后按
&lt;学生登录&gt; 按钮。

教师说明

以教师身份登录后，
可以为每位学生创建
会话文件。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the Unknown mixture</source>
        <translation>未知混合物</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dilution %1 of %2</source>
        <translation>%2 的第 %1 份稀释液</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the spectrum of the Unknown mixture</source>
        <translation>未知混合物的光谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the spectrum of %1</source>
        <translation>%1 的光谱</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Done.</source>
        <extracomment>What a screen reader adds after a step&apos;s Go, View or Delete: %1 the button&apos;s description</extracomment>
        <translation>%1。已完成。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1. Not done yet.</source>
        <translation>%1。尚未完成。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Go: prepare a stock solution of %1</source>
        <translation>开始：配制 %1 的储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View: view the stock solution of %1</source>
        <translation>查看：查看 %1 的储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete: delete the stock solution of %1</source>
        <translation>删除：删除 %1 的储备溶液</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go: prepare %1</source>
        <translation>开始：配制%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>View: view %1</source>
        <translation>查看：查看%1</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Delete: delete %1</source>
        <translation>删除：删除%1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Go: measure %1</source>
        <translation>开始：测量%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kavlo - Vistrel - Session Control</source>
        <translation>Kavlo - Vistrel - 会话控制</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Session reference:</source>
        <extracomment>Session control screen, control LabelA1</extracomment>
        <translation>会话编号：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password:</source>
        <extracomment>Session control screen, control LabelA2</extracomment>
        <translation>密码：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name:</source>
        <extracomment>Session control screen, control LabelA3</extracomment>
        <translation>学生姓名：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Supervisor Login</source>
        <extracomment>Session control screen, control ButtonA1, 100 px wide</extracomment>
        <translation>教师登录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student Login</source>
        <extracomment>Session control screen, control ButtonA2, 100 px wide</extracomment>
        <translation>学生登录</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <extracomment>Session control screen, control LabelB0</extracomment>
        <translation>第 1 步 - 选择样品并配制储备溶液</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acenaphthene</source>
        <translation>苊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Anthracene</source>
        <translation>蒽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perylene</source>
        <translation>苝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知物</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stock solution prepared</source>
        <extracomment>Session control screen, control CheckBoxB1</extracomment>
        <translation>储备溶液已配好</translation>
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
        <translation>开始</translation>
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
        <translation>查看</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <extracomment>Session control screen, control LabelC0</extracomment>
        <translation>第 2 步 - 配制并测量吸收样品</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measurement number (01 to 10)</source>
        <extracomment>Session control screen, control LabelC1</extracomment>
        <translation>测量编号（01 至 10）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dilution prepared</source>
        <extracomment>Session control screen, control CheckBoxC1</extracomment>
        <translation>稀释液已配好</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Spectrum measured</source>
        <extracomment>Session control screen, control CheckBoxC2</extracomment>
        <translation>光谱已测量</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export</source>
        <extracomment>Session control screen, control ButtonM1, 75 px wide</extracomment>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Session control screen, control ButtonM2, 75 px wide</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out</source>
        <extracomment>Session control screen, control ButtonM3, 75 px wide</extracomment>
        <translation>注销</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <extracomment>Session control screen, control ButtonM4, 75 px wide</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Sample</source>
        <extracomment>Session control screen, what a screen reader says of ComboBoxB1</extracomment>
        <translation>样品</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export: write measurements to a report file</source>
        <translation>导出：将测量写入报告文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset: erase all the work of this session</source>
        <translation>重置：清除本会话的全部工作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Log Out: save and end this session</source>
        <translation>注销：保存并结束本会话</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit: end the program</source>
        <translation>退出：退出程序</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Logged in. Student name: %1</source>
        <extracomment>Session control screen, said after a student login: %1 the student&apos;s name</extracomment>
        <translation>已登录。学生姓名：%1</translation>
    </message>
</context>
<context>
    <name>TFRMSP</name>
    <message>
        <location filename="../app/kvl_b01_f01_splash.cpp" line="+89"/>
        <source>UV-Vis absorption spectroscopy</source>
        <translation>紫外-可见吸收光谱</translation>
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
版本 %1（C++ / Qt 版）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading :</source>
        <extracomment>Splash screen, control Label2</extracomment>
        <translation>加载中：</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Beer-Lambert Law and Identification
of an Unknown Mixture.</source>
        <extracomment>Splash screen, control Label4</extracomment>
        <translation>比尔-朗伯定律
与未知混合物的鉴定。</translation>
    </message>
</context>
<context>
    <name>TFRMSU</name>
    <message>
        <location filename="../screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.cpp" line="+20"/>
        <source>Vistrel - Supervisor Screen</source>
        <translation>Vistrel - 教师界面</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Supervisor Session Creation Screen</source>
        <extracomment>Supervisor screen, control LabelA1</extracomment>
        <translation>教师创建会话界面</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <extracomment>Supervisor screen, the explanation LabelA2 under the title: three lines in 389 x 39 px</extracomment>
        <translation>可以为每位学生或每组学生分别创建会话。
要创建会话文件，请填写下面的表格，
然后按 &lt;生成会话文件&gt; 按钮。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Session reference</source>
        <extracomment>Supervisor screen, control LabelB1</extracomment>
        <translation>会话编号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <extracomment>Supervisor screen, control LabelB2</extracomment>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Student name</source>
        <extracomment>Supervisor screen, control LabelB3</extracomment>
        <translation>学生姓名</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>For the &quot;Unknown&quot; solution - concentrations in micromoles/litre:</source>
        <extracomment>Supervisor screen, control LabelC0</extracomment>
        <translation>&quot;未知物&quot;溶液 - 浓度（微摩尔/升）：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Acenaphthene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC1</extracomment>
        <translation>苊 (0.00 - 100.00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anthracene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC2</extracomment>
        <translation>蒽 (0.00 - 100.00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perylene (0.00 - 100.00)</source>
        <extracomment>Supervisor screen, control LabelC3</extracomment>
        <translation>苝 (0.00 - 100.00)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Generate session file</source>
        <extracomment>Supervisor screen, control Button1, 168 px wide</extracomment>
        <translation>生成会话文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Text Record</source>
        <extracomment>Supervisor screen, control CheckBox1, 106 px wide</extracomment>
        <translation>保存文本记录</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Return</source>
        <extracomment>Supervisor screen, control Button2, 75 px wide</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Concentration in the Unknown mixture, micromoles per litre</source>
        <translation>未知混合物中的浓度，单位微摩尔每升</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Return to the session control screen</source>
        <translation>返回会话控制界面</translation>
    </message>
</context>
</TS>
