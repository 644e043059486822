// Replacing a file's text safely.
#pragma once

#include <string>

namespace tolvane {

// Writes the whole text to path, or leaves whatever was there untouched: the text goes to a new file
// beside it first, path + ".new", flushed to disk, which then takes the place of the old one; the
// folder is flushed last, so that the change of name lasts too. A ".new" file that a run ended half-way
// left there is removed first. The new file has the old one's permissions, but never set-user-id or
// set-group-id: it is a text, not a program to run as someone else. Where there was no file, it is
// made as any program makes one: mode 0666 less the umask.
// False, with the file as it was, when it cannot be done. Not for two writers of one path at once:
// they would share the scratch file.
bool ReplaceFile(const std::string& path, const std::string& text);

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which would end the program and leave
// the new file half written beside the old one. Called once at the program's start, this ignores the
// signal, so that such a write fails like any other and ReplaceFile keeps the old file.
void IgnoreFileSizeSignal();

}  // namespace tolvane
