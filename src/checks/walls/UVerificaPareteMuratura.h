#pragma once
// Check of a masonry wall, pier by pier: the section forces at the two ends
// of each pier from the solver's section cuts, the pier checks to the
// current rules (NTC 2008/2018 §4.5.6, §7.8.2.2, Circolare C8.7.1.3), to the
// older rules (in-plane checks and the 1.4 G + 1.5 Q lateral check) and of
// reinforced masonry (NTC 2018 §7.8.3), written into the wall record's pier
// blocks.
//
// The check reads everything through its arguments: one call checks one wall
// record, keeps no state between calls and writes only that record, so that
// several threads may check different walls at once as long as the force
// source they share is safe to share (TSollecitazioniMaschiSolver is).
//
// Units: daN, cm, daN·cm, daN/cm²; the blocks store the moments named in
// their layouts in daN·m. Axial forces are negative in compression.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
} // namespace corlin
namespace nubrel {
class TInputMovra;
struct TMur;
} // namespace nubrel
namespace vantor2 {
struct TMaterGenerico;
struct TTaglioMuratura;
}
namespace checkdata {
struct TParete;
struct TPreferenzeVerifiche;
} // namespace checkdata

namespace checks {

class TRisorseVerifica;

// The forces at the two end sections of a pier: [section][row][value].
// Section 0 at the pier's bottom node row, section 1 at its top row; row 0
// is empty, rows 1 and 2 the least and the greatest of
// each value over the envelope's combinations (under an assessment, one
// row per combination). Value 1 the in-plane shear, 3 the axial force
// (compression negative), 4 the out-of-plane moment, 5 the in-plane moment.
using TMatriceSollMaschio = std::vector<std::vector<std::vector<double>>>;
// One load condition at the two end sections: [section][value] as above.
using TSollCondizioneMaschio = std::array<std::array<double, 7>, 2>;

// A piece of a wall's mesh, a pier or a lintel of a wall with openings:
// the elements within [Da, A] along the wall's base line from P1 toward P2
// and within [ZBase, ZTesta] above P1 (cm). A pier's ends are its bottom
// and top, a lintel's (`Trave`) its left and right ends.
struct TPezzoMaschio {
    std::array<float, 3> P1{}, P2{};
    double Da = 0, A = 0, ZBase = 0, ZTesta = 0;
    bool Trave = false;
};

// Where the pier checks get their forces.
class ISollecitazioniMaschi {
public:
    virtual ~ISollecitazioniMaschi() = default;
    // Whether the source holds both node rows (foot and top) of plate
    // group `maschio`; without them its forces would be zeros never
    // computed, and the pier is refused.
    virtual bool RighePresenti(int /*maschio*/) { return true; }
    // The envelope of check kind `tipo` (with `combSingola`, its first
    // combination alone), or under an assessment (`valutazione`) one row
    // per combination of the kind.
    virtual void Sollecitazioni(int maschio, corlin::TTipoVerifica tipo, bool valutazione, bool combSingola,
                                TMatriceSollMaschio& m) = 0;
    // One load condition (a position of the general data's action list).
    virtual TSollCondizioneMaschio SollecitazioniCondizione(int maschio, int condizione,
                                                            corlin::TTipoVerifica tipo) = 0;
    // The forces on the two ends of each piece of plate group `maschio`
    // (values as above, the pieces' own axes), enveloped as `Sollecitazioni`
    // does it: [2 piece + end][row][value]. Sources without the mesh raise
    // EMovra.
    virtual void SollecitazioniPezzi(int maschio, const std::vector<TPezzoMaschio>& pezzi,
                                     corlin::TTipoVerifica tipo, bool valutazione, TMatriceSollMaschio& m);
    // The first combination of kind `tipo` alone, as `Sollecitazioni` with
    // `combSingola` gives it: [2 piece + end][row][value].
    virtual void SollecitazioniPezziCombSingola(int maschio, const std::vector<TPezzoMaschio>& pezzi,
                                                corlin::TTipoVerifica tipo, TMatriceSollMaschio& m);
    // One load condition: [2 piece + end][value].
    virtual std::vector<std::array<double, 7>> SollecitazioniPezziCondizione(int maschio,
                                                                             const std::vector<TPezzoMaschio>& pezzi,
                                                                             int condizione,
                                                                             corlin::TTipoVerifica tipo);
    // The end sections of a wall made of several model walls in a line
    // (their plate groups `maschi`): per load condition the sum of their
    // sections (SommaSollecitazioniGruppoPareti), enveloped as
    // `Sollecitazioni` does it. Sources without the mesh raise EMovra.
    virtual void SollecitazioniGruppo(const std::vector<int>& maschi, corlin::TTipoVerifica tipo, bool valutazione,
                                      TMatriceSollMaschio& m);
};

// One model wall of a wall made of several: the first and the last node of
// its bottom row (section 0) and of its top row (section 1), and its forces
// at those rows in one load condition as the cuts give them: values 0..5
// of the bottom row, 6..11 of the top row (force along the row, across the
// wall, axial; moment about the row's axis 1, about axis 2 (in the plane),
// about the vertical), each about the middle of its own row, axis 1 from
// the row's first node to its last.
struct TMaschioGruppoParete {
    std::array<std::array<double, 3>, 2> Primo{}, Ultimo{};
    std::array<double, 12> Valori{};
};
// The resultants of the whole row, about its middle, on the axes of the
// first wall's row: forces summed (those of a row running the other way
// with axes 1 and 2 reversed), moments moved from each row's middle, d
// along axis 1 from the whole row's middle: M2 = sum(M2k - d F3k),
// M3 = sum(M3k + d F2k). A modal (spectral) condition gives magnitudes:
// the bound sum(|M2k| + |d F3k|).
std::array<double, 12> SommaSollecitazioniGruppoPareti(const std::vector<TMaschioGruppoParete>& maschi,
                                                        bool spettrale);

// The pier forces of the solver's results. One object may serve several
// threads: its queries are serialised.
class TSollecitazioniMaschiSolver : public ISollecitazioniMaschi {
public:
    TSollecitazioniMaschiSolver(corlin::TDatiCalcoloSEF& calcolo, corlin::TPreparaDatiInviluppo& inviluppi);
    void Sollecitazioni(int maschio, corlin::TTipoVerifica tipo, bool valutazione, bool combSingola,
                        TMatriceSollMaschio& m) override;
    TSollCondizioneMaschio SollecitazioniCondizione(int maschio, int condizione, corlin::TTipoVerifica tipo) override;
    void SollecitazioniPezzi(int maschio, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica tipo,
                             bool valutazione, TMatriceSollMaschio& m) override;
    void SollecitazioniPezziCombSingola(int maschio, const std::vector<TPezzoMaschio>& pezzi,
                                        corlin::TTipoVerifica tipo, TMatriceSollMaschio& m) override;
    std::vector<std::array<double, 7>> SollecitazioniPezziCondizione(int maschio,
                                                                     const std::vector<TPezzoMaschio>& pezzi,
                                                                     int condizione,
                                                                     corlin::TTipoVerifica tipo) override;
    void SollecitazioniGruppo(const std::vector<int>& maschi, corlin::TTipoVerifica tipo, bool valutazione,
                              TMatriceSollMaschio& m) override;
    bool RighePresenti(int maschio) override;
    // One load condition of the same sum.
    TSollCondizioneMaschio SollecitazioniGruppoCondizione(const std::vector<int>& maschi, int condizione,
                                                          corlin::TTipoVerifica tipo);

private:
    std::vector<double> ValoriGruppoLocked(const std::vector<int>& maschi, int condizione,
                                           corlin::TTipoVerifica tipo);
    corlin::TDatiCalcoloSEF& calcolo_;
    corlin::TPreparaDatiInviluppo& inviluppi_;
    std::mutex mutex_;
    bool nodiLetti_ = false;
    corlin::TNodiEstremiMuro nodi_;
};

// The end sections of pier `maschio` (its plate group) at its bottom node row
// (section 0) and top node row (section 1): per load condition the
// resultants, about the middle of the row, of the forces the pier's own
// plates pass through the row, combined as the envelope of kind `tipo` asks.
// A pier index outside the list or an empty node row raises a range error.
void CalcolaSollecitazioniMaschioMuratura(int maschio, const corlin::TNodiEstremiMuro& nodi,
                                          corlin::TDatiCalcoloSEF& calcolo, corlin::TPreparaDatiInviluppo& inviluppi,
                                          corlin::TTipoVerifica tipo, TMatriceSollMaschio& m, bool combSingola,
                                          bool valutazione);

// Seismic data shared by every wall of a check run.
struct TDatiSismiciPareti {
    // ag·S (cm/s²) of the design spectrum of each check kind (SLV 0, SLD 1,
    // SLC 8, SLO 9; 0 elsewhere).
    std::array<double, 10> AgS{};
    double T1 = 0;         // fundamental period of the building (s)
    // The first periods along the two plan axes (0: no mode found).
    double T1X = 0, T1Y = 0;
    double HEdificio = 0;  // height of the building (cm)
    double QuotaBase = 0;  // elevation of its lowest node (cm)
    double CoeffProt = 1;  // importance factor
    // The building is a dual (mixed frame-wall) system, as the global
    // checks classified it: the concrete walls' dual-system shear envelope.
    bool SistemiDoppi = false;
};
// From the model's site and the solver's modes and nodes.
TDatiSismiciPareti PreparaDatiSismiciPareti(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo);
// The building's periods the out-of-plane action of a wall reads, the
// wall running (dx, dy) in plan: the first period in the direction across
// it, its plan normal's (TY for a wall along X, TX for one along Y); a wall
// skew to both axes both, the action taking the larger of the two (the
// spectrum of the action peaks where the wall's own period meets the
// building's, so neither period is always the safe one). The building's
// T1 alone where that direction has no period, or the wall no length.
std::vector<double> PeriodiFuoriPianoParete(double dx, double dy, const TDatiSismiciPareti& s);

class IStatiPiastreParete;

// What a wall check reads besides the wall record.
struct TContestoPareti {
    const nubrel::TInputMovra* Modello = nullptr;
    const checkdata::TPreferenzeVerifiche* Preferenze = nullptr;
    corlin::TPGA_PreferenzeCalcolo PreferenzePGA;
    ISollecitazioniMaschi* Sollecitazioni = nullptr;
    // The plates' stress states (walls of generic shape).
    IStatiPiastreParete* Piastre = nullptr;
    TDatiSismiciPareti DatiSismici;
    // The step's multiplier of the seismic action of an assessment at the
    // limit state checked (SLV, SLC or SLD), as the run gives it; 1 outside
    // the steps. The out-of-plane action takes ag S times it.
    double LamdaSLU_SLC = 1.0;
    // Bounds of the uniform bars of the pile of storey walls the wall is in
    // (0: none): its least vertical diameter and the largest spacing of its
    // rows (TDatiPareteCA::FiVertMinUniforme, PassoVertMaxUniforme).
    uint8_t FiVertMinUniforme = 0;
    double PassoVertMaxUniforme = 0;
    // MRd/MEd at the base of the wall's pile for a storey above it
    // (TDatiPareteCA::RapportoMomentiBase; 0: none).
    double RapportoMomentiBase = 0;
};

// The model wall's data a pier check reads, and its messages.
struct TDatiMuroMaschi {
    int IndicePrimoMaschio = 0;   // plate group of the wall's first pier, 0 none
    int NumMateriale = 0;         // masonry material 1..10
    std::vector<std::string>* Messaggi = nullptr;
    // A pier of a wall with openings: its strip of the wall's plate group,
    // whose two ends give its forces, and its free height (cm). None: the
    // pier is the whole plate group over the storey's height.
    const TPezzoMaschio* Pezzo = nullptr;
    double AltezzaMaschio = 0;
};

// The piers of a masonry wall with openings (NTC 2018 §7.8.1.5.2,
// Circolare C7.8.1.5.2): the solid strips between the openings and the
// wall's ends, each free between the lowest sill and the highest head of
// the openings beside it (the effective height h0 of the pier), as strips
// of the wall's plate group; `L` the wall's length, `muro` its model
// record. An opening outside the wall or two openings too close leave no
// pier: `codice` is then set (CodAperturaFuoriParete,
// CodMaschioLarghezzaNulla) and `foro` names the opening.
struct TMaschiPareteMuratura {
    std::vector<TPezzoMaschio> Pezzi;   // one per pier, in the mesh's abscissae
    std::vector<double> Lunghezze;      // the piers' lengths (cm)
    std::vector<double> Altezze;        // their free heights (cm)
    uint8_t Codice = 0;
    int Foro = -1;
};
TMaschiPareteMuratura MaschiPareteMuratura(const checkdata::TParete& parete, const nubrel::TMur& muro, double L);

// Pier block offsets of the current rules (one 325-byte limit-state block).
namespace MurNtc {
inline constexpr std::size_t Blocco = 325, Pezzo = 975;
inline constexpr std::size_t Eseguito = 0, Rho = 1, Lambda = 5, CodSnellezza = 9;
inline constexpr std::size_t PF1 = 10, PF0 = 31, TS1 = 52, TS0 = 77, FlagSLD = 102;
inline constexpr std::size_t PF1Sld = 103, PF0Sld = 124, TS1Sld = 145, TS0Sld = 170;
inline constexpr std::size_t CV1 = 195, CV0 = 224, FP = 253, TD1 = 290, TD0 = 307, FlagFP = 324;
// Block of a check kind: 8 (SLC) at 325, 0 (SLV) at 0, any other at 650.
std::size_t OffsetBlocco(uint8_t inviluppo);
} // namespace MurNtc
// Pier record offsets of the older rules (151 bytes).
namespace MurDM05 {
inline constexpr std::size_t Pezzo = 151;
inline constexpr std::size_t Rho = 0, Lambda = 4, CodSnellezza = 8, PF1 = 9, PF0 = 30, TS1 = 51, TS0 = 76;
inline constexpr std::size_t CL1 = 101, CL0 = 126;
} // namespace MurDM05
// Reinforced-masonry pier block offsets (156 bytes).
namespace MurArm {
inline constexpr std::size_t Pezzo = 156;
inline constexpr std::size_t CodSezione = 120, Avviso = 121, CodArmatura = 124, N = 125, V = 129, Diametro = 133,
                             Passo = 134, BarreStrato = 138, Strati = 139, fvd = 140, Tau = 144, Vres = 148,
                             Coeff = 152;
} // namespace MurArm

// Codes of a pier whose data leave nothing to check (beside the masonry
// routines' own codes).
inline constexpr uint8_t CodMaschioGeometriaNulla = 20;
inline constexpr uint8_t CodMaschioMaterialeNullo = 21;
inline constexpr uint8_t CodMaschioRigheMancanti = 22; // the results lack the pier's node rows
// Italian text of a pier code of the current rules, the older rules or
// reinforced masonry.
std::string TestoCodiceMaschioMuratura(uint8_t codice);

// The wall: its piers (one per outline polygon of the model wall, or of a
// wall with openings one per solid strip between them), each
// checked by the wall's masonry kind and code; `EsitoVerifica` set. False
// when a pier failed, and when the check did not run (walls not admitted to
// an assessment).
bool VerificaPareteMuratura(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                            std::vector<std::string>* messaggi = nullptr);

// One pier. `blocco` the pier's record in the wall record (975, 151 or 156
// bytes), L its length (cm). True when the pier passed.
bool VerificaMaschioMuraturaDM08(const TContestoPareti& c, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                                 uint8_t InviluppoBase, int maschio, uint8_t* blocco, float L);
bool VerificaMaschioMuraturaDM05(const TContestoPareti& c, const checkdata::TParete& parete, const TDatiMuroMaschi& w,
                                 uint8_t InviluppoBase, int maschio, uint8_t* blocco, float L);
bool VerificaMaschioMuraturaArmata(const TContestoPareti& c, const checkdata::TParete& parete,
                                   const TDatiMuroMaschi& w, uint8_t InviluppoBase, int maschio, uint8_t* blocco,
                                   float L);

// The masonry wall checker of the check run (registered for material 4):
// one wall record with the worker's own readers of the results, the check
// preferences of the run and, under an assessment, the assessment
// preferences of the working folder.
bool VerificatoreParetiMuratura(checkdata::TParete& parete, TRisorseVerifica& r);

// The limit-state block of the current rules on forces already taken.
// The masonry's strengths as the pier checks read them: fvk0 (fv0 of an
// existing masonry) for sliding, tau0 for diagonal cracking, each its own
// value of the material.
struct TMaterialeMaschio {
    double fk = 0, GammaM = 0, GammaTaglio = 0, fvk0 = 0, tau0 = 0, E = 0, Nu = 0, PesoSpecifico = 0;
    bool Tau0DaRapporto = false; // tau0 worked out from fv0 (an archive that gave one value)
};
TMaterialeMaschio MaterialeMaschio(const vantor2::TMaterGenerico& g, const vantor2::TTaglioMuratura& taglio);

} // namespace checks
