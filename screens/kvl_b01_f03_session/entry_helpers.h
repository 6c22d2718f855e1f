// Small behaviours of the login and supervisor edit boxes, shared by both screens.
#pragma once

class QLineEdit;

// Every letter typed (or pasted) appears in upper case; the cursor stays where it was.
void UpperCaseEntry(QLineEdit* edit);
// The edit masks its text, showing each character as "*".
void PasswordEntry(QLineEdit* edit);
