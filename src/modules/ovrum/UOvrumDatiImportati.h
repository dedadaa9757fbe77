#pragma once
// What the imported-data window shows after an import: the heading with
// the project's archive, the items imported (green bullets), the items
// missing (fuchsia) with the reminder about the result diagrams, and the
// errors (red), each group under its heading even when it is empty; and
// the same as an RTF document for "Salva".
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStruttureDati.h"

namespace ovrum {

enum class TColoreRiga { Verde, Fucsia, Rosso, Nero };
struct TRigaDatiImportati {
    std::string testo;
    bool titolo = false;   // bold, size 10; otherwise size 8
    bool puntato = false;  // a bulleted entry
    TColoreRiga colore = TColoreRiga::Nero;
    bool operator==(const TRigaDatiImportati&) const = default;
};

// `archivio`: the project archive's name (its folder is left out).
std::vector<TRigaDatiImportati> RigheDatiImportati(const TRegistroImportazione& log, const std::string& archivio);
// The window's caption.
std::string TitoloDatiImportati(const std::string& archivio);
// The lines as an RTF document (Windows-1252 text, one paragraph a line).
std::string RtfDatiImportati(const std::vector<TRigaDatiImportati>& righe);

} // namespace ovrum
