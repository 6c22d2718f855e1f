// The texts the model shows on the screens (messages, read-outs, what a screen reader says), marked for
// translation. ModelText (app/forms/language.h) finds a text here as it stands, with its numbers as
// %1.., or as a pattern whose %1.. stand for a name or a clause; a composed text is found clause by
// clause, its clauses joined by the model's separators, which are listed too.
#include <QtGlobal>

#include <iterator>

extern const char* const ModelTextTemplates[];
extern const int ModelTextTemplateCount;
extern const char* const ModelTextPatterns[];
extern const int ModelTextPatternCount;

const char* const ModelTextTemplates[] = {
    //: The caption of every message box
    QT_TRANSLATE_NOOP("ModelText", "Kavlo - Vistrel"),
    // The separators the model joins clauses with.
    //: Between two clauses of a composed text
    QT_TRANSLATE_NOOP("ModelText", ", "),
    //: Between two clauses of a composed text
    QT_TRANSLATE_NOOP("ModelText", "; "),
    //: After a title or a name, before what it is
    QT_TRANSLATE_NOOP("ModelText", ": "),
    //: Between two sentences of a composed text
    QT_TRANSLATE_NOOP("ModelText", ". "),
    //: Between the last two items of a list ("1 dilution and the Unknown's spectrum")
    QT_TRANSLATE_NOOP("ModelText", " and "),

    // The compounds, as the screens and read-outs name them.
    QT_TRANSLATE_NOOP("ModelText", "Acenaphthene"),
    QT_TRANSLATE_NOOP("ModelText", "Anthracene"),
    QT_TRANSLATE_NOOP("ModelText", "Perylene"),
    //: The unknown mixture of the three compounds
    QT_TRANSLATE_NOOP("ModelText", "Unknown"),
    //: A spectrum's name: the compound and its measurement number (01 to 10)
    QT_TRANSLATE_NOOP("ModelText", "Acenaphthene %1"),
    QT_TRANSLATE_NOOP("ModelText", "Anthracene %1"),
    QT_TRANSLATE_NOOP("ModelText", "Perylene %1"),
    QT_TRANSLATE_NOOP("ModelText", "Unknown %1"),
    //: Measurement screen title (620 px): the compound and the measurement number
    QT_TRANSLATE_NOOP("ModelText", "Acenaphthene - %1"),
    QT_TRANSLATE_NOOP("ModelText", "Anthracene - %1"),
    QT_TRANSLATE_NOOP("ModelText", "Perylene - %1"),
    QT_TRANSLATE_NOOP("ModelText", "Unknown - %1"),
    //: Measurement screen title (620 px) while the reference cuvette of solvent is loaded
    QT_TRANSLATE_NOOP("ModelText", "Reference / Toluene"),
    //: Measurement screen title before anything is loaded
    QT_TRANSLATE_NOOP("ModelText", "Sample"),

    // Messages of the session control screen.
    QT_TRANSLATE_NOOP("ModelText", "Invalid Student Login."),
    QT_TRANSLATE_NOOP("ModelText", "Invalid Supervisor Login."),
    QT_TRANSLATE_NOOP("ModelText",
                      "The session file for this reference is damaged and cannot be opened.\nIt has been left as it is. "
                      "Please tell your supervisor."),
    QT_TRANSLATE_NOOP("ModelText",
                      "This will reset the stock solution. It will also delete\nall measurements made using the stock "
                      "solution.\nAre you sure?"),
    QT_TRANSLATE_NOOP("ModelText",
                      "This will delete the solution. It will also delete\nany measurement made using the solution.\nAre "
                      "you sure?"),
    QT_TRANSLATE_NOOP("ModelText", "This will delete the measurements\nAre you sure?"),
    QT_TRANSLATE_NOOP("ModelText", "This will erase all data.\nAre you sure?"),
    QT_TRANSLATE_NOOP("ModelText", "This will end your session.\nAre you sure?"),
    QT_TRANSLATE_NOOP("ModelText", "This will end the program.\nAre you sure?"),
    //: %1 the folder named with -C, %2 the same name in the command that makes it a class folder
    QT_TRANSLATE_NOOP("ModelText",
                      "The folder %1 holds no Sessions folder, so it is not a class folder.\nCheck the name, and that "
                      "the shared folder is mounted.\nTo make a new class folder there, run:\nvistrel-admin -C %2 init"),
    //: vistrel -C without a folder after it, said on the terminal and in a message box
    QT_TRANSLATE_NOOP("ModelText", "-C needs the class folder after it (-C DIR, the folder that holds Sessions)"),
    QT_TRANSLATE_NOOP("ModelText",
                      "-C was given an empty folder name; name the class folder (the folder that holds Sessions)"),
    //: A save that failed: the first line of the message
    QT_TRANSLATE_NOOP("ModelText", "File creation failed."),
    //: After a failed save; the next line names the file the work was kept in
    QT_TRANSLATE_NOOP("ModelText", "Your work has been kept in:"),
    QT_TRANSLATE_NOOP("ModelText",
                      "Your work could not be kept anywhere else either: tell your supervisor before you log out."),
    //: Why a save failed, the line after "File creation failed."
    QT_TRANSLATE_NOOP("ModelText",
                      "The session file could not be read to compare it with your work, so it was not replaced."),
    QT_TRANSLATE_NOOP("ModelText",
                      "The session file was changed elsewhere and that version could not be kept beside it, so it was "
                      "not replaced."),
    //: Why a save failed: %1 the link's name
    QT_TRANSLATE_NOOP("ModelText", "The link %1 leads to no file, and nothing is made through a link."),
    QT_TRANSLATE_NOOP("ModelText", "The link %1 belongs to another user, so nothing was written through it."),
    //: Why a save failed: %1 the file's name
    QT_TRANSLATE_NOOP("ModelText", "%1 is a named pipe or a device, not a file, so nothing was written to it."),
    //: %1 the name of the copy that was kept
    QT_TRANSLATE_NOOP("ModelText",
                      "This session was changed elsewhere (another computer or another window) since it was opened "
                      "here.\nYour work has been saved; the other version was kept as:\n%1"),

    // Messages of the supervisor screen.
    QT_TRANSLATE_NOOP("ModelText", "Invalid filename."),
    QT_TRANSLATE_NOOP("ModelText", "Invalid value."),
    QT_TRANSLATE_NOOP("ModelText", "Session file created."),
    //: %1 the session reference
    QT_TRANSLATE_NOOP("ModelText",
                      "Session %1 already has a session file, which cannot be read.\nReplace it with a new, empty session?"),
    //: %1 the session reference, %2 the work it holds ("1 stock solution, 2 dilutions and the Unknown's spectrum")
    QT_TRANSLATE_NOOP("ModelText",
                      "Session %1 already holds work:\n%2.\nReplace it with a new, empty session and lose that work?"),
    QT_TRANSLATE_NOOP("ModelText", "%1 stock solution"),
    QT_TRANSLATE_NOOP("ModelText", "%1 stock solutions"),
    QT_TRANSLATE_NOOP("ModelText", "%1 dilution"),
    QT_TRANSLATE_NOOP("ModelText", "%1 dilutions"),
    QT_TRANSLATE_NOOP("ModelText", "%1 spectrum"),
    QT_TRANSLATE_NOOP("ModelText", "%1 spectra"),
    QT_TRANSLATE_NOOP("ModelText", "the Unknown's spectrum"),

    // The solutions preparation screen.
    QT_TRANSLATE_NOOP("ModelText", "You need to select a flask size."),
    QT_TRANSLATE_NOOP("ModelText", "You need more than %1 mg."),
    QT_TRANSLATE_NOOP("ModelText", "You need more than %1 ml."),
    QT_TRANSLATE_NOOP("ModelText", "You need to select a pipette volume."),
    //: Read-out of the balance, about 70 px
    QT_TRANSLATE_NOOP("ModelText", "Weight = %1"),
    //: Read-out of the flask's fill, about 84 px
    QT_TRANSLATE_NOOP("ModelText", "Volume = %1 %"),
    //: What a screen reader says of the flask on the bench
    QT_TRANSLATE_NOOP("ModelText", "Empty flask"),
    QT_TRANSLATE_NOOP("ModelText", "Empty flask, its size not chosen yet"),
    QT_TRANSLATE_NOOP("ModelText", "%1 ml flask"),
    QT_TRANSLATE_NOOP("ModelText", "%1 ml flask with %2 mg of solute"),
    QT_TRANSLATE_NOOP("ModelText", "%1 ml flask with %2 µl of stock solution"),
    QT_TRANSLATE_NOOP("ModelText", "no solvent yet"),
    QT_TRANSLATE_NOOP("ModelText", "filled to %1 ml"),
    QT_TRANSLATE_NOOP("ModelText", "below the mark"),
    QT_TRANSLATE_NOOP("ModelText", "above the mark"),
    QT_TRANSLATE_NOOP("ModelText", "on the mark"),
    QT_TRANSLATE_NOOP("ModelText", "just below the mark"),
    QT_TRANSLATE_NOOP("ModelText", "just above the mark"),
    //: A volume the flask holds, said with the fill
    QT_TRANSLATE_NOOP("ModelText", "%1 ml"),
    QT_TRANSLATE_NOOP("ModelText", "empty"),

    // The measurement screen.
    QT_TRANSLATE_NOOP("ModelText", "Reference not measured.\nAre you sure you want to continue?"),
    QT_TRANSLATE_NOOP("ModelText", "One or more lamps is off.\nAre you sure you want to continue?"),
    QT_TRANSLATE_NOOP("ModelText", "Error in wavelength values."),
    QT_TRANSLATE_NOOP("ModelText", "Can't measure lower than wavelength range of reference."),
    QT_TRANSLATE_NOOP("ModelText", "Can't measure higher than wavelength range of reference."),
    QT_TRANSLATE_NOOP("ModelText", "Not available for this experiment"),
    //: The scan button (100 px): starts a scan
    QT_TRANSLATE_NOOP("ModelText", "Scan"),
    //: The scan button (100 px): stops the running scan
    QT_TRANSLATE_NOOP("ModelText", "Stop"),
    //: The scan button (100 px): clears the finished scan
    QT_TRANSLATE_NOOP("ModelText", "Clear"),
    //: Shown in a number edit (34 to 50 px) whose value cannot be used
    QT_TRANSLATE_NOOP("ModelText", "Error"),
    //: Temperature read-out, 76 px: degrees Celsius
    QT_TRANSLATE_NOOP("ModelText", "DegC = %1"),
    QT_TRANSLATE_NOOP("ModelText", "DegC: %1"),
    //: The temperature range, 170 px
    QT_TRANSLATE_NOOP("ModelText", "Min: %1    Max: %2"),
    //: Cursor read-outs, 86 px: absorbance and transmittance
    QT_TRANSLATE_NOOP("ModelText", "Abs = %1"),
    QT_TRANSLATE_NOOP("ModelText", "Tra = %1"),
    QT_TRANSLATE_NOOP("ModelText", "%1 nm"),
    //: What a screen reader says of the spectrum plot
    QT_TRANSLATE_NOOP("ModelText", "absorbance spectrum from %1 to %2 nm"),
    QT_TRANSLATE_NOOP("ModelText", "not scanned yet"),
    QT_TRANSLATE_NOOP("ModelText", "scanned to %1 nm so far"),
    QT_TRANSLATE_NOOP("ModelText", "highest absorbance %1 at %2 nm"),
    QT_TRANSLATE_NOOP("ModelText", "%1 nm: absorbance %2, transmittance %3"),
    //: The reading at the cursor in the mode shown, after its wavelength ("356.5 nm, absorbance 0.8730")
    QT_TRANSLATE_NOOP("ModelText", "absorbance %1"),
    QT_TRANSLATE_NOOP("ModelText", "transmittance %1"),

    // The analysis screen.
    QT_TRANSLATE_NOOP("ModelText", "No spectra."),
    QT_TRANSLATE_NOOP("ModelText", "Absorbance against wavelength from %1 to %2 nm"),
    //: Legend of the spectra plot and its spoken text: a concentration
    QT_TRANSLATE_NOOP("ModelText", "%1 µmol/L"),
    QT_TRANSLATE_NOOP("ModelText", "%1 to %2 µmol/L"),
    QT_TRANSLATE_NOOP("ModelText", "Cursor at %1 nm"),
    //: %1 a spectrum's name, %2 its absorbance at the cursor
    QT_TRANSLATE_NOOP("ModelText", "%1 A = %2"),
    //: %1 a spectrum's name
    QT_TRANSLATE_NOOP("ModelText", "%1 not scanned"),
    //: The slope of a calibration line: the molar absorption coefficient
    QT_TRANSLATE_NOOP("ModelText", "ε = %1 L mol⁻¹ cm⁻¹"),
    QT_TRANSLATE_NOOP("ModelText", "R² = %1"),
    QT_TRANSLATE_NOOP("ModelText", "R² = -"),
    QT_TRANSLATE_NOOP("ModelText", "%1 point"),
    QT_TRANSLATE_NOOP("ModelText", "%1 points"),
    QT_TRANSLATE_NOOP("ModelText", "no line"),
    QT_TRANSLATE_NOOP("ModelText", "fewer than two readings below %1"),
    QT_TRANSLATE_NOOP("ModelText", "%1 point left out (saturated)"),
    QT_TRANSLATE_NOOP("ModelText", "%1 points left out (saturated)"),
    QT_TRANSLATE_NOOP("ModelText", "%1 point left out (reference too dark)"),
    QT_TRANSLATE_NOOP("ModelText", "%1 points left out (reference too dark)"),
    //: Calibration table, column "Left out" (about 70 px): readings left out as saturated
    QT_TRANSLATE_NOOP("ModelText", "%1 saturated"),
    //: Calibration table, column "Left out" (about 70 px): readings left out, the reference too dark
    QT_TRANSLATE_NOOP("ModelText", "%1 too dark"),
};

const int ModelTextTemplateCount = static_cast<int>(std::size(ModelTextTemplates));

// The templates above whose %1.. stand for a name or a clause rather than a number: found by matching.
const char* const ModelTextPatterns[] = {
    "The folder %1 holds no Sessions folder, so it is not a class folder.\nCheck the name, and that the shared folder "
    "is mounted.\nTo make a new class folder there, run:\nvistrel-admin -C %2 init",
    "This session was changed elsewhere (another computer or another window) since it was opened here.\nYour work has "
    "been saved; the other version was kept as:\n%1",
    "Session %1 already has a session file, which cannot be read.\nReplace it with a new, empty session?",
    "Session %1 already holds work:\n%2.\nReplace it with a new, empty session and lose that work?",
    "%1 A = %2",
    "%1 not scanned",
    "The link %1 leads to no file, and nothing is made through a link.",
    "The link %1 belongs to another user, so nothing was written through it.",
    "%1 is a named pipe or a device, not a file, so nothing was written to it.",
};

const int ModelTextPatternCount = static_cast<int>(std::size(ModelTextPatterns));
