#pragma once
// The reinforced-concrete member checkers of the check run (columns of
// rectangular, circular, tee, double-tee, angle and cross section,
// rectangular beam spans above the foundations), as the registry calls
// them: they gather the member checks, the strengthening and the joints'
// capacity design of a concrete frame's element.
#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaCampataEsercizio.h"
#include "checks/members/UProgettoPilastri.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor2/Materiali.h"

namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
struct TSezione;
}

namespace checks {

// The checkers as the registry calls them: loads of the check sections from
// the worker's envelopes, bars from the record when given (otherwise designed;
// a column's designed bars are stored in its record).
bool VerificaColonnaCAModello(checkdata::TColonna& c, TRisorseVerifica& r);

// The distance (cm) from the faces of a column section's box to the axes of
// its bars, the farthest of the four (the shorter lever arm): the effective
// depth of a strengthening's shear (FRP, steel jacket or straps) is the
// section's less this. 0 without bars or outline.
float AsseFerriColonnaCA(const quarnet::TSezioneNew& s);
// The ductility letter a concrete column is designed and checked in, and
// whether the detailing of dissipative columns binds it (NTC 2018
// §7.4.6.1.2, §7.4.6.2.2: side at least 25 cm, ρ from 1 % to 4 %; EN 1998-1
// 5.4.1.2.2, 5.4.3.2.2): a new column on a dissipative storey of a
// structure in a seismic zone, in class A or B (DCM or DCH under the
// Eurocodes), under NTC 2008, NTC 2018 or the Eurocodes (the older codes
// have no such rule). Any other column keeps the least steel of NTC 2018
// §4.1.6.1.2 (EN 1992-1-1 9.5.2); under the Eurocodes it is designed as DCL.
struct TDettagliSismiciColonnaCA {
    char Classe = 'B';
    bool Dettagli = false;
};
TDettagliSismiciColonnaCA DettagliSismiciColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c);
// The same for a beam span: a new span, not a foundation beam, of a
// dissipative storey (NTC 2018 §7.4.6.1.1, §7.4.6.2.1; EN 1998-1 5.4.3.1.2,
// 5.5.3.1.3).
TDettagliSismiciColonnaCA DettagliSismiciCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c);
// The ductility class a column or span check lays its critical zones, their
// ties and a column foot's confinement with (0 none, 1 high, 2 low or
// medium). The detailing belongs to the structure's class: a member the
// seismic detailing binds (above) is checked in its class whether or not
// capacity design raises its demand; only the capacity-design shear waits
// on that switch. With capacity design on, any other member keeps the
// model's class it was always checked with (the safe side).
int ClasseDuttilitaVerificaCA(const TDettagliSismiciColonnaCA& d, const checkdata::TDatiGerarchiaElemento& g);
bool VerificaCampataCAModello(checkdata::TCampata& c, TRisorseVerifica& r);
// Whether the bars of the concrete span or column piece `aste` (its first
// member) are those an assessment of an existing building puts in for it, as
// built: given bars then are assessed as they are, without the code's minima
// of new members (NTC 2018 §8.7.2: an existing member's capacity, not the
// detailing rules of a new design), whether or not its materials are marked
// from tests.
bool FerriComeCostruitiCA(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste);
// Whether the span's bending is checked within first yield: a foundation
// beam when the preference asks it (NTC 2018 §7.2.5) and every beam of a
// non-dissipative model under D.M. 2008 or NTC 2018 (ductility letter 'N');
// never under an assessment, which checks the capacities at the ultimate
// state. What the span's domain window draws follows the same rule.
bool CampataCAInCampoElastico(const nubrel::TInputMovra& m, const checkdata::TCampata& c);
// A coupling beam span's data: the clear cover and the concrete's fctd =
// fctk,0.05 / γc that parts a beam whose shear the concrete carries from
// one that needs diagonals (EN 1998-1 5.5.3.5(2)), a brittle limit: γc is
// `mat`'s gammaCFragile, the code's 1.5 for an existing concrete under an
// assessment.
TDatiAccoppiamentoCA DatiAccoppiamentoCampataCA(const checkdata::TCampata& c, const TMaterialiSezioneCA& mat);
// The same on a B x H rectangle (cm) given by the caller: a foundation beam
// is checked on the rectangle of its web over the whole height.
// A flange of the span's section: its overhang beyond the web on each of
// its `Lati` sides (cm), its thickness (cm), on the bottom face with
// `Inferiore`. Bending takes its effective width (EN 1992-1-1 5.3.2.1 with
// l0 = 0.7 of the span, the least of the figure 5.2 values of a span).
struct TAlaCampataCA {
    float Sbalzo = 0, Spessore = 0;
    int Lati = 2;
    bool Inferiore = false;
};
// `traliccio`: a prefabricated lattice beam (PREM) B x H, its web over the
// whole height: the lattice carries the span, the bars are designed and
// checked at its ends.
bool VerificaCampataCARettangolo(checkdata::TCampata& c, TRisorseVerifica& r, float B, float H,
                                 const TAlaCampataCA* ala = nullptr, bool traliccio = false);
// The web of a lattice-beam section type ('Z'): its width E6 and the whole
// height, E1 (sub-kind 0), E1 + E2 + E3 (1) or E1 + the taller of E2 + E3
// and E4 + E5 (2), cm. False for another shape, sub-kind or no dimensions.
bool AnimaSezioneTraliccioCA(const vantor2::TSezione& s, float& B, float& H);
// Gravity load of the seismic combination along the span (daN/cm) that its
// capacity-design shear adds; -1 when the envelope has no seismic
// combination.
float CaricoGravitaCampataCA(checkdata::TCampata& c, TRisorseVerifica& r);
// The ultimate load cases of a concrete column's check sections, foot
// first, as its checker reads them from the worker's envelopes (before the
// design sorts them), with each section's height above the foot (cm). The
// result windows plot them on the section's domain.
struct TCasiUltimiColonnaCA {
    std::vector<float> Ascisse;
    checkdata::TCARICHIELEMENTO Carichi;
};
TCasiUltimiColonnaCA CasiUltimiColonnaCA(checkdata::TColonna& c, TRisorseVerifica& r);
// The same of a concrete span: its check sections from the start (cm from
// the first), M1 positive with the bottom in tension, as its checker reads
// them.
TCasiUltimiColonnaCA CasiUltimiCampataCA(checkdata::TCampata& c, TRisorseVerifica& r);

// The ultimate load cases of a column's check sections, foot first, as the
// concrete column's checker reads them (the masonry column checks them too).
checkdata::TCARICHIELEMENTO CarichiSluColonna(checkdata::TColonna& c, TRisorseVerifica& r);

// Stresses and crack widths at every check section of span `c`: the
// service check `e` fills the record's start, middle and end entries
// (e.Posizioni), so each section is checked as those are, on a copy of the
// record, three at a time (deflection is the span's, not repeated). A
// combination that fails at some section gets in its three entries the
// most critical section of each third of the span (the first third, the
// middle one, the last; a section on a third's end belongs to both, ends
// compared to two decimals) and its failure code (offset 5 + combination
// of the bending block's error record for the stresses, 8 + combination
// for the crack widths), so that the record, the report and the span's
// outcome show what fails between the kept sections; a combination that
// passes keeps its entries. `sezioni`, when given with one entry per
// section (the rebar editor's), gets each section's results. False when
// a section fails.
// Every check section's entries of a concrete span, kept as the checks
// fill the record's start, middle and end ones from them: bending at the
// ultimate and at the damage limit state (empty when not run), stresses
// and crack widths of the rare, frequent and quasi-permanent combinations,
// each with whether it ran.
struct TVociSezioniCampataCA {
    std::vector<float> Ascisse; // cm from the span's start face
    std::vector<checkdata::TMomResELEMENTO> Slu, Sld;
    std::array<bool, 3> Tensioni{}, Fessure{};
    std::vector<std::array<std::array<uint8_t, 40>, 3>> VociTensioni;
    std::vector<std::array<std::array<uint8_t, 28>, 3>> VociFessure;
};
// `voci`, when given, receives the service entries of every section.
bool EsercizioSezioniCampataCA(const TDatiEsercizioCampataCA& e, checkdata::TCampata& c,
                               std::vector<TRisorseVerifica::TSezioneFlessione>* sezioni,
                               TVociSezioniCampataCA* voci = nullptr);

// A failed span's record shows where it fails: its start, middle and end
// entries become the most critical section of each zone of the span (the
// first third, the middle one and the last; under a seismic assessment
// 5/18, 8/18 and 5/18 of it; a section on a zone's end belongs to both,
// abscissae compared to two decimals, the first of equal ratios kept):
// ultimate bending by its ratio, with its abscissa in `Xpos`; damage-limit
// bending by its own ratio; the stresses and the crack widths of each
// combination that ran by theirs. A zone without a section, or a kind with
// no entry per section, keeps its entries. Gives the section chosen in
// each zone for ultimate bending (index into v.Ascisse).
std::array<std::size_t, 3> ZoneSezioniCampataCA(checkdata::TCampata& c, const TVociSezioniCampataCA& v,
                                                bool valutazione);

// A span that passes (outside a seismic assessment) shows its two ends and
// its most critical section between them: the start entry is the first
// section (the second when the first holds less steel, its abscissa kept
// at 0), the end entry the last one (likewise the last but one, its
// abscissa the span's length); the middle entry the section of least
// ultimate bending ratio among the others (the first of equal ones), with
// its damage-limit bending entry and its abscissa; the stress and crack
// entries of each combination that ran are those of the very first
// section, of that section and of the very last one. With no section left
// between the ends the middle entries stay as they are. Gives the sections
// chosen (index into v.Ascisse).
std::array<std::size_t, 3> EstremiEPeggioreCampataCA(checkdata::TCampata& c, const TVociSezioniCampataCA& v,
                                                     float luce);

// The clear spacing of the bars of each face of each check section (across
// the web B wide, cm, inside the clear cover `cop`, cm, and the stirrups of
// diameter `diamStaffe`, mm, in up to three layers) against the code's
// least, by the rule the beam line lays its bars by
// (InterasseBarreInsufficiente):
// the span's bending record keeps that it was checked and, when a face's
// bars are too close, code 201. True when every face keeps the spacing.
struct TBarreFacceSezioneCA {
    int32_t NInf = 0, NSup = 0;
    float DiamInf = 0, DiamSup = 0; // mm
};
bool InterasseBarreCampataCA(checkdata::TCampata& c, const std::vector<TBarreFacceSezioneCA>& sezioni, float B,
                             float cop, float diamStaffe);

void RegistraVerificatoriCA(TRegistroVerificatori& reg);

} // namespace checks
