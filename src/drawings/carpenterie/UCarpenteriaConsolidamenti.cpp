// Strengthening of an existing building's beams in plan: the concrete added
// along a beam drawn as hatched strips, each kind on its own layer: the
// widening of a foundation beam on its two sides, and on a rectangular beam
// the widening, the bottom or top strengthening or the added rib.
#include <cmath>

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
    for (int n = 1; n <= m.Travi.numElementi(PianoCorrente); ++n) {
        const auto t = m.Travi.getTrave(n, PianoCorrente);
        if (t.Sezione < 1 || t.Sezione > m.EditorTipologie.numTipologie() || t.Filo1 < 1 || t.Filo2 < 1 ||
            t.Filo1 > m.FiliFissi.numFili() || t.Filo2 > m.FiliFissi.numFili())
            continue;
        const auto& s = m.EditorTipologie.Tipologia(t.Sezione);
        const int i = IndiceConsolidamento(m, s,
                                           {vantor2::ctAllargamentoSezione, vantor2::ctAllargamentoTrave,
                                            vantor2::ctRinforzoInferioreTrave, vantor2::ctRinforzoTrave,
                                            vantor2::ctNervaturaTraveASpessore});
        if (i < 0)
            continue;
        const auto& c = m.EditorConsolidamenti.Tipo(i);
        const auto f1 = m.FiliFissi.getFilo(t.Filo1), f2 = m.FiliFissi.getFilo(t.Filo2);
        const TSegmentoPianta asse{{f1.X, f1.Y}, {f2.X, f2.Y}};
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
    }
}

} // namespace drawings::carpenterie
