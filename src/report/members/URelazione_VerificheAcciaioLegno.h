#pragma once
// The steel and timber member chapters of the calculation report (the
// timber members of the columns and beam lines, the steel heading, the
// steel members of the columns and beam lines) and the lateral displacement
// of the steel columns under the serviceability combinations.
//
// The member checks keep their input and result in the limit-state blocks
// of the column (".Colonne") and span (".Campate") records; the chapters
// print what the records hold, one block per member: the checks made, the
// governing combination and section, the figures of each check, the ratio
// of demand to capacity and its outcome, then the member's greatest ratio
// and its outcome. Records that are missing, damaged or older than the
// model give one Italian line instead of the members.
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace quarnet {
struct TPontar_Output;
struct TQORVA_Result_Verifiche;
} // namespace quarnet

namespace report {

// Timber chapter " Aste in Legno." (level 4 under assessment, 3 otherwise):
// the timber columns, then the timber beam-line members, of limit-state
// set `stato` (0, 8 or 1).
void StampaVerificheAsteLegno(int stato, const nubrel::TInputMovra& m, bool tabulati);
void StampaVerifichePilastriLegno(int stato, const nubrel::TInputMovra& m);
void StampaVerificheTraviLegno(int stato, const nubrel::TInputMovra& m);

// Steel heading " Aste in Acciaio." and steel chapter " Verifiche
// Generiche." (columns that are not isolators, then beam-line members:
// the column writer goes on with the beam-line writer once the records
// are found usable).
void StampaTitoloAsteAcciaio(const nubrel::TInputMovra& m);
void StampaVerificheGenerichePilastriAcciaio(int stato, const nubrel::TInputMovra& m, bool tabulati);
void StampaVerificheAsteAcciaioTravate(int stato, const nubrel::TInputMovra& m, bool tabulati);

// Kind word and end word of a steel beam-line member's title by its member
// kind (1 beam, 3 bracing, 4 purlin, 5 truss member, 6 tie). A kind the
// check does not name is a beam between two grid lines.
void DescrizioneTipoAstaAcciaio(int tipo, std::string& parola, std::string& estremi);

// Member check blocks as the chapters print them. `completa`: the figures
// of each check too ("Verifica completa"); otherwise only the ratios.
// `materiale`: a line under the title on the member's material (an
// existing one's FC and strengths), none when empty.
void StampaVerificaMembraturaAcciaio(const std::string& titolo, bool completa, const quarnet::TPontar_Output& o,
                                     const std::string& materiale = {});
void StampaVerificaMembraturaLegno(const std::string& titolo, const quarnet::TQORVA_Result_Verifiche& o,
                                   const std::string& materiale = {});
// The greatest demand-to-capacity ratio of the checks a block made (0 when
// none was made).
double RapportoMassimoAcciaio(const quarnet::TPontar_Output& o);
double RapportoMassimoLegno(const quarnet::TQORVA_Result_Verifiche& o);

// Lateral displacement of the steel columns at the top, per serviceability
// set switched on, single columns and column lines (".VerificaSLEr2" ...
// ".VerificaSLEq3").
void StampaVerificaSpostamentiLaterali(const nubrel::TInputMovra& m, bool tabulati);

} // namespace report
