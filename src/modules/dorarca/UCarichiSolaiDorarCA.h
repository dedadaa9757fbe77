#pragma once
// The floor loads of the DORAR.CA filing: the characteristic loads of each
// floor slab and plate, the distinct variable actions of the floors
// ("F2_AZN_Q") and the load zones of each storey ("F2_CAR_SUP").
//
// A slab with a floor type takes its own weight from the type and its
// non-structural and variable loads from the load element on its outline
// that carries it (the floor type of the element's side towards the slab,
// which is what the beams receive); none carries it: 0. A slab without a
// floor type, and every plate, takes its own values, its weight from its
// thickness and concrete. The loads of the user conditions on the panel are
// added by their kind; snow is the carrying element's plus the panel's.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
class TSolai;
} // namespace nubrel

namespace dorarca {

struct TPianiRealiDorarCA;

// daN/m², downward positive.
struct TCaricoMagliaDorarCA {
    double G1 = 0;  // structural permanent
    double G2 = 0;  // non-structural permanent
    double Qk = 0;  // variable
    double G2T = 0; // partitions: the model keeps them within G2
    double Neve = 0;
};

// The load element (number on the storey) whose side towards slab `num`
// of storey `piano` carries it: the first side of the slab's outline
// (vertex i to i + 1, the last to the first) with a floor-panel element
// whose side towards the slab has a floor type and a span; 0 when none.
// `tipo` receives that side's floor type.
int CaricoMagliaDaCarico(const nubrel::TInputMovra& modello, int num, int piano, int& tipo);

// The loads (daN/m²) of panel `num` of storey `piano` of `pannelli` (the
// model's floor slabs or plates), one by one. A floor type the model does
// not define throws vantor::EMovra naming the panel.
// Structural permanent: a slab's floor type's own weight, else the
// thickness times the concrete's weight; plus the permanent conditions.
double PesoProprioMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num, int piano);
// Non-structural permanent: a slab with a floor type, that of the carrying
// element's side (0 when none carries it); otherwise the panel's own (a
// plate's own G1 with it); plus the non-structural conditions.
double CaricoPermanenteMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num,
                              int piano);
// Variable: as the non-structural load, with the variable conditions.
double CaricoVariabileMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num, int piano);
// Partitions: the model keeps them within the non-structural load, 0.
double TerzoCaricoMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num, int piano);
// The snow the carrying element of a slab brings (its snow conditions,
// whatever their sign); 0 for a plate or a slab nothing carries.
double NeveDaCaricoMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num, int piano);
double CaricoNeveBaseMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num, int piano);
// The panel's snow: the base one plus its own snow conditions in size.
double CaricoMagliaNeve(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num, int piano);
// All five; a load that is not a number also throws, naming the panel.
TCaricoMagliaDorarCA CarichiMaglia(const nubrel::TInputMovra& modello, const nubrel::TSolai& pannelli, int num,
                                   int piano);

// One variable action of the floors: the use category (1..8, A..H; 0 none),
// Qk (daN/m²) and the combination factors.
struct TF2AznQ {
    int Cat = 0;
    double Qk = 0, Psi0 = 0, Psi1 = 0, Psi2 = 0;
};
// The first entry with the category and the four values equal to two
// decimals; -1 when none.
int CercaAzioneVariabile(const std::vector<TF2AznQ>& v, const TF2AznQ& a);
// Appends `a` unless an equal entry is there; returns its index.
int AggiungiAzioneVariabile(std::vector<TF2AznQ>& v, const TF2AznQ& a);
// The infill weight (daN/m) the load element between the two lines of
// `piano` carries onto the beam there; 0 when none.
double PesoMuroSuTrave(const nubrel::TInputMovra& modello, int filo1, int filo2, int piano);

// The distinct variable actions of every floor slab, then of every plate
// that is not a raft, in their order; with `conCarichi` then those of the
// balconies (category C, ψ 0.7, 0.7, 0.6).
std::vector<TF2AznQ> RaccogliAzioniVariabili(const nubrel::TInputMovra& modello, bool conCarichi = false);
// The filing's code of the category by its Qk: "A", "B1" ... "H3", "ND"
// where the filing has none.
std::string SiglaCategoriaCarico(const TF2AznQ& a);
// The table's lines: the header and a row per action.
std::vector<std::string> TabellaCategorieCarichi(const std::vector<TF2AznQ>& v);

// The area (cm²) of `poligono` inside the zones (closed outlines as
// ZoneLivello gives them).
double AreaNelleZone(const std::vector<vantor::TVetPointS>& zone, const vantor::TVetPointS& poligono);

// One load zone: a panel of a storey above the foundation, its area inside
// the storey's outline (cm²), its loads and its action (index in the list
// of RaccogliAzioniVariabili).
struct TZonaCaricoDorarCA {
    int Zona = 0, Piano = 0;
    double Area = 0;
    TCaricoMagliaDorarCA Carichi;
    int Azione = 0;
};
// The zones of every valid storey that is not a foundation storey and
// whose plan graph has two points or more: its slabs, then its plates,
// numbered from 1 on each storey; with `conCarichi` its balconies after
// them, the outlines taking them in. A panel whose area inside the outline
// cannot be found is left out and named in `omessi`.
std::vector<TZonaCaricoDorarCA> ZoneCaricoDorarCA(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                                  const std::vector<TF2AznQ>& azioni, std::vector<std::string>& omessi,
                                                  bool conCarichi = false);
std::vector<std::string> TabellaCarichiSuperficiali(const std::vector<TZonaCaricoDorarCA>& zone);

// One line load of "F2_CAR_LIN": a member with an end on level `Piano`,
// its length (cm) and its permanent loads (daN/m): the mean of its two
// ends' distributed loads of the structural and of the non-structural
// permanent conditions (the user conditions by their kind), the infill wall
// standing on it with the non-structural ones.
struct TCaricoLineareDorarCA {
    int Piano = 0;
    double Lunghezza = 0, G1 = 0, G2 = 0;
};
// The loaded members of every valid level (foundation levels too); a
// member with an end on each of two levels is listed at each. Loads given
// along the member's own axes are not taken: such a member is named in
// `omessi`.
std::vector<TCaricoLineareDorarCA> CarichiLineariDorarCA(const nubrel::TInputMovra& modello,
                                                         const TPianiRealiDorarCA& piani,
                                                         std::vector<std::string>& omessi);
std::vector<std::string> TabellaCarichiLineari(const std::vector<TCaricoLineareDorarCA>& carichi);

// Each table into `cartella` (a table without rows is not written).
void ScriviTabellaCategorieCarichi(const std::vector<TF2AznQ>& azioni, const std::filesystem::path& cartella,
                                   std::vector<std::string>& log);
void ScriviTabellaCarichiSuperficiali(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                      const std::vector<TF2AznQ>& azioni, const std::filesystem::path& cartella,
                                      std::vector<std::string>& log, std::vector<std::string>& omessi);
void ScriviTabellaCarichiLineari(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                 const std::filesystem::path& cartella, std::vector<std::string>& log,
                                 std::vector<std::string>& omessi);
// "F2_AZN_Q", "F2_CAR_SUP" and "F2_CAR_LIN" into `cartella`, in that order.
void ScriviTabelleCarichiSolai(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                               const std::filesystem::path& cartella, std::vector<std::string>& log,
                               std::vector<std::string>& omessi);

} // namespace dorarca
