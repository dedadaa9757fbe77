#pragma once
// The record of an infill panel in ".Tamponamenti", as the element
// generation writes it and the infill check fills it: the panel's data and
// the results of its pieces.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace checks {

inline constexpr float CsNonCalcolato = 100000.0f;

struct TRifPanCalcXMovra {
    int32_t indT = 0, ni = -1, nf = -1, pian = 0, mat = 0;
    float fk = 0, W = 0, Fa = 0, Rig_M = 0, Rig_Mu_P = 0, Rig_Fu = 0;
    double X = 0, Y = 0;
    float Zg = 0, L = 0, H = 0, s = 0, Lc = 0, Ta = 0;
    float Cs = CsNonCalcolato, CsR = CsNonCalcolato, T1 = 0;
    double Anc_FmaxSin = 0, Anc_RMax = 0;
    uint8_t Cod = 0, CodR = 0;
    float CoeffPres = 1;
    bool Parapetto = false;
    float Rig_Mu_M = 0, Hk = 0, Rig_Mu_M_Hk = 0, Rig_Mu_P_Hk = 0, Rig_Fu_Hk = 0;
    float Cs_Hk = CsNonCalcolato;
    uint8_t Cod_Hk = 0;
    // The safe defaults the piece was checked with, the typology giving
    // neither layers nor block strength: 1 one connected layer and
    // fbk = E/1000; 2 (no modulus either) the least fbk of the masonry
    // table and the peak of the floor spectrum.
    uint8_t MaterialePredefinito = 0;
    // ag/g of the action the piece was checked for (the site's at the
    // life-safety limit state, times the step's multiplier in a PGA
    // assessment); 0 in files written before it was kept.
    float AlfaSismica = 0;
    // The piece is an anchored curtain closure (1), checked in its anchors
    // against these design axial resistances (daN): Rcr anchor/panel, Rar
    // connection/structure. 0 in files written before: masonry.
    uint8_t Ancorata = 0;
    float ResAncoraggio = 0, ResConnessione = 0;
};
using TVetRifPanCalcXMovra = std::vector<TRifPanCalcXMovra>;

// The record of ".Tamponamenti" (1,687 bytes): the panel's fixed lines,
// load, storey, typology (1..5), presence, tie beam and parapet rule, up to
// five piece results of 320 bytes from byte 38, the outcome at 1686.
// `Piano` is the storey whose height the panel fills (1..number of
// storeys): it stands on the floor of storey `Piano` − 1, where its load
// `NumCarico` lies. The parapet rule says that no beam or wall closes the
// panel at its top.
// The infill wall of the model the panel is drawn as (`PianoMuro`,
// `NumMuro`: the wall's storey and its number on it, 0 when none) sits in
// the unused tail of the last piece slot, bytes 1630 and 1634: files
// written before it was kept read 0 there, a panel naming no wall.
inline constexpr std::size_t DimRecordTamponamento = 1687, OffEsitoTamponamento = 1686,
                             OffRisultatiTamponamento = 38, DimRisultatoTamponamento = 320,
                             MaxRisultatiTamponamento = 5, OffPianoMuroTamponamento = 1630,
                             OffNumMuroTamponamento = 1634;
struct TRecordTamponamento {
    int32_t Filo1 = 0, Filo2 = 0, NumGlobale = 0, NumCarico = 0, Piano = 0, Tipologia = 0;
    float CoeffPresenza = 1;
    bool Cordolo = false;
    float QuotaCordolo = 0;
    bool RegolaParapetto = false;
    int32_t PianoMuro = 0, NumMuro = 0;
    TVetRifPanCalcXMovra Risultati;
    uint8_t Esito = 0;
};
TRecordTamponamento LeggiRecordTamponamento(const std::vector<uint8_t>& rec);
void ScriviRecordTamponamento(const TRecordTamponamento& t, std::vector<uint8_t>& rec);

// True when a beam of storey `livello` joins the two fixed lines, or a wall
// of the storey above it stands on them: the top of a panel that fills the
// storey below `livello` is held there.
bool SostegnoSuperioreTamponamento(const nubrel::TInputMovra& m, int filo1, int filo2, int livello);
// The infill wall of the model between the two fixed lines on the storey
// whose height the panel fills (`piano`, 1..): its number there, 0 when
// the storey has no infill wall there.
int32_t MuroDelTamponamento(const nubrel::TInputMovra& m, int filo1, int filo2, int piano);
// The infill panels of the model, one record each (no results yet): every
// load with an infill typology of the general data on a floor below the
// roof, between two distinct fixed lines, numbered from 1 storey by storey;
// each names the infill wall it is drawn as, when the model has one.
std::vector<TRecordTamponamento> PannelliTamponamentoModello(const nubrel::TInputMovra& m);

} // namespace checks
