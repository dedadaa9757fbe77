#pragma once
// The list of responsibilities of the general report ("Lista competenze"):
// the topics and whether each falls to the client, to the designer or to
// both. It belongs to the user, not to a report: it lives in
// "ListaCompetenze.cmp" beside the program and is read when the editor
// opens and written when it closes.
//
// The file: NumArg (Integer), the client flags and the designer flags
// (each an Integer count, then one byte per flag), the count of topics
// (Integer), the topics (short strings of 50). The three lists hold
// NumArg + 1 entries, the last one empty.
#include <filesystem>
#include <string>

#include "modules/ovrum/UOvrumStruttureDati.h"

namespace ovrum {

inline constexpr const char* FileListaCompetenze = "ListaCompetenze.cmp";

// The 14 default topics with their assignments.
TRespComp CompetenzeDefault();
// The default topics that fall to one party only (the loads, actions and
// combinations, the thermal and anthropic actions and the site survey to
// the designer, the end of service life of an existing building to the
// client): their assignment cannot be changed in the grid nor the topic
// removed.
bool ArgomentoAssegnatoFisso(const std::string& argomento);
// Gives each such topic of `c` its default assignment (a list written
// elsewhere keeps the rest as it is).
void FissaCompetenze(TRespComp& c);
// Writes the list (replacing the file); EErroreIO when it cannot.
void SalvaListaCompetenze(const std::filesystem::path& file, const TRespComp& c);
// Reads the list: false, `c` untouched, when the file does not exist; a
// short or damaged file throws EFileDanneggiato and leaves `c` untouched.
bool CaricaListaCompetenze(const std::filesystem::path& file, TRespComp& c);
// The first topic (from 0) assigned to nobody, -1 when every one is
// assigned: the grid paints it red and shows the note below.
int ArgomentoNonAssegnato(const TRespComp& c);
inline constexpr const char* TestoArgomentoNonAssegnato = "Assegnare l'argomento in rosso ad una delle figure indicate";
// A topic is kept in 50 characters: a longer one typed is refused with
// this Italian reason (empty: it fits), not cut.
inline constexpr int LunghezzaArgomento = 50;
std::string ArgomentoTroppoLungo(const std::string& argomento);

} // namespace ovrum
