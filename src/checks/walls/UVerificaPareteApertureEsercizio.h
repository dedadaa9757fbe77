#pragma once
// Damage-state and service checks of the piers of a wall with openings and
// of a wall cast in formwork blocks, with the bars the ultimate check laid:
// - damage limit state (NTC 2018 §7.3.6.1): bending with axial force of
//   each pier section under the damage-state forces, with the elastic
//   members' rules (no dissipative limits);
// - service stresses (NTC 2018 §4.1.2.2.5): concrete at most 0.60 fck
//   under the characteristic (rare) combinations and 0.45 fck under the
//   quasi-permanent ones, steel at most 0.80 fyk under the rare ones, or
//   the user's coefficients;
// - crack widths (NTC 2018 §4.1.2.2.4, EN 1992-1-1 7.3.4) under the
//   frequent and quasi-permanent combinations, wk at most the user's limit
//   (0.4 and 0.3 mm by default).
// Stresses and crack widths are those of the wall's cracked-section and
// crack-width routines (UProgettoPareti.h), in the pier's plane; the
// stresses of a cast wall's pier with the moment across the wall too.
//
// A pier whose forces of an asked combination kind are missing is not
// checked: it gets the "not checked" code and is never counted as passed.
//
// Units: daN, cm, daN·cm, daN/cm²; diameters in mm; crack widths in mm.
// Axial forces positive in compression.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"

namespace checkdata {
struct TPreferenzeVerifiche;
}

namespace checks {

// Outcome codes of these checks (the shared message table of the concrete
// checks): stresses rare, frequent, quasi-permanent; cracks the same;
// damage-state bending; a check asked whose forces are missing.
inline constexpr uint8_t CodMaschioTensioniRare = 32, CodMaschioTensioniFrequenti = 33,
                         CodMaschioTensioniQuasiPermanenti = 34;
inline constexpr uint8_t CodMaschioFessureRare = 35, CodMaschioFessureFrequenti = 36,
                         CodMaschioFessureQuasiPermanenti = 37;
inline constexpr uint8_t CodMaschioSld = 180;
inline constexpr uint8_t CodMaschioEsercizioNonEseguita = 1;
// Italian text of one of the codes above ("" for others).
std::string TestoCodiceEsercizioAperture(uint8_t codice);

// What is asked: the damage state, and per combination kind (0 rare, 1
// frequent, 2 quasi-permanent) the stress and crack-width limits (0: that
// check is not asked).
struct TLimitiEsercizioAperture {
    bool Sld = false;
    std::array<double, 3> SigmaCLim{}, SigmaSLim{}, WkLim{};
    double n = 15;             // steel over concrete modulus of the stresses
    double Ecm = 0, fctm = 0;  // concrete (crack widths)
    bool Tensioni(std::size_t k) const { return SigmaCLim[k] > 0 || SigmaSLim[k] > 0; }
    bool Fessure(std::size_t k) const { return WkLim[k] > 0; }
    bool Richiesta(std::size_t k) const { return Tensioni(k) || Fessure(k); }
    bool AlcunaEsercizio() const { return Richiesta(0) || Richiesta(1) || Richiesta(2); }
};

// The limits from the user's preferences of the wall checks (null: none
// asked). fck, fyk in daN/cm²; Ecm and fctm of the concrete, 0 when the
// material leaves them out (then by EN 1992-1-1 table 3.1).
TLimitiEsercizioAperture LimitiEsercizioAperture(const checkdata::TPreferenzeVerifiche* pref, double fck,
                                                 double fyk, double Ecm, double fctm);

// The section the service checks work on: a rectangle L x t (a voided
// block-formwork section by its equivalent thickness, the cores spread
// along the pier) with rows of `BarreRiga` vertical bars of diameter Fi at
// `Posizioni` from the pier's start; c the clear cover of those bars, the
// ones the crack crosses (inside the horizontal bars of a cast pier).
struct TSezioneEsercizioMaschio {
    double L = 0, t = 0, c = 0, Es = 2.0e6;
    int Fi = 0, BarreRiga = 2;
    std::vector<double> Posizioni;
    // The diameter of each row where they differ (a pier's confined ends
    // and web; the crack width then on their equivalent diameter Σφ²/Σφ,
    // EN 1992-1-1 (7.12)); empty: every row `Fi`.
    std::vector<int> Diametri;
    // A pier of a cast wall, two bars a row at its faces: the moment across
    // the wall adds its stresses, those of the section bent both ways
    // (TensioniDueMomentiParete), the rows' axes at CopriferroFacce (to the
    // horizontal bars' surface) + FiOrizzontali + half their own bar from
    // the faces. The crack width stays the in-plane one's. Left out for a
    // lintel (bent in the wall's plane) and a block-formwork pier, whose
    // voided section the rectangular service routine cannot take (its
    // equivalent thickness would put concrete across the wall where the
    // blocks leave voids).
    bool MomentoFuoriPiano = false;
    double CopriferroFacce = 0;
    int FiOrizzontali = 0;
};

// The rows of a pier's uniform layout as the section check lays them: the
// first at the cover plus half a bar, then one every `passo`.
std::vector<double> PosizioniUniformiMaschio(double copriferro, int fi, double passo, int righe);

// One combination kind of one section. `Richiesta` when a limit was given;
// `Eseguita` when its forces were there; the codes as above.
struct TEsitoEsercizioMaschio {
    bool Richiesta = false, Eseguita = false;
    TEsercizioPareteCA R;
    uint8_t CodTensioni = 0, CodFessure = 0;
    bool Verificata() const { return CodTensioni == 0 && CodFessure == 0; }
};

// The bending of a wall with openings passes at this factor or more: a
// factor of exactly 1 fails there. Its service checks (stresses, crack
// widths) pass at a factor of 1 or more, as those of the walls without
// openings: a stress at its limit holds (NTC 2018 §4.1.2.2.5: σ ≤ the limit).
inline constexpr double SogliaEsercizioAperture = 1.0000000001;
inline constexpr double SogliaTensioniFessureAperture = 1.0;

// The governing combination of kind k (0..2) among `soll` of one section:
// the least factor of the stresses (of the crack width when only that is
// asked); both moment senses when the layout is not symmetric. No forces:
// not checked. Never NaN.
TEsitoEsercizioMaschio VerificaEsercizioMaschioAperture(const TSezioneEsercizioMaschio& s,
                                                        const TLimitiEsercizioAperture& lim, std::size_t k,
                                                        const std::vector<TSollEsercizioPareteCA>& soll);

// Where a pier section's element result keeps the damage-state and
// service outcome beside the pier's design (`PezzoMaschioAperture`): per
// kind the stress code, per kind the crack code, the damage-state code,
// then whether each was asked and made (bit 0 asked, bit 1 made) for the
// stresses, the cracks and the damage state. The service blocks and the
// run flags are the storey design's (`ElemPareteCA`); the damage-state
// code also at its byte of the outcome bytes (`ByteProgParete::Sld`).
namespace EsercizioMaschioAperture {
inline constexpr std::size_t Base = 232;
inline constexpr std::size_t CodTens = 0, CodFess = 3, CodSld = 6, StatoTens = 7, StatoFess = 10, StatoSld = 13;
inline constexpr uint8_t Chiesta = 1, Fatta = 2;
} // namespace EsercizioMaschioAperture

// The damage-state outcome of a pier section or a lintel end as its
// element result keeps it: asked, made, the bending code (CodMaschioSld or
// 0), the shear code, whether a shear was checked.
struct TStatoSldAperture {
    bool Chiesta = false, Fatta = false, TaglioFatto = false;
    uint8_t CodFlessione = 0, CodTaglio = 0;
};
// Writes the outcome of one pier section or lintel end into its element
// result `e` (1,056 bytes): the service blocks with their run flags, the
// codes above. A damage state asked and not made gets the "not checked"
// code.
void ScriviEsercizioAperture(const std::array<TEsitoEsercizioMaschio, 3>& sle, const TStatoSldAperture& sld,
                             uint8_t* e);
// The same for a pier section: `sld` the damage-state section result
// when that check was made.
void ScriviEsercizioMaschioAperture(const std::array<TEsitoEsercizioMaschio, 3>& sle, bool sldChiesta,
                                    const TRisultatoSezionePareteCA* sld, uint8_t* e);

// Of two sections of one piece (a pier's bottom and top, a lintel's two
// ends), per combination kind the one that governs its stresses (its
// crack width with `fessure`): asked before not asked, not made before
// made, then the least factor; the first on a tie. What a piece entry of
// the regular-wall block keeps, one stress and one crack block per kind.
std::array<TEsitoEsercizioMaschio, 3> EsercizioGovernantePezzoAperture(const std::array<TEsitoEsercizioMaschio, 3>& a,
                                                                      const std::array<TEsitoEsercizioMaschio, 3>& b,
                                                                      bool fessure);

} // namespace checks
