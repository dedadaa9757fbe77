#pragma once
// What the three choice windows of the module decide before the user sees
// them: the joint-kind chooser's answer on a list of kinds, the beam-to-beam
// chooser's sides, principal pair and kinds, and the column chooser's sides,
// bracing and the kinds of every side. The recognition of the possible
// joints reads these decisions without any window; the windows start from
// them, let the user change them and calculate. Without windows (none set
// in `TUdf_Dati::Finestre`) nothing is shown and nothing is calculated.
#include <array>
#include <cstdint>

#include "modules/udf/UDF_unioni3dVar.h"

namespace udf {

// The beam-to-beam chooser's decisions at one node: the beams on the four
// sides (positions in `Selez.Trv`, 0 none), the reference direction, the
// principal pair and the admissible kinds in offer order.
struct TSceltaSoloTravi {
    uint8_t AstaVert1 = 0, AstaVert2 = 0, AstaOriz1 = 0, AstaOriz2 = 0;
    uint8_t TravPri1 = 0, TravPri2 = 0, TravSec1 = 0, TravSec2 = 0;
    float RollP = 0;
    bool DirezVert = false;
    bool BloccaCambioDirezione = false;
    TUdf_Dati_ElencoUnioniAmmissibili Elenco;

    // Opening: the sides, the principal pair and the kinds of node NumElem,
    // whose members `d.Selez` holds.
    void Apri(TUdf_Dati& d, int32_t NumElem);
    // After a change of sides or direction: pairs and kinds again.
    void AggiornaScelta(const TUdf_Dati& d);
    // The kind on show first, UNI_none when the list is empty.
    TEnumUnioni Prima() const { return Elenco.empty() ? UNI_none : Elenco.front(); }
};

// One member of a side of the column chooser.
struct TSceltaLato_Asta {
    uint8_t Num = 0;
    bool Ign = false;
    bool Calc = false;
};

// One side of the column chooser.
struct TSceltaLato {
    uint8_t Scelta = 0; // 0-based position in Elenco
    TUdf_Dati_ElencoUnioniAmmissibili Elenco;
    TSceltaLato_Asta Asta, CtvInf, CtvSup;
    uint8_t StatoUnione = 0;
    TEnumUnioni Corrente() const { return Scelta < Elenco.size() ? Elenco[Scelta] : UNI_none; }
};

// The column chooser's decisions at a node with a column or a wall: the
// beams on the flange sides (LU_Avanti, LU_Dietro) and on the web sides
// (LU_Destra, LU_Sinistra), the bracing of each pair and every side's kinds.
struct TSceltaSuColonna {
    uint8_t AstaAla1 = 0, AstaAla2 = 0, AstaAni1 = 0, AstaAni2 = 0;
    std::array<uint8_t, 5> TraContIdAli{}, TraContIdAni{};
    float RollP = 0;
    std::array<TSceltaLato, 5> Lati{}; // indexed by TLatiUnione, 0 unused

    void Apri(TUdf_Dati& d, int32_t NumElem);
    // Working members from the sides (ignored ones left out), then every list.
    void AggiornaLati(const TUdf_Dati& d);
    void AggiornaElencoLato(const TUdf_Dati& d, TLatiUnione s);
    // Whether the current kind of side s joins both opposite sides.
    bool SceltaEntrambiLati(TLatiUnione s) const;
    // The current kind of the first side with a list, UNI_none when none.
    TEnumUnioni Prima() const;
};

// The windows: they show a decision and let the user change it, and they
// calculate. The module's windows implement this; engine code only calls it.
class IFinestreScelta {
public:
    virtual ~IFinestreScelta() = default;
    // The kind chooser shown on its list at position SceltaPrecedente (1-based,
    // 0 none): the kind taken with "Ok", UNI_none with "Annulla".
    virtual TEnumUnioni SceltaUnione(const TUdf_Dati_ElencoUnioniAmmissibili& Casi, uint8_t SceltaPrecedente) = 0;
    // The beam-to-beam chooser from its decisions, shown (FlagSceltaManuale)
    // or calculated at once: the kind when a joint was calculated, else UNI_none.
    virtual TEnumUnioni SceltaSoloTravi(TUdf_Dati& d, TSceltaSoloTravi& s, int32_t NumElemSorg,
                                        bool FlagSceltaManuale, bool CalcoloCompletoRipristino) = 0;
    // The column chooser from its decisions, shown or calculated at once.
    virtual void SceltaSuColonna(TUdf_Dati& d, TSceltaSuColonna& s, int32_t NumElemSorg, bool FlagSceltaManuale,
                                 bool CalcoloCompletoRipristino) = 0;
};

// The joint-kind chooser: the kind of the source node's first joint when it
// is in the list, else the kind at SceltaPrecedente (or the first); shown
// through the windows when FlagSceltaManuale, where "Annulla" keeps the
// previous choice or gives UNI_none.
TEnumUnioni SceltaUnione(TUdf_Dati& d, const TUdf_Dati_ElencoUnioniAmmissibili& Casi, uint8_t SceltaPrecedente,
                         bool FlagSceltaManuale, int32_t NumElemSorg);
// The beam-to-beam chooser: without either flag the first admissible kind,
// nothing calculated; with a flag the windows' answer (UNI_none without them).
TEnumUnioni SceltaSoloTravi(TUdf_Dati& d, int32_t NumElem, int32_t NumElemSorg, bool FlagSceltaManuale,
                            bool FlagCalcolaCaso, bool CalcoloCompletoRipristino);
// The column chooser: without FlagCalcolaCaso the current kind of the first
// side with a list; with it the windows calculate and the answer is UNI_none.
TEnumUnioni SceltaSuColonna(TUdf_Dati& d, int32_t NumElem, int32_t NumElemSorg, bool FlagSceltaManuale,
                            bool FlagCalcolaCaso, bool CalcoloCompletoRipristino);

} // namespace udf
