#pragma once
// Bringing the terminal back when a signal ends the program. The handlers do
// only async-signal-safe work: write what must not be lost (the record's
// prepared block), restart output stopped with Ctrl-S, put back the terminal
// settings saved at start, write a reset string prepared in advance within a
// bounded time, then end as the signal would. Every other signal waits until
// the handler has done so.

namespace lytes::terminal_restore {

/// Saves the terminal settings of standard input; call before curses starts.
void saveSettings();
/// Keeps the bytes that undo the program's terminal modes (prepared once
/// curses knows the terminal).
void prepareResetString(const char* reset);
/// Work done first on a signal's path (async-signal-safe): the record's
/// prepared block.
void setFirstOnSignal(void (*action)());
/// Catches every signal whose default action ends the program (INT, TERM,
/// HUP, QUIT, PIPE, USR1, ALRM, the crash and limit signals, the real-time
/// signals...); a signal ignored at start stays ignored. SIGXFSZ is ignored:
/// a write past the file size limit then fails (and is reported) instead of
/// ending the program.
void installSignalHandlers();
/// Puts every signal changed here back as it was at start and empties the
/// signal mask, for a program started in this one's place.
void resetSignalsForExec();

}  // namespace lytes::terminal_restore
