#pragma once
// Input of the column section design: what meets the column at its two end
// nodes (beams in the four directions of the section's axes, the column
// continuing beyond each end, the end restraint classes).
#include <cstdint>

#include "checkdata/UVincoliColonna.h"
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

// Effective lengths are not computed here: both stay 0.
TAsteNodiColonna CalcolaDatiNodoColonna(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                        const TColonnaNodi& c, const vantor2::TSezione& sez, int numCls,
                                        TDatiInputPilastriNodo& out);
// One beam record (member 0: only the length and factor) and one
// continuing-column record (member 0: only the length).
void DatiTraveNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, float fattore, uint8_t* rec60);
void DatiPilastroNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, uint8_t* rec56);

} // namespace checkdata
