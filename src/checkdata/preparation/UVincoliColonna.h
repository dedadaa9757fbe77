#pragma once
// What holds a column piece at its ends: the beam arriving from a direction,
// the chain of columns continuing beyond an end, and the restraint class of
// each end in the two directions of the section.
#include <array>
#include <cstdint>
#include <vector>

namespace corlin {
struct TSefInput;
}
namespace nubrel {
class TInputMovra;
}

namespace checkdata {

// Restraint factor of a beam from its far-end releases: 0 with the flag set;
// 1 without releases; else by the two release indicators a and b.
float FattoreVincoloDaSvincoli(bool flag, bool conSvincoli, int a, int b);

// The beam leaving the node nearest to direction `gradi` (within 45
// degrees, strictly), beams before 3D members, none released at the node.
struct TAstaInDirezione {
    int32_t Asta = 0;     // global index, 0 none
    float Lunghezza = 0;  // plan length
    float Fattore = 0;    // restraint factor
};
TAstaInDirezione AstaConvergenteInDirezione(const nubrel::TInputMovra& m, int piano, int nodo, double gradi,
                                            const std::vector<int32_t>& lista, bool globale);

// Follows the columns beyond a node while no unreleased beam holds the
// joint: the last member reached and the summed height (added to `lung`).
void SommaLunghezzaPilastriConsecutivi(const nubrel::TInputMovra& m, bool azzera, const std::vector<int32_t>& lista,
                                       int32_t saltare, int piano, int nodo, int32_t& ultima, float& lung);

// End classes of a column piece (0, 1, 2 per end and direction).
struct TVincoliEstremi {
    uint8_t TestaSecondo = 0, TestaPrimo = 0, PiedeSecondo = 0, PiedePrimo = 0;
};
// Refinements of an end's classes (first, second) by its releases R, the
// node's restraint word W and springs k[0..5].
void ClassificaVincoloEstremoAssi(uint8_t R, uint16_t W, const float* k, uint8_t& primo, uint8_t& secondo);
void ClassificaVincoloEstremoObliquo(uint8_t R, uint16_t W, const float* k, uint8_t& primo, uint8_t& secondo);
// Class of one direction of a member end (0, 1, 2) from the flags F1
// (releases present), F2 (restraint word not 0), F3 (a spring not 0), the
// projected spring and restraint values a, b, c, d (non-negative), the
// member's two free-rotation indicators e, f and P (a current class is 1).
uint8_t ClassificaVincoloDirezione(bool F1, bool F2, bool F3, double a, double b, double c, double d, double e,
                                   double f, bool P);
// Both directions of an end of a section turned by `gradi` (whole degrees):
// the end values e1..e4 (springs k1, k2, k4, k5), the joint restraint
// components j1..j4 (restraint bits 1, 2, 8, 16) and the member components
// k1..k4 (release bits 16, 32, 2, 4, each 1 when the release is absent)
// are projected on the turned axes and classified; direction 1 goes to
// `dir1`, direction 2 to `dir2`.
void VerificaSezioneRuotataDueDirezioni(bool F1, int gradi, bool F2, uint8_t& dir1, uint8_t& dir2, bool P,
                                        const std::array<double, 4>& e, bool F3, const std::array<double, 4>& j,
                                        const std::array<double, 4>& k);
// A concrete column's end: its releases R, the node's restraint word W and
// springs k[0..5], the column's angle; `primo`/`secondo` hold the joint's
// classes on entry and the end's classes on return.
void ClassificaVincoloEstremoCA(uint8_t R, uint16_t W, const float* k, double angolo, uint8_t& primo,
                                uint8_t& secondo);
// The column: its members (global, top first), head node `nt` on storey
// `pnt`, foot node `np` on `pnp`, material code and angle in degrees.
struct TColonnaVincoli {
    int32_t Nt = 0, PNt = 0, Np = 0, PNp = 0;
    uint8_t Mater = 0;
    std::vector<int32_t> IdGlob;
};
// Rigidities of the current column's steel profile (see
// CalcolaCaratteristicheProfiloComposito), turned at the angle of the fixed
// line of its first member's node on the head storey; the steel is the
// model's structural steel of the type's material number (1 to 10).
void CaratteristicheProfiloColonnaCorrente(const nubrel::TInputMovra& m, int tipo, const TColonnaVincoli& c,
                                           double& primo, double& secondo, double& terzo, double& quarto);
TVincoliEstremi VincoliEstremiColonna(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                      const TColonnaVincoli& c, double angolo);

} // namespace checkdata

namespace checkdata {

// Effective (buckling) length of an isolated column of length `l` whose ends
// have the relative flexibilities k1 and k2 (0 fully fixed, infinite
// pinned), Eurocode 2 5.8.3.2: braced (5.15)
// 0.5 l sqrt((1 + k1/(0.45 + k1)) (1 + k2/(0.45 + k2))), sway (5.16)
// l max(sqrt(1 + 10 k1 k2/(k1 + k2)), (1 + k1/(1 + k1)) (1 + k2/(1 + k2))).
// Negative flexibilities are a range error.
double LunghezzaLiberaEC2(bool controventata, double k1, double k2, double l);

// Effective length in one plane from the restraint classes of the two ends
// (0 hinged, 1 free, 2 fixed, 3 rotation fixed and translation free, 4
// elastic rotational restraint of flexibility k): the classic lengths l,
// 2 l, 0.7 l, 0.5 l (both ends fixed in a braced frame, l otherwise), and
// the Eurocode 2 formulas where an elastic end is involved, the other end
// counting k = 0 (classes 0, 1) or 1 (classes 2, 3), braced unless that end
// is free to translate (classes 1, 3).
double LunghezzaLiberaDaClassi(int c1, double k1, int c2, double k2, double l, bool controventata);

} // namespace checkdata
