#pragma once
// Input of the column section design: what meets the column at its two end
// nodes (beams in the four directions of the section's axes, the column
// continuing beyond each end, the end restraint classes).
#include <cstdint>

#include "checkdata/preparation/UDatiInputPilastri.h"
#include "checkdata/preparation/UVincoliColonna.h"
#include "platform/vantor/Flussi.h"

namespace vantor2 {
struct TSezione;
}

namespace checkdata {

// Node block of the column design input (offsets from its start).
struct TDatiInputPilastriNodo {
    static constexpr std::size_t Dimensione = 680;
    static constexpr std::size_t SenzaMuri = 0, PilastroTesta = 4, PilastroPiede = 60, TraveTesta270 = 116,
                                 TraveTesta90 = 176, TravePiede270 = 236, TravePiede90 = 296, TraveTesta180 = 356,
                                 TraveTesta0 = 416, TravePiede180 = 476, TravePiede0 = 536, CoeffOmog = 596,
                                 ModuloCls = 600, Vincoli = 604, LunghezzaLibera2 = 672, LunghezzaLibera1 = 676;
    static constexpr std::size_t DimTrave = 60, DimPilastro = 56;
    vantor::TImmagineByte<Dimensione> B;
};

// The column design input of the section-check package: the element block
// from byte 36, the node block from byte 236.
struct TDatiInputPilastri {
    static constexpr std::size_t OffElem = 36, OffNodo = 236;
    static_assert(OffElem + TDatiInputPilastriElem::Dimensione <= OffNodo);
    TDatiInputPilastriElem Elem;
    TDatiInputPilastriNodo Nodo;
};

// The members found (global indices, 0 none), directions from the section's
// angle plus the head node's fixed-line angle.
struct TAsteNodiColonna {
    int32_t PilastroSotto = 0, PilastroSopra = 0;
    int32_t Piede[4] = {}; // a, a + 90, a + 180, a + 270
    int32_t Testa[4] = {};
};

// The column: head and foot nodes with their storeys, length, members (top
// first, global) and material code.
struct TColonnaNodi {
    TColonnaVincoli Vincoli;
    float Luce = 0;
};

// Effective lengths (676 first, 672 second) under design codes 3, 5 and 6,
// 0 under the others. The first plane is that of the section's local x axis
// (the column bends about its y axis, held by the beams at a and a + 180),
// the second that of its local y axis (bending about x, beams at a + 90 and
// a + 270). Each end's relative flexibility comes from the model's own
// section types, not from the solver: see FlessibilitaRelativaEstremo.
TAsteNodiColonna CalcolaDatiNodoColonna(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                        const TColonnaNodi& c, const vantor2::TSezione& sez, int numCls,
                                        TDatiInputPilastriNodo& out);
// Relative flexibility of a column end in one plane, Eurocode 2 5.8.3.2 (3)
// as usually applied with cracked beams: k = Σ(E·J/l) of the columns meeting
// at the end (the column itself and the one continuing beyond it) divided by
// Σ(2·E·J/l) of the beams held at the end in that plane, never below 0.1
// (fully rigid restraint is rare in practice). An end without beams is
// fixed (0.1) when it is the column's foot at the foundation level and
// pinned (FlessibilitaEstremoLibero) otherwise.
constexpr double FlessibilitaEstremoLibero = 1.0e6;
double FlessibilitaRelativaEstremo(double rigidezzaColonne, double rigidezzaTravi, bool baseInFondazione);
// E·J/l of a member (daN/cm², cm⁴, cm); 0 for a length not above 0.
double RigidezzaFlessionale(double E, double J, double l);
// One beam record (member 0: only the length and factor) and one
// continuing-column record (member 0: only the length).
void DatiTraveNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, float fattore, uint8_t* rec60);
void DatiPilastroNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, uint8_t* rec56);

} // namespace checkdata
