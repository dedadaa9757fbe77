#pragma once
// The drawing data of one beam line (a continuous beam over several spans),
// laid out once from its ".Travate" record and the check records of its
// spans and walls: the pieces the line is cut into (one per finite-element
// member), the supports with the columns below and above them, the top and
// bottom faces of every piece and the lines of its bars at the cover. The
// elevation completes the column faces, flange lines and column bar lines
// and draws the outline, the stirrups, the wall notes and the support
// dimensions from them; the beam rebar editor reads them back.
//
// Arrays run from 1 (entry 0 empty): supports 1..NumTratti+1, pieces
// 1..NumTratti; an index outside is a range error. Lengths in cm, angles in
// radians, bar diameters in mm.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "platform/vantor/Errori.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

using TArrayFerroTravata = std::vector<checkdata::TFerroTravata>;

// A dynamic array whose every access is checked.
template <class T>
class TVetTravata {
public:
    T& operator[](long long i)
    {
        Controlla(i);
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](long long i) const
    {
        Controlla(i);
        return v_[static_cast<std::size_t>(i)];
    }
    // Values already there stay, new entries are zero.
    void Dimensiona(long long n) { v_.resize(static_cast<std::size_t>(n)); }
    long long Conta() const { return static_cast<long long>(v_.size()); }
    void Svuota() { v_.clear(); }

private:
    void Controlla(long long i) const
    {
        if (i < 0 || i >= static_cast<long long>(v_.size()))
            throw vantor::ERangeError("indice " + std::to_string(i) + " fuori da 0.." +
                                      std::to_string(static_cast<long long>(v_.size()) - 1));
    }
    std::vector<T> v_;
};

struct TDatiTravata {
    int NumTratti = 0;
    checkdata::TTravata TravataCorrente;
    // Depth of the main bars' axis below the faces (cm): the record's clear
    // cover to the stirrups, a stirrup and half a bar (AsseFerriTravata), as
    // the line's bars were laid; the bar lines, the editor's lanes and the
    // columns' bars lie at it.
    float AsseFerri = 0;
    int IndiceTravata = 0; // record of the beam line in ".Travate" (0-based)

    // Per support.
    TVetTravata<float> QuotaAppoggio;
    TVetTravata<int32_t> NodoAppoggio, PianoNodoAppoggio, PilastroAppoggio;
    TVetTravata<float> Dimpin, Dimpsu;
    TVetTravata<uint8_t> NatPilIn, NatPilSu;
    TVetTravata<int16_t> FilFis;
    TVetTravata<TPointS> PuntoAppoggio;
    // Faces of the columns below (start at the lower end, end at the
    // soffit) and above (start on the top face, end 50 above), and their
    // bar lines at the cover.
    TVetTravata<retta> FacciaPilInfDx, FacciaPilInfSx, FacciaPilSupDx, FacciaPilSupSx;
    TVetTravata<retta> FerriPilInfDx, FerriPilInfSx, FerriPilSupDx, FerriPilSupSx;

    // Per piece.
    TVetTravata<int32_t> CampataTratto;
    TVetTravata<uint8_t> TrattoInvertito;
    TVetTravata<float> LuOrizTratto, LuRealeTratto;
    TVetTravata<char> FormaTratto;
    // 0: section height; 1 and 2: depth of the bottom face below the top
    // face at the start and at the end (wall pieces, beams on a wall).
    TVetTravata<std::array<float, 3>> AltezzeTratto;
    TVetTravata<float> SpessoreAlaSup, SpessoreAlaInf;
    TVetTravata<retta> LineaEstradosso, LineaIntradosso, LineaFerriSup, LineaFerriInf, LineaAlaSup, LineaAlaInf;
    TVetTravata<int32_t> StaffeTratto;

    // Per span and member position within the span (both from 1).
    TVetTravata<TVetTravata<int32_t>> PosizioneAsta;
    TVetTravata<TVetTravata<float>> InclinazioneAsta, LunghezzaAsta;

    // The check records of the spans (entry s-1 for span s; a wall span
    // leaves its entry empty), read with the line.
    std::vector<checkdata::TCampata> Campate;
    // Under assessment, the ties each span (entry s-1) was checked with,
    // from the check input (StaffeRilevateCampata), set with the layout;
    // an entry without zones (a design run, a wall, a line laid out by
    // hand) leaves the span to the stirrups of its record in `Campate`.
    std::vector<checkdata::TStaffature> StaffeRilevate;

    // Left by the elevation for its helpers and for the editor.
    bool ModoEditor = false;
    float QuotaSommitaProspetto = 0;
    bool TravataOrizzontale = true;
    float AltezzaRipreseVerticali = 0;
    float FondoDisegno = 0;
    // The log of the latest elevation: what was left out of it, and why.
    std::vector<std::string> Note;
    // The section cuts drawn over the spans, lettered from "A" along the line.
    int SezioniTagliate = 0;
};

// The depth of the line's bar axes (cm): AsseFerri, or the record's cover
// where the layout read no span records (a line laid out by hand).
inline float AsseFerriLinea(const TDatiTravata& t) { return t.AsseFerri > 0 ? t.AsseFerri : t.TravataCorrente.Cop; }

// The beam line last laid out (the drawing window's and the editor's).
TDatiTravata& DatiTravataCorrente();

// Every array to n + 2 entries (the square ones n + 2 by n + 2).
void DimensionaDatiTravata(TDatiTravata& t, int n);
// Lays out beam line `travata` (record index in ".Travate", read here) or
// the record given, from the span and wall records of the working files.
void GeneraDisegnoTravata(TDatiTravata& t, const nubrel::TInputMovra& Modello, int travata);
void GeneraDisegnoTravata(TDatiTravata& t, const nubrel::TInputMovra& Modello, int travata,
                          const checkdata::TTravata& record);
// The supports along the line (the running sum of the horizontal lengths of
// the pieces, at their levels) and the faces and bar lines of every piece,
// from the levels, lengths, heights and spans of the pieces.
void TracciaFacceTravata(TDatiTravata& t);
// The beam-line record and the check records of its spans (entry s-1; wall
// spans empty).
void LeggiCampateTravataDaArchivio(int travata, checkdata::TTravata& travataCorrente,
                                   std::vector<checkdata::TCampata>& Campate);

// Span s (1..Ncamp) and support i (1..Ncamp+1) of the beam-line record
// (kept from 0 in the record).
const checkdata::TTravata_Campata& CampataTravata(const TDatiTravata& t, int s);
const checkdata::TTravata_Appoggio& AppoggioTravata(const TDatiTravata& t, int i);

// Accessors.
int NumeroCampateTravataDisegno(const TDatiTravata& t);
float PrimaLarghezzaAppoggioTravata(const TDatiTravata& t, int i);
float SporgenzaTraveOrtogonale(const TDatiTravata& t, int i);
float SecondaLarghezzaAppoggioTravata(const TDatiTravata& t, int i);
float LarghezzaAppoggioTravataGrezza(const TDatiTravata& t, int i);
float AscissaAppoggioTravata(const TDatiTravata& t, int i);
float AscissaAppoggioAllineataTravata(const TDatiTravata& t, int i);
void AscissaAsseAppoggioTravata(const TDatiTravata& t, int i, float& x);
float QuotaAppoggioTravata(const TDatiTravata& t, int i);
float CodiceAppoggioTravata(const TDatiTravata& t, int i);
void ContornoAppoggioTravata(const TDatiTravata& t, int i, vantor::TVetPointS& Punti);
int TipoAppoggioTravata(const TDatiTravata& t, int i);
float AscissaFerroCampataTravata(const TDatiTravata& t, int n);
int CampataAllAscissaTravata(const TDatiTravata& t, float x);
float AngoloAppoggioTravata(const TDatiTravata& t, int i);
bool FlagAppoggioTravata(const TDatiTravata& t, int i);
void DatiCampataTravata(const TDatiTravata& t, int i, TPointS& P1, TPointS& P2, TPointS& P3, TPointS& P4);
void EstremiCampataTravata(const TDatiTravata& t, int i, TPointS& P1, TPointS& P2, TPointS& P3, TPointS& P4);
void EstremiFerriCampataTravata(const TDatiTravata& t, int i, float& Alto, float& Basso);

// The ties span s (1..) is drawn with: its `StaffeRilevate` when the
// layout found some, else the stirrups of its record's shear check.
checkdata::TStaffature StaffeCampataTravata(const TDatiTravata& t, int s);

// Stirrups of span s (its check record `Campata`): the clear stirred
// length (mm) and one list of abscissae (mm) per zone, in span order.
void PosizioniFerriSezioneCampata(const TDatiTravata& t, const checkdata::TCampata& Campata, int s, float& Luce,
                                  std::vector<std::vector<float>>& Posizioni);

// ---------------------------------------------------------------------------
// The elevation outline.
bool AppoggioMuraturaSottoCalcestruzzoSopra(const TDatiTravata& t, int i);
bool AppoggioSuPilastri(const TDatiTravata& t, int i, bool AncheCalcestruzzo);
void QuotaBaseProspettoTravata(const TDatiTravata& t, float& Y);
void ScriviTitoloTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                         const nubrel::TInputMovra& Modello, int IndiceTravata, float Y);
void ScriviNumeriQuoteAppoggiTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c, float Y);
void CalcolaFaccePilastriInferiori(TDatiTravata& t, float Ybase);
void CalcolaFaccePilastriSuperiori(TDatiTravata& t, float Ybase);
void CalcolaLineeAliTravata(TDatiTravata& t);
// `Mater`: material of the piece's span record (0 concrete, 2 steel, 3 timber).
void DisegnaContornoTrattoTravata(const TDatiTravata& t, const TControlloDxf& c, int i, uint8_t Mater);
void DisegnaAppoggioTravata(const TDatiTravata& t, const TControlloDxf& c, int i);
void DisegnaPilastroSuperioreAppoggio(TDatiTravata& t, const TControlloDxf& c, int i);
void DisegnaInterruzioniPilastri(const TDatiTravata& t, const TControlloDxf& c);
void CalcolaLineeFerriPilastriInferiori(TDatiTravata& t, float Copriferro);
void CalcolaLineeFerriPilastriSuperiori(TDatiTravata& t, float Copriferro);
void TagliaLineaFerriSupAgliAssi(TDatiTravata& t);
void ProlungaFerriPilastriAllaLineaFerriSup(TDatiTravata& t);
// The support axes from under the columns down to Yfondo - 20 (the span
// chains' bottom less 20), not below Yfine (over the note under the
// chains), each broken round the texts already drawn across it.
void DisegnaAssiAppoggiTravata(const TDatiTravata& t, const TContestoDisegno& ctx, const TControlloDxf& c,
                               float Yfondo, float Yfine);
// Where the axes stop over the note written from Yfondo - 20 down.
float FineAssiSopraNotaTravata(const TContestoDisegno& ctx, float Yfondo);
// The pieces (top, bottom) of an axis at x from y0 down to y1 left between
// the boxes (x0, y0, x1, y1) of the texts across it; none shorter than 5.
std::vector<std::pair<float, float>> TrattiAsseTravata(float x, float y0, float y1,
                                                       const std::vector<std::array<double, 4>>& testi);

// ---------------------------------------------------------------------------
// Stirrups and wall notes.
void DisegnaStaffeTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c);
void ScriviTestiQuotaStaffe(const TContestoDisegno& ctx, const TControlloDxf& c, bool Scambia, const TPointS& P1,
                            const TPointS& P2, const std::string& TestoSotto, const std::string& TestoSopra);
void ScriviNomiPareti(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                      const nubrel::TInputMovra& Modello);
void DisegnaRipreseVerticaliPareti(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                                   const nubrel::TInputMovra& Modello);

// ---------------------------------------------------------------------------
// Details.
void QuoteAppoggiTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c, float top);
// The supports a span chain runs between: the ends of the line and every
// support with a column or a wall under or over it (1-based, in order).
std::vector<int> AppoggiCatenaTravata(const TDatiTravata& t);
// The span dimension chains under the elevation with their captions: axis
// to axis of the supports ("Interassi") on the line at `y`, and the clear
// spans between their faces ("Luci nette") below it. Gives the lowest level used.
float QuoteCampateTravata(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c, float y);
// The lines of the line's note: the cover, the materials of its first
// concrete span, and for every diameter of its bars the design anchorage
// length lbd in good and in poor bond and the lap length l0 (alpha6 1.5), in
// cm, as the code gives them for those materials. Empty for a line of
// another material.
std::vector<std::string> RigheNotaTravata(const TDatiTravata& t, const nubrel::TInputMovra& Modello,
                                          const TArrayFerroTravata& Ferri);
// The note written from (x, y) down; gives the lowest level used.
float ScriviNotaTravata(const std::vector<std::string>& righe, TContestoDisegno& ctx, const TControlloDxf& c, float x,
                        float y);
// The letter of the k-th section cut of a line (0: "A", 25: "Z", 26: "AA").
std::string LetteraSezioneTravata(int k);
float CentroVerticaleFerri(const TDatiTravata& t, int count, const TPointS* punti);
void DisegnaAncoraggiFerro(const TControlloDxf& c, uint8_t tipoFerro, int count, const TPointS* punti, bool AleIni,
                           bool AleFin, float L1, float L2, const std::string& liv);
void InserisciPuntiAncoraggioFerro(checkdata::TFerroTravata& ferro);
void DisegnaRigaPosizioneFerri(const TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                               const std::string& didascalia, bool& primo, float banda, float riga);

// The eight bar groups of the elevation (top straight, top flange, top
// stubs, bent, web, bottom stubs, bottom flange, bottom straight), each bar
// in place on its group's layer and again shifted `banda` plus its lane
// down with its piece lengths and label "nØd L=..." (L the sum of the
// rounded piece lengths, as in the rebar schedule); `SfasaYcm` set. A bar
// with fewer than two vertices is left out with a note in `t.Note`; a kind
// outside the twelve is a range error. Web bars of both faces merge.
void DisegnaGruppiFerriTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                               TArrayFerroTravata& Ferri, float banda, bool ModoEditor);

// ---------------------------------------------------------------------------
// Sections (the section type's dimension lines: drawings/UQuoteTipologie.h).
// Timber material `n`: its kind and strength class, empty under codes
// without timber classes.
void DescrizioneMaterialeLegno(const nubrel::TInputMovra& Modello, int n, std::string& testo);

// One cross-section of span record `camp` (that of piece `k`, its
// check section `slot` 0, 1, 2 = start, middle, end) at the cursor: X the
// column's left edge, Y the level reached, Wc the column's width; a new
// column starts at `top` when the section would reach below `lowest`.
// With `conTesti` the texts: "Campata a-b" and the other spans `campate`,
// the `materiali` lines, "Staffe totali n" when `staffeTotali` > 0. With
// `conDettagli` the dimensions and the stirrups laid out beside with their
// developed length.
void DisegnaSezioneCampata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                           const nubrel::TInputMovra& Modello, const checkdata::TCampata& camp, int k, int slot,
                           bool conTesti, bool conDettagli, float& X, float& Y, float top, float lowest, float& Wc,
                           const std::vector<std::string>& campate, const std::vector<std::string>& materiali,
                           int staffeTotali);
// The section list right of `rightmost`, one section per distinct span
// section, and the codes "T<span> (<shape> <b>x<h>)" over the spans.
void DisegnaSezioniTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                           const nubrel::TInputMovra& Modello, float rightmost, float lowest);
// Which of the start, middle and end sections go above a span: the middle,
// and an end whose bar counts `Ni`/`Nf` (top, bottom) differ from the
// middle's `Nm`, as many as the clear length `L` holds at `Wt` + 10 each;
// one alone is the one with most bars; a lattice beam shows both ends.
struct TSezioniInCampata {
    bool Inizio = false, Mezzo = false, Fine = false;
};
TSezioniInCampata ScegliSezioniInCampata(std::array<int, 2> Ni, std::array<int, 2> Nm, std::array<int, 2> Nf,
                                         float L, float Wt, bool prem);
// Above every concrete span (bars not edited by hand, new design only):
// the sections at its start, middle and end whose bar counts differ, as
// many as its clear length leaves room for.
void DisegnaSezioniInCampata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                             const nubrel::TInputMovra& Modello);

// ---------------------------------------------------------------------------
// The elevation of the beam line laid out in `t`: layers, title, support
// labels, outline, columns and walls with their break lines, stirrups by
// zone, support dimensions, axes, wall names and starter bars. `Ferri`
// comes back with the bars of the line (the edited ones, else those built
// from the checks, in drawing units). Zoom: the view fitted at the end.
// The edited bars come from `FerriModificati` (the program's array when
// none is given): an editor session passes its own, so that a line without
// an entry there is drawn with its designed bars, never with another
// array's edits.
void DisegnaProspettoTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                             const nubrel::TInputMovra& Modello, int IndiceTravata, bool ModoEditor,
                             TArrayFerroTravata& Ferri, bool Zoom,
                             const TArrayFerriTelai* FerriModificati = nullptr);

} // namespace drawings
