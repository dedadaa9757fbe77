// Strengthening of an existing building's beams in plan: the concrete added
// along a beam drawn as hatched strips, each kind on its own layer: the
// widening of a foundation beam on its two sides, and on a rectangular beam
// the widening, the bottom or top strengthening or the added rib.
#include <cmath>
#include <utility>
#include <vector>

#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::carpenterie {

namespace {

// The strengthening type of a section among the kinds looked for, in the
// order given: its index in the model's list, -1 when none.
int IndiceConsolidamento(const nubrel::TInputMovra& m, const vantor2::TSezione& s, std::initializer_list<int> tipi)
{
    const auto& cons = m.EditorConsolidamenti;
    for (int tipo : tipi)
        for (int k = 1; k <= std::min<int>(s.NumConsolidamenti, 10); ++k) {
            const int numero = s.Consolidamenti[k];
            if (numero >= 1 && numero <= cons.Conta() && cons.Tipo(numero - 1).Tipo == tipo)
                return numero - 1;
        }
    return -1;
}

struct TSegmentoPianta {
    TPointS a, b;
};

// The parallel of a-b at signed distance d, positive on its left.
TSegmentoPianta Parallela(const TSegmentoPianta& s, double d)
{
    const double dx = s.b.X - s.a.X, dy = s.b.Y - s.a.Y, l = std::hypot(dx, dy);
    const double nx = l > 0 ? -dy / l * d : 0, ny = l > 0 ? dx / l * d : 0;
    return {{static_cast<float>(s.a.X + nx), static_cast<float>(s.a.Y + ny)},
            {static_cast<float>(s.b.X + nx), static_cast<float>(s.b.Y + ny)}};
}

} // namespace

void TCarpenteria::DisegnaConsolidamentiFondazioni()
{
    const auto& m = InputMovra;
    const auto striscia = [&](const TSegmentoPianta& f, const TSegmentoPianta& g, checkdata::TGestDatLayer l) {
        const TVetPointS p = {f.a, f.b, g.b, g.a};
        // Hatch 28: the added concrete.
        ScriviPolilinea({}, 4, p, 1, Livello(l), 28, 2, 10.0);
    };
    // A point of the plan: a grid line's, or a node the editor added on a
    // beam it split.
    const auto puntoPianta = [&](int filo) -> TPointS {
        if (filo >= 1 && filo <= m.FiliFissi.numFili()) {
            const auto f = m.FiliFissi.getFilo(filo);
            return {f.X, f.Y};
        }
        const auto nd = m.GestioneNodi.getNodo(PianoCorrente, filo);
        return {nd.X, nd.Y};
    };
    // The strips along one piece of a beam, from its section's strengthening.
    const auto pezzo = [&](int sezione, const TSegmentoPianta& asse) {
        if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
            return;
        const auto& s = m.EditorTipologie.Tipologia(sezione);
        const int i = IndiceConsolidamento(m, s,
                                           {vantor2::ctAllargamentoSezione, vantor2::ctAllargamentoTrave,
                                            vantor2::ctRinforzoInferioreTrave, vantor2::ctRinforzoTrave,
                                            vantor2::ctNervaturaTraveASpessore});
        if (i < 0)
            return;
        const auto& c = m.EditorConsolidamenti.Tipo(i);
        const double d1 = s.D[1];
        if (vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Fondazione) {
            // The widening of a foundation beam: beyond its footing's
            // overhang on each side (D2 on the left, D3 on the right), from
            // the web's faces; the input keeps the two widenings as the
            // enlargement's bases.
            const auto F1 = Parallela(asse, d1 / 2), F2 = Parallela(asse, -d1 / 2);
            if (!(c.BaseSx <= 0))
                striscia(F1, Parallela(F1, c.BaseSx + s.D[2]), checkdata::GDL_LIV_Dulma_AllFond);
            if (!(c.BaseDx <= 0))
                striscia(F2, Parallela(F2, -c.BaseDx - s.D[3]), checkdata::GDL_LIV_Dulma_AllFond);
        } else if (vantor2::FormaTipologia(s.Forma) == vantor2::TFormaTipologia::Rettangolare) {
            if (c.Tipo == vantor2::ctRinforzoInferioreTrave || c.Tipo == vantor2::ctAllargamentoTrave) {
                const auto F1 = Parallela(asse, d1 / 2), F2 = Parallela(asse, -d1 / 2);
                const auto l = c.Tipo == vantor2::ctRinforzoInferioreTrave ? checkdata::GDL_LIV_Dulma_RinfInfTra
                                                                           : checkdata::GDL_LIV_Dulma_AllTra;
                striscia(F1, Parallela(F1, c.Larghezza), l);
                striscia(F2, Parallela(F2, -c.Spessore), l);
            } else if (c.Tipo == vantor2::ctRinforzoTrave || c.Tipo == vantor2::ctNervaturaTraveASpessore) {
                striscia(Parallela(asse, c.Spessore / 2), Parallela(asse, -c.Spessore / 2),
                         c.Tipo == vantor2::ctRinforzoTrave ? checkdata::GDL_LIV_Dulma_RinfTra
                                                            : checkdata::GDL_LIV_Dulma_NervTra);
            }
        }
    };
    for (int n = 1; n <= m.Travi.numElementi(PianoCorrente); ++n) {
        const auto t = m.Travi.getTrave(n, PianoCorrente);
        if (t.Filo1 < 1 || t.Filo2 < 1 || t.Filo1 > m.FiliFissi.numFili() || t.Filo2 > m.FiliFissi.numFili())
            continue;
        const std::vector<int> pezzi = m.AsteDellaTrave(PianoCorrente, n);
        if (pezzi.size() < 2) {
            pezzo(t.Sezione, {puntoPianta(t.Filo1), puntoPianta(t.Filo2)});
            continue;
        }
        // A beam the editor split: each piece along its own stretch with
        // its own section's strengthening (none on a gap), run the way
        // of the line, so that its left and right widenings stay the beam's.
        const TPointS A = puntoPianta(t.Filo1), B = puntoPianta(t.Filo2);
        for (const int k : pezzi) {
            const auto a = m.GestioneAste.getAsta1(PianoCorrente, k);
            TPointS p1 = puntoPianta(a.Filo1), p2 = puntoPianta(a.Filo2);
            if ((double(p2.X) - p1.X) * (double(B.X) - A.X) + (double(p2.Y) - p1.Y) * (double(B.Y) - A.Y) < 0)
                std::swap(p1, p2);
            pezzo(a.Sezione > 0 ? a.Sezione : t.Sezione, {p1, p2});
        }
    }
}

} // namespace drawings::carpenterie
