// The supervisor's credentials, kept in the user's configuration: ~/.config/vistrel/vistrel.ini
// (or $VISTREL_CONFIG_DIR/vistrel.ini when that is set). The password is never stored in the clear,
// only as a salted Argon2id hash.
#pragma once

#include <string>
#include <string_view>

// The INI file the settings live in.
std::string SettingsFilePath();

// The two settings as stored: SupervisorReference, and SupervisorPassword as its hash. Both empty
// while no supervisor has been set.
struct SupervisorSettings {
    std::string reference;
    std::string passwordHash;
};
SupervisorSettings ReadSupervisorSettings();

// Stores the reference and a fresh hash of the password. False (with a reason in `error`) when the
// hash cannot be made or the file cannot be written.
bool WriteSupervisorSettings(std::string_view reference, std::string_view password, std::string& error);

// True only when `typed` is the password whose hash `storedHash` is.
bool SupervisorPasswordMatches(std::string_view storedHash, std::string_view typed);
