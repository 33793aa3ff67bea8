#pragma once
// The system's request to end the program (SIGTERM at logout or from a
// package manager, SIGINT, SIGHUP), turned into a call on the event loop's
// thread, where the program can end as it ends when the player quits.

// Installs the handlers; `onRequest` runs on the event loop, once per signal.
// Call after the application object exists (again for each new one).
void CallOnTerminationSignal(void (*onRequest)());
