/*
 * Chooses the cross-ties of a column section and checks the ductility detailing of its stirrups.
 * VerificaDettagliArmaturaColonna drives the checks: CalcolaLegatureColonna adds ties to the bars
 * already held, CalcolaDistanzeTondiniSezione turns the held bars into distances round the core,
 * and these go to a detailing check passed in as a callback and to the confinement pressure check.
 * Both checks leave their outcome in a TBloccoDuttilita, from which the driver reads it back.
 * Section coordinates come in cm with bar diameters in mm; the distances and spacings of the
 * checks are in mm.
 */
#include "checkdata/sections/ULegatureColonna.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {
constexpr double MaxSingolo = std::numeric_limits<float>::max();
double Dist(const TBarraSezione& a, const TBarraSezione& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
} // namespace

double DistanzaMaxBarreTrattenute(const TDatiLegature& d)
{
    // In cm. 5000 acts as no limit under the other codes; Forza or Duttilita can lower the figure
    // to PassoMaxLeg but never raise it.
    double s = 5000;
    if (d.CodiceNorma == vantor::TNormativa::DM2008 || d.CodiceNorma == vantor::TNormativa::DM2018)
        s = d.ClasseDuttilita == 1 ? 15 : 20;
    if (d.Forza || d.Duttilita)
        s = std::min<double>(s, d.PassoMaxLeg);
    return s;
}

void CalcolaLegatureColonna(const TDatiLegature& d, const std::vector<TBarraSezione>& barre,
                            const vantor::TMatPointS& contorni, const vantor::TMatPointS& staffe, TVetLegature& out)
{
    out.clear();
    if (!d.CalcestruzzoArmato)
        return;
    // The limits of the package's section record.
    if (barre.size() > 1501)
        vantor::LanciaRangeError(static_cast<long long>(barre.size()), 0, 1501);
    if (contorni.size() > 22)
        vantor::LanciaRangeError(static_cast<long long>(contorni.size()), 0, 22);
    for (const auto& p : contorni)
        if (p.size() > 50)
            vantor::LanciaRangeError(static_cast<long long>(p.size()), 0, 50);
    const double S = DistanzaMaxBarreTrattenute(d);
    const std::size_t nb = barre.size();
    std::vector<bool> tenuta(nb, false);
    // A bar starts as held when a stirrup corner lies less than one bar diameter from its axis,
    // 1.6 cm for a 16 mm bar. The flags outlive each side: a bar tied from one side counts as held
    // on the next.
    for (std::size_t i = 0; i < nb; ++i)
        for (const auto& st : staffe)
            for (const auto& p : st)
                if (std::hypot(p.X - barre[i].X, p.Y - barre[i].Y) < barre[i].Diametro / 10.0)
                    tenuta[i] = true;
    // Greatest depth, in cm, at which a bar still belongs to a side. Stirrup 8 mm, cover 3 cm and
    // bar 16 mm give 0.8 + 3 + 1.6 = 5.4, against a bar axis at 4.6: half a bar of margin.
    const double D = d.DiaStaffa / 10.0 + d.Cop + d.DiametroLong / 10.0;

    for (const auto& poli : contorni) {
        const std::size_t nv = poli.size();
        for (std::size_t j = 0; j < nv && nv >= 2; ++j) {
            float x1 = poli[j].X, y1 = poli[j].Y, x2 = poli[(j + 1) % nv].X, y2 = poli[(j + 1) % nv].Y;
            // Lengthening the side by D lets a bar near a corner count even where its foot falls a
            // little beyond the side's end.
            vantor::Libreriag::prolungaSegmento(x1, y1, x2, y2, D, D);
            // Side bars, by distance from the extended side's first end.
            std::vector<std::pair<double, std::size_t>> lato;
            std::vector<bool> suLato(nb, false);
            for (std::size_t i = 0; i < nb; ++i) {
                float fx = 0, fy = 0;
                vantor::Matematica::Intort(x1, y1, x2, y2, barre[i].X, barre[i].Y, fx, fy);
                if (!vantor::Libreriag::ptInSegmento({fx, fy}, {x1, y1}, {x2, y2}, 2))
                    continue;
                if (std::hypot(fx - barre[i].X, fy - barre[i].Y) > D)
                    continue;
                lato.push_back({std::hypot(barre[i].X - x1, barre[i].Y - y1), i});
                suLato[i] = true;
            }
            if (lato.empty())
                continue;
            // Both walks below rely on this order: they count free bars in a row and measure gaps
            // between successive held bars.
            std::stable_sort(lato.begin(), lato.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            int conta = 0;
            // Ties bar b to the nearest free bar across the section on the
            // perpendicular to the side through b.
            const auto lega = [&](std::size_t b) {
                float mx = 0, my = 0;
                vantor::Matematica::Intort(x1, y1, x2, y2, barre[b].X, barre[b].Y, mx, my);
                double minRetta = MaxSingolo, minDist = MaxSingolo;
                std::size_t partner = nb;
                for (std::size_t p = 0; p < nb; ++p) {
                    // Bars on this same side are out, b itself among them, and so are held bars: a
                    // tie joins two free bars or is not placed.
                    if (suLato[p] || tenuta[p])
                        continue;
                    const double dr = std::abs(
                        vantor::Matematica::DistPuntoRetta(barre[b].X, barre[b].Y, mx, my, barre[p].X, barre[p].Y));
                    // The partner must lie within one diameter of b from the perpendicular, so
                    // under 2 cm for a 20 mm bar.
                    if (dr >= barre[b].Diametro / 10.0 || dr >= minRetta)
                        continue;
                    minRetta = dr;
                    if (Dist(barre[b], barre[p]) < minDist) {
                        minDist = Dist(barre[b], barre[p]);
                        partner = p;
                    }
                }
                // With no free bar opposite, nothing is recorded and b stays free.
                if (partner == nb)
                    return false;
                tenuta[b] = tenuta[partner] = true;
                // Zero-based indices into barre; VerificaDettagliArmaturaColonna applies them to
                // its own flags.
                out.push_back({static_cast<int32_t>(b), static_cast<int32_t>(partner)});
                conta = 0;
                return true;
            };
            // Ties the second free bar in a row, or one farther than S from the nearest held bar
            // of the side. With held ends, three free bars between them, 10 cm steps and S = 20,
            // the first is passed (conta 1, 10 cm away), the second tied (conta 2), the third
            // passed as conta restarted.
            if (d.CodiceNorma == vantor::TNormativa::DM2008) {
                for (const auto& [x, b] : lato) {
                    if (tenuta[b]) {
                        conta = 0;
                        continue;
                    }
                    ++conta;
                    double vicina = MaxSingolo;
                    // Without a held bar on the side vicina keeps its huge starting value; the
                    // flag stops that from reading as a distance above S.
                    bool esiste = false;
                    for (const auto& [y, o] : lato)
                        if (o != b && tenuta[o]) {
                            esiste = true;
                            vicina = std::min(vicina, Dist(barre[b], barre[o]));
                        }
                    if (conta == 2 || (esiste && vicina > S))
                        lega(b);
                }
            } else {
                // Each tie holds one more bar: the walk ends within the bars.
                std::size_t j = 0;
                // Looks at the gap from a held bar to the next held one and, if wider than S, ties
                // the free bar nearest its middle, then measures again from the same bar. Held
                // bars at 0 and 60 cm, free ones at 15, 30 and 45 and S = 20: 30 is tied first,
                // then 15, then 45. This j runs over lato and hides the side's index.
                while (j + 1 < lato.size()) {
                    bool aggiunta = false;
                    if (tenuta[lato[j].second]) {
                        std::size_t c = j + 1;
                        while (c < lato.size() && !tenuta[lato[c].second])
                            ++c;
                        const auto& A = barre[lato[j].second];
                        if (c < lato.size() && Dist(A, barre[lato[c].second]) > S) {
                            const auto& C = barre[lato[c].second];
                            const double mx = (A.X + C.X) / 2, my = (A.Y + C.Y) / 2;
                            // 0 can stand for none found, because k starts at j + 1.
                            std::size_t migliore = 0;
                            double dm = MaxSingolo;
                            for (std::size_t k = j + 1; k < c; ++k) {
                                const auto& B = barre[lato[k].second];
                                const double dd = std::hypot(B.X - mx, B.Y - my);
                                if (dd < dm) {
                                    dm = dd;
                                    migliore = k;
                                }
                            }
                            if (migliore != 0)
                                aggiunta = lega(lato[migliore].second);
                        }
                    }
                    // Also moves on when no partner was found, or the walk would try the same gap
                    // forever.
                    if (!aggiunta)
                        ++j;
                }
            }
        }
    }
}

} // namespace checkdata

// ---------------------------------------------------------------------------
// Ductility detailing of column ties.

namespace checkdata {

namespace {
// Foot of a bar on the core line: s puts the bars in order round it, p is what the distances are
// measured between.
struct TProiezione {
    double s = 0; // abscissa along the line
    vantor::TPointS p;
};
// Nearest point of the closed line `l` to `q`, with its abscissa.
TProiezione Proietta(const vantor::TVetPointS& l, const vantor::TPointS& q)
{
    TProiezione best;
    double dmin = std::numeric_limits<double>::max(), s0 = 0;
    const std::size_t n = l.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = l[i];
        const auto& b = l[(i + 1) % n];
        const double dx = b.X - a.X, dy = b.Y - a.Y, L2 = dx * dx + dy * dy;
        // A side of no length would divide by zero; its first point is taken instead.
        double t = L2 > 0 ? ((q.X - a.X) * dx + (q.Y - a.Y) * dy) / L2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double x = a.X + t * dx, y = a.Y + t * dy;
        const double d = std::hypot(q.X - x, q.Y - y);
        // Strict, so a point equally near two sides keeps the abscissa of the earlier one.
        if (d < dmin) {
            dmin = d;
            best.s = s0 + t * std::sqrt(L2);
            best.p = {static_cast<float>(x), static_cast<float>(y)};
        }
        // Added after the side is handled, so s runs from the line's first point.
        s0 += std::sqrt(L2);
    }
    return best;
}
} // namespace

std::vector<float> CalcolaDistanzeTondiniSezione(const vantor::TVetPointS& contorno,
                                                 const vantor::TVetPointS& barre, double offset)
{
    std::vector<float> d;
    // An empty result sets no distance limit in VerificaDettagliStaffe and leaves alfaN at 1 in
    // CalcolaPressioneConfinamento.
    if (contorno.size() < 3 || barre.size() < 2)
        return d;
    // The core line: the outline moved inwards (the area's sign tells the
    // direction of the outline).
    double area = 0;
    // Twice the signed area, used only for its sign. A 300 x 300 square listed counter-clockwise
    // gives +180000, so the offset is passed as negative.
    for (std::size_t i = 0; i < contorno.size(); ++i) {
        const auto& a = contorno[i];
        const auto& b = contorno[(i + 1) % contorno.size()];
        area += static_cast<double>(a.X) * b.Y - static_cast<double>(b.X) * a.Y;
    }
    // Must come before the copy into the fixed arrays below.
    if (contorno.size() > 1001)
        vantor::LanciaRangeError(static_cast<long long>(contorno.size()) - 1, 0, 1000);
    vantor::TPointArrayS pc{}, pi{};
    for (std::size_t i = 0; i < contorno.size(); ++i)
        pc[static_cast<int>(i)] = contorno[i];
    const int nv = static_cast<int>(contorno.size());
    vantor::Poligoni::OffSet_Poligono(nv, pc, area > 0 ? -offset : offset, pi);
    vantor::TVetPointS linea;
    for (int i = 0; i < nv; ++i)
        linea.push_back(pi[i]);
    std::vector<TProiezione> p;
    for (const auto& b : barre)
        p.push_back(Proietta(linea, b));
    std::sort(p.begin(), p.end(), [](const TProiezione& a, const TProiezione& b) { return a.s < b.s; });
    // The last bar pairs with the first, so n bars give n distances. Each is the straight chord
    // between two feet, not the length along the core line, even across a corner.
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i].p;
        const auto& b = p[(i + 1) % p.size()].p;
        d.push_back(static_cast<float>(std::hypot(b.X - a.X, b.Y - a.Y)));
    }
    return d;
}

void IntervalloSforzoNormaleSismico(corlin::TPreparaDatiInviluppo* inv, int tipo, int asta,
                                    const std::vector<double>& posizioni, float& nMin, float& nMax)
{
    // Starts as an inverted range. Without a seismic combination it stays so, and
    // DisponiArmaturaPilastroCircolare takes an nMax still at this value as zero axial force.
    nMin = std::numeric_limits<float>::max();
    nMax = -std::numeric_limits<float>::max();
    if (inv == nullptr)
        return;
    const auto t = static_cast<corlin::TTipoVerifica>(tipo);
    const int n = inv->getDatiInviluppi(t);
    auto una = std::make_unique<corlin::TDatiInviluppo>();
    for (int c = 1; c <= n; ++c) {
        if (!inv->CombSismica(t, c))
            continue;
        inv->getDatiInviluppoCombSingola(t, c, *una);
        const auto e = inv->GetDiagAstaUtente(asta, t, *una, 4, posizioni.empty() ? nullptr : &posizioni, 1.0);
        // At most 20 stations are read, even when more positions are given.
        const std::size_t k = posizioni.empty() ? 20 : std::min<std::size_t>(posizioni.size(), 20);
        for (std::size_t j = 0; j < k; ++j)
            for (const auto* b : {&e.Min, &e.Max}) {
                // The sign is turned, which swaps lowest and highest; that is why both Min and Max
                // feed both limits. Compression is positive in the result.
                const float c2 = static_cast<float>(-b->Valori[j][3]);
                nMin = std::min(nMin, c2);
                nMax = std::max(nMax, c2);
            }
    }
}

double PassoMassimoZonaCritica(const TDettagliStaffe& d)
{
    // All in mm, the smallest of three limits. A 300 mm core with 16 mm bars gives min(100, 125,
    // 96) = 96 in high ductility and min(150, 175, 128) = 128 otherwise.
    const double a = d.AltaDuttilita ? d.b0min / 3 : d.b0min / 2;
    const double b = d.AltaDuttilita ? 125.0 : 175.0;
    const double c = (d.AltaDuttilita ? 6 : 8) * d.diamLongMin;
    return std::min({a, b, c});
}

bool VerificaDettagliStaffe(const TDettagliStaffe& d, const std::vector<float>& distanze, double passo)
{
    const double dmax = d.AltaDuttilita ? 150.0 : 200.0;
    // The small tolerance here and on the spacing lets a value equal to its limit pass despite
    // rounding.
    for (float x : distanze)
        if (x > dmax + 1e-6)
            return false;
    return d.diamStaffa >= 6 && passo <= PassoMassimoZonaCritica(d) + 1e-6;
}

double CalcolaPressioneConfinamento(const TDatiPressione& d, const std::vector<float>& distanze, double passo,
                                    double /*diamLongMin*/, double diamStaffa, double fyd)
{
    // Written as negated comparisons so that a NaN also ends here with no pressure. A circular
    // section needs by0 above 0 too, though only bx0, its core diameter, enters the formula.
    if (!(passo > 0) || !(d.bx0 > 0) || !(d.by0 > 0))
        return 0;
    const double Aw = 3.14159265358979323846 * diamStaffa * diamStaffa / 4;
    double alfaN = 1, alfaS = 1;
    if (FormaTipologia(d.Forma) == TFormaTipologia::Circolare) {
        alfaS = std::pow(std::max(0.0, 1 - passo / (2 * d.bx0)), 2);
        const double rho = 4 * Aw / (d.bx0 * passo);
        return alfaS * rho * fyd / 2;
    }
    double somma = 0;
    for (float b : distanze)
        somma += static_cast<double>(b) * b;
    // Share of the core confined between held bars. On a 300 x 300 core, eight bars 150 mm apart
    // give 1 - 180000 / 540000 = 0.667; a spacing of 100 mm then gives alfaS = 0.833 squared =
    // 0.694.
    alfaN = std::max(0.0, 1 - somma / (6 * d.bx0 * d.by0));
    alfaS = std::max(0.0, (1 - passo / (2 * d.bx0)) * (1 - passo / (2 * d.by0)));
    // Lateral pressure in each direction, the smaller governs.
    const double px = d.BracciY * Aw * fyd / (passo * d.bx0);
    const double py = d.BracciX * Aw * fyd / (passo * d.by0);
    // Each direction spreads the force of its legs over the spacing times the core side they
    // cross.
    return alfaN * alfaS * std::min(px, py);
}

void DisponiArmaturaPilastroCircolare(const TDatiProgettoDuttilita& dp, const std::vector<float>& /*distanze*/,
                                      const TContestoDuttilitaColonna& ctx, const TBloccoDuttilita& b,
                                      double pressione, float nMax, float /*nMin*/)
{
    b.Imposta(true, true);
    if (!(ctx.Ac > 0) || !(ctx.fcd > 0) || !(ctx.b0 > 0))
        throw vantor::EMovra("Dati della sezione non validi per la verifica di duttilità");
    // Curvature ductility of the weaker direction.
    auto mu = [](float q0, float T1, float TC) {
        if (q0 <= 0)
            return 1.0;
        // For q0 = 3 and TC = 0.5, T1 = 0.8 gives 2 * 3 - 1 = 5, while T1 = 0.25 gives 1 + 2 * 2 *
        // 2 = 9: a short period raises the demand. The floor on T1 avoids a division by zero.
        return T1 >= TC ? 2.0 * q0 - 1 : 1 + 2.0 * (q0 - 1) * TC / std::max(T1, 1e-6f);
    };
    const double muPhi = std::max(mu(dp.q0x, dp.T1x, dp.TCx), mu(dp.q0y, dp.T1y, dp.TCy));
    // Compression in daN, the section in mm and N/mm2.
    const double N = nMax > -std::numeric_limits<float>::max() ? std::max(0.0f, nMax) * 10.0 : 0.0;
    // Dimensionless only if Ac is in mm² and fcd in N/mm², as N has been turned from daN into
    // newtons; tension counts as zero.
    const double nud = N / (ctx.Ac * ctx.fcd);
    // With muPhi 5, nud 0.2, epsSyd 0.002 and bc / b0 = 1.25 the demand is 0.075 - 0.035 = 0.04,
    // met at fcd = 20 by a pressure of 0.4. At low axial force it turns negative and any pressure
    // meets it.
    const double richiesto = 30 * muPhi * nud * ctx.epsSyd * ctx.bc / ctx.b0 - 0.035;
    const double disponibile = 2 * pressione / ctx.fcd;
    b.Imposta(true, disponibile >= richiesto);
}

double VerificaStaffeConfinamentoNtc(bool verifica, const TDatiDettagliColonna& d, const std::vector<float>& distanze,
                                     double passo, const TBloccoDuttilita& b)
{
    TDettagliStaffe t;
    t.AltaDuttilita = d.AltaDuttilita;
    t.b0min = std::min(d.Sezione.bx0, d.Sezione.by0);
    t.diamLongMin = d.DiamLongMin;
    t.diamStaffa = d.DiamStaffa;
    const double smax = PassoMassimoZonaCritica(t);
    double s = passo;
    if (!verifica) {
        // Design mode takes the widest multiple of the step within the limit: 96 with a step of 10
        // gives 90. The 1e-9 keeps an exact multiple from dropping a step. A larger incoming passo
        // is kept, and the check below then fails it.
        const double step = std::max(1.0, d.PassoStepMm);
        s = std::max(passo, std::floor(smax / step + 1e-9) * step);
    }
    b.Imposta(true, VerificaDettagliStaffe(t, distanze, s));
    return s;
}

bool VerificaDettagliArmaturaColonna(bool verifica, const TDatiDettagliColonna& d, const TBloccoDuttilita& bd,
                                     const TBloccoDuttilita& bc, float& risultato,
                                     const TVerificaConfinamento& verificaConfinamento)
{
    // Held bars: corners and tied bars, and those a cross-tie holds.
    std::vector<bool> tenuta(d.Barre.size(), false);
    // TipiBarre may be shorter than Barre; bars without a type start as not held.
    for (std::size_t i = 0; i < d.Barre.size(); ++i)
        if (i < d.TipiBarre.size() && (d.TipiBarre[i] == 1 || d.TipiBarre[i] == 2))
            tenuta[i] = true;
    TVetLegature leg;
    CalcolaLegatureColonna(d.Legature, d.Barre, vantor::TMatPointS{d.Contorno}, d.Staffe, leg);
    for (const auto& l : leg) {
        vantor::At(tenuta, l.TonIn) = true;
        vantor::At(tenuta, l.TonFi) = true;
    }
    double dMax = 0;
    vantor::TVetPointS tenuteMm, contornoMm;
    for (std::size_t i = 0; i < d.Barre.size(); ++i) {
        dMax = std::max<double>(dMax, d.Barre[i].Diametro);
        if (tenuta[i])
            tenuteMm.push_back({d.Barre[i].X * 10, d.Barre[i].Y * 10});
    }
    for (const auto& p : d.Contorno)
        contornoMm.push_back({p.X * 10, p.Y * 10});
    // In mm, the same depth as D in CalcolaLegatureColonna but with the largest diameter present:
    // 3 cm cover, 16 mm bars and 8 mm stirrups give 54.
    const auto distanze = CalcolaDistanzeTondiniSezione(contornoMm, tenuteMm, 10 * d.Cop + dMax + d.DiamStaffa);

    const double inf = std::numeric_limits<float>::infinity();
    const int tipo = d.TipoVerificaDuttilita;
    TEsitoDuttilita conf, press;
    // Type 1 runs the detailing check alone, 2 the pressure check alone, 3 both; 4 runs only the
    // pressure check, at the given spacing even in design mode. Another value runs neither.
    if (tipo == 1 || tipo == 3) {
        const double s = verificaConfinamento(verifica, d, distanze, verifica ? d.PassoUltimoBlocco : d.PassoMinimoCm * 10, bd);
        conf = {bd.Eseguita(), bd.Esito(), static_cast<float>(s)};
    } else {
        // A check that is not asked for counts as passed with an infinite spacing.
        bd.Imposta(false, true);
        conf = {false, true, static_cast<float>(inf)};
    }
    auto pressione = [&](double s) {
        const double p = CalcolaPressioneConfinamento(d.Sezione, distanze, s, d.DiamLongMin, d.DiamStaffa, d.fydStaffe);
        DisponiArmaturaPilastroCircolare(d.Progetto, distanze, d.Contesto, bc, p, d.NMax, d.NMin);
    };
    if (tipo == 4 || ((tipo == 2 || tipo == 3) && verifica)) {
        pressione(d.PassoUltimoBlocco);
        press = {bc.Eseguita(), bc.Esito(), static_cast<float>(d.PassoUltimoBlocco)};
    } else if (tipo == 2 || tipo == 3) {
        // The search goes down from one step above the last block's spacing and stops at the first
        // that passes: from 150 with a step of 10 it tries 160, 150, 140 and so on. bc holds the
        // outcome of the latest trial, so press is filled only after the loop.
        const double passo = std::max(1.0, d.PassoStepMm);
        double s = d.PassoUltimoBlocco + passo;
        pressione(s);
        // Every step lowers the spacing: the loop ends at the smallest one.
        while (!bc.Esito() && s > d.PassoMinimoCm * 10) {
            s -= passo;
            pressione(s);
        }
        press = {bc.Eseguita(), bc.Esito(), static_cast<float>(s)};
    } else {
        bc.Imposta(false, true);
        press = {false, true, static_cast<float>(inf)};
    }
    float passo = 0;
    const bool esito = ScegliVerificaDuttilitaGovernante(conf, press, passo);
    if (!conf.Eseguita)
        bd.p[bd.OffEseguita] = 0;
    if (!press.Eseguita)
        bc.p[bc.OffEseguita] = 0;
    // From mm to cm; an infinite spacing is handed on as it is.
    risultato = std::isinf(passo) ? passo : passo / 10;
    return esito;
}

} // namespace checkdata
