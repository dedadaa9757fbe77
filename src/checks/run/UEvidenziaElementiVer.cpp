// The element in hand of a check run as the 3D view of the check window
// shows it: which of the view's elements stand for it and on which storey.
#include <algorithm>
#include <cstring>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/URecordTamponamento.h"
#include "checks/run/UEvidenziaElementiVer.h"
#include "checks/view/UFrameVis3D.h"

namespace checks {

namespace {

// A little-endian Int32 of a typed family's record, 0 beyond its end (a
// record too short names no element).
int32_t Int32Record(const std::vector<uint8_t>& r, std::size_t off)
{
    if (off + 4 > r.size())
        return 0;
    int32_t v = 0;
    std::memcpy(&v, r.data() + off, 4);
    return v;
}

void AsteDellaLista(const checkdata::TListaElem& l, TTipoElemVisRisultati tipo, TEvidenziazioneVer& out)
{
    const int32_t n = std::min<int32_t>(l.Conta(), static_cast<int32_t>(l.Id.size()) - 1);
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t glob = l.Id[static_cast<std::size_t>(k)].Glob;
        if (glob > 0)
            out.Elementi.push_back({tipo, glob});
    }
}

// Layout of the typed families' records where they name their element.
namespace PosEvid {
constexpr std::size_t PlateaPiano = 0, PlateaNum = 1;                 // Byte, Int32
constexpr std::size_t SolaioPiano = 0, SolaioNumApp = 12, SolaioApp = 16, SolaioDimApp = 560,
                      SolaioMaglia = 24;                               // per support
constexpr std::size_t BalconePiano = 1, BalconeNum = 10;                // the load that carries it
constexpr std::size_t PlintoPiano = 1, PlintoFilo = 2;                // Byte, Int32
constexpr std::size_t VoltaPiano = 0, VoltaNum = 4;
constexpr int MaxAppoggiSolaio = 30;
} // namespace PosEvid

} // namespace

TEvidenziazioneVer EvidenziaElementi(TTipoFaseVerifica fase, int /*indice*/, const TRecordElementoVer& rec)
{
    TEvidenziazioneVer out;
    const TFamigliaVerifica fam = FamigliaDellaFase(fase);
    if (const auto* c = std::get_if<const checkdata::TCampata*>(&rec)) {
        if (*c && fam == TFamigliaVerifica::Campate)
            AsteDellaLista((*c)->Aste, TEVR_Travi, out);
        return out;
    }
    if (const auto* c = std::get_if<const checkdata::TColonna*>(&rec)) {
        if (*c && fam == TFamigliaVerifica::Colonne)
            AsteDellaLista((*c)->Aste, TEVR_Pilastri, out);
        return out;
    }
    if (const auto* p = std::get_if<const checkdata::TParete*>(&rec)) {
        if (*p && fam == TFamigliaVerifica::Pareti)
            AsteDellaLista((*p)->Elem, TEVR_Pareti, out);
        return out;
    }
    if (const auto* n = std::get_if<const checkdata::TNodoStru*>(&rec)) {
        if (*n && fam == TFamigliaVerifica::NodiStru && (*n)->Nodo > 0) {
            out.Piano = (*n)->Piano;
            out.Elementi.push_back({TEVR_NodiStru, (*n)->Nodo});
        }
        return out;
    }
    const auto* pr = std::get_if<const std::vector<uint8_t>*>(&rec);
    if (!pr || !*pr || (*pr)->empty())
        return out;
    const auto& r = **pr;
    auto conPiano = [&](int piano, TTipoElemVisRisultati tipo, int32_t num) {
        if (num > 0) {
            out.Piano = piano;
            out.Elementi.push_back({tipo, num});
        }
    };
    switch (fam) {
    case TFamigliaVerifica::Platee:
        conPiano(r[PosEvid::PlateaPiano], TEVR_Platee, Int32Record(r, PosEvid::PlateaNum));
        break;
    case TFamigliaVerifica::Solai: {
        // Every panel the strip rests on.
        const int32_t nApp = std::clamp(Int32Record(r, PosEvid::SolaioNumApp), 0, PosEvid::MaxAppoggiSolaio);
        for (int32_t i = 1; i < nApp; ++i) {
            const std::size_t o =
                PosEvid::SolaioApp + PosEvid::SolaioDimApp * static_cast<std::size_t>(i - 1) + PosEvid::SolaioMaglia;
            const int32_t m = Int32Record(r, o);
            if (m > 0)
                out.Elementi.push_back({TEVR_Solai, m});
        }
        if (!out.Elementi.empty())
            out.Piano = Int32Record(r, PosEvid::SolaioPiano);
        break;
    }
    case TFamigliaVerifica::Balconi:
        conPiano(Int32Record(r, PosEvid::BalconePiano), TEVR_Balconi, Int32Record(r, PosEvid::BalconeNum));
        break;
    case TFamigliaVerifica::Plinti:
        // The view numbers a plinth by its fixed line on its storey.
        if (r.size() > PosEvid::PlintoPiano)
            conPiano(r[PosEvid::PlintoPiano], TEVR_Plinti, Int32Record(r, PosEvid::PlintoFilo));
        break;
    case TFamigliaVerifica::Tamponamenti:
        // The infill wall the view draws the panel as, by its number on its
        // storey; a record of an older file names none.
        if (r.size() >= DimRecordTamponamento)
            conPiano(Int32Record(r, OffPianoMuroTamponamento), TEVR_Tamponamenti,
                     Int32Record(r, OffNumMuroTamponamento));
        break;
    case TFamigliaVerifica::Volte:
        conPiano(Int32Record(r, PosEvid::VoltaPiano), TEVR_Volte, Int32Record(r, PosEvid::VoltaNum));
        break;
    default: break;
    }
    return out;
}

} // namespace checks
