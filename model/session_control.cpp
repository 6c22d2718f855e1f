/*
 * Applies the user's actions on the session control screen to the global Record and LoggedIn, and
 * works out from the two what the screen may offer next. StudentLogin brings a session into Record
 * and sets LoggedIn, and StepRules then derives the view from that state. No view is kept here, so
 * it has to be computed again after a change. The selectors write just the chosen material or
 * slot. The destructive functions ask first and then clear and save, while logging out saves
 * before it clears.
 */
#include "model/session_control.h"

#include "session/dialogs.h"
#include "session/session_record.h"

bool StudentLogin(std::string_view typedReference, std::string_view typedPassword)
{
    // The load has to come first, because the comparison below reads the reference and password
    // from Record. Outcomes other than Damaged are not told apart here; the comparison decides
    // them.
    const LoadOutcome loaded = LoadSession(typedReference);
    // A typo and a damaged file need different help: the password is not what the student should chase.
    if (loaded == LoadOutcome::Damaged && !typedReference.empty()) {
        NoticeBox(DamagedSessionLogin);
        return false;
    }
    // Nothing typed can equal "Dummy" (the reference box is upper case), so an empty reference fails
    // even when a file named after the empty reference was just loaded.
    if (typedReference.empty())
        Record.reference.assign("Dummy");
    // The reference is compared as well as the password, so a record in memory that belongs to
    // another reference cannot be opened with its own password.
    if (typedReference != Record.reference.str() || typedPassword != Record.password.str()) {
        NoticeBox(InvalidStudentLogin);
        return false;
    }
    LoggedIn = true;
    return true;
}

// The conditions stop at the first that fails: an empty std::function is ruled out before the
// call, which would throw, and the slow password check runs only when the reference matches.
bool SupervisorLogin(std::string_view typedReference, std::string_view typedPassword,
                     std::string_view supervisorReference, std::string_view supervisorPassword,
                     const SupervisorPasswordCheck& passwordMatches)
{
    // There is no built-in supervisor: until both settings are there, nobody gets in.
    const bool ok = !supervisorReference.empty() && !supervisorPassword.empty() && passwordMatches
        && typedReference == supervisorReference && passwordMatches(supervisorPassword, typedPassword);
    if (!ok)
        NoticeBox(InvalidSupervisorLogin);
    return ok;
}

// Follows the chain stock, dilution, measurement and returns at the first step not yet done, so at
// most one Go button is enabled. With a stock prepared and slot 3 chosen but not diluted, stock is
// ticked with View and Delete, slotIndex is 2 and dilutionGo is set.
SessionControlView StepRules()
{
    SessionControlView v;
    v.exitEnabled = true;
    if (!LoggedIn) {
        v.loginEnabled = true;
        return v;
    }
    v.sessionEnabled = true;
    v.materialSelectable = true;

    const std::int32_t material = Record.currentMaterial;
    // The Unknown skips the first two steps: they show as ticked without View or Delete, and the
    // slot selector stays disabled.
    if (material == Unknown) {
        v.materialIndex = 3;
        v.stockTicked = v.dilutionTicked = true;
        if (Record.unknownMeasured) {
            v.spectrumTicked = true;
            v.measureView = v.measureDelete = true;
        } else {
            v.measureGo = true;
        }
        return v;
    }
    if (!IsCompound(material)) {
        v.materialIndex = -1;
        return v;
    }
    // Record counts materials and slots from 1, the arrays and selector items from 0. The range
    // test above has to precede this index.
    const int m = material - 1;
    v.materialIndex = m;
    if (!Record.stockPrepared[m]) {
        v.stockGo = true;
        return v;
    }
    v.stockTicked = true;
    v.stockView = v.stockDelete = true;
    v.slotSelectable = true;
    const std::int32_t slot = Record.currentSlot[m];
    if (!IsSlot(slot)) {
        v.slotIndex = -1;
        return v;
    }
    const int s = slot - 1;
    v.slotIndex = s;
    if (!Record.dilutionPrepared[m][s]) {
        v.dilutionGo = true;
        return v;
    }
    v.dilutionTicked = true;
    v.dilutionView = v.dilutionDelete = true;
    if (!Record.measured[m][s]) {
        v.measureGo = true;
    } else {
        v.spectrumTicked = true;
        v.measureView = v.measureDelete = true;
    }
    return v;
}

void SelectMaterial(int item)
{
    if (item >= 0 && item < 4)
        Record.currentMaterial = item + 1;
}

void SelectSlot(int item)
{
    // Each compound keeps its own slot, so returning to a material brings back the slot last
    // chosen for it. The compound test comes first because it guards the index.
    if (IsCompound(Record.currentMaterial) && item >= 0 && item < SlotCount)
        Record.currentSlot[Record.currentMaterial - 1] = item + 1;
}

namespace {
// The slot of the selected compound, or 0 when the record holds no usable selection.
int selectedSlot()
{
    return IsCompound(Record.currentMaterial) ? Record.currentSlot[Record.currentMaterial - 1] : 0;
}
} // namespace

// True means that the user agreed and the record was cleared, not that the file was written.
bool DeleteStockStep()
{
    if (!ConfirmBox(ConfirmDeleteStockText))
        return false;
    ClearStock(Record.currentMaterial);
    SaveSession();
    return true;
}

bool DeleteDilutionStep()
{
    if (!ConfirmBox(ConfirmDeleteDilutionText))
        return false;
    ClearDilution(Record.currentMaterial, selectedSlot());
    SaveSession();
    return true;
}

bool DeleteMeasurementStep()
{
    if (!ConfirmBox(ConfirmDeleteMeasurementText))
        return false;
    // The Unknown's measurement belongs to no slot, so it is told apart before a slot is looked
    // up.
    if (Record.currentMaterial == Unknown)
        ClearUnknownMeasurement();
    else
        ClearMeasurement(Record.currentMaterial, selectedSlot());
    SaveSession();
    return true;
}

bool ResetSession()
{
    if (!ConfirmBox(ConfirmResetText))
        return false;
    ResetMeasurements();
    SaveSession();
    return true;
}

bool LogOutSession()
{
    if (!ConfirmBox(ConfirmLogOutText))
        return false;
    // Saving comes first: after ResetMeasurements the file would receive an emptied work block.
    SaveSession();
    ResetMeasurements();
    LoggedIn = false;
    return true;
}
