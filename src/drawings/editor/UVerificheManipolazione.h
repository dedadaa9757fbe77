#pragma once
// The live checks of the beam-line rebar editor: after every edit the spans
// of the line are checked again with the bars as edited, by the check run's
// own span checker, so that what the editor shows red is what a check run
// of those bars would fail. The edited bars go into a copy of each span's
// record as the bars of its check sections (the routine the run's second
// check lays its bars with), the copy is checked as the result window
// re-checks a span (its loads from the archive's envelopes, nothing
// written), and the start, middle and end sections the checker keeps in
// the record become the span's check sections in the overlay, with those
// at the bars' ends and at the stirrup blocks' ends, which the same checker
// checks at those abscissae with the bars they cut.
#include "checks/contract/UPosaFerriCampata.h"
#include "checks/sections/UArmatureComuni.h"
#include "drawings/editor/UManipolazioneTravate.h"

namespace drawings {

// The check sections of the line's spans from the edited bars into
// s.CampateVerifica (entry k for span k; a span not of reinforced concrete,
// or whose check cannot run, left empty) and the largest resistances into
// s.MaxResFl / s.MaxResTg. Working files those of checkdata::NomeFileTmp().
void VerificheTravataManipolazione(TSessioneManipolazioneTravata& s);

// The line's span records (entry k-1 for span k) with the bars as drawn
// (edited) laid into their check sections, as the run's second check lays
// a line's bars: what the live checks check.
std::vector<checkdata::TCampata> CampateConFerriManipolazione(const TSessioneManipolazioneTravata& s);
// The same records and, entry by entry, the span's drawn bars bar by bar as
// its check takes them (checks::BarreDateCampateTravata).
std::vector<checkdata::TCampata> CampateConFerriManipolazione(const TSessioneManipolazioneTravata& s,
                                                              std::vector<checks::TBarreLineaCampata>& barre);

// The same for span k alone (1..: entry k of s.CampateVerifica, span record
// k-1), `conFerri` its record with the edited bars laid into its check
// sections; s.MaxResFl only grows.
// `barre`, when given, its drawn bars bar by bar: the span is checked
// where they change as well.
void VerificaSezioniTravata(TSessioneManipolazioneTravata& s, int k, const checkdata::TCampata& conFerri,
                            const checks::TBarreLineaCampata* barre = nullptr);

// The governing section of the given bars the checked span record `c`
// keeps (its ultimate state's), into the check span `cv`: named with its
// abscissa from the span's left support as drawn (`inversa`: the line runs
// the span backwards, from its record's end), what it shows when picked
// and its ratio; cleared when the record keeps none.
void SezioneBarreDaRecord(const checkdata::TCampata& c, bool inversa, TVetCampVer& cv);

// The stirrup holders of span k (1..) of the drawn line `t` with the bars
// `ferri` as drawn, stirrups of `bracci` legs: a stirrup needs a bar at
// each bend of its legs, so `bracci` bars on top and as many at the bottom;
// a diameter holds them when at least that many bars of it cross every
// abscissa the span is checked at where its stirrups stand (the check
// sections' and nine evenly spaced between the first and the last, within
// the stirrup blocks cv.Blocchi when there are any, and the line's cover
// plus 1 cm inside the span's end sections, where the end stirrups stand
// at the nearest). Fills cv.NuRegSupNec,
// NuRegInfNec, FiRegSup, FiRegInf (the largest such diameter, 0 none) and,
// for a face without, the Avviso "Reggistaffe sup insufficenti" or "...
// inf ...". The flanges' stirrups are held by the flange bars: the largest
// diameter of which a bar crosses every such abscissa, on the top flange
// and on the bottom one; a flange without takes the other's, and the two
// must then agree (cv.FiRegInt), else the Avviso "Reggistaffe ala inf(Ø"
// + bottom + ") e sup(Ø" + top + ") diversi". cv.FiPar: the largest
// diameter of the web bars that run through them all (0 none). A span
// without check sections is left alone.
void ReggistaffeCampata(const TDatiTravata& t, const TArrayFerroTravata& ferri, int k, int bracci,
                        TVetCampVer& cv);

// A copy of bar `f` (cm, as drawn) with its anchorages cut off: AncIni
// along the bar from its first point, AncFin from its last; a first or
// last segment that is a vertical hook goes whole (a hairpin's stays).
checkdata::TFerroTravata FerroSenzaAncoraggi(const checkdata::TFerroTravata& f);

// The bars that the vertical through sez.Pt.X cuts inside span k (1..)
// of `t`, their anchorages left out, by diameter into sez.VetFerSup,
// VetFerInf, VetFerPar (web bars), VetFerAlaSup, VetFerAlaInf; a bent or
// hairpin bar on the face it crosses at (above the beam's mid-depth: top).
// Each crossing counts `Num` bars. Within a lap (two pieces of one run,
// checks::SovrapposizioneFerriTravata) the two pieces are one set of bars,
// developed there, as the checks count them: never none where both are
// in their anchorages, never two sets.
void ContaFerriSezione(const TDatiTravata& t, const TArrayFerroTravata& ferri, int k, TSezVer& sez);
// The clear spacing of one face's bars and the code's least one: the
// check run's own rule (checks/sections/UArmatureComuni.h), so the editor
// and the run never disagree on it.
using checks::InterasseBarreInsufficiente;
using checks::InterasseNettoBarre;
// The rows of bars along the height of a section (heights in cm, bars
// within 0.5 cm one row): true when two consecutive rows keep less than
// the code's least clear spacing, their largest bar and 20 mm
// (EN 1992-1-1 8.2 (2)): the web bars laid too close to each other or to
// the top and bottom bars.
bool InterasseVerticaleBarreInsufficiente(std::vector<std::pair<float, uint8_t>> quote);

// The drawing abscissae (ascending) of the sections span k adds to its
// sections `esistenti` (drawing abscissae): the end of every stirrup block
// but the last (`cambio` true) and both ends of every segment of every bar
// as anchored (anchorages cut off, web bars left out), strictly inside the
// span's first and last section by at least 1 cm, none within 1 cm of
// another section (a block end then marks the section it merges into) nor
// inside one of the bends `zone`.
std::vector<float> AscisseSezioniAggiunte(const TDatiTravata& t, const TArrayFerroTravata& ferri, int k,
                                          const std::vector<float>& esistenti,
                                          const std::vector<TBloccoStaffeVer>& blocchi, std::vector<bool>& cambio,
                                          const TZonePiega& zone = {});

// The top face of span k (1..) of `t` along its pieces: the support points
// from its first to its last (levels of the top face) with their developed
// distances from the first (cm), and the factor from the check's lengths
// (span record's `luce`, along its members) to the drawing's, 1 unless they
// differ by more than a thousandth.
struct TAsseCampata {
    std::vector<vantor::TPointS> P;
    std::vector<float> s;
    float Scala = 1;
};
TAsseCampata AsseCampata(const TDatiTravata& t, int k, float luce);
// The drawing abscissa at developed distance d (check lengths) from the
// span's first support (from its last for a span the line runs backwards),
// kept on the span; and the inverse.
float AscissaAllaDistanza(const TAsseCampata& a, bool inversa, float d);
float DistanzaAllAscissa(const TAsseCampata& a, bool inversa, float x);

// The bends of span k (1..) of `t` where two of its pieces meet at another
// slope: a four-point zone each, the support point on the top face, the
// point h/2 square to the piece before, the point where the two pieces'
// axes meet and the point h/2 square to the piece after (h the piece's
// depth); a bend whose two square points are no more than 1 cm apart is
// none. No added check section lies inside one.
TZonePiega ZonePiegaCampata(const TDatiTravata& t, int k);

// Drawing abscissa x of an evenly spaced check section taken out of the
// bends `zone`: inside one (strictly between its first and last abscissa)
// it goes to the nearer of the two, the far one on a tie, as the cut square
// to the piece there is a section of the beam; outside every bend, x.
float AscissaFuoriDallePieghe(const TZonePiega& zone, float x);

// The largest ratios of the line's check sections into s.MaxCoefSluFl,
// MaxCoefSluTg, MaxCoefSleDe, MaxCoefSleSt, MaxCoefSleFe and the ratio
// diagrams' scales into s.Scale: 80 / min(max(largest, 1), 100), a ratio
// of 1 drawn 80 units high unless a larger one is (then that one, capped at
// 100). Called by VerificheTravataManipolazione after the last span.
void ScaleCoefficientiManipolazione(TSessioneManipolazioneTravata& s);

// The hook the session calls after every rebuild set to the checks above.
void AttivaVerificheTravataManipolazione(TSessioneManipolazioneTravata& s);

// One conversion place between the checker's units and the overlay's: the
// record's moments are daN·cm, the overlay's resisting moments daN·m.
inline float MomentoOverlayDaRecord(float daNcm) { return daNcm / 100.0f; }
// The stirrup blocks' shears are kept in N, the overlay's in daN; their
// torques in N·mm, the overlay's in daN·cm.
inline float TaglioOverlayDaRecord(float N) { return N / 10.0f; }
inline float TorsioneOverlayDaRecord(float Nmm) { return Nmm / 100.0f; }

} // namespace drawings
