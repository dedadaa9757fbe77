#pragma once
// The beam-column joint chapters of the member-check part of the report:
// the hierarchy of strengths at the joints, the joint check (diagonal strut
// and tensile integrity), the joint stirrup control of low ductility class
// and the confinement of the joints, read from the structural-node records
// (".NodiStru"); then the composite columns' chapters and those of the
// element kinds whose checks have no checker of their own yet (seismic
// isolators, the hierarchy of steel members), which say so in one line.
//
// A chapter whose records are missing, damaged or older than the model, or
// where no node holds its check, writes one Italian line that says so
// instead of its table.
#include <string>

namespace checkdata {
struct TNodoAmpl;
}
namespace nubrel {
class TInputMovra;
}
namespace quarnet {
struct TGRUFO;
struct TGRUFO_verifCOL;
}

namespace report {

// The text of a hierarchy cell: "---" for a zero value or a node whose
// hierarchy was not checked; a whole number with `intero`; otherwise the
// value with two decimals, after ">" when the reference (the beams' sum) is
// zero.
std::string FormattaValoreGerarchia(bool intero, const checkdata::TNodoAmpl& g, float valore, float riferimento);

void StampaTitoloVerificheNodi();
void StampaGerarchiaResistenzePilastri(const nubrel::TInputMovra& m);
void StampaVerificheNodiPilastri(const nubrel::TInputMovra& m);
void StampaControlloArmaturaNodiPilastri(const nubrel::TInputMovra& m);
// The joint paragraph: the joint check under high ductility class or
// D.M. 2018, the stirrup control under low ductility class and D.M. 2008.
void StampaParagrafoNodiPilastri(const nubrel::TInputMovra& m);
void StampaConfinamentoNodiTraviPilastri(const nubrel::TInputMovra& m);

// Composite steel-concrete columns: heading, checks, hierarchy, stirrups.
void StampaTitoloColonneComposte();
// The check run again on each composite column's stored input; its pages
// printed by `Stampa_Res_COL`, full or short as the report settings ask.
void StampaVerificheColonneComposte(const nubrel::TInputMovra& m);
// The pages of one composite column's check: `completa` for the full
// check ("Verifica completa"), else the resistances, the governing action
// and the outcome; `chiudi` ends the block with empty lines.
void Stampa_Res_COL(bool completa, const quarnet::TGRUFO& g, const quarnet::TGRUFO_verifCOL& r, bool chiudi);
void StampaGerarchiaResistenzeColonneComposte(const nubrel::TInputMovra& m);
void StampaControlloArmaturaNodiColonneComposte(const nubrel::TInputMovra& m);
// Seismic isolators (written in URelazione_VerificheIsolatori.cpp); without
// `conTabelle` each table is replaced by a reference to the results listing.
void StampaVerificheIsolatoriSismici(const nubrel::TInputMovra& m, bool conTabelle = true);
// Hierarchy of strengths of steel members at their nodes.
void StampaGerarchiaResistenzeAste(const nubrel::TInputMovra& m);

} // namespace report
