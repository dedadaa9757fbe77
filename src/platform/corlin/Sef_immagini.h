#pragma once
// Byte images of the solver-input records at the offsets of the stored
// layout (node 4,967 bytes, section 109, member 5,250, load entry 64). Code
// ported from an offset table reads and writes the named fields; these
// images are the one place where names and offsets meet. A dynamic list
// occupies a 4-byte slot that holds its entry count here.
#include <cstddef>

#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Flussi.h"

namespace corlin {

namespace OffNodo {
inline constexpr std::size_t X = 0, Y = 8, Z = 16, Piano = 24, Riservato28 = 28, PianoReale = 32, NodoModello = 36,
                             Vincoli = 40, Molle = 64, Forze = 112, Momenti = 116, Masse = 120, Spostamenti = 152,
                             Master = 156, PilastroSotto = 160, Fondazione = 164, Plinto = 165, BloccoCoeff = 167,
                             Dimensione = 4967;
}
namespace OffSezione {
inline constexpr std::size_t E = 0, G = 8, Peso = 16, Geo = 24, Isolatore = 80, CodiceFondazione = 104,
                             NumeroTipo = 105, Dimensione = 109;
}
namespace OffAsta {
inline constexpr std::size_t Tipo = 0, NodoI = 4, NodoJ = 8, Terreno = 12, Sezione = 16, Origine = 20, Pilastro = 21,
                             AstaModello = 22, Suddivisioni = 26, Fondazione = 27, J1 = 28, J2 = 36,
                             CarichiGlobali = 44, CarichiLocali = 48, CarichiEstremi = 52, DatiGravita = 68,
                             VincInt = 164, VincIntFattori = 260, Angolo = 261, Angolo2 = 269, ValoriSezione = 277,
                             Attributi = 293, MassaLin = 341, RigFes = 349, Truss = 353, BloccoCoeff = 354,
                             ValoriUtente = 5154, ZonaRigidaIni = 5158, ZonaRigidaFin = 5166, Dimensione = 5250;
}
// Header of the solver input (the counts and the lists the floor module addresses).
namespace OffInput {
inline constexpr std::size_t TipoAnalisiH = 0, TipoAnalisiV = 1, Normativa = 4, NumNodi = 5, NumSezioni = 9,
                             NumTerreni = 13, NumAste = 17, NumPiastre = 21, NumMaster = 25, NumTipParamRigFes = 29,
                             Azioni = 37, TipiVerifica = 41, Gravita = 45, Nodi = 13995, Sezioni = 13999,
                             Aste = 14007;
}

vantor::TImmagineByte<OffNodo::Dimensione> ImmagineNodo(const TSefNodo& n);
vantor::TImmagineByte<OffSezione::Dimensione> ImmagineSezione(const TSefSezione& s);
vantor::TImmagineByte<OffAsta::Dimensione> ImmagineAsta(const TSefAsta& a);
vantor::TImmagineByte<64> ImmagineCarico(const TSefCarico& c);

} // namespace corlin
