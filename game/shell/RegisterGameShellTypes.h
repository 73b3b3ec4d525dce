#pragma once

// Makes the shell's components known to scene files by type name.
void RegisterGameShellTypes();
