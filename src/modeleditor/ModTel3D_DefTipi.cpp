/*
 * Packs the number and kind of a 3D model element into one positive integer for selection, unpacks
 * it again, and translates kinds into the codes used for modify events and property copying. Code
 * 0 or below stands for no element.
 */
#include "modeleditor/ModTel3D_DefTipi.h"

#include <string>

#include "platform/vantor/Errori.h"

namespace modeleditor {

using enum TTipoElemMod3d;

const TSetTipoElemMod3d ElemSolaiBalconi{EM_SolaioMaglia, EM_SolaioPannelloDx, EM_SolaioPannelloSx, EM_BalconeDx,
                                         EM_BalconeSx};
// Built from ElemSolaiBalconi, so it must stay below it: objects in one source file are
// initialised in order of definition.
const TSetTipoElemMod3d ElemBidimensionali = ElemSolaiBalconi + TSetTipoElemMod3d{EM_Muro, EM_Platea, EM_Tamponamento};
const TSetTipoElemMod3d ElemVincoliEsterni{EM_Nodo, EM_Muro, EM_Platea};

int32_t codificaIdRef(int32_t numero, TTipoElemMod3d tipo)
{
    // This kind is shifted by one so that its number 0 can be encoded too; decodificaIdRef takes
    // the one off again.
    const int32_t n = tipo == EM_NodoPianoReale ? numero + 1 : numero;
    // Numbers run from 1 within a kind; a larger one would read back as an
    // element of the next kind.
    if (n < 1 || n > PassoCodiceMod3d)
        throw vantor::EMovra("Elemento " + std::to_string(numero) +
                             " non selezionabile nella vista 3D: sono ammessi al massimo " +
                             std::to_string(PassoCodiceMod3d) + " elementi per tipo");
    return n + static_cast<int32_t>(tipo) * PassoCodiceMod3d;
}

void decodificaIdRef(int32_t codice, int32_t& numero, TTipoElemMod3d& tipo)
{
    if (codice <= 0) {
        numero = 0;
        tipo = EM_None;
        return;
    }
    // Subtracting 1 first keeps the last number of a kind in that kind. With a step of P, number P
    // of kind 0 has code P, which gives (P - 1) % P + 1 = P and kind 0.
    numero = ((codice - 1) % PassoCodiceMod3d) + 1;
    const int32_t t = (codice - 1) / PassoCodiceMod3d;
    if (t >= NumTipiElemMod3d)
        throw vantor::EMovra("Codice di selezione non valido: " + std::to_string(codice));
    tipo = static_cast<TTipoElemMod3d>(t);
    if (tipo == EM_NodoPianoReale)
        numero -= 1;
}

int tipoElemEventoModifica(TTipoElemMod3d t)
{
    switch (t) {
    case EM_Nodo: case EM_NodoMaster: case EM_NodoPianoReale: return 11;
    case EM_Asta: return 12;
    case EM_Muro: return 13;
    case EM_Platea: return 17;
    case EM_SolaioMaglia: return 16;
    case EM_SolaioPannelloDx: case EM_SolaioPannelloSx: case EM_BalconeDx: case EM_BalconeSx: case EM_Tamponamento:
        return 19;
    default: return 0;
    }
}

// Not interchangeable with tipoElemEventoModifica: 11 means EM_Platea here but a node there.
// EM_NodoMaster and EM_NodoPianoReale have no code here and give 0.
int tipoElemCopiaProprieta(TTipoElemMod3d t)
{
    switch (t) {
    case EM_Nodo: return 15;
    case EM_Asta: return 14;
    case EM_Muro: return 4;
    case EM_Platea: return 11;
    case EM_SolaioMaglia: return 13;
    case EM_SolaioPannelloDx: case EM_SolaioPannelloSx: return 18;
    case EM_BalconeDx: case EM_BalconeSx: return 16;
    case EM_Tamponamento: return 19;
    default: return 0;
    }
}

} // namespace modeleditor
