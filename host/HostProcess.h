// Starting things outside the program: another program, and a web page in the browser.
//
// A program is started from its absolute path with an argument vector, never through a shell, so
// no text can change what runs or what it is given; its output goes nowhere, and it is not waited
// for. A web page is opened only for an http or https address (HostIsWebAddress) and is handed to
// the desktop's opener as one argument.
//
// Test seam: while starts are recorded (always on the headless backend, on request on the other)
// nothing is started: each start is recorded as it would have been made, and succeeds.
#pragma once

#include <string>
#include <vector>

// Starts the program at the absolute path `path` with these arguments (the program's own name is
// not among them). 1 when it was started; 0 for a relative path, a file that cannot be run, or a
// failed start.
int HostStartProgram(const std::string& path, const std::vector<std::string>& arguments);

// Opens the address in the default browser. 0 for an address that is not http or https, or when
// no browser could be asked.
int HostOpenWebPage(const std::string& address);

// Switches the recording of starts on or off (the backend's start-up sets it: on when headless).
void HostRecordStarts(int on);
int HostStartsRecorded();
// What was recorded since the last clear: each program start as its path followed by its
// arguments, and each page opened.
const std::vector<std::vector<std::string>>& HostRecordedPrograms();
const std::vector<std::string>& HostRecordedPages();
void HostClearRecordedStarts();
