/*
 * Fills the byte block that the column section design reads about a column's two ends. For head
 * and foot in turn it lists the members meeting at the node, picks one beam for each of four
 * directions, then follows the column beyond that end, writing a record for each. Restraint
 * classes, material values and a flag for walls follow. Everything is written at fixed offsets
 * into the caller's block, which is not cleared first.
 */
#include "checkdata/UDatiNodoPilastri.h"

#include <cstring>
#include <vector>

#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

namespace {
// The explicit type at each call fixes how many bytes are written, so changing it would shift or
// overwrite neighbouring fields. memcpy avoids any alignment demand on the offset.
template <class T>
void Metti(uint8_t* p, std::size_t off, T v)
{
    std::memcpy(p + off, &v, sizeof v);
}
// Shape and dimensions of a member's section type; returns its angle.
float SezioneAsta(const nubrel::TInputMovra& m, int32_t asta, float copriferro, uint8_t* r)
{
    const auto a = m.GestioneAste.getAstaGlob(asta);
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(a.Sezione, s);
    // The shape takes two bytes. D[1] and D[6] are each stored twice, at 4 and 12 and at 8 and 36.
    Metti<char16_t>(r, 0, static_cast<char16_t>(s.Forma));
    Metti<float>(r, 4, s.D[1]);
    Metti<float>(r, 12, s.D[1]);
    Metti<float>(r, 8, s.D[6]);
    Metti<float>(r, 36, s.D[6]);
    Metti<float>(r, 16, copriferro);
    // D[2] goes to 20 and D[5] to 32, ending just before the second copy of D[6] at 36.
    for (int i = 2; i <= 5; ++i)
        Metti<float>(r, 20 + 4 * static_cast<std::size_t>(i - 2), s.D[i]);
    Metti<float>(r, 40, s.D[7]);
    Metti<float>(r, 44, s.D[8]);
    return s.Angolo;
}
} // namespace

void DatiTraveNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, float fattore, uint8_t* r)
{
    // With member 0 the section bytes and the angle at 56 are not written and keep their earlier
    // content.
    if (asta != 0) {
        const auto& cop = m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
        Metti<float>(r, 56, SezioneAsta(m, asta, cop[2], r));
    }
    Metti<float>(r, 48, lunghezza);
    Metti<float>(r, 52, fattore);
}

// This record is 56 bytes long and has no factor, so the angle sits at 52, where a beam record
// keeps its factor. Using the beam writer here would run 4 bytes into the next record.
void DatiPilastroNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, uint8_t* r)
{
    if (asta != 0) {
        const auto& cop = m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
        Metti<float>(r, 52, SezioneAsta(m, asta, cop[3], r));
    }
    Metti<float>(r, 48, lunghezza);
}

TAsteNodiColonna CalcolaDatiNodoColonna(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                        const TColonnaNodi& c, const vantor2::TSezione& sez, int numCls,
                                        TDatiInputPilastriNodo& out)
{
    using N = TDatiInputPilastriNodo;
    const auto& v = c.Vincoli;
    // The first and last members are read below, so at least one is required; in a one-member
    // column they are the same.
    if (v.IdGlob.empty())
        vantor::LanciaRangeError(0, 1, 1);
    if (numCls < 1 || numCls > 10)
        vantor::LanciaRangeError(numCls, 1, 10);
    uint8_t* b = out.B.data();
    TAsteNodiColonna r;
    // A section at 30 degrees on a fixed line at 15 gives a = 45, so beams are sought at 45, 135,
    // 225 and 315.
    const double a = sez.Angolo + nubrel::LeggiFiloNodo(m, v.PNt, v.Nt).Angolo;
    // Head a, a + 90, a + 180, a + 270 and foot likewise, with their records.
    const std::size_t recTesta[4] = {N::TraveTesta0, N::TraveTesta90, N::TraveTesta180, N::TraveTesta270};
    const std::size_t recPiede[4] = {N::TravePiede0, N::TravePiede90, N::TravePiede180, N::TravePiede270};
    const auto estremo = [&](int piano, int nodo, int32_t* aste, const std::size_t* rec) {
        std::vector<int32_t> l;
        nubrel::AsteConvergentiNodo(m, piano, nodo, l, false, false, false, false);
        // Opposite directions are visited in pairs, but d picks the slot and the record, so the
        // layout does not follow the visiting order.
        for (int d : {0, 2, 1, 3}) {
            TAstaInDirezione t;
            if (!l.empty())
                t = AstaConvergenteInDirezione(m, piano, nodo, a + 90.0 * d, l, false);
            aste[d] = t.Asta;
            DatiTraveNodo(m, t.Asta, t.Lunghezza, t.Fattore, b + rec[d]);
        }
        return l;
    };
    const auto lTesta = estremo(v.PNt, v.Nt, r.Testa, recTesta);
    float lung = 0;
    SommaLunghezzaPilastriConsecutivi(m, true, lTesta, v.IdGlob.front(), v.PNt, v.Nt, r.PilastroSopra, lung);
    DatiPilastroNodo(m, r.PilastroSopra, lung, b + N::PilastroTesta);
    const auto lPiede = estremo(v.PNp, v.Np, r.Piede, recPiede);
    SommaLunghezzaPilastriConsecutivi(m, true, lPiede, v.IdGlob.back(), v.PNp - 1, v.Np, r.PilastroSotto, lung);
    DatiPilastroNodo(m, r.PilastroSotto, lung, b + N::PilastroPiede);

    const auto& gen = m.DatiGenModello.StrutturaDatiGenerali;
    Metti<float>(b, N::CoeffOmog, static_cast<float>(gen.Materiali.CoeffOmogeneizzazione));
    Metti<float>(b, N::ModuloCls, m.EditorMateriali.Cls(numCls).G);
    // It takes the same angle a as the beam search, so both refer to the same axes.
    const auto ve = VincoliEstremiColonna(m, sef, v, a);
    b[N::Vincoli] = ve.TestaPrimo;
    b[N::Vincoli + 1] = ve.PiedePrimo;
    b[N::Vincoli + 2] = ve.TestaSecondo;
    b[N::Vincoli + 3] = ve.PiedeSecondo;
    for (std::size_t i = 0; i < 4; ++i)
        Metti<float>(b, 608 + 8 * i, 0.01f);
    // These slots run from 612 to 668, ending right before LunghezzaLibera2 at 672.
    for (std::size_t i = 0; i < 8; ++i)
        Metti<float>(b, 612 + 8 * i, 1000000.0f);
    Metti<float>(b, N::LunghezzaLibera2, 0.0f);
    Metti<float>(b, N::LunghezzaLibera1, 0.0f);
    std::vector<int32_t> muri;
    // Only the head node is tested for walls.
    b[N::SenzaMuri] = nubrel::MuriConvergentiNodo(m, v.PNt, v.Nt, muri, false) == 0 ? 1 : 0;
    return r;
}

} // namespace checkdata
