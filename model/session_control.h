// The session control screen without its window: the login checks, the step rules that decide which
// indicators are ticked and which buttons are enabled, and the actions of the Delete, Reset and
// Log Out buttons. All of them work on Record and LoggedIn.
#pragma once

#include <functional>
#include <string_view>

inline constexpr std::string_view InvalidStudentLogin = "Invalid Student Login.";
inline constexpr std::string_view InvalidSupervisorLogin = "Invalid Supervisor Login.";
// A session file that is there but is no session file (the wrong size, not a plain file, unreadable).
inline constexpr std::string_view DamagedSessionLogin =
    "The session file for this reference is damaged and cannot be opened.\r\nIt has been left as it is. "
    "Please tell your supervisor.";
inline constexpr std::string_view ConfirmDeleteStockText =
    "This will reset the stock solution. It will also delete\r\nall measurements made using the stock "
    "solution.\r\nAre you sure?";
inline constexpr std::string_view ConfirmDeleteDilutionText =
    "This will delete the solution. It will also delete\r\nany measurement made using the solution.\r\nAre you "
    "sure?";
inline constexpr std::string_view ConfirmDeleteMeasurementText = "This will delete the measurements\r\nAre you sure?";
inline constexpr std::string_view ConfirmResetText = "This will erase all data.\r\nAre you sure?";
inline constexpr std::string_view ConfirmLogOutText = "This will end your session.\r\nAre you sure?";
inline constexpr std::string_view ConfirmExitText = "This will end the program.\r\nAre you sure?";

// Student login with the texts of the reference and password boxes: loads the session file of the typed
// reference, then compares both texts exactly with the record's. On success LoggedIn becomes true; on
// failure "Invalid Student Login." is shown and LoggedIn stays false. An empty reference always fails.
// A session file that is there but damaged (LoadOutcome::Damaged) fails with DamagedSessionLogin
// instead, whatever the record in memory holds.
bool StudentLogin(std::string_view typedReference, std::string_view typedPassword);

// Checks a typed password against the stored SupervisorPassword setting (a slow hash, so the check
// belongs to whoever keeps the settings).
using SupervisorPasswordCheck = std::function<bool(std::string_view stored, std::string_view typed)>;
// Supervisor login against the two settings. No supervisor set (either setting empty) never matches.
// Shows "Invalid Supervisor Login." on failure; loads nothing and leaves LoggedIn alone.
bool SupervisorLogin(std::string_view typedReference, std::string_view typedPassword,
                     std::string_view supervisorReference, std::string_view supervisorPassword,
                     const SupervisorPasswordCheck& passwordMatches);

// What the session control screen shows, from LoggedIn and Record.
struct SessionControlView {
    bool loginEnabled = false;      // EditA1, EditA2, ButtonA1, ButtonA2
    bool sessionEnabled = false;    // ButtonM1 .. ButtonM3 (Export, Reset, Log Out)
    bool exitEnabled = false;       // ButtonM4
    bool materialSelectable = false;
    int materialIndex = 0;          // item of the material selector; -1 for none
    bool slotSelectable = false;
    int slotIndex = 0;              // item of the measurement-number selector; -1 for none
    bool stockTicked = false, dilutionTicked = false, spectrumTicked = false;
    bool stockGo = false, stockView = false, stockDelete = false;
    bool dilutionGo = false, dilutionView = false, dilutionDelete = false;
    bool measureGo = false, measureView = false, measureDelete = false;
};
// The step rules. A material or slot outside its range (a damaged file) selects nothing and enables no
// step of it, so no button can act on it.
SessionControlView StepRules();

// The selectors: the user's choice of material (item 0..3) or measurement number (item 0..9).
// Out-of-range items, or a slot while no compound is selected, change nothing.
void SelectMaterial(int item);
void SelectSlot(int item);

// Destructive actions: each asks its question and, on Yes only, clears, saves and returns true.
bool DeleteStockStep();
bool DeleteDilutionStep();
bool DeleteMeasurementStep();
bool ResetSession();
// Log Out: saves, clears the work block and logs out (the identity stays in memory).
bool LogOutSession();
