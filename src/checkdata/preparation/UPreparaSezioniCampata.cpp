#include "checkdata/preparation/UPreparaSezioniCampata.h"

#include <algorithm>
#include <cmath>

#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
// Supports of these natures carry a width whose half is not part of the span.
bool AppoggioConLarghezza(uint8_t nat) { return nat >= NP_PilCa && nat <= NP_PilMSu; }

int ContaSezioni(const TElemsAsteVerif& el)
{
    const int n = vantor::At(el.NSez, 0);
    if (n < 2 || n > 255)
        vantor::LanciaRangeError(n, 2, 255);
    return n;
}
} // namespace

float FiloAppoggioCampata(const TCampata& c, bool inizio)
{
    const float w = inizio ? c.ConIn3D : c.ConFi3D;
    return AppoggioConLarghezza(inizio ? c.NatPilIn : c.NatPilFi) && w > 0 ? w / 2 : 0.0f;
}

std::string NomeFileCalcoloCampata(bool premFase2, const TCampata& c, bool premAutoportante)
{
    const bool fase2 = premFase2 && c.ePrem() && premAutoportante;
    return NomeFileLavoro(fase2 ? ".calcolazionePREM2" : ".calcolazione").string();
}

void ImpostaFileCalcoloCampata(bool premFase2, const TCampata& c, bool premAutoportante, bool valutazione,
                               corlin::TDatiCalcoloSEF& calc, corlin::TDatiCalcoloSEF* calcInv)
{
    const std::string nome = NomeFileCalcoloCampata(premFase2, c, premAutoportante);
    if (nome == calc.getNomeFileCalcolo())
        return;
    calc.setNomeFileCalcolo(nome);
    if (!valutazione && calcInv && calcInv != &calc)
        calcInv->setNomeFileCalcolo(nome);
}

void FrecceMomentoSezVerAste(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                             const TElemsAsteVerif& el, corlin::TTipoVerifica tipo, TVetSezVerAste& m)
{
    const std::size_t num = static_cast<std::size_t>(std::max(el.Num, 0));
    if (num == 0 || el.Luci.size() < num || el.IndSef.size() < num || el.AstaNonInv.size() < num)
        return;
    // A point of the span: its solver member and the abscissa along it
    // from the member's start node.
    struct TPunto {
        int Asta = 0;
        double Pos = 0;
    };
    auto punto = [&](std::size_t k, double xrel) {
        k = std::min(k, num - 1);
        xrel = std::clamp(xrel, 0.0, static_cast<double>(el.Luci[k]));
        return TPunto{el.IndSef[k], el.AstaNonInv[k] != 0 ? xrel : el.Luci[k] - xrel};
    };
    // The member holding x along the span from its first node.
    auto lungoCampata = [&](double x) {
        std::size_t k = 0;
        while (k + 1 < num && x > el.Luci[k]) {
            x -= el.Luci[k];
            ++k;
        }
        return punto(k, x);
    };
    auto momenti = [&](const TPunto& p) { return MomentiCombinazioniAsta(inv, calc, p.Asta, tipo, {p.Pos}); };
    for (auto& riga : m) {
        for (auto& s : riga)
            s.FrecciaMomento = {};
        std::vector<TMomentiCombinazioniAsta> sezioni;
        for (const auto& s : riga)
            sezioni.push_back(momenti(punto(static_cast<std::size_t>(std::max(s.Elem, 1) - 1), s.Xrel)));
        for (std::size_t j = 0; j + 1 < riga.size(); ++j) {
            const auto &a = riga[j], &b = riga[j + 1];
            if (!(std::fabs(b.Xtot - a.Xtot) > 1e-3f))
                continue;
            // The middle on the member of both, or along the span.
            const TPunto p = a.Elem == b.Elem ? punto(static_cast<std::size_t>(std::max(a.Elem, 1) - 1),
                                                      (double(a.Xrel) + b.Xrel) / 2)
                                              : lungoCampata((double(a.Xtot) + b.Xtot) / 2);
            const auto mezzo = momenti(p);
            const auto &ma = sezioni[j], &mb = sezioni[j + 1];
            // The envelope at the two sections, as the check reads it.
            const double ua = a.DiagSlu.Max.Valori[0][PosMa], ub = b.DiagSlu.Max.Valori[0][PosMa];
            const double da = a.DiagSlu.Min.Valori[0][PosMa], db = b.DiagSlu.Min.Valori[0][PosMa];
            // Combination c lies below the line through its own section
            // values (its seismic part at most) plus the parabola of its
            // static sag g: above the envelope's line by 4 t (1 - t) g less
            // the line's lead over its own, (1 - t) A + t B. The envelope's
            // line with the parabola of f holds it wherever
            // f >= g - (sqrt A + sqrt B)^2 / 4 (the least over t of
            // (A / t + B / (1 - t)) / 4).
            auto riserva = [](double A, double B) {
                const double r = std::sqrt(std::max(A, 0.0)) + std::sqrt(std::max(B, 0.0));
                return r * r / 4;
            };
            auto& f = riga[j].FrecciaMomento;
            for (std::size_t c = 0; c < mezzo.Statico.size() && c < ma.Statico.size() && c < mb.Statico.size();
                 ++c) {
                const double sa = ma.Statico[c][0], sb = mb.Statico[c][0];
                const double ea = ma.Sismico[c][0], eb = mb.Sismico[c][0];
                const double g = mezzo.Statico[c][0] - (sa + sb) / 2;
                f[0] = std::max(f[0], g - riserva(ua - (sa + ea), ub - (sb + eb)));
                f[1] = std::max(f[1], -g - riserva((sa - ea) - da, (sb - eb) - db));
            }
        }
    }
}

void RiempiSezVerAsteCampata(const TOpzioniSezioniCampata& o, TVetSezVerAste& m, const TElemsAsteVerif& el,
                             const TCampata& c, corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                             corlin::TDatiCalcoloSEF* calcInv)
{
    ImpostaFileCalcoloCampata(true, c, o.PremAutoportante, o.Valutazione, calc, calcInv);
    // The assessment checks each combination on its own.
    if (o.Valutazione) {
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = 0; j < m[i].size(); ++j) {
                const int ri = static_cast<int>(i), sj = static_cast<int>(j);
                auto& s = m[i][j];
                const auto pos = PosizioneSezioneVerifica(m, el, ri, sj);
                const int asta = vantor::At(el.IndSef, s.Elem - 1);
                s.DiagSluPga = GetCombDiagAsta(inv, calc, asta, o.TipoBase, pos, 1.0);
                s.DiagSluPgaSism.assign(s.DiagSluPga.size() + 1, false);
                for (std::size_t k = 1; k < s.DiagSluPgaSism.size(); ++k)
                    s.DiagSluPgaSism[k] = inv.CombSismica(o.TipoBase, static_cast<int>(k));
                // The elastic forces with q = 1.5 of the brittle mechanisms;
                // without the elastic curve there are none.
                if (o.PgaElastico && o.CurvaElastica)
                    s.DiagSluPgaElas = GetCombDiagAstaElastica(inv, calc, asta, o.TipoBase, pos, *o.CurvaElastica,
                                                               QMeccanismiFragiliPGA, o.CurvaElasticaVerticale);
                if (j == 0) {
                    s.DatiVerDuttX = corlin::GetDatiVerElDuttiliAsta(inv, calc, asta, o.TipoBase, corlin::DuttiliPianoXY);
                    s.DatiVerDuttY = corlin::GetDatiVerElDuttiliAsta(inv, calc, asta, o.TipoBase, corlin::DuttiliPianoXZ);
                }
                if (o.PgaPermanenti == 1 || o.PgaPermanenti == 2) {
                    DiagrammaAzioneSezioneVerifica(calc, true, s.AzioniCarPerm, 0, 0, o.PosAzione1, sj, ri, m, el);
                    s.DiagSluPgag = s.AzioniCarPerm[0];
                    if (o.PgaPermanenti == 2 && o.PosAzione14 > 0) {
                        DiagrammaAzioneSezioneVerifica(calc, true, s.AzioniCarPerm, 0, 0, o.PosAzione14, sj, ri, m,
                                                       el);
                        for (std::size_t k = 3; k <= 8; ++k)
                            s.DiagSluPgag[k] += s.AzioniCarPerm[0][k];
                    }
                }
            }
        return;
    }
    const auto& v = c.VerSle;
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            const int ri = static_cast<int>(i), sj = static_cast<int>(j);
            auto& s = m[i][j];
            InviluppoSezioneVerifica(inv, el, ri, sj, o.TipoBase, s.DiagSlu, m);
            if (o.LimitaTaglioSpEl && o.CurvaElastica)
                InviluppoElasticoSezioneVerifica(inv, el, ri, sj, o.TipoBase, *o.CurvaElastica, s.DiagSluEla, m,
                                                 o.CurvaElasticaVerticale);
            InviluppoSismicoSezioneVerifica(inv, el, ri, sj, o.TipoBase, o.VerTaglioC8, s.DiagSluSis, m);
            if (o.EseguiResistenzaSld) {
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLD, s.DiagSld, m);
                InviluppoSismicoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLD, o.VerTaglioC8, s.DiagSldSis, m);
            }
            if (v.Rt || v.Rd || v.Rf)
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLE_Rara, s.DiagSleR, m);
            if (v.Ft || v.Fd || v.Ff)
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLE_Frequente, s.DiagSleF, m);
            if (v.Qt || v.Qd || v.Qf)
                InviluppoSezioneVerifica(inv, el, ri, sj, corlin::TV_SLE_QuasiPermanente, s.DiagSleP, m);
            if (c.Mater == MatCA) {
                DiagrammaAzioneSezioneVerifica(calc, o.TipoValido0, s.AzioniCarPerm, 0, 0, o.PosAzione1, sj, ri, m, el);
                DiagrammaAzioneSezioneVerifica(calc, o.TipoValido0, s.AzioniCarAcc, 0, 0, o.PosAzione2, sj, ri, m, el);
                if (o.PosAzione14 > 0)
                    DiagrammaAzioneSezioneVerifica(calc, o.TipoValido0, s.AzioniCarPermNs, 0, 0, o.PosAzione14, sj,
                                                   ri, m, el);
            }
        }
    // The span check reads each combination between its sections on the
    // line through them: the static part's sag there is added to it.
    if (c.Mater == MatCA)
        FrecceMomentoSezVerAste(inv, calc, el, o.TipoBase, m);
}

void PreparaSezVerAsteCampata(const TOpzioniSezioniCampata& o, TVetSezVerAste& m,
                              TElemsAsteVerif& el, TCampata& c, corlin::TPreparaDatiInviluppo& inv,
                              corlin::TDatiCalcoloSEF& calc, corlin::TDatiCalcoloSEF* calcInv)
{
    if (el.Num < 1)
        vantor::LanciaRangeError(el.Num, 1, 10000);
    const int n = ContaSezioni(el);
    const bool togliIn = !o.LuciIntere && FiloAppoggioCampata(c, true) > 0;
    const bool togliFi = !o.LuciIntere && FiloAppoggioCampata(c, false) > 0;
    const auto num = static_cast<std::size_t>(el.Num);
    if (c.AndaturaO == TC_Lineare && c.AndaturaV == TC_Lineare && c.Mater == MatCA) {
        LiberaSezVerAste(m);
        const bool date = !o.AscisseDate.empty();
        m.assign(1, std::vector<TSezVerAste>(date ? o.AscisseDate.size() : static_cast<std::size_t>(n)));
        double L = 0;
        for (std::size_t k = 0; k < num; ++k)
            L += vantor::At(el.Luci, static_cast<long long>(k));
        if (togliIn)
            L -= c.ConIn3D / 2.0;
        if (togliFi)
            L -= c.ConFi3D / 2.0;
        const double passo = L / (n - 1);
        const double x0 = togliIn ? c.ConIn3D / 2.0 : 0.0;
        double x = x0;
        for (std::size_t q = 0; q < m[0].size(); ++q) {
            auto& s = m[0][q];
            if (date)
                x = x0 + std::clamp<double>(o.AscisseDate[q], 0.0, std::max(L, 0.0));
            s.Media = false;
            s.Xtot = static_cast<float>(x);
            // The member holding x; beyond the last one, its far end.
            std::size_t k = 0;
            double r = x;
            while (r > el.Luci[k]) {
                if (k + 1 < num) {
                    r -= el.Luci[k];
                    ++k;
                } else {
                    r = el.Luci[k];
                }
            }
            s.Elem = static_cast<int32_t>(k + 1);
            s.Xrel = static_cast<float>(r);
            x += passo;
        }
        RiempiSezVerAsteCampata(o, m, el, c, inv, calc, calcInv);
        // From here on the span is one element over its clear length.
        el.NodiInp[1] = vantor::At(el.NodiInp, el.Num);
        el.Ridimenziona(1);
        el.Luci[0] = c.Luce - c.ConIn3D / 2 - c.ConFi3D / 2;
    } else if (!o.AscisseDate.empty() && c.Mater == MatCA) {
        // A broken span at the caller's abscissae: each on the member that
        // holds it, one row per member (a member holding none keeps an
        // empty row), abscissae along the whole span from its start node.
        LiberaSezVerAste(m);
        m.assign(num, {});
        double L = 0;
        for (std::size_t k = 0; k < num; ++k)
            L += vantor::At(el.Luci, static_cast<long long>(k));
        const double x0 = togliIn ? c.ConIn3D / 2.0 : 0.0;
        L -= x0 + (togliFi ? c.ConFi3D / 2.0 : 0.0);
        for (const float a : o.AscisseDate) {
            const double x = x0 + std::clamp<double>(a, 0.0, std::max(L, 0.0));
            std::size_t k = 0;
            double r = x;
            while (k + 1 < num && r > el.Luci[k]) {
                r -= el.Luci[k];
                ++k;
            }
            TSezVerAste s;
            s.Media = false;
            s.Xtot = static_cast<float>(x);
            s.Elem = static_cast<int32_t>(k + 1);
            s.Xrel = static_cast<float>(std::min<double>(r, el.Luci[k]));
            m[k].push_back(std::move(s));
        }
        RiempiSezVerAsteCampata(o, m, el, c, inv, calc, calcInv);
    } else {
        m.assign(num, std::vector<TSezVerAste>(static_cast<std::size_t>(n)));
        for (std::size_t k = 0; k < num; ++k) {
            double l = vantor::At(el.Luci, static_cast<long long>(k));
            if (k == 0 && togliIn)
                l -= c.ConIn3D / 2.0;
            if (k + 1 == num && togliFi)
                l -= c.ConFi3D / 2.0;
            const double passo = l / (n - 1);
            double x = k == 0 && togliIn ? c.ConIn3D / 2.0 : 0.0;
            for (auto& s : m[k]) {
                s.Media = false;
                s.Xtot = static_cast<float>(x);
                s.Elem = static_cast<int32_t>(k + 1);
                s.Xrel = static_cast<float>(x);
                x += passo;
            }
        }
        // The steel check reads its forces itself.
        if (c.Mater == MatAcciaio)
            ImpostaFileCalcoloCampata(true, c, o.PremAutoportante, o.Valutazione, calc, calcInv);
        else
            RiempiSezVerAsteCampata(o, m, el, c, inv, calc, calcInv);
    }
    c.SpostaSollI = false;
    c.SpostaSollF = false;
}

void ImpostaOpzioniPGA(TOpzioniSezioniCampata& o, const corlin::TPGA_PreferenzeCalcolo& p)
{
    o.PgaElastico = p.TaglioEsistentiQ15 != 0 || p.TaglioRinforzatiQ15 != 0;
    o.PgaPermanenti = p.CarichiGravitaPGA;
}

} // namespace checkdata
