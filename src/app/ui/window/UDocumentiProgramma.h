#pragma once
// The documents the program writes for the user to read (bills of
// quantities, module reports) open in its own report editor, with "Salva
// come...", as the calculation report does: handed to the desktop's opener,
// an RTF on a machine with no program for it started a terminal or nothing.
// Other files (workbooks, PDFs) still go to the opener installed before.
#include <filesystem>

// Installs the program's opener of documents once, at start.
void InstallaEditorDocumenti();

// True for the files the program shows itself.
bool DocumentoDelProgramma(const std::filesystem::path& file);
