#pragma once
// What the concrete wall windows show of a wall record: the wall cut into
// the pieces its checker wrote (the whole storey wall, or its piers and the
// lintels over and under its openings), one tree of rows per piece with its
// limit-state groups, and the generic-shape wall's rows. Built without Qt
// so that tests read every figure against the record.
//
// Only what the record keeps is shown: a block that did not run, a field
// the checker does not write and a piece beyond what the record holds give
// no row. Units shown: daN, daN·m (records keep daN·cm), cm, cm².
//
// Also the interaction domain of a checked section, in slices: the section
// rebuilt from the record (outline and bars), the N-M curve and the Mx-My
// curve at any axial force, with the demand of the section's governing
// combination on the slice at its own axial force.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/results/UDominioRinforzoFRP.h"
#include "checks/results/URisultatiElementi.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TParete;
struct TColonna;
struct TCampata;
}

namespace checks {
struct TGeometriaBloccoCassero;
}

namespace checks {

// One checked piece of a concrete wall and where its figures lie in the
// record: per limit-state block (0 ultimate, 1 collapse, 2 damage) its two
// sections (pier: bottom and top; lintel: its two ends); null where the
// block did not run or holds nothing of the piece.
// A wall piece's ultimate-block outcome (the tab's icon).
enum TEsitoPezzo : int { EsitoPezzoNonVerificato = -1, EsitoPezzoFallito = 0, EsitoPezzoSuperato = 1 };

struct TPezzoPareteCA {
    bool Trave = false;         // a lintel over or under an opening
    int Numero = 0;             // 1-based among the piers, or among the lintels
    std::string Nome;           // the tab: "Maschio 2", "Trave 1", "Strato 1"
    double Lunghezza = 0;       // pier length [cm]; 0 when the record does not keep it
    const uint8_t* Val[3][2] = {};
    const uint8_t* Cod[3][2] = {};
    // A regular wall's pier: its entry of the collapse block, which keeps
    // the operational limit's chord rotation whether or not that block's
    // strength check ran; null otherwise.
    const uint8_t* VoceSlc = nullptr;
    // Its sections' strains, kept beside a regular block's piece entry
    // (its codes pointer `Cod`); not in an element result of the newer kind.
    bool Deformazioni = false;
    // A pier of a wall with openings of the newer kind, or a wall of one
    // piece of that kind: its sections' strains in their element results
    // (DeformazioniMaschioDaRecord).
    bool DeformazioniElemento = false;
    // Passed in the ultimate block (the tab's icon), a TEsitoPezzo.
    int Esito = EsitoPezzoNonVerificato;
};

// The pieces of a concrete wall record (pointers into `p`, which must
// outlive them). A record with no results gives one piece without
// figures, so that its window still has a tab to show "Dati" in.
std::vector<TPezzoPareteCA> PezziPareteCA(const checkdata::TParete& p);

// One level of a designed wall as the model describes it: its height and
// the level of its foot (cm).
struct TLivelloStratoPareteCA {
    double Altezza = 0, QuotaBase = 0;
};
// The levels of the model's elevation geometry of wall record `p`, from
// the bottom; empty when the model no longer holds the wall's pieces.
std::vector<TLivelloStratoPareteCA> LivelliStratoPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p);

// The rows of piece `pezzo` (0-based; clamped to the pieces there are).
// `Sezioni` of the result are the piece's two sections (the picture's
// tabs); `Schede` receives the names of all pieces when given. `livelli`,
// when given, are the wall's levels (LivelliStratoPareteCA): the layer of a
// designed wall shows its height and foot level from them, "-" without.
// `avvisi` (AvvisiArmaturePareteCA), when given and not empty, stand under
// "Avvisi armature" at the head of the pieces: with `avvisiTrave` (its
// lintels, one a warning) a lintel's only on that lintel's piece, the
// wall's (0) on every piece; without it every warning on every piece.
// `blocco`, for a wall cast in block formwork (BloccoCasseroPareteCA): a
// lintel's bars are its whole section's, in its courses.
TRisultatiElemento RisultatiPareteRegolareCA(const checkdata::TParete& p, const TNormaRisultati& n, int pezzo,
                                            std::vector<std::string>* schede = nullptr,
                                            std::vector<int>* esitiSchede = nullptr,
                                            const std::vector<TLivelloStratoPareteCA>* livelli = nullptr,
                                            const std::vector<std::string>* avvisi = nullptr,
                                            const std::vector<int>* avvisiTrave = nullptr,
                                            const TGeometriaBloccoCassero* blocco = nullptr);
// What the bars of concrete wall record `p`, laid by the bar source the
// drawings register (FontiFerriPareteDistinte), could not hold as the code
// asks: a lintel's anchorage the wall does not contain, which the sheet
// prints too. Part of the wall's check outcome; none when no source is
// registered, the wall was not checked or its bars cannot be laid. `travi`,
// when given, gets each warning's lintel (1-based in the records' order; 0
// the wall's), as many as the warnings.
std::vector<std::string> AvvisiArmaturePareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                std::vector<int>* travi = nullptr);
// The block of a wall cast in block formwork (its first piece's type in the
// model, in cm): false for a wall of plain concrete, one whose piece the
// model no longer holds, or a block that cannot be used.
bool BloccoCasseroPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p, TGeometriaBloccoCassero& g);

// A wall of generic shape: its data and the codes of its plate design.
TRisultatiElemento RisultatiPareteGenericaCA(const checkdata::TParete& p, const TNormaRisultati& n);
// True when a wall's record is shown by the rows of the general-shape
// check (its run filled the general block, or the regular one is empty).
bool PareteRisultatiGenerica(const checkdata::TParete& p);

// The horizontal section of pier section `sezione` (0 bottom, 1 top) of
// piece `pezzo` as the checker laid its bars: rows of two bars across the
// thickness, `Passo` apart along the pier, the first and last equally far
// from the ends; x across the thickness, y along the pier, centred. Its
// materials from the model wall's concrete and the model's steel 1, as the
// checker took them. Italian error for a lintel, a section without bars or
// a wall the model no longer has.
TSezioneVerificataCA SezionePareteCAVerificata(const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                                              int sezione);

// One load case of a checked section as a point of its domain, with the
// safety factor the checker's own section routine gives it.
struct TCasoDomandaCA {
    int Numero = 0;             // the case in the section's list (1-based); 0 the record's demand alone
    double N = 0, Mx = 0, My = 0;   // daN, daN·m; N compression positive
    double CoeffSic = 0;
    bool Governa = false;       // the case the record keeps as governing
    std::string Etichetta;      // the case's own name where it is not a numbered case
    std::string Nome() const;   // "Caso 3", the Etichetta, or "Combinazione che governa"
};

// A section with the demand of its governing combination, for the domain
// window's slices. Moments in daN·m, N in daN (compression positive).
struct TFetteDominioCA {
    TSezioneVerificataCA Sezione;
    double NEd = 0, MxEd = 0, MyEd = 0;
    bool ConMy = true;          // the record keeps the moment about y
    double CoeffSic = 0;        // the record's factor of the demand
    double Nc = 0, Nt = 0;      // axial resistance in compression (> 0) and tension (< 0)
    std::string Titolo;         // the section's name in the window's caption: "sezione di piede"
    std::string NotaDomanda;    // what the point stands for, shown beside the plot
    // The section as it stands, when `Sezione` is turned for the checker's
    // signs (a span's); no outline: draw `Sezione`.
    quarnet::TSezioneNew Disegno;
    // The strengthened section, turned as `Sezione` is, when the member
    // carries a strengthening that adds to it: its curve is drawn beside
    // the plain one (`PuntiRinforzati` of every domain below); `Rinforzo`
    // names it.
    std::optional<TSezioneVerificataCA> Rinforzata;
    std::string Rinforzo;
    // FRP strips on the faces of a beam section (turned as `Sezione` is):
    // its N-M curve is that of the section with the strips, drawn as the
    // strengthened one (a concrete strengthening, when present, is drawn
    // instead). No Mx-My slice of it.
    std::optional<TRinforzoFrpDominioCA> RinforzoFrp;

    // Every load case of the section, the governing one marked; when the
    // cases cannot be read again (no calculation, a calculation changed since
    // the check) only the record's demand, and `NotaCasi` says why.
    std::vector<TCasoDomandaCA> Casi;
    std::string NotaCasi;

    // Mx-My at N (the demand point on the slice at NEd only).
    TDominioCA Fetta(double N, int nPunti = 72) const;
    // Mx-My at the axial force of case i with its point and factor.
    TDominioCA FettaCaso(std::size_t i, int nPunti = 72) const;
    // The strengthened section's curve of the slice at N into d (the
    // strengthened outline, or the strips with the bare resistance where
    // it is the larger), none where N lies beyond it.
    void RinforzoFetta(TDominioCA& d, double N, int nPunti) const;
    // N-M about x with the point (NEd, MxEd), or the point of case `caso`
    // (when given) and every other case beside it.
    TDominioCA CurvaNM(int nPunti = 60, int caso = -1) const;
    // The slices the chooser offers: NEd first, then evenly between Nt and Nc.
    std::vector<double> ValoriN(int n = 9) const;
    // The case the record keeps as governing (index into Casi), or -1.
    int CasoGovernante() const;
};

// The record's demand alone as the one case of `f` (what a section whose
// cases are not read again shows).
void CasoUnicoDominio(TFetteDominioCA& f);

// The linear calculation's file of the working base name `base`.
std::string FileCalcoloRisultati(const std::string& base);

// The load cases of column entry k of the record's block `blocco` (0 the
// ultimate one, 1 an assessment's "Slc", 2 its "Sld res") read again from
// the calculation `fileCalcolo` as the checker read them, on that block's
// own envelope (the ultimate, the collapse or the damage-limitation one),
// each with its factor from the checker's section routine, into f.Casi.
// The case equal to the block's governing demand is marked; when none is
// (the model or the calculation changed since the check) or the
// calculation cannot be read, f keeps the record's demand alone and
// `NotaCasi` says why in Italian.
void CasiDominioColonnaCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k,
                          const std::string& fileCalcolo, int blocco = 0);

// The pier section of a wall with the record's NEd and in-plane MEd (the
// moment across the wall is checked apart, its demand not kept: the point
// lies on the Mx axis) and the in-plane factor MRd / MEd.
TFetteDominioCA FetteDominioPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                                     int sezione);
// The cases of pier section `sezione` of a wall without openings as its
// checker forms them from the calculation: the envelope's largest in-plane
// moment with the greatest and with the least axial force ("N massimo",
// "N minimo"), each with the factor MRd / MEd at its N on the section the
// checker laid; the one the record keeps marked. A wall with openings, or
// a calculation that no longer gives the record's demand: the record's
// demand alone and `NotaCasi` says why.
void CasiDominioPareteCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TParete& p, int pezzo,
                         int sezione, const std::string& fileCalcolo);
// Column entry k (0 foot, 1 middle, 2 head) of the record's block
// `blocco` (0 ultimate, 1 the assessment's collapse state "Slc", 2 its
// residual damage state "Sld res") with its governing combination. Every
// block is checked on the materials of the section type and storey as the
// model keeps them (an existing building's already divided by its
// confidence factor), the confined concrete the entry records included:
// the same here, never a second set.
TFetteDominioCA FetteDominioColonnaCA(const nubrel::TInputMovra& m, const checkdata::TColonna& c, int k,
                                      int blocco = 0);

// Span entry k (0 start, 1 middle, 2 end) of a concrete span with the bars
// the check used there and its governing combination. The span's moments
// are positive with the bottom in tension: `Sezione` is the section turned
// upside down, so that the section engine reads them with their own sign
// (the picture is `Disegno`). No moment about y. `blocco` as for a column:
// 1 and 2 the assessment's "Slc" and "Sld res" entries, checked with the
// ultimate block's bars on the same materials; an entry of a block the run
// did not check, or standing where the record keeps no bars of its own,
// gives an Italian error.
TFetteDominioCA FetteDominioCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k,
                                      int blocco = 0);
// Section k of a span whose section type carries a strengthening in
// concrete (bottom reinforcement, widening, jacket, rib under a flat beam:
// kinds 16 to 19, the first that applies): the new rectangle with the
// existing bars inside it and the strengthening's bars (their diameters
// carrying the strengthening steel's force in the existing steel), one
// concrete weighted by the areas, as the assessment's chord rotations take
// it; about the rectangle's centre, not turned. None without such a
// strengthening; `nome` receives the strengthening type's name.
std::optional<TSezioneVerificataCA> SezioneCampataCARinforzata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                                int k, std::string* nome = nullptr);
// The ultimate load cases of span entry k read again from the calculation
// as the span's checker reads them, each with the factor of its bending
// check at constant N, the record's governing case marked (as
// CasiDominioColonnaCA, with the same fall-backs and the same `blocco`).
void CasiDominioCampataCA(TFetteDominioCA& f, const nubrel::TInputMovra& m, const checkdata::TCampata& c, int k,
                          const std::string& fileCalcolo, int blocco = 0);

} // namespace checks
