#pragma once
// A floor strip of the slab-strip check made ready for its drawing: its
// supports (the beams and walls of the model it rests on, and the free
// ends of its cantilevers) with their names, heights and levels, the
// geometry of its spans, and per span the bar groups its check designed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings::solai {

// One bar of a group: count, diameter (mm) and its vertices once placed.
struct TFerroSolaio {
    int Numero = 0;
    int Diametro = 0;
    std::vector<vantor::TPointS> Vert;
};
// A bar group: two bars (the second empty in the groups from the checks)
// and its length (cm): the stubs' and anchorages' length into the span,
// the bent bars' distances of their bends from the two ends.
struct TGruppoFerriSolaio {
    std::array<TFerroSolaio, 2> Ferri;
    int16_t Luce = 0, LuceSX = 0, LuceDX = 0;
};
// The eleven groups of a span, in this order.
enum TGruppoSolaio : int {
    DirSup = 0, DirInf, Sagomati, MonSupSX, MonSupDX, MonInfSX, MonInfDX, AncSupSX, AncSupDX, AncInfSX, AncInfDX,
    NumGruppiSolaio
};
using TArmSolaio = std::array<TGruppoFerriSolaio, NumGruppiSolaio>;

// The bar groups of a span from its check entry (straight top and bottom
// bars, stubs, anchorages and bent bars of `e`): bar 1 of each group with
// the entry's count and diameter, bar 2 empty; the lengths copied even for
// a group without bars. A length beyond a 16-bit integer is an error.
TArmSolaio FerriCampataSolaio(const checkdata::TVerificaCampataSolaio& e);

// A support of the strip: width (0 at a cantilever's free end), the model
// element (beam number from 1, wall number negated, 0 a free end), its name
// ("T" and the beam's number, "P" and the wall's; empty at a free end), the
// height of the element under the floor and its level (cm).
struct TAppoggioSolaio {
    float Larghezza = 0;
    int NumeroElemento = 0;
    std::string Nome;
    float Altezza = 0;
    float Quota = 0;
};
// A span: its length (3-D distance of its supports) and inclination
// (radians, counter-clockwise, positive when the strip rises).
struct TCampataSolaio {
    float Lunghezza = 0;
    float Angolo = 0;
};

struct TStrisciaSolaio {
    std::vector<TAppoggioSolaio> Appoggi;
    // One point per support: x the distance along the strip, y its level.
    std::vector<vantor::TPointS> PuntiAppoggio;
    std::vector<TCampataSolaio> GeometriaCampate;
    std::vector<TArmSolaio> Campate; // per span its bars, from the check entries
    // Outcome of each span's check (1 satisfied) and of the whole strip.
    std::vector<uint8_t> EsitiCampate;
    uint8_t Esito = 0;
    float QuotaMinima = 320000;
    int NumSchema = 0, Piano = 0, NumMaterSolaio = 0;
};

// The strip from its record and the model: supports in strip order (a
// leading cantilever's free end first, a trailing one's last, each at the
// cantilever's length from its support, at its level), a wall's height 20,
// a beam's the height of its section.
TStrisciaSolaio GeneraTelaio(const nubrel::TInputMovra& m, const checkdata::TSolaiTraveContinua& tr);
// The floor kinds whose joist or slab bars the floor checks design: cast
// joists (0), precast joists (1), lattice girders (4), solid slab (9),
// prestressed joists (12).
bool FerriProgettatiSolaio(uint8_t tipoSolaio);
// Why a strip of a kind the checks design no bars for has none drawn (the
// note of its scheme): the dry floors (sheeting without bond, steel
// profiles, timber) and the kinds with their own reinforcement.
std::string NotaSolaioSenzaFerri(uint8_t tipoSolaio);
// The bars of every span from the strip's check entries (entry i for span
// i, cantilevers included, in strip order). The floor kinds whose bars the
// checks design take them; any other keeps the groups empty.
void AssegnaFerriTravettiSolaio(TStrisciaSolaio& s, uint8_t tipoSolaio,
                                const std::vector<checkdata::TVerificaCampataSolaio>& voci);
// The ribs of each span of strip record `tr`, in the spans' order of
// GeneraTelaio (cantilevers included): the floor's width the span stands
// for over the floor type's rib spacing (InterasseNervatureSolaio), rounded
// up, since a part module is still cast as a rib with its bars. A span's
// width is its bay's extent across the span's direction, no wider than the
// floor panel it starts from (two panels along one bay share the bay); a
// span without its bay, and a cantilever, take the panel's length. Where
// the bay is no rectangle on the span its ribs are of other lengths than
// the strip's: that width of bay about the strip's line counts as many of
// the strip's ribs, each the span's length, as its area holds.
std::vector<int> NervatureCampateSolaio(const nubrel::TInputMovra& m, const checkdata::TSolaiTraveContinua& tr);

// The check entries 1..n of a strip from the result block of its record
// (entry 0 empty): empty when the block cannot be read, and for a strip of
// the floor module, whose stored entry is the module's floor.
std::vector<checkdata::TVerificaCampataSolaio> VociVerificaStriscia(const checkdata::TSolaiTraveContinua& tr);

} // namespace drawings::solai
