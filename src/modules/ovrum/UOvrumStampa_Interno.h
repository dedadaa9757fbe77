#pragma once
// What the chapter writers of the general report share inside the module:
// the four table arrays every table is built in (each table fills its own
// columns and leaves the rest as an earlier one left them) and the empty
// line of the report's font.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Rtfdoc.h"

namespace ovrum::tabella {
extern std::array<std::string, 22> CelleTabellaGenerale;
extern std::array<int32_t, 22> LarghezzeColonneGenerale;
extern std::array<int32_t, 22> AllineamentiColonneGenerale;
extern std::array<bool, 22> ContrassegniColonneGenerale;
} // namespace ovrum::tabella

namespace ovrum {
struct TContestoStampa;
struct TOvrum;
// Timber-concrete floors have no tick among the floor kinds: their slot of
// the floors' summary, their name in the summary table.
inline constexpr int SlotSolaioLegnoCls = 13;
inline constexpr const char* NomeSolaioLegnoCls = "Solaio Composto Legno-Calcestruzzo";
// The captions of a cast floor's outcome cells as the summary table names
// them (casting phase, final floor, cracking and deflection by
// combination; `plurale` names the combinations in the plural).
std::vector<std::string> DidascalieCelleSolaioGettato(bool plurale);
// The captions of the cells of a slot that the floor module filled (a
// check that applies), in cell order; none when the slot holds no cells.
std::vector<std::string> VociApplicateSolaio(const TOvrum& r, int slot);
inline void RigaVuotaGenerale(const std::string& prefisso) { vantor::StampaGenCr(prefisso); }
// The line lists end with the editor's empty last line: a list with text
// has more than that one element.
inline bool ConTesto(const std::vector<std::string>& righe) { return righe.size() > 1; }
// The engineer's lines of an editor's page as one justified paragraph
// (each line followed by a blank), then `vuote` lines of the font alone;
// nothing for a page without text.
inline void ParagrafoRigheGenerale(const std::string& prefisso, const std::vector<std::string>& righe, int vuote)
{
    if (!ConTesto(righe))
        return;
    vantor::StampaAlign = 3;
    for (const auto& s : righe)
        vantor::StampaGen(prefisso + s + " ");
    for (int i = 0; i < vuote; ++i)
        RigaVuotaGenerale(prefisso);
}
// The opening of most chapters: the title, two empty lines, justified text.
void InizioCapitoloGenerale(const TContestoStampa& c, const std::string& titolo);
// The font name of a table in the report's font ("" for an unknown marker).
std::string NomeFontTabella(const std::string& prefisso);
// Whether a material's name is among the items of a list (letter case
// ignored, as a list box's search does).
bool NomeInElenco(const std::vector<std::string>& elenco, const std::string& nome);
// dd/mm/yyyy of a date kept as days from 30/12/1899 (the short date format).
std::string DataBreve(double giorni);
} // namespace ovrum
