#include "drawings/UDxfConsolidamenti.h"

namespace drawings {

void ScriviDisegnoConsolidamento(const TContestoDisegno& ctx, const TControlloDxf& c,
                                 const rinforzi::TDisegnoConsolidamento& d)
{
    if (!c.Presente()) return;
    auto liv = [&](checkdata::TGestDatLayer l) -> const std::string& { return ctx.Pref->Livelli.at(l).Nome; };
    for (const auto l : d.Livelli) AggiungiLivelloPreferenzeDxf(c, ctx.Pref->Livelli.at(l));
    for (const auto& p : d.Polilinee)
        ScriviPoliDxf(c, p.Punti, static_cast<int>(p.Punti.size()), p.Chiusa ? 1 : 0, 0, liv(p.Livello), p.Tratteggio,
                      100);
    for (const auto& l : d.Linee) {
        switch (l.Tipo) {
        case rinforzi::LineaNascosta: ScriviLineaTDxf(c, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, 0, liv(l.Livello)); break;
        case rinforzi::LineaTratteggiata: ScriviLineaPDxf(c, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, liv(l.Livello)); break;
        default: ScriviLineaDxf(c, l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, liv(l.Livello)); break;
        }
    }
    for (const auto& k : d.Cerchi) ScriviCerchioDxf(c, k.Centro.X, k.Centro.Y, k.Raggio, 0, liv(k.Livello));
    for (const auto& t : d.Testi)
        ScriviTestoDxf(ctx, c, t.Pos.X, t.Pos.Y, t.Testo, t.Allineamento, t.Altezza, t.Rotazione, liv(t.Livello), true);
    const std::string& quote = liv(checkdata::GDL_LIV_QUOTE);
    for (const auto& q : d.Quote)
        ScriviQuotaAllineataDxf(c, quote, q.Testo, q.P1.X, q.P1.Y, q.P2.X, q.P2.Y, (q.P1.X + q.P2.X) / 2,
                                (q.P1.Y + q.P2.Y) / 2, 0, 8);
}

} // namespace drawings
