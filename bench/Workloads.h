// Each of these prints a line for each of its workloads, and works in the current directory.
#pragma once

/// The edit window against Scintilla.
void CompareEditing();
/// The whole program against FeatherPad, and the converter against unrtf.
void ComparePrograms();
/// The FTP client against curl. Needs the servers of scripts/with-servers.sh.
void CompareTransfers();
