#pragma once
// Springs of a plinth type from a small finite-element model of the plinth
// alone: the plinth is a rigid body (one master node) on four soil springs
// (footings) or on its piles, each pile a chain of beams on lateral Winkler
// springs from the strata column. Six runs, one per unit action on the
// master with the other five components held, give the six stiffnesses.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Strati.h"

namespace femprep {

// Plinth type data of the spring model (cm; thicknesses of a micropile's
// tube in mm).
struct TDatiPlintoFEM {
    // 1 to 10 pile caps on 1, 2, 3, 3+1, 4, 4+1, 5, 5+1, 6, 6+1 piles; 11
    // trapezoidal footing; 12 block footing; 13 single pile without cap;
    // 0 none.
    int Tipo = 0;
    int NumMatCls = 1;        // concrete of the model's table, 1 to 10
    double H = 0;             // cap or footing height
    double D = 0;             // pile diameter
    double c = 0;             // edge distance from the outermost pile
    double s = 0;             // pile-circle radius (half the spacing of two piles)
    double Lp = 0;            // pile length
    int FormaPalo = 0;        // 0 concrete pile, 1 micropile (steel tube in grout), 2 enlarged column 1.5 D
    double t1 = 0, t2 = 0;    // tube thicknesses (mm)
    double B = 0, L = 0;      // footing sides along x and y
    double h2 = 0;            // second height of a trapezoidal footing
};

struct TDatiWinklerProf {
    float Prof = 0, Ko = 0, Kv = 0, SigH = 0;
};
using TVetDatiWinklerProf = std::vector<TDatiWinklerProf>;

struct TOpzioniMollePlinto {
    bool KH_TerrVariab = false;     // horizontal modulus variable with depth
    bool VincoloFissoFondo = false; // pile tips fixed at the bottom
    int MetodoCalcolo = 0;          // 0 "Bowles", 1 "Chiarugi & Maia"
    double PassoMesh = 25.0;        // step of the pile profile (cm)
};

// Node of one pile: depth below the head, lateral and vertical springs and
// lateral limit load (per unit length).
struct TNodoPalo {
    double Prof = 0, KLat = 0, KVert = 0, Limite = 0;
};

std::vector<std::array<double, 3>> PosizioniTestePali(const TDatiPlintoFEM& p);
double DimensionePlintoInPianta(const TDatiPlintoFEM& p, int flag);
// Width of the pile against the soil for the modulus, and its contact width.
double LarghezzaPalo(const TDatiPlintoFEM& p);
std::vector<TNodoPalo> DiscretizzaPalo(const TVetDatiWinklerProf& prof, const TDatiPlintoFEM& p, double valorePunta);
int AggiungiSezionePalo(corlin::TSefInput& s, const TDatiPlintoFEM& p, const vantor2::TMaterCls& cls);
double ModuloElasticoStratoAQuota(const vantor2::TColStrato& c, double z);

// The whole model; Sx and Sy are the stiffnesses of the embedded faces of
// the plinth body along x and y. Range errors for a concrete number outside
// 1 to 10, a column without layers or an unknown method.
void CostruisciModelloPlinto(const TOpzioniMollePlinto& o, corlin::TSefInput& s, double& Sx, double& Sy,
                             const vantor2::TEditorMaterialiDialog& materiali, const TDatiPlintoFEM& p,
                             const vantor2::TColStrato& colonna);

// Unit action k (1 to 6) on master 1: component k free, the others held.
void ImpostaAzioneUnitariaPlinto(int k, int master, corlin::TSefInput& s, double Sx2, double Sy2);

// Called, when given, with the six result files and their captions while
// they still exist (a result view).
using TVisualizzaMollePlinto = std::function<void(const std::vector<std::string>&, const std::vector<std::string>&)>;

// The six stiffnesses Kx, Ky, Kz (daN/cm), Kfx, Kfy, Kfz (daN·cm/rad) of a
// plinth type; a type of kind 0 leaves them untouched. The six result files
// "<prefix>MollePlinti.sef" live in `cartella` only during the call and
// are removed also when it fails. A component in which nothing deforms has
// no finite stiffness and is refused with an Italian message.
void CalcolaMollePlintoModelloFEM(const std::string& cartella, const TOpzioniMollePlinto& o, std::array<double, 6>& K,
                                  const vantor2::TEditorMaterialiDialog& materiali, const TDatiPlintoFEM& p,
                                  const vantor2::TColStrato& colonna, const TVisualizzaMollePlinto& VisPlot = {});

} // namespace femprep
