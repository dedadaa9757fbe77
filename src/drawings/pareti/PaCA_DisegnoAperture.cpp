#include "drawings/pareti/PaCA_DisegnoAperture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <span>
#include <utility>

#include "drawings/testi/UTestoPassoFerri.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/sections/UFerriPareteGeneratore.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::pareti {

namespace {

namespace Z = checks::PezzoPareteCA;
namespace M = checks::PezzoMaschioAperture;
namespace T = checks::PezzoTraveAperture;

constexpr int kColore = 256;  // by layer
constexpr float kTesto = 10;

double Reale(const uint8_t* b, std::size_t o)
{
    float v = 0;
    std::memcpy(&v, b + o, sizeof v);
    return std::isfinite(v) ? static_cast<double>(v) : 0.0;
}

// Evenly spaced stations from a to b, no farther apart than `passo`:
// rounding the count up never lays fewer bars than the design asked.
std::vector<double> Stazioni(double a, double b, double passo)
{
    std::vector<double> s;
    if (!(b > a) || !(passo > 0)) {
        if (b >= a)
            s.push_back(a);
        return s;
    }
    const int n = static_cast<int>(std::ceil((b - a) / passo - 1e-9)) + 1;
    for (int k = 0; k < n; ++k)
        s.push_back(a + (b - a) * k / (n - 1));
    return s;
}

double Lunghezza(const vantor::TVetPointS& p)
{
    double l = 0;
    for (std::size_t k = 1; k < p.size(); ++k)
        l += std::hypot(p[k].X - p[k - 1].X, p[k].Y - p[k - 1].Y);
    return l;
}

vantor::TVetPointS Linea(double x1, double y1, double x2, double y2)
{
    return {vantor::PointS(static_cast<float>(x1), static_cast<float>(y1)),
            vantor::PointS(static_cast<float>(x2), static_cast<float>(y2))};
}

// A closed stirrup w × h with its two hooks of `gancio` (drawn as the
// usual tick at a corner): its length 2 (w + h) + 2 gancio.
vantor::TVetPointS SagomaStaffa(double w, double h, double gancio)
{
    // Bent to whole centimetres, as the schedule measures each leg.
    w = std::round(w);
    h = std::round(h);
    const double q = gancio / std::sqrt(2.0);
    auto P = [](double x, double y) { return vantor::PointS(static_cast<float>(x), static_cast<float>(y)); };
    return {P(q, h - q), P(0, h), P(0, 0), P(w, 0), P(w, h), P(0, h), P(q, h - q)};
}

std::string Diametro(int n, int fi)
{
    return std::to_string(n) + "Ø" + std::to_string(fi);
}

vantor::TVetPointS Rettangolo(double x0, double y0, double x1, double y1)
{
    return {vantor::PointS(static_cast<float>(x0), static_cast<float>(y0)),
            vantor::PointS(static_cast<float>(x1), static_cast<float>(y0)),
            vantor::PointS(static_cast<float>(x1), static_cast<float>(y1)),
            vantor::PointS(static_cast<float>(x0), static_cast<float>(y1)),
            vantor::PointS(static_cast<float>(x0), static_cast<float>(y0))};
}

// The height of the top of the outline `p` at the abscissa x: the highest
// point of the outline on the vertical through x (-inf where none).
double SommitaProfilo(const vantor::TVetPointS& p, double x)
{
    double y = -HUGE_VAL;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& a = p[k];
        const auto& b = p[(k + 1) % p.size()];
        const double x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
        if (x < x0 - 0.01 || x > x1 + 0.01)
            continue;
        if (x1 - x0 < 0.01)
            y = std::max({y, double(a.Y), double(b.Y)});
        else
            y = std::max(y, a.Y + (b.Y - a.Y) * std::clamp((x - a.X) / (double(b.X) - a.X), 0.0, 1.0));
    }
    return y;
}

// Where a pier's bars lie: the rows along the wall and the bars of a row
// across it. A plain wall's rows are spread evenly inside the horizontal
// bars, a bar at each face; a block wall's rows stand at its blocks'
// cores, as the pier check laid them (the block pattern runs over the
// whole wall), with as many bars a row as the block holds.
void PosizioniMaschio(const TGraficizzAperture& g, const checks::TGeometriaBloccoCassero* blocco,
                      TMaschioGrafAperture& m, const uint8_t* record = nullptr)
{
    const double c = g.Copriferro, t = g.Pannelli[static_cast<std::size_t>(m.Pannello)].Spessore;
    m.PosizioniV.clear();
    m.PosizioniT.clear();
    m.PosizioniO.clear();
    if (blocco) {
        m.PosizioniV = checks::PosizioniBarreCassero(*blocco, g.L, m.Geo.Da, m.Geo.A, static_cast<uint8_t>(m.FiV),
                                                     static_cast<uint8_t>(m.FiO));
        m.PosizioniT = checks::PosizioniTrasversaliCassero(*blocco, static_cast<uint8_t>(m.FiV),
                                                           static_cast<uint8_t>(m.FiO));
        // The course bars inside the core, beside the vertical ones.
        const double n0 = blocco->XNucleo, n1 = blocco->XNucleo + blocco->LarghezzaNucleo;
        if (blocco->Barre == 2)
            m.PosizioniO = {n0 + 1.5 + m.FiO / 20.0, n1 - 1.5 - m.FiO / 20.0};
        else
            m.PosizioniO = {(n0 + n1) / 2 - m.FiV / 20.0 - m.FiO / 20.0};
        return;
    }
    const double rientro = c + m.FiO / 10.0 + m.FiV / 20.0;
    // The rows where the check laid them: a pier's confined ends and web.
    checks::TBandeVerticaliAperture bande;
    if (record && !blocco && checks::BandeMaschioDaRecord(record, true, m.Geo.L(), bande)) {
        m.FiV = bande.FiBordo;
        m.FiC = bande.FiCentro;
        m.Righe = static_cast<int>(bande.Posizioni.size());
        for (std::size_t k = 0; k < bande.Posizioni.size(); ++k) {
            m.PosizioniV.push_back(m.Geo.Da + bande.Posizioni[k]);
            m.DiametriV.push_back(bande.Diametri[k]);
            m.ConfinataV.push_back(bande.Posizioni[k] < bande.lc || bande.Posizioni[k] > m.Geo.L() - bande.lc);
        }
        const double r = c + m.FiO / 10.0 + m.FiV / 20.0;
        m.PosizioniT = {r, t - r};
        m.PosizioniO = {c + m.FiO / 20.0, t - c - m.FiO / 20.0};
        return;
    }
    const int righe = std::max(m.Righe, 2);
    const double a = m.Geo.Da + rientro, b = m.Geo.A - rientro;
    for (int k = 0; k < righe && b > a; ++k)
        m.PosizioniV.push_back(a + (b - a) * k / (righe - 1));
    m.PosizioniT = {rientro, t - rientro};
    m.PosizioniO = {c + m.FiO / 20.0, t - c - m.FiO / 20.0};
}

// Where each end's edge stirrups stand (axis to axis): from the cover at
// the pier's end round its end rows to the first row whose distance from
// the end row reaches the run the design enclosed (its reach less one
// vertical and one stirrup diameter, measured on its own rows); the
// stirrup's axis a bar and a stirrup radius past that row. Rounding up to
// a laid row, never down: a stirrup closes round a bar.
void EstremiBordiMaschio(const TGraficizzAperture& g, TMaschioGrafAperture& m)
{
    m.BordoSx0 = m.BordoSx1 = m.BordoDx0 = m.BordoDx1 = 0;
    const auto& b = m.Bordi;
    const auto& r = m.PosizioniV;
    if (!b.Presente() || r.size() < 2)
        return;
    const double fe = b.Diametro / 10.0;
    const double gc = g.Copriferro + std::max(fe / 2, m.FiO / 10.0 - fe / 2);
    auto fuori = [&](std::size_t i) { return m.FiRiga(i) / 20.0 + fe / 2; };
    if (b.PresenzaSx) {
        const double corsa = b.SviluppoSx - m.FiV / 10.0 - fe;
        std::size_t k = 1;
        while (k + 1 < r.size() && r[k] - r[0] < corsa - 1e-6)
            ++k;
        m.BordoSx0 = m.Geo.Da + gc;
        m.BordoSx1 = r[k] + fuori(k);
    }
    if (b.PresenzaDx) {
        const double corsa = b.SviluppoDx - m.FiV / 10.0 - fe;
        std::size_t k = r.size() - 2;
        while (k > 0 && r.back() - r[k] < corsa - 1e-6)
            --k;
        m.BordoDx0 = r[k] - fuori(k);
        m.BordoDx1 = m.Geo.A - gc;
    }
}

// The pier's plan section from its bars' places: outline, cores, the
// vertical bars end-on, a course of horizontal bars and the ties of the
// confined ends.
void SezioneMaschio(const TGraficizzAperture& g, const checks::TGeometriaBloccoCassero* blocco,
                    TMaschioGrafAperture& m)
{
    auto& s = m.Sezione;
    s = {};
    const double L = m.Geo.L(), t = g.Pannelli[static_cast<std::size_t>(m.Pannello)].Spessore, c = g.Copriferro;
    s.Contorno = Rettangolo(0, 0, L, t);
    if (blocco)
        for (const auto& n : checks::NucleiSezioneCassero(*blocco, g.L, m.Geo.Da, m.Geo.A))
            s.Nuclei.push_back(Rettangolo(n.first - m.Geo.Da, blocco->XNucleo, n.second - m.Geo.Da,
                                          blocco->XNucleo + blocco->LarghezzaNucleo));
    for (std::size_t i = 0; i < m.PosizioniV.size(); ++i)
        for (const double y : m.PosizioniT) {
            // A thinner web bar lies against the same horizontal bars.
            const double dy = (m.FiRiga(i) - m.FiV) / 20.0 * (y < t / 2 ? 1 : -1);
            s.Barre.push_back({m.PosizioniV[i] - m.Geo.Da, y + (blocco ? 0.0 : dy), m.FiRiga(i)});
        }
    for (const double y : m.PosizioniO)
        s.Orizzontali.push_back(Linea(c, y, L - c, y));
    if (m.LConf > 0 && m.FiTie > 0 && m.PassoTie > 0) {
        const double lc = std::min(m.LConf, L / 2);
        s.Legature.push_back(Rettangolo(c, c, lc, t - c));
        s.Legature.push_back(Rettangolo(L - lc, c, L - c, t - c));
    }
    if (m.Bordi.Presente()) {
        const double fe = m.Bordi.Diametro / 10.0;
        const double gc = c + std::max(fe / 2, m.FiO / 10.0 - fe / 2);
        if (m.BordoSx1 > m.BordoSx0)
            s.Bordi.push_back(Rettangolo(m.BordoSx0 - m.Geo.Da, gc, m.BordoSx1 - m.Geo.Da, t - gc));
        if (m.BordoDx1 > m.BordoDx0)
            s.Bordi.push_back(Rettangolo(m.BordoDx0 - m.Geo.Da, gc, m.BordoDx1 - m.Geo.Da, t - gc));
    }
}

// Whether a vertical bar at x going up past the top of its panel `j` by
// `sopra` would run into an opening of the panel above.
bool NelForoSopra(const TGraficizzAperture& g, std::size_t j, double x, double sopra)
{
    if (j + 1 >= g.Pannelli.size())
        return false;
    const auto& q = g.Pannelli[j + 1];
    for (const auto& f : g.Fori)
        if (f.Z >= q.Z0 - 1e-6 && f.Z < q.Z0 + sopra && x > f.X - g.Copriferro && x < f.X + f.B + g.Copriferro)
            return true;
    return false;
}

// Where a diagonal bar meets the two piers' faces: its only points strictly
// between its two ends along the wall (its anchorages end, or turn into a
// leg, at its first and last abscissae).
std::pair<vantor::TPointS, vantor::TPointS> FacceDiagonale(const vantor::TVetPointS& b)
{
    float lo = b.front().X, hi = b.front().X;
    for (const auto& q : b)
        lo = std::min(lo, q.X), hi = std::max(hi, q.X);
    std::vector<vantor::TPointS> dentro;
    for (const auto& q : b)
        if (q.X > lo + 1e-3f && q.X < hi - 1e-3f)
            dentro.push_back(q);
    if (dentro.size() == 2)
        return {dentro[0], dentro[1]};
    return {b[std::min<std::size_t>(1, b.size() - 1)], b[std::min<std::size_t>(2, b.size() - 1)]};
}

// The bars of the piers and of the lintels, in position order, panel by
// panel from the lowest: per pier its vertical bars, horizontal bars and
// edge ties; then per lintel its longitudinal bars, stirrups and diagonal
// bars.
void LaFerriAperture(TGraficizzAperture& g, const checkdata::TInputPSCA& in, const checks::TGeometriaBloccoCassero* blocco)
{
    const double c = g.Copriferro;
    const bool piu = g.Pannelli.size() > 1;
    int pos = 0;
    int pannello = 0;
    auto aggiungi = [&](TGruppoFerriAperture gr) {
        if (gr.Barre.empty() || gr.Fi <= 0)
            return;
        gr.Posizione = ++pos;
        gr.Pannello = pannello;
        gr.Lunghezza = std::round(gr.Lunghezza);
        g.Gruppi.push_back(std::move(gr));
    };
    auto nomePannello = [&](int j) { return piu ? " pannello " + std::to_string(j + 1) : std::string(); };
    for (std::size_t j = 0; j < g.Pannelli.size(); ++j) {
        pannello = static_cast<int>(j);
        const auto& P = g.Pannelli[j];
        const double z0 = P.Z0;
        const bool ultimo = j + 1 == g.Pannelli.size();
        int numero = 0;
        for (const auto& m : g.Maschi) {
            if (m.Pannello != pannello)
                continue;
            const std::string nome = "maschio " + std::to_string(++numero) + nomePannello(pannello);
            // Vertical bars inside the horizontal ones: from the panel's
            // base (lapped with the bars below) to the top, where they go
            // on into the panel or the wall above by the lap, or bend into
            // the floor (also where an opening of the panel above starts
            // within the lap).
            // Bars of the two shapes are two groups of the schedule.
            // A pier with confined ends: the end bars (Z.C.) and the web's
            // (Z.N.C.) are groups of their own, each with its diameter.
            // Under a sloping top each bar reaches the top over it: bars of
            // another length are another group (the lengths to the whole
            // centimetre, as the schedule lists them), in the bars' order.
            const bool bande = !m.ConfinataV.empty();
            for (int zona = 0; zona < (bande ? 2 : 1); ++zona) {
                std::vector<TGruppoFerriAperture> v[2];
                const int fiZona = bande && zona == 1 ? m.FiC : m.FiV;
                // The lap of the panel's materials, as the bars of the
                // panel below lap into this one.
                const double lap = LunghezzaSovrapposizionePannello(in, j, fiZona);
                for (std::size_t ir = 0; ir < m.PosizioniV.size(); ++ir) {
                    if (bande && m.ConfinataV[ir] != (zona == 0))
                        continue;
                    const double x = m.PosizioniV[ir];
                    const double hx = P.Sommita(x, g.L);
                    const bool dritta = (!ultimo || g.PareteSopra) && !NelForoSopra(g, j, x, lap);
                    vantor::TVetPointS p;
                    if (dritta)
                        p = Linea(x, z0, x, z0 + hx + lap);
                    else {
                        // The hook turns towards the pier's inside.
                        const double verso = x < (m.Geo.Da + m.Geo.A) / 2 ? 1 : -1;
                        p = Linea(x, z0, x, z0 + hx - c);
                        p.push_back(vantor::PointS(static_cast<float>(x + verso * 10 * fiZona / 10.0),
                                                   static_cast<float>(z0 + hx - c)));
                    }
                    auto& forma = v[dritta ? 0 : 1];
                    const double l = Lunghezza(p);
                    if (forma.empty() || (P.Inclinata() && std::lround(forma.back().Lunghezza) != std::lround(l)))
                        forma.emplace_back();
                    auto& gr = forma.back();
                    gr.Lunghezza = l;
                    if (gr.Sagoma.empty())
                        gr.Sagoma = p;
                    gr.Barre.push_back(std::move(p));
                }
                for (auto& forma : v)
                    for (auto& gr : forma) {
                        gr.Tipo = TTipoFerroAperture::Verticale;
                        gr.Fi = fiZona;
                        gr.Numero = static_cast<int>(gr.Barre.size() * m.PosizioniT.size());
                        gr.Descrizione = !bande ? "Verticali " + nome
                                                : (zona == 0 ? "Vert. Z.C. " : "Vert. Z.N.C. ") + nome;
                        aggiungi(std::move(gr));
                    }
                // On the foundation, cast first: starter bars at the same
                // rows, down to its bottom cover with a foot turned towards
                // the pier's inside, long enough below its top for the
                // anchorage, and up into the pier by the lap.
                if (j == 0 && g.HFondazione > c) {
                    const double anc = LunghezzaAncoraggioPannello(in, j, fiZona);
                    TGruppoFerriAperture r;
                    for (std::size_t ir = 0; ir < m.PosizioniV.size(); ++ir) {
                        if (bande && m.ConfinataV[ir] != (zona == 0))
                            continue;
                        const double x = m.PosizioniV[ir];
                        const int verso = x < (m.Geo.Da + m.Geo.A) / 2 ? 1 : -1;
                        vantor::TVetPointS q =
                            checks::SagomaRipresaParete(x, z0, g.HFondazione, c, anc, lap, fiZona, verso);
                        if (r.Sagoma.empty())
                            r.Sagoma = q;
                        r.Barre.push_back(std::move(q));
                    }
                    r.Tipo = TTipoFerroAperture::Verticale;
                    r.Ripresa = true;
                    r.Fi = fiZona;
                    r.Lunghezza = Lunghezza(r.Sagoma);
                    r.Numero = static_cast<int>(r.Barre.size() * m.PosizioniT.size());
                    r.Descrizione = (!bande ? std::string("Riprese ") : zona == 0 ? "Riprese Z.C. " : "Riprese Z.N.C. ") +
                                    nome;
                    aggiungi(std::move(r));
                }
            }
            // The horizontal bars, ties and edge stirrups run straight
            // across the pier: up to the lowest top over it.
            const double Hm = P.SommitaMin(m.Geo.Da, m.Geo.A, g.L);
            // Horizontal bars at each face across the pier, hooked around
            // the end bars.
            {
                TGruppoFerriAperture o;
                o.Tipo = TTipoFerroAperture::Orizzontale;
                o.Fi = m.FiO;
                const double x1 = m.Geo.Da + c, x2 = m.Geo.A - c;
                const double r = c + m.FiO / 20.0;
                for (const double y : Stazioni(z0 + r, z0 + Hm - r, m.PassoO))
                    o.Barre.push_back(Linea(x1, y, x2, y));
                o.Passo = m.PassoO;
                const double gancio = 10 * m.FiO / 10.0;
                o.Lunghezza = (x2 - x1) + 2 * gancio;
                o.Sagoma = {vantor::PointS(static_cast<float>(x1), static_cast<float>(gancio)),
                            vantor::PointS(static_cast<float>(x1), 0), vantor::PointS(static_cast<float>(x2), 0),
                            vantor::PointS(static_cast<float>(x2), static_cast<float>(gancio))};
                o.Numero = static_cast<int>(o.Barre.size() * m.PosizioniO.size());
                o.Descrizione = "Orizzontali " + nome;
                aggiungi(std::move(o));
            }
            // Ties of the confined ends, over the panel, each around the
            // end bars of its zone.
            if (m.LConf > 0 && m.FiTie > 0 && m.PassoTie > 0) {
                TGruppoFerriAperture t;
                t.Tipo = TTipoFerroAperture::Legatura;
                t.Fi = m.FiTie;
                const double lc = std::min(m.LConf, m.Geo.L() / 2);
                const double r = c + m.FiTie / 20.0;
                const auto quote = Stazioni(z0 + r, z0 + Hm - r, m.PassoTie);
                t.Passo = m.PassoTie;
                for (const double xa : {m.Geo.Da + c, m.Geo.A - c - (lc - c)})
                    for (const double y : quote)
                        t.Barre.push_back(Linea(xa, y, xa + lc - c, y));
                const double b = std::max(P.Spessore - 2 * c, 0.0);
                t.Sagoma = SagomaStaffa(lc - c, b, 10 * m.FiTie / 10.0);
                t.Lunghezza = Lunghezza(t.Sagoma);
                t.Numero = static_cast<int>(t.Barre.size());
                t.Descrizione = "Staffe zone confinate " + nome;
                aggiungi(std::move(t));
            }
            // The edge stirrups of each end within the critical height,
            // from the heights of the design (the first at half a spacing
            // from the panel's base, as the pier's other bars over the
            // panel: the design's height is the storey's), each closed
            // round the end rows.
            if (m.Bordi.Presente()) {
                const auto& b = m.Bordi;
                const double fe = b.Diametro / 10.0;
                const double gc = c + std::max(fe / 2, m.FiO / 10.0 - fe / 2);
                const double hb = std::min(b.SviluppoVerticale, Hm);
                TVettS quote;
                QuoteStaffeBordi(static_cast<float>(b.Interasse), static_cast<float>(hb), quote);
                const double altezza = std::max(P.Spessore - 2 * gc, 0.0);
                const struct {
                    bool c;
                    double x0, x1;
                    const char* lato;
                } estremi[] = {{b.PresenzaSx, m.BordoSx0, m.BordoSx1, "sx"}, {b.PresenzaDx, m.BordoDx0, m.BordoDx1, "dx"}};
                for (const auto& e : estremi) {
                    if (!e.c || !(e.x1 > e.x0))
                        continue;
                    TGruppoFerriAperture o;
                    o.Tipo = TTipoFerroAperture::Bordo;
                    o.Fi = b.Diametro;
                    for (const float q : quote)
                        o.Barre.push_back(Linea(e.x0, z0 + q, e.x1, z0 + q));
                    o.Sagoma = SagomaStaffa(e.x1 - e.x0, altezza, 10 * fe);
                    o.Lunghezza = Lunghezza(o.Sagoma);
                    o.Numero = static_cast<int>(o.Barre.size());
                    o.AltezzaBordo = hb;
                    o.Passo = b.Interasse;
                    o.Descrizione = std::string("Oriz. Inf. ") + e.lato + " " + nome;
                    aggiungi(std::move(o));
                }
            }
        }
        for (const auto& t : g.Travi) {
            if (t.Pannello != pannello)
                continue;
            const std::string nome = std::string(t.Geo.Sopra ? "trave sopra il foro " : "trave sotto il foro ") +
                                     std::to_string(t.Geo.Foro + 1) + nomePannello(pannello);
            // Longitudinal bars, top and bottom, inside the stirrups and
            // anchored into the piers beside the opening.
            // Under a sloping top a bar anchored into the lower pier
            // beside the lintel bends down along the top, inside its cover
            // (the top over a pier falls away from the lintel's top).
            auto sottoSommita = [&](const vantor::TVetPointS& b, double r) {
                vantor::TVetPointS q;
                for (const auto& p : b) {
                    const double y = std::min(double(p.Y), z0 + P.Sommita(p.X, g.L) - r);
                    q.push_back(vantor::PointS(p.X, static_cast<float>(y)));
                }
                return q;
            };
            {
                // Each end runs into its pier by the code's anchorage of the
                // bar with the bond where it lies: cast in the panel (the
                // pier to the panel's top), poor within 300 mm of that top
                // anywhere along the reach (EN 1992-1-1 8.4.2, Fig. 8.2),
                // never below the wall's count of diameters; to the whole
                // centimetre above, as the schedule lists a bar's stretches.
                const double semplice = LunghezzaAncoraggioPannello(in, j, t.FiLong);
                auto ancoraggio = [&](double faccia, double verso, double y) {
                    bool buona = true;
                    for (const double x : {faccia, faccia + verso * semplice}) {
                        const double h = P.Sommita(x, g.L);
                        buona = buona &&
                                checks::BuonaAderenza(static_cast<float>(10 * h), static_cast<float>(10 * (z0 + h - y)));
                    }
                    return std::ceil(LunghezzaAncoraggioLongitudinaliPannello(in, j, t.FiLong, buona) - 1e-3);
                };
                // The straight run stops at the wall's end, or at an opening
                // of the panel at the bar's height, inside the cover.
                auto limite = [&](double faccia, double verso, double y) {
                    double x = verso > 0 ? g.L - c : c;
                    for (const auto& f : g.Fori) {
                        if (!(y > f.Z && y < f.Z + f.H))
                            continue;
                        if (verso > 0 && f.X >= faccia - 1e-6)
                            x = std::min(x, f.X - c);
                        if (verso < 0 && f.X + f.B <= faccia + 1e-6)
                            x = std::max(x, f.X + f.B + c);
                    }
                    return x;
                };
                const double r = c + t.FiStaffe / 10.0 + t.FiLong / 20.0;
                const double ym = (t.Geo.ZBase + t.Geo.ZTesta) / 2;
                // A pier shorter than the straight anchorage: the bar turns
                // there, inside the cover, towards the lintel's middle
                // height (the other way where only that has the room), by
                // the length still missing; what the panel cannot hold is
                // told on the sheet, never drawn short.
                bool corta = false;
                auto barra = [&](double y) {
                    const double aa = ancoraggio(t.Geo.Da, -1, y), ab = ancoraggio(t.Geo.A, 1, y);
                    const double xa = std::max(t.Geo.Da - aa, limite(t.Geo.Da, -1, y)),
                                 xb = std::min(t.Geo.A + ab, limite(t.Geo.A, 1, y));
                    vantor::TVetPointS p{vantor::PointS(static_cast<float>(xa), static_cast<float>(y)),
                                         vantor::PointS(static_cast<float>(t.Geo.Da), static_cast<float>(y)),
                                         vantor::PointS(static_cast<float>(t.Geo.A), static_cast<float>(y)),
                                         vantor::PointS(static_cast<float>(xb), static_cast<float>(y))};
                    if (P.Inclinata())
                        p = sottoSommita(p, r);
                    p.erase(std::unique(p.begin(), p.end(),
                                        [](const auto& u, const auto& v) {
                                            return std::fabs(u.X - v.X) < 1e-3 && std::fabs(u.Y - v.Y) < 1e-3;
                                        }),
                            p.end());
                    auto gamba = [&](const vantor::TPointS& e, double manca) {
                        const double giu = e.Y - (z0 + c), su = z0 + P.Sommita(e.X, g.L) - c - e.Y;
                        double verso = e.Y > ym ? -1 : 1;
                        // The other way where only that holds it.
                        if ((verso < 0 ? giu : su) < manca - 1e-3 && (verso < 0 ? su : giu) >= manca - 1e-3)
                            verso = -verso;
                        const double spazio = verso < 0 ? giu : su;
                        if (manca > spazio + 1e-3)
                            corta = true;
                        return vantor::PointS(e.X, static_cast<float>(e.Y + verso * std::clamp(manca, 0.0, spazio)));
                    };
                    // The run beyond each face, along the bar.
                    double runA = 0, runB = 0;
                    for (std::size_t k = 1; k < p.size(); ++k) {
                        const double s = std::hypot(double(p[k].X) - p[k - 1].X, double(p[k].Y) - p[k - 1].Y);
                        if (p[k].X <= t.Geo.Da + 1e-3)
                            runA += s;
                        if (p[k - 1].X >= t.Geo.A - 1e-3)
                            runB += s;
                    }
                    if (runA < aa - 1e-3)
                        p.insert(p.begin(), gamba(p.front(), aa - runA));
                    if (runB < ab - 1e-3)
                        p.push_back(gamba(p.back(), ab - runB));
                    // By its bends only, as the schedule bends it (the
                    // piers' faces are no bends).
                    for (std::size_t k = 1; k + 1 < p.size();) {
                        const double ux = p[k].X - p[k - 1].X, uy = p[k].Y - p[k - 1].Y, vx = p[k + 1].X - p[k].X,
                                     vy = p[k + 1].Y - p[k].Y;
                        if (std::fabs(ux * vy - uy * vx) < 1e-6 * (1 + std::hypot(ux, uy) * std::hypot(vx, vy)))
                            p.erase(p.begin() + static_cast<std::ptrdiff_t>(k));
                        else
                            ++k;
                    }
                    return p;
                };
                TGruppoFerriAperture l;
                l.Tipo = TTipoFerroAperture::Longitudinale;
                l.Fi = t.FiLong;
                l.Numero = t.Ferri.Totale();
                l.Descrizione = "Longitudinali " + nome;
                auto sagoma = [](vantor::TVetPointS p, double y) {
                    for (auto& q : p)
                        q.Y -= static_cast<float>(y);
                    return p;
                };
                TGruppoFerriAperture sopra;
                std::vector<TGruppoFerriAperture> corsi;
                if (blocco) {
                    // A block lintel's bars lie in its courses, as many a
                    // course as the block holds: consecutive courses of one
                    // shape and length are one position of the schedule.
                    auto stessa = [](const vantor::TVetPointS& a, const vantor::TVetPointS& b) {
                        if (a.size() != b.size())
                            return false;
                        for (std::size_t k = 0; k < a.size(); ++k)
                            if (std::fabs(a[k].X - b[k].X) > 1e-3 || std::fabs(a[k].Y - b[k].Y) > 1e-3)
                                return false;
                        return true;
                    };
                    std::vector<std::pair<int, int>> da_a;
                    for (std::size_t k = 0; k < t.Ferri.Quote.size(); ++k) {
                        const double y = t.Geo.ZBase + t.Ferri.Quote[k];
                        vantor::TVetPointS b = barra(y);
                        vantor::TVetPointS f = sagoma(b, y);
                        if (!corsi.empty() && stessa(corsi.back().Sagoma, f) &&
                            std::lround(Lunghezza(b)) == std::lround(corsi.back().Lunghezza)) {
                            corsi.back().Barre.push_back(std::move(b));
                            corsi.back().Numero += t.Ferri.PerRiga;
                            da_a.back().second = static_cast<int>(k) + 1;
                            continue;
                        }
                        TGruppoFerriAperture x = l;
                        x.Lunghezza = Lunghezza(b);
                        x.Sagoma = std::move(f);
                        x.Numero = t.Ferri.PerRiga;
                        x.Barre = {std::move(b)};
                        corsi.push_back(std::move(x));
                        da_a.emplace_back(static_cast<int>(k) + 1, static_cast<int>(k) + 1);
                    }
                    if (corsi.size() > 1)
                        for (std::size_t k = 0; k < corsi.size(); ++k)
                            corsi[k].Descrizione =
                                (da_a[k].first == da_a[k].second
                                     ? "Longitudinali corso " + std::to_string(da_a[k].first)
                                     : "Longitudinali corsi " + std::to_string(da_a[k].first) + "-" +
                                           std::to_string(da_a[k].second)) +
                                " " + nome;
                } else if (t.Geo.Altezza() > 2 * r) {
                    vantor::TVetPointS bassa = barra(t.Geo.ZBase + r), alta = barra(t.Geo.ZTesta - r);
                    l.Lunghezza = Lunghezza(bassa);
                    l.Sagoma = sagoma(bassa, t.Geo.ZBase + r);
                    // A top bar of another length or shape (its bond, a
                    // sloping top, a leg the other way): its own position.
                    if (alta.size() != 2 || bassa.size() != 2 ||
                        std::lround(Lunghezza(alta)) != std::lround(l.Lunghezza)) {
                        sopra = l;
                        sopra.Lunghezza = Lunghezza(alta);
                        sopra.Sagoma = sagoma(alta, t.Geo.ZTesta - r);
                        sopra.Numero = t.Ferri.PerRiga;
                        sopra.Descrizione = "Longitudinali sup. " + nome;
                        sopra.Barre = {std::move(alta)};
                        l.Numero = t.Ferri.PerRiga;
                        l.Descrizione = "Longitudinali inf. " + nome;
                        l.Barre = {std::move(bassa)};
                    } else
                        l.Barre = {std::move(bassa), std::move(alta)};
                }
                if (corta) {
                    g.Avvisi.push_back("Ancoraggio delle barre longitudinali della " + nome +
                                       " non contenuto nella parete: da verificare");
                    g.AvvisiTrave.resize(g.Avvisi.size() - 1, 0);
                    g.AvvisiTrave.push_back(static_cast<int>(&t - g.Travi.data()) + 1);
                }
                if (blocco)
                    for (auto& x : corsi)
                        aggiungi(std::move(x));
                else {
                    aggiungi(std::move(l));
                    aggiungi(std::move(sopra));
                }
            }
            if (blocco) {
                // A block wall's lintel has no stirrups: its check takes the
                // bars of the blocks' cores over the opening as its links
                // (their diameter, one core every half block), so those are
                // drawn and scheduled: straight bars in each core from the
                // lintel's bottom to its top inside the cover, as many a
                // core as the block holds.
                TGruppoFerriAperture v;
                v.Tipo = TTipoFerroAperture::Verticale;
                v.Fi = t.FiStaffe;
                const auto xs = checks::PosizioniBarreCassero(*blocco, g.L, t.Geo.Da, t.Geo.A,
                                                              static_cast<uint8_t>(t.FiStaffe),
                                                              static_cast<uint8_t>(t.FiLong));
                const double z1 = t.Geo.ZBase + c, z2 = t.Geo.ZTesta - c;
                if (z2 > z1)
                    for (const double x : xs)
                        v.Barre.push_back(Linea(x, z1, x, z2));
                v.Sagoma = Linea(0, 0, 0, z2 - z1);
                v.Lunghezza = z2 - z1;
                v.Numero = static_cast<int>(
                    v.Barre.size() * checks::PosizioniTrasversaliCassero(*blocco, static_cast<uint8_t>(t.FiStaffe),
                                                                         static_cast<uint8_t>(t.FiLong))
                                         .size());
                v.Descrizione = "Verticali nei nuclei " + nome;
                aggiungi(std::move(v));
            } else {
                TGruppoFerriAperture s;
                s.Tipo = TTipoFerroAperture::Staffa;
                s.Fi = t.FiStaffe;
                const double r = c + t.FiStaffe / 20.0;
                for (const double x : Stazioni(t.Geo.Da + 5, t.Geo.A - 5, t.PassoStaffe))
                    s.Barre.push_back(Linea(x, t.Geo.ZBase + r, x, t.Geo.ZTesta - r));
                s.Passo = t.PassoStaffe;
                const double b = std::max(P.Spessore - 2 * c, 0.0), h = std::max(t.Geo.Altezza() - 2 * c, 0.0);
                s.Sagoma = SagomaStaffa(b, h, 10 * t.FiStaffe / 10.0);
                s.Lunghezza = Lunghezza(s.Sagoma);
                s.Numero = static_cast<int>(s.Barre.size());
                s.Descrizione = "Staffe " + nome;
                aggiungi(std::move(s));
            }
            // Diagonal bars of a coupling beam: each cage drawn by its
            // axis, through the lintel's middle at the inclination its
            // check laid it (the cage's depth then fits between the
            // lintel's faces, which a line from corner to corner leaves no
            // room for), then straight into the piers by the anchorage.
            if (t.Diagonali && t.FiDiag > 0 && t.BarreDiag > 0) {
                const auto& gb = t.Gabbie;
                TGruppoFerriAperture dg;
                dg.Tipo = TTipoFerroAperture::Diagonale;
                dg.Fi = t.FiDiag;
                const double r = c + t.FiStaffe / 10.0 + t.FiDiag / 20.0;
                const double sn = gb.Seno, cs = std::sqrt(1 - sn * sn);
                const double xm = (t.Geo.Da + t.Geo.A) / 2, ym = (t.Geo.ZBase + t.Geo.ZTesta) / 2;
                const double l2 = t.Geo.Luce() / 2;
                const double y1 = ym - l2 * sn / cs, y2 = ym + l2 * sn / cs;
                // Each end runs into its pier half as long again as the
                // bar's design anchorage there: at the height it lies in
                // the panel's cast (the pier cast to the panel's top), in
                // poor bond within 300 mm of that top anywhere along the
                // plain anchorage's reach, as Fig. 8.2 of EN 1992-1-1 has it,
                // taken at the cage's upper bars (the axis `y` half its
                // depth below them): every bar of the cage one length.
                const double semplice = LunghezzaAncoraggioPannello(in, j, t.FiDiag);
                auto ancoraggio = [&](double faccia, double verso, double y) {
                    bool buona = true;
                    for (const double x : {faccia, faccia + verso * semplice}) {
                        const double h = P.Sommita(x, g.L);
                        buona = buona && checks::BuonaAderenza(static_cast<float>(10 * h),
                                                               static_cast<float>(10 * (z0 + h - y - gb.Altezza / 2)));
                    }
                    // To the whole centimetre above: the schedule lists a
                    // bar's stretches to the centimetre, its total the sum.
                    return std::ceil(LunghezzaAncoraggioDiagonaliPannello(in, j, t.FiDiag, buona) - 1e-3);
                };
                for (const bool sale : {true, false}) {
                    const double ya = sale ? y1 : y2, yb = sale ? y2 : y1;
                    const double aa = ancoraggio(t.Geo.Da, -1, ya), ab = ancoraggio(t.Geo.A, 1, yb);
                    const double xa = std::max(t.Geo.Da - aa, c), xb = std::min(t.Geo.A + ab, g.L - c);
                    vantor::TVetPointS p{vantor::PointS(static_cast<float>(xa), static_cast<float>(ya)),
                                         vantor::PointS(static_cast<float>(t.Geo.Da), static_cast<float>(ya)),
                                         vantor::PointS(static_cast<float>(t.Geo.A), static_cast<float>(yb)),
                                         vantor::PointS(static_cast<float>(xb), static_cast<float>(yb))};
                    // A pier shorter than the straight anchorage: the bar
                    // turns at the wall's end, inside the cover, towards the
                    // lintel's middle height, by the length still missing
                    // (within the panel's cover).
                    auto gamba = [&](double x, double y, double manca) {
                        const double verso = y > ym ? -1 : 1;
                        const double spazio = verso < 0 ? y - (z0 + c) : z0 + P.Sommita(x, g.L) - c - y;
                        return vantor::PointS(static_cast<float>(x),
                                              static_cast<float>(y + verso * std::clamp(manca, 0.0, spazio)));
                    };
                    if (t.Geo.Da - xa < aa - 1e-3)
                        p.insert(p.begin(), gamba(xa, ya, aa - (t.Geo.Da - xa)));
                    if (xb - t.Geo.A < ab - 1e-3)
                        p.push_back(gamba(xb, yb, ab - (xb - t.Geo.A)));
                    if (P.Inclinata())
                        // The axis half the cage's depth lower: its top
                        // bars under the top by the cover.
                        p = sottoSommita(p, r + gb.Altezza / 2);
                    dg.Lunghezza = Lunghezza(p);
                    dg.Barre.push_back(std::move(p));
                }
                dg.Sagoma = dg.Barre.front();
                dg.Numero = 2 * t.BarreDiag;
                dg.Descrizione = "Diagonali " + nome;
                // One of them bent under a sloping top is longer: each its
                // own position.
                if (std::lround(Lunghezza(dg.Barre[0])) != std::lround(Lunghezza(dg.Barre[1]))) {
                    TGruppoFerriAperture scende = dg;
                    scende.Barre.erase(scende.Barre.begin());
                    scende.Sagoma = scende.Barre.front();
                    scende.Numero = t.BarreDiag;
                    dg.Barre.pop_back();
                    dg.Lunghezza = Lunghezza(dg.Barre.front());
                    dg.Numero = t.BarreDiag;
                    aggiungi(std::move(dg));
                    aggiungi(std::move(scende));
                } else
                    aggiungi(std::move(dg));
                // The hoops round each cage (closed round its bars: the
                // cage's width and depth between its outer bars' axes, a
                // bar and two hoop legs more outside), square to its axis
                // and as far apart as the check's spacing at most, over the
                // clear span only: the whole hoop between the piers' faces
                // (in a pier the bars are only anchored, among its own
                // bars). In elevation each is its centre line across the
                // cage's depth.
                const double fh = gb.FiStaffe / 10.0, fd = t.FiDiag / 10.0;
                const double e = gb.Altezza / 2 + fd / 2 + fh / 2;
                const double corsa = (l2 - e * sn) / cs;
                TGruppoFerriAperture st;
                st.Tipo = TTipoFerroAperture::Gabbia;
                st.Fi = gb.FiStaffe;
                if (corsa > 0)
                    for (const double k : {1.0, -1.0})
                        for (const double u : Stazioni(-corsa, corsa, gb.Passo)) {
                            const double px = xm + u * cs, py = ym + k * u * sn;
                            st.Barre.push_back(Linea(px + k * e * sn, py - e * cs, px - k * e * sn, py + e * cs));
                        }
                st.Passo = gb.Passo;
                st.Sagoma = SagomaStaffa(gb.Larghezza + fd + 2 * fh, gb.Altezza + fd + 2 * fh, 10 * fh);
                st.Lunghezza = Lunghezza(st.Sagoma);
                st.Numero = static_cast<int>(st.Barre.size());
                st.Descrizione = "Staffe gabbie diagonali " + nome;
                aggiungi(std::move(st));
                // The mesh of each lateral face the code asks: longitudinal
                // bars between the top and the bottom bars, no farther apart
                // than the mesh's spacing, 15 cm into the piers and no more;
                // the stirrups are its transverse bars (their one leg a
                // face) where they give what the mesh asks, else each face
                // takes the mesh's own across the lintel's depth over the
                // clear span.
                if (g.RetePelle) {
                    const auto rp = checks::RetePelleTraveAccNormativa(g.Normativa, P.Spessore);
                    const double rl = c + t.FiStaffe / 10.0 + t.FiLong / 20.0;
                    const auto livelli = Stazioni(t.Geo.ZBase + rl, t.Geo.ZTesta - rl, rp.Passo);
                    TGruppoFerriAperture pe;
                    pe.Tipo = TTipoFerroAperture::Longitudinale;
                    pe.Pelle = true;
                    pe.Fi = rp.Fi;
                    const double x1 = std::max(t.Geo.Da - checks::EstensionePelleTraveAcc, c),
                                 x2 = std::min(t.Geo.A + checks::EstensionePelleTraveAcc, g.L - c);
                    for (std::size_t k = 1; k + 1 < livelli.size(); ++k)
                        pe.Barre.push_back(Linea(x1, livelli[k], x2, livelli[k]));
                    pe.Lunghezza = x2 - x1;
                    pe.Sagoma = Linea(x1, 0, x2, 0);
                    pe.Numero = static_cast<int>(2 * pe.Barre.size());
                    pe.Passo = rp.Passo;
                    pe.Descrizione = "Pelle " + nome;
                    aggiungi(std::move(pe));
                    if (!checks::StaffeComeRetePelleTraveAcc(g.Normativa, rp, static_cast<uint8_t>(t.FiStaffe),
                                                             t.PassoStaffe)) {
                        TGruppoFerriAperture tr;
                        tr.Tipo = TTipoFerroAperture::Verticale;
                        tr.Pelle = tr.Trasversale = true;
                        tr.Fi = rp.Fi;
                        const double y1 = t.Geo.ZBase + c, y2 = t.Geo.ZTesta - c;
                        for (const double x : Stazioni(t.Geo.Da + 5, t.Geo.A - 5, rp.Passo))
                            tr.Barre.push_back(Linea(x, y1, x, y2));
                        tr.Lunghezza = y2 - y1;
                        tr.Sagoma = Linea(0, 0, 0, y2 - y1);
                        tr.Numero = static_cast<int>(2 * tr.Barre.size());
                        tr.Passo = rp.Passo;
                        tr.Descrizione = "Pelle trasversale " + nome;
                        aggiungi(std::move(tr));
                    }
                }
            }
        }
    }
}

// The wall's outline in elevation: its top the top panel's, sloping or
// flat.
vantor::TVetPointS ContornoAperture(const TGraficizzAperture& g)
{
    const float L = static_cast<float>(g.L), H = static_cast<float>(g.H);
    if (g.Pannelli.empty() || !g.Pannelli.back().Inclinata())
        return {vantor::PointS(0, 0), vantor::PointS(L, 0), vantor::PointS(L, H), vantor::PointS(0, H)};
    const auto& p = g.Pannelli.back();
    return {vantor::PointS(0, 0), vantor::PointS(L, 0), vantor::PointS(L, static_cast<float>(p.Z0 + p.HFin)),
            vantor::PointS(0, static_cast<float>(p.Z0 + p.HIni))};
}


// The room a sheet's texts and lines already take, for the bar marks
// placed after them: every line as drawn and every text's box at its
// printed height (the paging raises a text to `minimo`, the marks to
// their own least height), a dimension's box spanning its measured
// points, its line and its figure. Everything is passed on to `d`.
class TIngombriTavola final : public fondazioni::TDestinazioneDxf {
public:
    struct TBox {
        float x0, y0, x1, y1;
    };
    struct TSegmento {
        vantor::TPointS a, b;
    };
    TIngombriTavola(fondazioni::TDestinazioneDxf& d, float minimo) : d_(d), minimo_(minimo) {}

    std::vector<TSegmento> Segmenti;
    std::vector<TBox> Testi;

    void Layer(const std::string& n, int c, float p) override { d_.Layer(n, c, p); }
    void StileQuota(const std::string& n, float h, float f, float s) override { d_.StileQuota(n, h, f, s); }
    void Linea(float x1, float y1, float x2, float y2, const std::string& l, int c) override
    {
        Segmenti.push_back({vantor::PointS(x1, y1), vantor::PointS(x2, y2)});
        d_.Linea(x1, y1, x2, y2, l, c);
    }
    void LineaT(float x1, float y1, float x2, float y2, float s, const std::string& l, int c) override
    {
        Segmenti.push_back({vantor::PointS(x1, y1), vantor::PointS(x2, y2)});
        d_.LineaT(x1, y1, x2, y2, s, l, c);
    }
    void Poly(std::span<const vantor::TPointS> p, bool chiusa, const std::string& l, int c) override
    {
        for (std::size_t k = 1; k < p.size(); ++k) Segmenti.push_back({p[k - 1], p[k]});
        if (chiusa && p.size() > 2) Segmenti.push_back({p.back(), p.front()});
        d_.Poly(p, chiusa, l, c);
    }
    void Cerchio(float x, float y, float r, const std::string& l, int c) override
    {
        Testi.push_back({x - r, y - r, x + r, y + r});
        d_.Cerchio(x, y, r, l, c);
    }
    void Testo(float x, float y, const std::string& t, const std::string& a, float h, float ang, const std::string& l,
               int c) override
    {
        Testi.push_back(ScatolaTesto(x, y, t, a.c_str(), std::max(h, minimo_), ang));
        d_.Testo(x, y, t, a, h, ang, l, c);
    }
    void Quota(float x1, float y1, float x2, float y2, float o, const std::string& t, float h, const std::string& l,
               int c) override
    {
        const float lung = std::hypot(x2 - x1, y2 - y1);
        if (lung > 0) {
            // Right of P1 -> P2 for a positive offset: its two extension
            // lines, its line, and its figure at the middle of the line on
            // either side of it.
            const float nx = (y2 - y1) / lung, ny = -(x2 - x1) / lung;
            const float hq = std::max(h, minimo_) * 1.2f;
            const vantor::TPointS a = vantor::PointS(x1 + o * nx, y1 + o * ny),
                                  b = vantor::PointS(x2 + o * nx, y2 + o * ny);
            Segmenti.push_back({vantor::PointS(x1, y1), a});
            Segmenti.push_back({vantor::PointS(x2, y2), b});
            Segmenti.push_back({a, b});
            std::size_t n = 0;
            for (unsigned char ch : t) n += (ch & 0xC0) != 0x80;
            const float w = (0.8f * std::max(h, minimo_) * static_cast<float>(n)) / 2 + 0.1f * hq;
            const float ux = (x2 - x1) / lung, uy = (y2 - y1) / lung;
            const float mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
            TBox q{1e30f, 1e30f, -1e30f, -1e30f};
            for (const float k : {-hq, hq})
                for (const float u : {-w, w}) {
                    const float px = mx + u * ux + k * nx, py = my + u * uy + k * ny;
                    q.x0 = std::min(q.x0, px), q.x1 = std::max(q.x1, px);
                    q.y0 = std::min(q.y0, py), q.y1 = std::max(q.y1, py);
                }
            Testi.push_back(q);
        }
        d_.Quota(x1, y1, x2, y2, o, t, h, l, c);
    }
    void FattoreUltimaQuota(double f) override { d_.FattoreUltimaQuota(f); }
    bool VectorDraw() const override { return d_.VectorDraw(); }

    // A text's box: 0.8 of its height a letter (the two bytes of "Ø" one),
    // a tenth of the height more at either end, the descenders 0.3 of it
    // under the line and the brackets and accents 0.35 over the capitals:
    // the sheets' font stands 1.32 heights from its line to the top of a
    // bracket (as a CAD program measures a mark "(28) Ø10/10"); with 0.15
    // a mark placed half a height (1.25 mm) under another stood 1.13 mm
    // from it.
    static TBox ScatolaTesto(float x, float y, const std::string& t, const char* allinea, float h, float angolo)
    {
        std::size_t n = 0;
        for (unsigned char ch : t) n += (ch & 0xC0) != 0x80;
        const float w = 0.8f * h * static_cast<float>(n), f = 0.1f * h;
        const float a = allinea[0] == 'L' ? 0.0f : allinea[0] == 'R' ? -w : -w / 2;
        const float b = allinea[1] == 'U' ? -h : allinea[1] == 'C' ? -h / 2 : 0.0f;
        const float u0 = a - f, u1 = a + w + f, v0 = b - 0.3f * h, v1 = b + 1.35f * h;
        const double r = angolo * 3.14159265358979323846 / 180.0;
        const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
        TBox q{1e30f, 1e30f, -1e30f, -1e30f};
        for (const float u : {u0, u1})
            for (const float v : {v0, v1}) {
                const float px = x + u * c - v * s, py = y + u * s + v * c;
                q.x0 = std::min(q.x0, px), q.x1 = std::max(q.x1, px);
                q.y0 = std::min(q.y0, py), q.y1 = std::max(q.y1, py);
            }
        return q;
    }

private:
    fondazioni::TDestinazioneDxf& d_;
    float minimo_;
};

// True when the segment a-b passes through the box (Liang-Barsky).
bool SegmentoNelBox(const vantor::TPointS& a, const vantor::TPointS& b, const TIngombriTavola::TBox& q)
{
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    float t0 = 0, t1 = 1;
    for (const auto& [p, r] : {std::pair{-dx, a.X - q.x0}, std::pair{dx, q.x1 - a.X}, std::pair{-dy, a.Y - q.y0},
                               std::pair{dy, q.y1 - a.Y}}) {
        if (p == 0) {
            if (r < 0) return false;
            continue;
        }
        const float t = r / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool BoxSovrapposti(const TIngombriTavola::TBox& a, const TIngombriTavola::TBox& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The lines and boxes of a sheet by cells, for the many tries of a mark's
// place.
class TGrigliaIngombri {
public:
    explicit TGrigliaIngombri(float lato) : lato_(lato) {}
    void Segmento(const vantor::TPointS& a, const vantor::TPointS& b)
    {
        segmenti_.push_back({a, b});
        Registra({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)},
                 static_cast<int>(segmenti_.size()) - 1);
    }
    void Box(const TIngombriTavola::TBox& q)
    {
        box_.push_back(q);
        Registra(q, -static_cast<int>(box_.size()));
    }
    // No line of the sheet through `q`, no box within `distacco` of it.
    bool Libero(const TIngombriTavola::TBox& q, float distacco) const
    {
        const TIngombriTavola::TBox g{q.x0 - distacco, q.y0 - distacco, q.x1 + distacco, q.y1 + distacco};
        bool libero = true;
        Visita(g, [&](int i) {
            libero = i >= 0 ? !SegmentoNelBox(segmenti_[static_cast<std::size_t>(i)].a,
                                              segmenti_[static_cast<std::size_t>(i)].b, q)
                            : !BoxSovrapposti(box_[static_cast<std::size_t>(-i - 1)], g);
            return libero;
        });
        return libero;
    }
    // No box the segment a-b passes through but one holding a (a leader
    // starts on its bar, maybe within a dimension's band).
    bool LineaLibera(const vantor::TPointS& a, const vantor::TPointS& b) const
    {
        bool libera = true;
        Visita({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)}, [&](int i) {
            if (i < 0) {
                const auto& q = box_[static_cast<std::size_t>(-i - 1)];
                const bool dentro = a.X >= q.x0 && a.X <= q.x1 && a.Y >= q.y0 && a.Y <= q.y1;
                libera = dentro || !SegmentoNelBox(a, b, q);
            }
            return libera;
        });
        return libera;
    }

private:
    std::pair<long long, long long> Cella(float x, float y) const
    {
        return {static_cast<long long>(std::floor(x / lato_)), static_cast<long long>(std::floor(y / lato_))};
    }
    void Registra(const TIngombriTavola::TBox& q, int i)
    {
        const auto [a, b] = Cella(q.x0, q.y0);
        const auto [c, e] = Cella(q.x1, q.y1);
        for (long long x = a; x <= c; ++x)
            for (long long y = b; y <= e; ++y) celle_[{x, y}].push_back(i);
    }
    // `f` on each item of the cells `q` meets, until it answers false.
    template <class F>
    void Visita(const TIngombriTavola::TBox& q, F f) const
    {
        const auto [a, b] = Cella(q.x0, q.y0);
        const auto [c, e] = Cella(q.x1, q.y1);
        for (long long x = a; x <= c; ++x)
            for (long long y = b; y <= e; ++y) {
                const auto it = celle_.find({x, y});
                if (it == celle_.end()) continue;
                for (const int i : it->second)
                    if (!f(i)) return;
            }
    }
    float lato_;
    std::vector<TIngombriTavola::TSegmento> segmenti_;
    std::vector<TIngombriTavola::TBox> box_;
    std::map<std::pair<long long, long long>, std::vector<int>> celle_;
};
} // namespace

bool PareteProgettataPerMaschi(const checkdata::TOutputPSCA& out)
{
    return !out.DOP.empty() && out.DOP.front().data()[M::Base + M::Marca] == M::MarcaMaschio;
}

TGraficizzAperture CalcolaGraficizzAperture(const checkdata::TInputPSCA& in, const checkdata::TOutputPSCA& out)
{
    TGraficizzAperture g;
    auto rifiuta = [&](const std::string& m) {
        g.Ok = false;
        g.Motivo = m;
        g.Gruppi.clear();
        return g;
    };
    if (in.DIP.empty() || in.Geom.VAltezze.size() != in.DIP.size())
        return rifiuta("Parete senza pannelli o con altezze diverse dai pannelli: prospetto non disegnabile");
    g.L = in.Geom.Base;
    g.Spessore = in.DIP[0].Geo.Spess;
    g.Copriferro = in.Geom.Coprif > 0 ? in.Geom.Coprif : 3;
    g.Ancoraggio = checkdata::FattoreAncoraggio(in.Geom) > 0 ? checkdata::FattoreAncoraggio(in.Geom) : 40;
    g.PareteSopra = in.Geom.B_PresPareteTesta;
    if (in.Geom.PresFond_Base && in.Geom.H_Fond > 0 && in.Geom.H_Fond < 1e6f)
        g.HFondazione = in.Geom.H_Fond;
    g.Blocchi = in.DGen.B_DURISOL;
    g.Normativa = in.DGen.Normativa;
    g.RetePelle = checks::RetePelleTraveAccNormativa(g.Normativa, 1).Fi > 0;
    for (std::size_t j = 0; j < in.DIP.size(); ++j) {
        const double h = in.Geom.VAltezze[j], t = in.DIP[j].Geo.Spess;
        if (!(h > 0) || !(t > 0))
            break;
        TPannelloGrafAperture P{g.H, h, t, h, h};
        // A sloping top, as the level's outline has it over the wall's
        // ends: the check cut the lintels under it.
        const auto& geo = in.DIP[j].Geo;
        if (!geo.BPolRettangolare && geo.Profilo_Sup.size() >= 3) {
            const double a = SommitaProfilo(geo.Profilo_Sup, 0) - g.H, b = SommitaProfilo(geo.Profilo_Sup, g.L) - g.H;
            if (a > 0 && b > 0 && a <= h + 0.05 && b <= h + 0.05 && std::max(a, b) >= h - 0.5 &&
                std::fabs(a - b) > 0.05) {
                P.HIni = std::min(a, h);
                P.HFin = std::min(b, h);
                // The higher end is the panel's height.
                (P.HIni > P.HFin ? P.HIni : P.HFin) = h;
            }
        }
        g.Pannelli.push_back(P);
        g.H += h;
    }
    if (!(g.L > 0) || g.Pannelli.size() != in.DIP.size())
        return rifiuta("Parete senza lunghezza, altezza o spessore: prospetto non disegnabile");
    // A block wall's bars stand in its blocks' cores: without a usable
    // block there is nowhere to lay them.
    checks::TGeometriaBloccoCassero blocco;
    if (g.Blocchi) {
        if (!in.DGen.Dt_DURISOL)
            return rifiuta("Parete in blocchi cassero senza tipologia del blocco: prospetto non disegnabile");
        std::string perche;
        if (checks::GeometriaBloccoCassero(in.DGen.Dt_DURISOL->Cassero, blocco, &perche) != 0)
            return rifiuta("Blocco cassero della parete non valido: " + perche + ": prospetto non disegnabile");
    }
    // Each panel's piers and lintels as the check cut them from its
    // openings, and how many records they take.
    const bool piu = g.Pannelli.size() > 1;
    std::vector<checks::TGeometriaAperture> geo;
    std::size_t attesi = 0;
    for (std::size_t j = 0; j < g.Pannelli.size(); ++j) {
        std::vector<checks::TForoParete> fori;
        for (const auto& f : in.DIP[j].Geo.GeomForo)
            fori.push_back({f.P_S.X, f.P_S.Y, f.L_B, f.L_H});
        geo.push_back(checks::GeometriaPareteAperture(g.L, g.Pannelli[j].HIni, g.Pannelli[j].HFin, fori));
        if (geo.back().Codice != 0)
            return rifiuta((piu ? "Pannello " + std::to_string(j + 1) + ": " : std::string()) +
                           checks::TestoCodicePareteAperture(geo.back().Codice));
        for (auto f : fori) {
            f.Z += g.Pannelli[j].Z0;
            g.Fori.push_back(f);
        }
        attesi += 2 * geo.back().Maschi.size() + 2 * geo.back().Travi.size();
    }
    if (out.DOP.size() != attesi) {
        char t[200];
        std::snprintf(t, sizeof t,
                      "Risultati della parete (%zu) diversi dalle sezioni dei maschi e dalle estremità delle travi "
                      "dei fori (%zu): prospetto non disegnabile",
                      out.DOP.size(), attesi);
        return rifiuta(t);
    }
    std::size_t o = 0; // the next record
    for (std::size_t j = 0; j < g.Pannelli.size(); ++j) {
        const double z0 = g.Pannelli[j].Z0;
        const std::size_t nm = geo[j].Maschi.size(), nt = geo[j].Travi.size();
        const std::string pannello = piu ? " del pannello " + std::to_string(j + 1) : std::string();
        for (std::size_t i = 0; i < nm; ++i, o += 2) {
            const uint8_t* s0 = out.DOP[o].data();
            const uint8_t* s1 = out.DOP[o + 1].data();
            if (s0[M::Base + M::Marca] != M::MarcaMaschio || s1[M::Base + M::Marca] != M::MarcaMaschio)
                return rifiuta("Risultati dei maschi della parete non registrati: prospetto non disegnabile");
            // A wall of several panels: the record says whose it is.
            if (piu && (s0[M::Base + M::Pannello] != j || s1[M::Base + M::Pannello] != j))
                return rifiuta("Risultati del maschio " + std::to_string(i + 1) + pannello +
                               " registrati per un altro pannello: prospetto non disegnabile");
            TMaschioGrafAperture m;
            m.Geo = geo[j].Maschi[i];
            m.Geo.ZBase += z0;
            m.Geo.ZTesta += z0;
            m.Pannello = static_cast<int>(j);
            // One layout along the pier: the heavier of its two sections.
            const uint8_t* s = s1[Z::Fi] * s1[Z::Righe] > s0[Z::Fi] * s0[Z::Righe] ? s1 : s0;
            m.FiV = s[Z::Fi];
            m.Righe = s[Z::Righe];
            m.PassoV = Reale(s, Z::Passo);
            m.FiO = s0[M::Base + M::FiOrizz];
            m.PassoO = Reale(s0, M::Base + M::PassoOrizz);
            m.LConf = std::max(Reale(s0, M::Base + M::LungConfinata), Reale(s1, M::Base + M::LungConfinata));
            if (s0[M::Base + M::DuttilitaEseguita] != 0 && s0[M::Base + M::FiStaffeDutt] > 0) {
                m.FiTie = s0[M::Base + M::FiStaffeDutt];
                m.PassoTie = Reale(s0, M::Base + M::PassoDutt);
            } else if (m.LConf > 0) {
                m.FiTie = s0[M::Base + M::FiLegature];
                m.PassoTie = Reale(s0, M::Base + M::PassoConfinato);
            }
            if (m.FiV == 0 || m.FiO == 0 || !(m.PassoO > 0))
                return rifiuta("Armature di progetto del maschio " + std::to_string(i + 1) + pannello +
                               " non registrate: prospetto non disegnabile");
            PosizioniMaschio(g, g.Blocchi ? &blocco : nullptr, m, s0);
            // The edge stirrups the base section keeps (a block wall's
            // piers get none).
            if (!g.Blocchi) {
                m.Bordi = checks::BordiMaschioDaRecord(s0, true);
                if (!m.Bordi.Presente())
                    m.Bordi = checks::BordiMaschioDaRecord(s1, true);
                const auto& b = m.Bordi;
                if (b.Presente() && (b.Diametro <= 0 || !(b.Interasse > 0) || !(b.SviluppoVerticale > 0) ||
                                     (b.PresenzaSx && !(b.SviluppoSx > 0)) || (b.PresenzaDx && !(b.SviluppoDx > 0))))
                    return rifiuta("Armature di infittimento dei bordi del maschio " + std::to_string(i + 1) +
                                   pannello + " non registrate: prospetto non disegnabile");
                EstremiBordiMaschio(g, m);
            }
            // The block's cores give the rows: a record with another count
            // was designed on another block, whose bars cannot be laid here.
            if (g.Blocchi && m.Righe > 0 && static_cast<int>(m.PosizioniV.size()) != m.Righe) {
                char t[260];
                std::snprintf(t, sizeof t,
                              "Barre verticali del maschio %zu%s (%d file) diverse dai nuclei dei blocchi cassero "
                              "(%zu): prospetto non disegnabile",
                              i + 1, pannello.c_str(), m.Righe, m.PosizioniV.size());
                return rifiuta(t);
            }
            SezioneMaschio(g, g.Blocchi ? &blocco : nullptr, m);
            g.Maschi.push_back(m);
        }
        for (std::size_t i = 0; i < nt; ++i, o += 2) {
            const uint8_t* e0 = out.DOP[o].data();
            const uint8_t* e1 = out.DOP[o + 1].data();
            if (e0[T::Tipo] != T::MarcaTrave || e1[T::Tipo] != T::MarcaTrave)
                return rifiuta("Risultati delle travi di collegamento non registrati: prospetto non disegnabile");
            if (piu && (e0[T::Pannello] != j || e1[T::Pannello] != j))
                return rifiuta("Risultati della trave di collegamento " + std::to_string(i + 1) + pannello +
                               " registrati per un altro pannello: prospetto non disegnabile");
            TTraveGrafAperture t;
            t.Geo = geo[j].Travi[i];
            t.Pannello = static_cast<int>(j);
            // The record says where the check had its lintel (in its
            // panel): a different place is a different wall, whose bars
            // cannot be laid here.
            if (std::fabs(Reale(e0, T::Da) - t.Geo.Da) > 1 || std::fabs(Reale(e0, T::ZBase) - t.Geo.ZBase) > 1 ||
                std::fabs(Reale(e0, T::Luce) - t.Geo.Luce()) > 1)
                return rifiuta("Trave di collegamento " + std::to_string(i + 1) + pannello +
                               " registrata in una posizione diversa da quella del foro: prospetto non disegnabile");
            t.Geo.ZBase += z0;
            t.Geo.ZTesta += z0;
            // One set of bars along the lintel: the larger of its two ends.
            const bool secondo = e1[T::FiLong] * e1[T::NumLong] > e0[T::FiLong] * e0[T::NumLong];
            const uint8_t* e = secondo ? e1 : e0;
            t.FiLong = e[T::FiLong];
            t.NumLong = e[T::NumLong];
            t.Ferri = checks::FerriLongitudinaliTrave(e, g.Blocchi ? &blocco : nullptr);
            t.FiStaffe = std::max(e0[T::FiStaffe], e1[T::FiStaffe]);
            const double p0 = Reale(e0, T::PassoStaffe), p1 = Reale(e1, T::PassoStaffe);
            t.PassoStaffe = p0 > 0 && p1 > 0 ? std::min(p0, p1) : std::max(p0, p1);
            t.Diagonali = e0[T::Accoppiamento] != 0 || e1[T::Accoppiamento] != 0;
            t.FiDiag = std::max(e0[T::FiDiag], e1[T::FiDiag]);
            t.BarreDiag = std::max(e0[T::BarreDiag], e1[T::BarreDiag]);
            if (t.FiLong == 0 || t.NumLong == 0 || t.FiStaffe == 0 || !(t.PassoStaffe > 0))
                return rifiuta("Armature di progetto della trave di collegamento " + std::to_string(i + 1) +
                               pannello + " non registrate: prospetto non disegnabile");
            if (!t.Ferri.Coerente)
                return rifiuta("Barre longitudinali della trave di collegamento " + std::to_string(i + 1) + pannello +
                               " (" + std::to_string(t.NumLong) +
                               ") diverse dai corsi dei blocchi cassero: prospetto non disegnabile");
            // The cages of the end with the more diagonal steel, the
            // thicker and closer hoops of the two.
            if (t.Diagonali && t.FiDiag > 0 && t.BarreDiag > 0) {
                const auto g0 = checks::GabbieTraveDaRecord(e0), g1 = checks::GabbieTraveDaRecord(e1);
                const bool primo = !g1.Presenti() ||
                                   (g0.Presenti() && e0[T::FiDiag] * e0[T::FiDiag] * e0[T::BarreDiag] >=
                                                         e1[T::FiDiag] * e1[T::FiDiag] * e1[T::BarreDiag]);
                t.Gabbie = primo ? g0 : g1;
                if (g0.Presenti() && g1.Presenti()) {
                    t.Gabbie.FiStaffe = std::max(g0.FiStaffe, g1.FiStaffe);
                    t.Gabbie.Passo = std::min(g0.Passo, g1.Passo);
                }
                // Results written before the cages' hoops were kept: a
                // coupling beam drawn without them would be built without.
                if (!t.Gabbie.Presenti())
                    return rifiuta("Staffe delle gabbie diagonali della trave di collegamento " +
                                   std::to_string(i + 1) + pannello +
                                   " non registrate: ripetere le verifiche delle pareti, prospetto non disegnabile");
            }
            g.Travi.push_back(t);
        }
    }
    LaFerriAperture(g, in, g.Blocchi ? &blocco : nullptr);
    g.Ok = true;
    return g;
}

int DisegnaPareteAperture(fondazioni::TDestinazioneDxf& uscita, const TGraficizzAperture& g, const std::string& titolo,
                          int scalaFoglio)
{
    // What is drawn is kept for the marks, which go where nothing is: the
    // paging prints every text at least 1.8 mm high, 9 cm at 1:50.
    TIngombriTavola d(uscita, 9);
    auto livello = [&](checkdata::TGestDatLayer l) {
        const int n = static_cast<int>(l);
        const auto& dl = checkdata::DatiLivelloDisegno(n);
        d.Layer(checkdata::NomeLivelloDisegno(n), dl.Colore, dl.Spessore);
        return checkdata::NomeLivelloDisegno(n);
    };
    const auto lt = livello(checkdata::GDL_LIV_TESTI);
    if (!g.Ok) {
        d.Testo(0, 0, titolo, "LD", 2 * kTesto, 0, lt, kColore);
        d.Testo(0, -40, g.Motivo.empty() ? "Parete non disegnabile" : g.Motivo, "LD", kTesto, 0, lt, kColore);
        return 0;
    }
    const auto lc = livello(checkdata::GDL_LIV_CONTORNI);
    const auto lq = livello(checkdata::GDL_LIV_QUOTE);
    const auto lv = livello(checkdata::GDL_LIV_PAR_VERT_ESP);
    const auto lo = livello(checkdata::GDL_LIV_PAR_ORIZ_ESP);
    const auto ls = livello(checkdata::GDL_LIV_PAR_LEGATURE);
    // The edge stirrups' layer only on a sheet that has them.
    const bool conBordi = std::any_of(g.Gruppi.begin(), g.Gruppi.end(),
                                      [](const auto& gr) { return gr.Tipo == TTipoFerroAperture::Bordo; });
    const auto li = conBordi ? livello(checkdata::GDL_LIV_PAR_ORIZINF_ESP) : std::string();
    const auto lp = livello(checkdata::GDL_LIV_PAR_PosFerri);
    const auto lb = livello(checkdata::GDL_LIV_TABELLA);
    const float L = static_cast<float>(g.L), H = static_cast<float>(g.H);
    // Outline, floor marks and openings (crossed).
    d.Poly(ContornoAperture(g), true, lc, kColore);
    // The foundation the starters are anchored in, cut under the wall.
    if (g.HFondazione > 0) {
        const float hf = static_cast<float>(g.HFondazione);
        const vantor::TVetPointS f{vantor::PointS(-30, -hf), vantor::PointS(L + 30, -hf), vantor::PointS(L + 30, 0),
                                   vantor::PointS(-30, 0)};
        d.Poly(f, true, lc, kColore);
        d.Quota(L + 30, -hf, L + 30, 0, 15, std::to_string(std::lround(g.HFondazione)), 5, lq, kColore);
    }
    d.Linea(-30, 0, L + 30, 0, lc, kColore);
    for (const auto& p : g.Pannelli) {
        const float z = static_cast<float>(p.Z0 + p.H);
        if (!p.Inclinata()) {
            d.Linea(-30, z, L + 30, z, lc, kColore);
            continue;
        }
        // Along a sloping top.
        const double k = (p.HFin - p.HIni) / g.L;
        d.Linea(-30, static_cast<float>(p.Z0 + p.HIni - 30 * k), L + 30, static_cast<float>(p.Z0 + p.HFin + 30 * k),
                lc, kColore);
    }
    for (const auto& f : g.Fori) {
        const float x = static_cast<float>(f.X), z = static_cast<float>(f.Z), b = static_cast<float>(f.B),
                    h = static_cast<float>(f.H);
        const vantor::TVetPointS p{vantor::PointS(x, z), vantor::PointS(x + b, z), vantor::PointS(x + b, z + h),
                                   vantor::PointS(x, z + h)};
        d.Poly(p, true, lc, kColore);
        d.Linea(x, z, x + b, z + h, lc, kColore);
        d.Linea(x + b, z, x, z + h, lc, kColore);
        // Both inside the opening: under its top hang the lintel's marks,
        // beside its side stand the pier's.
        d.Quota(x, z, x + b, z, -12, std::to_string(std::lround(f.B)), 5, lq, kColore);
        d.Quota(x + b, z, x + b, z + h, -15, std::to_string(std::lround(f.H)), 5, lq, kColore);
    }
    // Dimensions: the lowest panel's piers and openings along the base
    // (below the foundation, where the starters' marks stand clear of
    // them), each panel's height (and the whole wall's beside them).
    const float sotto = static_cast<float>(std::max(0.0, g.HFondazione));
    std::vector<double> xs{0, g.L};
    for (const auto& m : g.Maschi) {
        if (m.Pannello != 0)
            continue;
        xs.push_back(m.Geo.Da);
        xs.push_back(m.Geo.A);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return std::fabs(a - b) < 0.5; }), xs.end());
    for (std::size_t k = 1; k < xs.size(); ++k)
        d.Quota(static_cast<float>(xs[k - 1]), 0, static_cast<float>(xs[k]), 0, sotto + 40,
                std::to_string(std::lround(xs[k] - xs[k - 1])), 5, lq, kColore);
    d.Quota(0, 0, L, 0, sotto + 70, std::to_string(std::lround(g.L)), 5, lq, kColore);
    // Under a sloping top the height at each end of the wall.
    for (const auto& p : g.Pannelli) {
        d.Quota(0, static_cast<float>(p.Z0 + p.HIni), 0, static_cast<float>(p.Z0), 40,
                std::to_string(std::lround(p.HIni)), 5, lq, kColore);
        if (p.Inclinata())
            d.Quota(L, static_cast<float>(p.Z0), L, static_cast<float>(p.Z0 + p.HFin), 40,
                    std::to_string(std::lround(p.HFin)), 5, lq, kColore);
    }
    if (g.Pannelli.size() > 1) {
        const auto& p = g.Pannelli.back();
        const double hIni = p.Z0 + p.HIni;
        d.Quota(0, static_cast<float>(hIni), 0, 0, 70, std::to_string(std::lround(hIni)), 5, lq, kColore);
        if (p.Inclinata())
            d.Quota(L, 0, L, static_cast<float>(p.Z0 + p.HFin), 70, std::to_string(std::lround(p.Z0 + p.HFin)), 5,
                    lq, kColore);
    }
    // The bars, each group with its mark "(pos) n Ø fi" beside its first bar.
    // The marks print at least 2.5 mm high, 12.5 cm on the 1:50 sheet, far
    // more than their 7 here. A line through a mark reads as part of it, so
    // each keeps clear of every line and text drawn (bars, outlines,
    // dimensions, titles) and half its printed height clear of the marks
    // and leaders placed before it.
    constexpr float hMarca = 12.5f;
    struct TMarcaDaPosare {
        float x, y;   // the chosen place beside its bars
        float ax, ay; // the point on its bar a leader starts from
        std::string testo;
        const char* allinea;
        bool verticale;
        float lo, hi; // its bars' run along it
        int ordine;   // placed by it, lowest first
        bool scorre;  // its leader may start anywhere along the run (not a diagonal's)
    };
    std::vector<TMarcaDaPosare> rinviate;
    for (const auto& gr : g.Gruppi) {
        const bool staffe = gr.Tipo == TTipoFerroAperture::Legatura || gr.Tipo == TTipoFerroAperture::Staffa ||
                            gr.Tipo == TTipoFerroAperture::Gabbia;
        const bool bordo = gr.Tipo == TTipoFerroAperture::Bordo;
        const auto& l = staffe  ? ls
                        : bordo ? li
                        : gr.Tipo == TTipoFerroAperture::Orizzontale || gr.Tipo == TTipoFerroAperture::Longitudinale
                            ? lo
                            : lv;
        for (const auto& b : gr.Barre)
            d.Poly(b, false, l, kColore);
        // The mark beside a bar of the group chosen so that the marks of
        // one pier or lintel do not fall on one another: verticals along
        // the lower third, horizontals at mid-height, ties at three
        // quarters, lintel bars at their bottom bar, stirrups near the
        // top, diagonals under their crossing.
        const auto& b0 = gr.Barre.front();
        const std::size_t nb = gr.Barre.size();
        float x = (b0.front().X + b0.back().X) / 2, y = (b0.front().Y + b0.back().Y) / 2;
        // Above its bar, or hanging under it, or along it from its point up.
        const char* allinea = "CD";
        float dy = 2;
        switch (gr.Tipo) {
        case TTipoFerroAperture::Verticale: {
            if (gr.Trasversale) {
                // A coupling beam's transverse face bars: near the bottom
                // of their middle bar, the stirrups' mark being near the top.
                const auto& b = gr.Barre[nb / 2];
                x = b.front().X;
                y = b.front().Y + 9;
                break;
            }
            const auto& p = g.Pannelli[static_cast<std::size_t>(gr.Pannello)];
            // Starters: beside a quarter of their row, from low in the
            // foundation.
            x = gr.Ripresa ? gr.Barre[nb / 4].back().X : gr.Barre[nb / 2].front().X;
            y = gr.Ripresa ? static_cast<float>(p.Z0 - g.HFondazione + 5) : static_cast<float>(p.Z0 + p.H * 0.3);
            // A starter's mark reads upwards from low in the foundation:
            // centred there it ran below it, over the base's dimensions.
            if (gr.Ripresa)
                allinea = "LD";
            break;
        }
        case TTipoFerroAperture::Orizzontale: {
            const auto& b = gr.Barre[nb / 2];
            x = (b.front().X + b.back().X) / 2;
            y = b.front().Y;
            break;
        }
        case TTipoFerroAperture::Legatura: {
            const auto& b = gr.Barre[std::min(nb - 1, nb * 3 / 8)];
            x = (b.front().X + b.back().X) / 2;
            y = b.front().Y;
            break;
        }
        case TTipoFerroAperture::Staffa: {
            const auto& b = gr.Barre[nb / 2];
            x = b.front().X;
            y = b.back().Y - 9;
            break;
        }
        case TTipoFerroAperture::Diagonale: {
            const auto [f1, f2] = FacceDiagonale(b0);
            x = (f1.X + f2.X) / 2;
            y = (f1.Y + f2.Y) / 2 - 10;
            // The falling one of two diagonals listed apart (one bent
            // under a sloping top or turned at a wall's end): over the
            // crossing.
            if (nb == 1 && f1.Y > f2.Y)
                y += 14;
            break;
        }
        case TTipoFerroAperture::Gabbia: {
            // At a hoop of the rising cage's lower half, on its axis.
            const auto& b = gr.Barre[nb / 8];
            x = (b.front().X + b.back().X) / 2;
            y = (b.front().Y + b.back().Y) / 2;
            break;
        }
        case TTipoFerroAperture::Bordo: {
            // Above the ties' mark, clear of the horizontal bars' at
            // mid-height.
            const auto& b = gr.Barre[std::min(nb - 1, nb * 5 / 8)];
            x = (b.front().X + b.back().X) / 2;
            y = b.front().Y;
            break;
        }
        case TTipoFerroAperture::Longitudinale: {
            if (gr.Pelle) {
                // Over its middle row, at mid-span.
                const auto& b = gr.Barre[nb / 2];
                x = (b.front().X + b.back().X) / 2;
                y = b.front().Y;
                break;
            }
            const bool superiore = gr.Descrizione.rfind("Longitudinali sup.", 0) == 0;
            // A top bar bent under a sloping top: over its first straight
            // piece, clear of the stirrups' mark over the span.
            if (nb == 1 && b0.size() > 2) {
                x = (b0[0].X + b0[1].X) / 2;
                y = b0[0].Y;
            } else {
                // Under the lintel's bottom bar, in the opening's top: over
                // the bar the ties' mark of the pier beside it stands.
                allinea = "CU";
                dy = -2;
                // A top bar listed apart (its bond anchors it longer): the
                // free opening's top is the only room its mark has, under
                // the bottom bar's.
                if (superiore && &gr != &g.Gruppi.front()) {
                    const auto& inf = *(&gr - 1);
                    if (inf.Tipo == TTipoFerroAperture::Longitudinale && !inf.Barre.empty() &&
                        !inf.Barre.front().empty()) {
                        y = inf.Barre.front().front().Y;
                        dy -= 1.4f * hMarca;
                    }
                }
            }
            break;
        }
        }
        std::string testo = "(" + std::to_string(gr.Posizione) + ") " + Diametro(gr.Numero, gr.Fi);
        if (gr.Tipo == TTipoFerroAperture::Orizzontale || staffe || bordo || gr.Trasversale) {
            double passo = 0;
            if (gr.Barre.size() > 1)
                passo = gr.Tipo == TTipoFerroAperture::Staffa ? gr.Barre[1].front().X - b0.front().X
                                                               : gr.Barre[1].front().Y - b0.front().Y;
            if (gr.Tipo == TTipoFerroAperture::Legatura && gr.Barre.size() > 1)
                passo = gr.Barre[1].front().Y - b0.front().Y;
            testo = "(" + std::to_string(gr.Posizione) + ") Ø" + std::to_string(gr.Fi) + "/" +
                    TestoPassoFerri(gr.Passo > 0 ? gr.Passo : std::fabs(passo));
            // The edge stirrups stop within the critical height: how high.
            if (bordo)
                testo += " h=" + std::to_string(std::lround(gr.AltezzaBordo));
        }
        // (A coupling beam's transverse face bars too: their mark, placed
        // last, slides up its middle bar clear of the cages' marks.)
        const bool verticale = gr.Tipo == TTipoFerroAperture::Verticale;
        float lo = 1e30f, hi = -1e30f;
        for (const auto& b : gr.Barre)
            for (const auto& q : b) {
                lo = std::min(lo, verticale ? q.Y : q.X);
                hi = std::max(hi, verticale ? q.Y : q.X);
            }
        // The lintels' marks first, in the crowded top of an opening, the
        // vertical bars' last: they can move up and down their bars, the
        // others are tied to their row.
        // A top bar listed apart after the lintel's others: the
        // diagonals' marks are tied to their crossing, its mark has the
        // opening's top.
        const bool superiore = gr.Tipo == TTipoFerroAperture::Longitudinale &&
                               gr.Descrizione.rfind("Longitudinali sup.", 0) == 0;
        const int ordine = superiore                                   ? 2
                           : gr.Pelle || verticale                     ? 3
                           : gr.Tipo == TTipoFerroAperture::Longitudinale ? 0
                                                                       : 1;
        float ax = x, ay = y;
        if (gr.Tipo == TTipoFerroAperture::Diagonale) {
            const auto [f1, f2] = FacceDiagonale(b0);
            ax = (f1.X + f2.X) / 2, ay = (f1.Y + f2.Y) / 2;
        }
        // A diagonal's or a cage hoop's leader starts at its own point: a
        // point elsewhere along the run lies on no bar of theirs.
        const bool scorre = gr.Tipo != TTipoFerroAperture::Diagonale && gr.Tipo != TTipoFerroAperture::Gabbia;
        rinviate.push_back({x, y + dy, ax, ay, testo, allinea, verticale, lo, hi, ordine, scorre});
    }
    // Each mark first beside its own bars, moved along them by half a
    // height at a time (up a vertical one, along a horizontal one, on
    // either side) and never past them. Where its bars leave no room (the
    // bars of a pier fill it: 90 of the walls example's marks lay over
    // them), in the nearest free place round the point chosen on its bar,
    // with a leader from that point, crossing no mark and no other leader.
    TGrigliaIngombri griglia(50);
    for (const auto& s : d.Segmenti) griglia.Segmento(s.a, s.b);
    for (const auto& q : d.Testi) griglia.Box(q);
    std::vector<TIngombriTavola::TBox> posate; // grown by half a height
    std::vector<TIngombriTavola::TSegmento> richiami;
    auto scatola = [&](float x, float y, const TMarcaDaPosare& q, const char* allinea) {
        return TIngombriTavola::ScatolaTesto(x, y, q.testo, allinea, hMarca, q.verticale ? 90.0f : 0.0f);
    };
    auto cresciuta = [](TIngombriTavola::TBox q, float g) { return TIngombriTavola::TBox{q.x0 - g, q.y0 - g, q.x1 + g, q.y1 + g}; };
    // Under the titles' lowest place, H + 95 and H + 120 (a mark above them
    // made the drawing too tall for its sheet's top band), half a height
    // clear of the subtitle's descenders.
    const float tetto = H + 95 - 0.3f * kTesto - hMarca / 2;
    auto libera = [&](const TIngombriTavola::TBox& m) {
        if (m.y1 > tetto || !griglia.Libero(m, hMarca / 2))
            return false;
        for (const auto& o : posate)
            if (BoxSovrapposti(o, m)) return false;
        for (const auto& r : richiami)
            if (SegmentoNelBox(r.a, r.b, m)) return false;
        return true;
    };
    auto incrocia = [](const vantor::TPointS& a, const vantor::TPointS& b, const vantor::TPointS& c,
                       const vantor::TPointS& e) {
        auto lato = [](const vantor::TPointS& p, const vantor::TPointS& q, const vantor::TPointS& r) {
            return (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
        };
        return lato(a, b, c) * lato(a, b, e) < 0 && lato(c, e, a) * lato(c, e, b) < 0;
    };
    // Through no mark (its own box, not the room kept round it: a bar's
    // point may lie in that).
    auto richiamoLibero = [&](const vantor::TPointS& a, const vantor::TPointS& b) {
        for (const auto& o : posate)
            if (SegmentoNelBox(a, b, cresciuta(o, -hMarca / 2))) return false;
        for (const auto& r : richiami)
            if (incrocia(a, b, r.a, r.b)) return false;
        return griglia.LineaLibera(a, b);
    };
    // The places round a point, nearest first, half a height apart up to
    // ten metres away.
    std::vector<std::pair<float, float>> intorno;
    {
        constexpr int n = 160;
        const float passo = hMarca / 2;
        for (int i = -n; i <= n; ++i)
            for (int j = -n; j <= n; ++j)
                if (i * i + j * j <= n * n) intorno.push_back({passo * static_cast<float>(i), passo * static_cast<float>(j)});
        std::stable_sort(intorno.begin(), intorno.end(), [](const auto& p, const auto& q) {
            return p.first * p.first + p.second * p.second < q.first * q.first + q.second * q.second;
        });
    }
    struct TMarcaPosata {
        float x = 0, y = 0;
        std::string allinea;
        bool richiamo = false;
        vantor::TPointS da, a;
    };
    std::vector<TMarcaPosata> migliori(rinviate.size());
    std::vector<std::size_t> ordine(rinviate.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = i;
    // Within each kind, the bars with the least room along them first (the
    // starters, short against the piers' bars).
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t i, std::size_t j) {
        const auto &a = rinviate[i], &b = rinviate[j];
        return a.ordine != b.ordine ? a.ordine < b.ordine : a.hi - a.lo < b.hi - b.lo;
    });
    float xMaxMarche = -1e30f, yMinMarche = 1e30f, yMaxMarche = -1e30f;
    for (const std::size_t i : ordine) {
        const auto& q = rinviate[i];
        const std::string lato = q.allinea, altro = std::string(1, q.allinea[0]) + (q.allinea[1] == 'U' ? "D" : "U");
        TMarcaPosata m;
        bool trovata = false;
        TIngombriTavola::TBox box{};
        for (int k = 0; k <= 240 && !trovata; ++k) {
            const float s = (k % 2 ? 1.0f : -1.0f) * static_cast<float>((k + 1) / 2) * hMarca / 2;
            const float xc = q.verticale ? q.x : q.x + s, yc = q.verticale ? q.y + s : q.y;
            if ((q.verticale ? yc : xc) < q.lo || (q.verticale ? yc : xc) > q.hi)
                continue;
            for (const std::string* a : {&lato, &altro}) {
                const auto c = scatola(xc, yc, q, a->c_str());
                if (libera(c)) {
                    m.x = xc, m.y = yc, m.allinea = *a, box = c, trovata = true;
                    break;
                }
            }
        }
        // The leader's point on the bar: the chosen one and others spread
        // along the run (not a diagonal's), none under a mark placed
        // before; of the nearest free place of each, the shortest leader.
        std::vector<vantor::TPointS> punti{vantor::PointS(q.ax, q.ay)};
        if (q.scorre)
            for (const float f : {0.1f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}) {
                const float v = q.lo + (q.hi - q.lo) * f;
                punti.push_back(q.verticale ? vantor::PointS(q.ax, v) : vantor::PointS(v, q.ay));
            }
        float migliore = 1e30f;
        for (const auto& da : punti) {
            if (trovata && !(migliore > 0.5f)) break;
            const bool coperto = std::any_of(posate.begin(), posate.end(), [&](const auto& o) {
                const auto v = cresciuta(o, -hMarca / 4);
                return da.X >= v.x0 && da.X <= v.x1 && da.Y >= v.y0 && da.Y <= v.y1;
            });
            if (coperto)
                continue;
            // Centred on each place round its bar's point in turn.
            const auto c0 = scatola(q.x, q.y, q, q.allinea);
            const float cx = (c0.x0 + c0.x1) / 2, cy = (c0.y0 + c0.y1) / 2;
            for (const auto& [ox, oy] : intorno) {
                if (std::hypot(ox, oy) > migliore + (c0.x1 - c0.x0) + (c0.y1 - c0.y0))
                    break; // no shorter leader farther on
                const float dx = da.X + ox - cx, dy = da.Y + oy - cy;
                const TIngombriTavola::TBox c{c0.x0 + dx, c0.y0 + dy, c0.x1 + dx, c0.y1 + dy};
                if (!libera(c))
                    continue;
                const vantor::TPointS a = vantor::PointS(std::clamp(da.X, c.x0, c.x1), std::clamp(da.Y, c.y0, c.y1));
                if (!richiamoLibero(da, a))
                    continue;
                const float l = std::hypot(a.X - da.X, a.Y - da.Y);
                if (l < migliore) {
                    migliore = l;
                    m.x = q.x + dx, m.y = q.y + dy, m.allinea = q.allinea, box = c, trovata = true;
                    m.richiamo = l > 0.5f;
                    m.da = da, m.a = a;
                }
                break;
            }
        }
        if (!trovata) {
            // No free place within reach: where it was chosen.
            m.x = q.x, m.y = q.y, m.allinea = q.allinea;
            box = scatola(q.x, q.y, q, q.allinea);
        }
        posate.push_back(cresciuta(box, hMarca / 2));
        if (m.richiamo)
            richiami.push_back({m.da, m.a});
        xMaxMarche = std::max(xMaxMarche, box.x1);
        yMinMarche = std::min(yMinMarche, box.y0);
        yMaxMarche = std::max(yMaxMarche, box.y1);
        migliori[i] = m;
    }
    // The titles over the elevation and over whatever rises above the
    // wall (the laps of the bars into the storey above, the marks placed
    // there), 20 clear of it: at their fixed place 95 over the wall's top a
    // lap longer than that ran through them.
    float ySopra = H;
    for (const auto& sg : d.Segmenti)
        ySopra = std::max({ySopra, sg.a.Y, sg.b.Y});
    for (const auto& b : d.Testi)
        ySopra = std::max(ySopra, b.y1);
    ySopra = std::max(ySopra, yMaxMarche);
    const float yTitoli = std::max(H + 95, ySopra + 20);
    d.Testo(0, yTitoli + 25, titolo, "LD", 2 * kTesto, 0, lt, kColore);
    d.Testo(0, yTitoli,
            std::string("Parete progettata per maschi e travi di collegamento") +
                (g.Blocchi ? " - blocchi cassero" : ""),
            "LD", kTesto, 0, lt, kColore);
    // Over the title, what the bars could not hold as the code asks.
    if (!g.Avvisi.empty()) {
        const float y0 = yTitoli + 50;
        for (std::size_t i = 0; i < g.Avvisi.size(); ++i)
            d.Testo(0, y0 + 15 * static_cast<float>(g.Avvisi.size() - 1 - i), g.Avvisi[i], "LD", kTesto, 0, lt,
                    kColore);
    }
    for (std::size_t i = 0; i < rinviate.size(); ++i) {
        const auto& m = migliori[i];
        if (m.richiamo)
            d.Linea(m.da.X, m.da.Y, m.a.X, m.a.Y, lp, kColore);
        d.Testo(m.x, m.y, rinviate[i].testo, m.allinea.c_str(), 7, rinviate[i].verticale ? 90.0f : 0.0f, lp, kColore);
    }
    // The schedule beside the elevation, laid out for its text as printed:
    // 2 mm on paper at the 1:50 of the walls' sheets (10 cm), each column
    // as wide as its longest figure at 0.9 of the height a character (the
    // fall-back font's widest digits and capitals) with 3 clear each side,
    // each row the text and 3 clear above and below (its bottom, the
    // descenders, 3 over the rule below). Drawn at 1 mm and raised to
    // 1.8 mm by the paging, it ran out of its columns and over its rules.
    constexpr float hTab = 10, margine = 3, carattere = 0.9f * hTab;
    // Right of the wall and of any mark placed beside it.
    const float x0 = std::max(L + 120, xMaxMarche + 40), passoRiga = hTab + 2 * margine;
    const char* testate[] = {"Pos.", "N.", "Ø", "L [cm]", "Descrizione"};
    std::vector<std::array<std::string, 5>> righe;
    for (const auto& gr : g.Gruppi)
        righe.push_back({std::to_string(gr.Posizione), std::to_string(gr.Numero), std::to_string(gr.Fi),
                         std::to_string(std::lround(gr.Lunghezza)), gr.Descrizione});
    const auto lettere = [](const std::string& t) {
        std::size_t n = 0;
        for (unsigned char ch : t)
            n += (ch & 0xC0) != 0x80;
        return n;
    };
    float col[6] = {0, 0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < 5; ++k) {
        std::size_t n = lettere(testate[k]);
        for (const auto& r : righe)
            n = std::max(n, lettere(r[k]));
        col[k + 1] = col[k] + 2 * margine + carattere * static_cast<float>(n);
    }
    float y = H;
    d.Testo(x0, y + 15, "Distinta ferri", "LD", 1.5f * kTesto, 0, lt, kColore);
    auto riga = [&](float yy) { d.Linea(x0, yy, x0 + col[5], yy, lb, kColore); };
    riga(y);
    for (std::size_t k = 0; k < 5; ++k)
        d.Testo(x0 + col[k] + margine, y - passoRiga + margine, testate[k], "LD", hTab, 0, lb,
                kColore);
    y -= passoRiga;
    riga(y);
    for (const auto& r : righe) {
        for (std::size_t k = 0; k < 5; ++k)
            d.Testo(x0 + col[k] + margine, y - passoRiga + margine, r[k], "LD", hTab, 0, lb,
                    kColore);
        y -= passoRiga;
        riga(y);
    }
    for (const float c : col)
        d.Linea(x0 + c, H, x0 + c, y, lb, kColore);
    // The piers' plan sections, magnified, side by side under the
    // elevation and its dimensions (and under the schedule when it reaches
    // lower): outline with its real length and thickness, cores, the bars
    // end-on with their count, a course of horizontal bars, the ties.
    // A wall of several panels: a row of sections per panel, the lowest
    // first.
    constexpr float S = kIngrandimentoSezioniMaschi;
    // Each caption says the scale its section prints at on this sheet.
    const std::string scalaSezioni =
        scalaFoglio > 0 ? " (Scala 1:" + std::to_string(std::lround(scalaFoglio / S)) + ")" : std::string();
    float ySez = std::min({-sotto, y, yMinMarche + 60}) - 130;
    float xSez = 0;
    int pannello = -1, numero = 0;
    const bool piu = g.Pannelli.size() > 1;
    for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
        const auto& m = g.Maschi[i];
        const auto& s = m.Sezione;
        const float t = static_cast<float>(g.Pannelli[static_cast<std::size_t>(m.Pannello)].Spessore);
        if (m.Pannello != pannello) {
            if (pannello >= 0)
                ySez -= 115;
            ySez -= S * t;
            pannello = m.Pannello;
            xSez = 0;
            numero = 0;
        }
        ++numero;
        auto P = [&](const vantor::TPointS& q) { return vantor::PointS(xSez + S * q.X, ySez + S * q.Y); };
        auto Pol = [&](const vantor::TVetPointS& p) {
            vantor::TVetPointS r;
            for (const auto& q : p)
                r.push_back(P(q));
            return r;
        };
        const float Lm = static_cast<float>(m.Geo.L());
        d.Poly(Pol(s.Contorno), true, lc, kColore);
        for (const auto& n : s.Nuclei)
            d.Poly(Pol(n), true, lc, kColore);
        for (const auto& o : s.Orizzontali)
            d.Poly(Pol(o), false, lo, kColore);
        for (const auto& l : s.Legature)
            d.Poly(Pol(l), true, ls, kColore);
        for (const auto& b : s.Bordi)
            d.Poly(Pol(b), true, li, kColore);
        for (const auto& b : s.Barre)
            d.Cerchio(xSez + S * static_cast<float>(b.x), ySez + S * static_cast<float>(b.y), S * b.Fi / 20.0f, lv,
                      kColore);
        // Drawn S times larger: the dimensions read the real centimetres.
        d.Quota(xSez, ySez, xSez + S * Lm, ySez, 20, std::to_string(std::lround(m.Geo.L())), 5, lq, kColore);
        d.FattoreUltimaQuota(1.0 / S);
        d.Quota(xSez, ySez, xSez, ySez + S * t, 15, std::to_string(std::lround(t)), 5, lq, kColore);
        d.FattoreUltimaQuota(1.0 / S);
        // The bars' count: a pier with confined ends by zone, e.g.
        // "12Ø12 Z.C. + 2Ø8 Z.N.C.".
        std::string barre = Diametro(static_cast<int>(s.Barre.size()), m.FiV);
        if (!m.ConfinataV.empty()) {
            int nc = 0, nn = 0;
            for (bool z : m.ConfinataV)
                (z ? nc : nn) += static_cast<int>(m.PosizioniT.size());
            barre = Diametro(nc, m.FiV) + " Z.C." + (nn > 0 ? " + " + Diametro(nn, m.FiC) + " Z.N.C." : "");
        }
        // The caption a line above the bar count: the count's marks stand
        // 2.5 mm high on paper (12 to 24.5 above the section at 1:50) and a
        // short pier's caption ran into them on one line; from 36 it keeps
        // half a height clear of them.
        d.Testo(xSez, ySez + S * t + 36,
                "Sezione maschio " + std::to_string(numero) +
                    (piu ? " pannello " + std::to_string(pannello + 1) : std::string()) + scalaSezioni,
                "LD", kTesto, 0, lt, kColore);
        d.Testo(xSez + S * Lm, ySez + S * t + 12, barre, "RD", 7, 0, lp, kColore);
        xSez += S * Lm + 80;
    }
    return static_cast<int>(g.Maschi.size());
}

checks::TGrafFerriParete GrafFerriDaAperture(const TGraficizzAperture& g)
{
    checks::TGrafFerriParete d;
    if (!g.Ok) {
        d.MotivoNonDisegnabile = g.Motivo.empty() ? "non disegnabile" : g.Motivo;
        return d;
    }
    d.ContornoProsp.push_back(ContornoAperture(g));
    d.Avvisi = g.Avvisi;
    d.AvvisiTrave = g.AvvisiTrave;
    for (const auto& gr : g.Gruppi) {
        checks::TDistintaGrafParete* x = &d.Distinta_AV;
        switch (gr.Tipo) {
        case TTipoFerroAperture::Verticale:
        case TTipoFerroAperture::Diagonale: x = &d.Distinta_AV; break;
        case TTipoFerroAperture::Orizzontale:
        case TTipoFerroAperture::Longitudinale: x = &d.Distinta_AOr; break;
        case TTipoFerroAperture::Legatura:
        case TTipoFerroAperture::Staffa:
        case TTipoFerroAperture::Gabbia:
        case TTipoFerroAperture::Bordo: x = &d.Distinta_InfBordi; break;
        }
        x->VetPol.push_back(gr.Sagoma);
        x->Vett_Fi.push_back(static_cast<uint8_t>(std::clamp(gr.Fi, 0, 255)));
        x->Vett_Num.push_back(gr.Numero);
        x->Vett_Spec.push_back(true);
        x->Vett_id.push_back(gr.Posizione);
    }
    return d;
}

} // namespace drawings::pareti
