#pragma once
// The element kinds of the 3D frame-model editor, the record that names one
// picked element and the pick code every drawn object carries.
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace modeleditor {

enum class TTipoElemMod3d : uint8_t {
    EM_None = 0,
    EM_Nodo = 1,
    EM_Asta = 2,
    EM_NodoMaster = 3,
    EM_NodoPianoReale = 4,
    EM_NodoBarMassePiano = 5,
    EM_Muro = 6,
    EM_Platea = 7,
    EM_SolaioMaglia = 8,
    EM_SolaioPannelloDx = 9,
    EM_SolaioPannelloSx = 10,
    EM_BalconeDx = 11,
    EM_BalconeSx = 12,
    EM_Tamponamento = 13,
    EM_PianoNodoAsta = 14,
};
inline constexpr int NumTipiElemMod3d = 15;

// A set of kinds (the kinds a pick accepts, the 2-D elements, ...).
class TSetTipoElemMod3d {
public:
    TSetTipoElemMod3d() = default;
    TSetTipoElemMod3d(std::initializer_list<TTipoElemMod3d> l)
    {
        for (auto t : l)
            b_.set(static_cast<std::size_t>(t));
    }
    bool Contiene(TTipoElemMod3d t) const { return b_.test(static_cast<std::size_t>(t)); }
    bool Vuoto() const { return b_.none(); }
    TSetTipoElemMod3d operator+(const TSetTipoElemMod3d& o) const { TSetTipoElemMod3d r; r.b_ = b_ | o.b_; return r; }
    bool operator==(const TSetTipoElemMod3d&) const = default;

private:
    std::bitset<NumTipiElemMod3d> b_;
};

// Floor slabs and balconies; every 2-D element; the elements that take
// external restraints.
extern const TSetTipoElemMod3d ElemSolaiBalconi;
extern const TSetTipoElemMod3d ElemBidimensionali;
extern const TSetTipoElemMod3d ElemVincoliEsterni;

// One picked element: global id in the model's numbering of its kind, its
// number within its floor, the floor (0 the foundation level), the kind.
struct TInfoElemMod3d {
    int32_t idGlob = 0;
    int32_t num = 0;
    int32_t piano = 0;
    TTipoElemMod3d tipo = TTipoElemMod3d::EM_None;
    bool operator==(const TInfoElemMod3d&) const = default;
};

// Centroid of a master node or of a real floor (cm).
struct TMod3DMaster {
    bool presente = false;
    float x = 0, y = 0, z = 0;
    int32_t piano = 0;
    bool operator==(const TMod3DMaster&) const = default;
};

// Pick code: number + kind × 100000, plus 1 for the real-floor nodes (whose
// numbers start at 0). A number that does not fit below the next kind's
// codes raises an error instead of naming an element of another kind.
inline constexpr int32_t PassoCodiceMod3d = 100000;
int32_t codificaIdRef(int32_t numero, TTipoElemMod3d tipo);
// The inverse; a code of 0 or below is "nothing" (number 0, EM_None).
void decodificaIdRef(int32_t codice, int32_t& numero, TTipoElemMod3d& tipo);

// Element code of the change notice and of the copy-properties frame.
int tipoElemEventoModifica(TTipoElemMod3d t);
int tipoElemCopiaProprieta(TTipoElemMod3d t);

} // namespace modeleditor
