#include "checkdata/drawing/UDisegnoBalconi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

// The names of the balcony drawing's layers, from the drawing-layer table.
namespace L {
const std::string Trv = NomeLivelloDisegno(livelli_balconi::Trv);
const std::string Tabella = NomeLivelloDisegno(livelli_balconi::Tabella);
const std::string Titoli = NomeLivelloDisegno(livelli_balconi::Titoli);
const std::string Testi = NomeLivelloDisegno(livelli_balconi::Testi);
const std::string BalF = NomeLivelloDisegno(livelli_balconi::BalF);
const std::string Quote = NomeLivelloDisegno(livelli_balconi::Quote);
const std::string Assi = NomeLivelloDisegno(livelli_balconi::Assi);
const std::string FerriQ = NomeLivelloDisegno(livelli_balconi::FerriQ);
} // namespace L

// A layer declared with the table's colour and weight.
static void DichiaraLivello(vantor::TDXFReaderD& d, TGestDatLayer livello)
{
    const auto& l = DatiLivelloDisegno(livello);
    d.AddLayer(NomeLivelloDisegno(livello), l.Colore, "", l.Spessore);
}

std::string NomeBloccoUnico(vantor::TDXFReaderD& d, const std::string& base)
{
    std::string nome = base;
    for (int i = 1; d.GetItemS(nome) != nullptr; ++i) {
        if (i > 100000)
            throw vantor::ERangeError("troppi blocchi di nome " + base);
        nome = base + "_" + std::to_string(i);
    }
    return nome;
}

void DatiEstesiBalcone(vantor::TDXFReaderD& d, int indice, double angolo, int numeroBalcone)
{
    auto& e = d.Entity(indice);
    char a[40];
    std::snprintf(a, sizeof a, "%.6f", angolo);
    e.appDatiEstesi = "MOVRA";
    const bool corto = numeroBalcone >= -32768 && numeroBalcone <= 32767;
    e.datiEstesi = {{1000, "AngoloSolaio"}, {1040, a}, {1000, "NumeroBalcone"},
                    {corto ? 1070 : 1071, std::to_string(numeroBalcone)}};
}

namespace {
std::string Num(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", v);
    return b;
}
float F(double v) { return static_cast<float>(v); }
std::string Fi(int n, int d) { return std::to_string(n) + "\xC3\x98" + std::to_string(d); }

// The segment a bar's label runs along: its longest (the first of equals).
std::size_t SegmentoEtichettaFerro(const std::vector<vantor::TPointD>& ferro)
{
    std::size_t m = 1;
    double lmax = -1;
    for (std::size_t i = 1; i < ferro.size(); ++i) {
        const double l = std::hypot(ferro[i].X - ferro[i - 1].X, ferro[i].Y - ferro[i - 1].Y);
        if (l > lmax)
            lmax = l, m = i;
    }
    return m;
}

// A label's width on paper, wider than the letters of the fonts a CAD
// program prints it in (0.9 of the height a character).
double LarghezzaStimataFerro(const std::string& t, double h)
{
    std::size_t n = 0;
    for (const unsigned char c : t)
        n += (c & 0xC0) != 0x80; // one per UTF-8 character
    return 0.9 * h * static_cast<double>(n);
}

// A segment's direction turned to read upright: from below or from the right.
bool DaCapovolgere(double ang) { return ang > M_PI / 2 || ang <= -M_PI / 2; }

// The side of segment m (1 left of its direction, -1 right) a top bar's
// label stands on.
double LatoEtichettaFerro(const std::vector<vantor::TPointD>& ferro, std::size_t m)
{
    const auto& a = ferro[m - 1];
    const auto& b = ferro[m];
    return DaCapovolgere(std::atan2(b.Y - a.Y, b.X - a.X)) ? -1 : 1;
}
} // namespace

// ---------------------------------------------------------------------------
// Drawing pieces.

void FerriBalcone(vantor::TDXFReaderD& d, const std::vector<vantor::TPointD>& ferro, int numero, int diametro,
                  const std::string& layerFerri, const std::string& layerTesti, double k, bool sotto, const TFacciaAppoggio* faccia)
{
    if (numero <= 0 || ferro.size() < 2)
        return;
    std::vector<vantor::TPointS> p;
    for (const auto& q : ferro)
        p.push_back({F(q.X), F(q.Y)});
    d.AddPoly(static_cast<int>(p.size()), p, 0, layerFerri);
    // The label over the longest segment, along it.
    const std::size_t m = SegmentoEtichettaFerro(ferro);
    const auto& a = ferro[m - 1];
    const auto& b = ferro[m];
    double ang = std::atan2(b.Y - a.Y, b.X - a.X);
    if (DaCapovolgere(ang))
        ang += M_PI; // readable from below or from the right
    const double off = (sotto ? -23 : 12) * k;
    const double xm = (a.X + b.X) / 2 - off * std::sin(ang), ym = (a.Y + b.Y) / 2 + off * std::cos(ang);
    const std::string testo = Fi(numero, diametro) + " L=" + Num(LunghezzaFerro(ferro));
    // A label that would reach behind the support's front face (a bottom
    // bar's stub starts at the support's axis or behind it: its label
    // centred on the stub crossed the support's axis and outline) moves
    // along its segment to begin 5·k past the face.
    double cx = xm, cy = ym;
    if (faccia) {
        const double lseg = std::hypot(b.X - a.X, b.Y - a.Y);
        const double ux = (b.X - a.X) / lseg, uy = (b.Y - a.Y) / lseg;
        const double un = ux * faccia->Normale.X + uy * faccia->Normale.Y;
        const double vicino = (cx - faccia->Punto.X) * faccia->Normale.X + (cy - faccia->Punto.Y) * faccia->Normale.Y -
                              LarghezzaStimataFerro(testo, 10 * k) / 2 * std::abs(un);
        if (lseg > 1e-6 && un > 0.5 && vicino < 5 * k) {
            const double t = (5 * k - vicino) / un;
            cx += t * ux, cy += t * uy;
        }
    }
    d.AddTesto(F(cx), F(cy), testo, "CC", F(10 * k), 0, F(-ang * 180 / M_PI), layerTesti, 0, -3, -1, "STANDARD2");
}

void Arm_QuotaFerri(vantor::TDXFReaderD& d, const std::vector<vantor::TPointD>& ferro, double passo, double k,
                    double distanza, const std::string& layer, bool sotto)
{
    // A top bar's labelled segment has its length on the label's other
    // side: on the same side, 6 off against the label's 12, the two texts
    // meet. A bottom bar's lengths go to the other side, the label beyond
    // them: its label and lengths between the two layers would meet the
    // top bar's.
    const std::size_t etichettato = ferro.size() >= 2 && !sotto ? SegmentoEtichettaFerro(ferro) : 0;
    for (std::size_t i = 1; i < ferro.size(); ++i) {
        const auto& a = ferro[i - 1];
        const auto& b = ferro[i];
        const double l = std::hypot(b.X - a.X, b.Y - a.Y);
        if (l < 1e-6)
            continue;
        double ang = std::atan2(b.Y - a.Y, b.X - a.X);
        const double nx = -(b.Y - a.Y) / l, ny = (b.X - a.X) / l; // left of a -> b
        if (ang > M_PI / 2 || ang <= -M_PI / 2)
            ang += M_PI;
        std::string t = Num(l);
        if (passo > 0 && i == 1)
            t += " (legature passo " + Num(passo) + ")";
        // The labelled segment's length inside the slab stays 6·k under
        // the bar at most: a thin slab's bottom bar lies close under it.
        const bool dentro = !sotto && i == etichettato && distanza * LatoEtichettaFerro(ferro, i) > 0;
        const double s = sotto ? -distanza : dentro ? -std::copysign(std::min(std::abs(distanza), 6.0), distanza)
                                                    : distanza;
        d.AddTesto(F((a.X + b.X) / 2 + nx * s * k), F((a.Y + b.Y) / 2 + ny * s * k), t, "CC", F(6 * k),
                   0, F(-ang * 180 / M_PI), layer);
    }
}

void SezioneSolaioBalcone(vantor::TDXFReaderD& d, uint8_t tipoSolaio, double dfsp_Sx, double dfsp_Dx, double dfp_Sx,
                          double dfp_Dx, double xr, double yr, double xp, double yp, double tt, double ts, double bs)
{
    const double xb = xr - bs / 2; // the support's back face
    const std::array<vantor::TPointS, 5> p{{{F(xb), F(yr)}, {F(xr), F(yr)}, {F(xp), F(yp)}, {F(xp), F(yp - tt)},
                                            {F(xb), F(yr - ts)}}};
    d.AddPoly(5, p, 1, L::Trv);
    // Joist and lattice slabs: the solid band over the support ends at dfp
    // from it, its temporary prop at dfsp; a mark for each.
    if (tipoSolaio != 0 && tipoSolaio != 1 && tipoSolaio != 4 && tipoSolaio != 12)
        return;
    const double lung = std::hypot(xp - xr, yp - yr);
    const auto segna = [&](double dist, const std::string& layer, bool tratteggio) {
        if (dist <= 0 || dist >= lung)
            return;
        const double t = dist / lung, x = xr + (xp - xr) * t, y = yr + (yp - yr) * t;
        const double sp = ts + (tt - ts) * t;
        if (tratteggio)
            d.AddLineaT(F(x), F(y), F(x), F(y - sp), layer);
        else
            d.AddLinea(F(x), F(y), F(x), F(y - sp), layer);
    };
    segna(std::max(dfp_Sx, dfp_Dx), L::Trv, false);
    segna(std::max(dfsp_Sx, dfsp_Dx), L::Assi, true);
}

void SezioneAppoggioBalcone(vantor::TDXFReaderD& d, int numApp, double xr, double yr, double bs, double ts, double hs)
{
    const double fondo = yr - std::max(hs, ts);
    if (fondo < yr - ts)
        d.AddBox(F(xr - bs / 2), F(yr - ts), F(xr + bs / 2), F(fondo), L::Trv);
    (void)numApp;
}

// ---------------------------------------------------------------------------
// The scheme.

TInputFerriBalconi FerriDaSchema(const TSchemaBalcone& s)
{
    TInputFerriBalconi f;
    f.Lc = s.Lc;
    f.Angolo = s.Lc > 0 ? std::atan2(s.LivelloP - s.LivelloT, s.Lc) * 180 / M_PI : 0.0;
    f.Cop = s.Cop;
    f.HSolRad = std::max(0.0, s.ts - 2 * s.Cop);
    f.HSolPunta = std::max(0.0, s.tt - 2 * s.Cop);
    f.bs = s.bs;
    f.hs = s.hs;
    f.Superiori = {s.Superiori.Numero, s.Superiori.Diametro, s.Superiori.Numero2, s.Superiori.Diametro2};
    f.Inferiori = {s.Inferiori.Numero, s.Inferiori.Diametro, s.Inferiori.Numero2, s.Inferiori.Diametro2};
    f.Luce = s.Inferiori.Lunghezza;
    f.Luce2 = s.Inferiori.Lunghezza2;
    f.TipoAggancio = s.TipoAggancio;
    f.LungSolaio = s.LungSolaio;
    f.AlzoSolaio = s.AlzoSolaio;
    return f;
}

void DisegnaSchemaBalcone(vantor::TDXFReaderD& d, const TSchemaBalcone& s, const TOpzioniSchemaBalcone& o, double x0,
                          double y0, double& larghezza, double& altezza, const TInputFerriBalconi* ferriDati)
{
    larghezza = 0;
    altezza = 0;
    for (TGestDatLayer l : livelli_balconi::Tutti)
        DichiaraLivello(d, l);
    TInputFerriBalconi ferri = ferriDati ? *ferriDati : FerriDaSchema(s);
    const double k = o.k;
    const bool sf = o.SoloFerri;
    // m2: from the title band's line to the slab's top at the support; the
    // span's dimension stands 50·k under that line, the top bars' label
    // (12·k over the bar, 10·k high) under the dimension's line with 5·k
    // between them.
    const double m1 = sf ? 0 : 20 * k, m2 = sf ? 0 : 70 * k, m3 = sf ? 0 : 30 * k;
    const int primaEntita = d.Count();
    double x = o.Blocco ? 0 : x0, y = o.Blocco ? 0 : y0;
    const double yIngresso = y;
    // Bars only: levels flat, the bars at (x, y) in plan.
    const double livP = sf ? 0 : s.LivelloP, livT = sf ? 0 : s.LivelloT;
    const double ts = ferri.HSolRad + 2 * ferri.Cop, tt = ferri.HSolPunta + 2 * ferri.Cop;
    const double lungSol = ferri.LungSolaio;
    const double e1 = sf ? 0 : std::max(0.0, livT - livP - 50 * k);
    const double e2 = sf ? 0 : std::max({0.0, livP - livT - ts, e1});
    const double e3 = sf || lungSol <= 0 ? 0 : std::abs(s.DislivelloSolaio) / 2;
    const double Wf = s.bs + s.Lc + lungSol + 2 * m1;
    const double yb = y - (3 * std::max(s.hs, 30.0) + m3 + m2 + 60) - e2 - e3;
    const double pend = s.Lc > 0 ? std::atan2(livP - livT, s.Lc) : 0.0; // downward slope
    ferri.Angolo = pend * 180 / M_PI;
    const double cs = std::cos(pend), sn = std::sin(pend);
    if (!sf) {
        d.AddBox(F(x), F(y), F(x + Wf), F(yb), L::Tabella);
        d.AddTesto(F(x + 10), F(y - m3 / 2), "Schema Bal" + std::to_string(s.NumSchema), "LC", 15, 0, 0, L::Titoli);
        d.AddLinea(F(x), F(y - m3), F(x + Wf), F(y - m3), L::Tabella);
    }
    x += lungSol + m1;
    y -= m3 + e1;
    const double xs = x + s.bs / 2;
    const double xp = xs + s.Lc * cs; // tip abscissa
    if (sf) {
        const double a = (s.AngoloBarre + 90) * M_PI / 180;
        d.AddLineaT(F(x + s.hs * std::cos(a)), F(y + s.hs * std::sin(a)), F(x - 2 * s.hs * std::cos(a)),
                    F(y - 2 * s.hs * std::sin(a)), L::Assi);
    } else {
        d.AddTesto(F(xs), F(y - 15 * k), "T" + std::to_string(s.NumAppIndVer), "CC", 10, 0, 0, L::Testi);
        d.AddTesto(F(xs), F(y - 30 * k), "Q=" + Num(s.LivelloStampato), "CC", 10, 0, 0, L::Testi);
        const double ang = pend * 180 / M_PI; // clockwise degrees along the slope
        if (!o.FerriManuali) {
            const std::string testo = (s.TipoSolaio == 9 ? std::string("Arm.Trasv.Sup+Inf") : std::string("Arm.Trasv.")) +
                                      Fi(s.NumArmTras, s.FiArmTras) + "/ml";
            d.AddTesto(F(xs + s.Lc / 2 * cs), F(y - 15 * k - s.Lc / 2 * sn + 8), testo, "CC", 8, 0, F(ang), L::BalF);
        }
        const double yq = y - 50 * k;
        d.AddEntQuota(0, F(xs), F(yq), F(xp), F(yq - s.Lc * sn), F(xs + s.Lc / 2 * cs), F(yq - s.Lc / 2 * sn + 5), 5,
                      F(8 * k), F(3 * k), F(2 * k), 0, 0, 0, L::Quote, "");
        d.AddLineaT(F(xs), F(yb), F(xs), F(yq), L::Assi);
        d.AddLineaT(F(xp), F(yb), F(xp), F(yq - s.Lc * sn), L::Assi);
    }
    y -= m2;
    const double yTip = y - s.Lc * sn;
    if (!sf) {
        SezioneSolaioBalcone(d, s.TipoSolaio, s.dfsp_Sx, s.dfsp_Dx, s.dfp_Sx, s.dfp_Dx, xs, y, xp, yTip, tt, ts, s.bs);
        SezioneAppoggioBalcone(d, s.NumApp, xs, y, s.bs, ts, s.hs);
        if (s.TipoSolaio == 9) {
            // Thickness at the tip, and at the support when it differs.
            d.AddEntQuota(0, F(xp), F(yTip), F(xp), F(yTip - tt), F(xp + 12 * k), F(yTip - tt / 2), -8, F(8 * k),
                          F(3 * k), F(2 * k), 0, 0, 0, L::Quote, "");
            if (std::abs(ts - tt) > 1e-6)
                d.AddEntQuota(0, F(x), F(y), F(x), F(y - ts), F(x - 12 * k), F(y - ts / 2), 8, F(8 * k), F(3 * k),
                              F(2 * k), 0, 0, 0, L::Quote, "");
        }
        if (s.TipoSolaio == 0 && s.PassoPuntelli > 0) {
            // Temporary props under the slab, evenly spaced past the solid band.
            const double tratto = s.Lc - s.bs / 2 - s.dfsp_Dx;
            const int n = static_cast<int>(std::nearbyint(tratto / s.PassoPuntelli)) + 2;
            // Under the bottom bars' label when there is one.
            const double yPunt = y - ts - 18 - (ferri.Inferiori.Numero > 0 ? 25 * k : 0.0);
            for (int i = 0; i < std::min(n, 1000); ++i) {
                const double xi = xs + s.bs / 2 + s.dfsp_Dx + (n > 1 ? tratto * i / (n - 1) : 0.0);
                d.AddLinea(F(xi - 5), F(yPunt), F(xi + 5), F(yPunt), L::Tabella);
                d.AddLinea(F(xi), F(yPunt), F(xi), F(yPunt + 10), L::Tabella);
            }
            d.AddTesto(F(xs + s.bs / 2 + s.dfsp_Dx), F(yPunt - 20), "App. 1/" + Num(s.PassoPuntelli) + " cm", "LC", 10,
                       0, 0, L::BalF);
        }
    }
    // Bars: in elevation from the support's back face at its bottom; alone in plan at (x, y).
    if (sf)
        ferri.GenerazioneFerri(s.TipoSolaio == 4, true, s.Specchia, s.AngoloBarre, y, x);
    else
        ferri.GenerazioneFerri(s.TipoSolaio == 4, false, false, 0, y - std::max(s.hs, ts), x);
    ferri.GenerazioneFerriSecondoDiametro();
    // The support's front face, where the bars were laid: in elevation the
    // vertical bs/2 past the axis, in plan turned and mirrored as they are.
    TFacciaAppoggio faccia;
    if (sf) {
        const double a = s.AngoloBarre * M_PI / 180, v = s.Specchia ? -1.0 : 1.0;
        faccia.Punto = {x + v * s.bs / 2 * std::cos(a), y + v * s.bs / 2 * std::sin(a)};
        faccia.Normale = {v * std::cos(a), v * std::sin(a)};
    } else {
        faccia.Punto = {xs + s.bs / 2, y};
        faccia.Normale = {1, 0};
    }
    // In elevation a bar's partial lengths stand 9·k off it: its legs' on
    // the outer side keep clear of the concrete's face 3 cm from the bar
    // (6·k off, they lay on the support's back face and the slab's top);
    // in plan 6·k. Never 1·k off a bar run into the floor behind: that
    // wrote them on the bar itself.
    const double distanza = sf ? 6 : 9;
    // The top bars labelled above, the bottom ones below: each label outside
    // the slab (a bottom bar's above would lie on the top bar).
    const auto insieme = [&](const TFerroBalcone& f, int n, int fi, double passo, bool sotto) {
        if (n <= 0 || f.size() < 2)
            return;
        Arm_QuotaFerri(d, f, s.TipoSolaio == 9 ? passo : 0.0, k, distanza, L::FerriQ, sotto);
        FerriBalcone(d, f, n, fi, L::FerriQ, L::BalF, k, sotto, sotto ? &faccia : nullptr);
    };
    insieme(ferri.FerroSup, ferri.Superiori.Numero, ferri.Superiori.Diametro, s.PassoSup, false);
    insieme(ferri.FerroSup2, ferri.Superiori.Numero2, ferri.Superiori.Diametro2, s.PassoSup, false);
    insieme(ferri.FerroInf, ferri.Inferiori.Numero, ferri.Inferiori.Diametro, s.PassoInf, true);
    insieme(ferri.FerroInf2, ferri.Inferiori.Numero2, ferri.Inferiori.Diametro2, s.PassoInf, true);
    if (o.Blocco) {
        const std::string nome = NomeBloccoUnico(d, "BalT" + std::to_string(s.NumApp) + "P" + std::to_string(s.Piano));
        d.CreaBlocco(nome, 0, 0, L::Trv);
        const int nuove = d.Count() - primaEntita;
        for (int i = 0; i < nuove; ++i)
            d.AddEntBlocco(nome, primaEntita + 1);
        DatiEstesiBalcone(d, d.AddBlocco(nome, F(x0), F(y0)), s.AngoloSolaio, s.NumSchema);
    }
    larghezza = Wf;
    altezza = sf ? std::abs(yIngresso - yTip) + tt : yIngresso - yb;
}

// ---------------------------------------------------------------------------
// One balcony of the working file.

bool TFEditSolai_Dati::ModuloSolai(uint8_t tipoSolaio)
{
    int codice = 0, numero = 0;
    return CodiceSolaioModulo(tipoSolaio, codice, numero);
}

namespace {

// Width and depth of the support: a beam's section, or a wall's thickness
// and a depth that holds the bars' bend.
void DimensioniAppoggio(const nubrel::TInputMovra& m, const TBalcone& b, int f1, double cop, double& bs, double& hs,
                        int& filo1, int& filo2)
{
    bs = 30;
    hs = 50;
    filo1 = filo2 = 0;
    if (b.AppTrave) {
        const auto a = m.GestioneAste.getAsta1(b.Piano, b.NumApp);
        filo1 = a.Filo1, filo2 = a.Filo2;
        if (a.Sezione > 0) {
            vantor2::TSezione s;
            m.EditorTipologie.getTipologia(a.Sezione, s);
            if (s.D[1] > 0)
                bs = s.D[1];
            if (s.D[2] > 0)
                hs = s.D[2];
        }
        return;
    }
    const auto w = m.Muri.getMuro(b.NumApp, b.Piano);
    filo1 = w.Filo1, filo2 = w.Filo2;
    if (w.Spessore > 0)
        bs = w.Spessore;
    // Deep enough to anchor the top bars, 40 diameters: 4·f1 cm with f1 in mm.
    hs = TipoSolaioConFerriBalcone(b.TipoSolaio) && b.TipoSolaio != 9 ? 4.0 * f1 + 2 * cop : 50.0;
    // Not deeper than what the columns at the wall's ends allow: the first
    // real value of their column records.
    for (int f : {filo1, filo2}) {
        if (f <= 0)
            continue;
        const auto c = m.Pilastri.getPilastro(f, b.Piano);
        if (c.Sezione > 0 && c.Altezza > 0)
            hs = std::min<double>(hs, c.Altezza);
    }
}

// The scheme of a balcony record from its first check entry, its floor
// type and its support (`f1`, `f2` the support's fixed lines).
TSchemaBalcone SchemaBalconeDaRecord(const nubrel::TInputMovra& m, const TBalcone& b, bool tipoAggancio, int& f1,
                                     int& f2)
{
    const TDatiVerBalcone v = [&] {
        TDatiVerSolaio e;
        b.get_Risultati_Stc(e);
        return TDatiVerBalcone::Leggi(e);
    }();
    const nubrel::TSolaio tipo = m.DatiGenModello.getTipoSolaio(b.NumMaterSolaio).Solaio;
    double bs = 30, hs = 50;
    f1 = f2 = 0;
    DimensioniAppoggio(m, b, v.f1, v.Cop_Da_Dan, bs, hs, f1, f2);
    TSchemaBalcone s = SchemaBalconeDaVerifica(b, v, tipo, bs, hs);
    s.TipoAggancio = tipoAggancio;
    s.dfp_Sx = v.dfp_Sx, s.dfp_Dx = v.dfp_Dx, s.dfsp_Sx = v.dfsp_Sx, s.dfsp_Dx = v.dfsp_Dx;
    s.PassoSup = v.PassoMolloniBal_CA, s.PassoInf = v.PassoMoncBal_CA;
    // The temporary props of a cast slab at the spacing its floor type
    // gives (none when it gives none).
    s.PassoPuntelli = m.DatiGenModello.getTipoSolaio(b.NumMaterSolaio).Disegno.PassoPuntelli;
    return s;
}

// The bars' final values into the scheme: the slab's depth and cover, and
// the top bars' run into the floor panel behind the support.
void AgganciaFerriBalcone(const nubrel::TInputMovra& m, const TBalcone& b, int f1, int f2, TSchemaBalcone& s,
                          TInputFerriBalconi& ferri)
{
    s.ts = ferri.HSolRad + 2 * ferri.Cop;
    s.Cop = ferri.Cop;
    if ((ferri.Superiori.Numero > 0 || ferri.Inferiori.Numero > 0) && f1 > 0 && f2 > 0) {
        // The floor lies on the side away from the cantilever.
        const int lato = b.lato == nubrel::TLatoSbalzo::Destro ? 0 : 1;
        const int pann = m.SolaiMaglie.getNumMagliaFF(f1, f2, b.Piano, lato);
        if (pann > 0) {
            const vantor::TPointD pI = PuntoBaseI(b), pF = PuntoBaseF(b);
            const vantor::TPointD mezzo{(pI.X + pF.X) / 2, (pI.Y + pF.Y) / 2};
            const double beta = std::fmod(
                360 - std::fmod(std::atan2(pF.Y - pI.Y, pF.X - pI.X) * 180 / M_PI + 360, 360) + 90, 180);
            std::vector<std::array<double, 3>> poli;
            for (const auto& q : m.SolaiMaglie.getPoligono3D(pann, b.Piano))
                poli.push_back({q.X, q.Y, q.Z});
            double ls = 0, alzo = 0;
            if (AgganciaSolaioBalcone(poli, mezzo, beta, s.Lc, ferri.Cop,
                                      {ferri.Superiori.Diametro, ferri.Inferiori.Diametro}, ls, alzo)) {
                ferri.LungSolaio = ls;
                ferri.AlzoSolaio = alzo;
                s.DislivelloSolaio = ls * std::sin(alzo * M_PI / 180);
            }
        }
    }
    s.LungSolaio = ferri.LungSolaio;
    s.AlzoSolaio = ferri.AlzoSolaio;
}

// Bars across the balcony's width `w` (cm): one set per rib of its floor
// type (a part module at the edge still a rib), or, where the check laid the
// set at a spacing (the solid slab's ties), one per spacing.
int FilaBalcone(double w, double modulo)
{
    if (!(w > 0) || !(modulo > 0))
        return 0;
    return static_cast<int>(std::ceil(w / modulo - 1e-3));
}

} // namespace

std::vector<TFerroBalconeDistinta> FerriBalconiDistinta(const nubrel::TInputMovra& m)
{
    std::vector<TFerroBalconeDistinta> out;
    const auto balconi = LeggiRecordVerifiche<TBalcone>(NomeFileTmp(), TFamigliaRecord::Balconi, &m);
    for (const auto& b : balconi) {
        // The floor module's kinds draw their own stored model, a steel deck
        // (kind 3) takes the bars the user gives: neither is laid here.
        if (b.EsitoVerifica != EV_OK || TFEditSolai_Dati::ModuloSolai(b.TipoSolaio) || b.TipoSolaio == 3)
            continue;
        int f1 = 0, f2 = 0;
        TSchemaBalcone s = SchemaBalconeDaRecord(m, b, true, f1, f2);
        TInputFerriBalconi ferri = FerriDaSchema(s);
        AgganciaFerriBalcone(m, b, f1, f2, s, ferri);
        ferri.GenerazioneFerri(s.TipoSolaio == 4, false, false, 0, 0, 0);
        ferri.GenerazioneFerriSecondoDiametro();
        const auto& tipo = m.DatiGenModello.getTipoSolaio(b.NumMaterSolaio).Solaio;
        const double w = std::hypot(b.PuntoBaseFx - b.PuntoBaseIx, b.PuntoBaseFy - b.PuntoBaseIy);
        const double modulo = InterasseNervatureSolaio(tipo);
        const bool passi = s.TipoSolaio == 9;
        auto aggiungi = [&](const TFerroBalcone& f, int n, int fi, double passo, uint8_t tipoFerro) {
            const int fila = passi && passo > 0 ? FilaBalcone(w, passo) : FilaBalcone(w, modulo);
            if (n <= 0 || fi <= 0 || f.size() < 2 || fila <= 0)
                return;
            out.push_back({b.Piano, tipo.NumMatAcc, n * fila, fi, f, tipoFerro});
        };
        aggiungi(ferri.FerroSup, ferri.Superiori.Numero, ferri.Superiori.Diametro, s.PassoSup, TF_Sagomato);
        aggiungi(ferri.FerroSup2, ferri.Superiori.Numero2, ferri.Superiori.Diametro2, s.PassoSup, TF_Sagomato);
        aggiungi(ferri.FerroInf, ferri.Inferiori.Numero, ferri.Inferiori.Diametro, s.PassoInf, TF_DirittoInf);
        aggiungi(ferri.FerroInf2, ferri.Inferiori.Numero2, ferri.Inferiori.Diametro2, s.PassoInf, TF_DirittoInf);
        // The transverse bars the scheme names per metre of cantilever
        // ("Arm.Trasv. nØf/ml"; top and bottom on a solid slab), each across
        // the width within the cover.
        if (s.NumArmTras > 0 && s.FiArmTras > 0 && w > 2 * s.Cop) {
            const int n = static_cast<int>(std::ceil(s.NumArmTras * s.Lc / 100.0 - 1e-3)) * (passi ? 2 : 1);
            out.push_back({b.Piano, tipo.NumMatAcc, n, s.FiArmTras, {{0, 0}, {w - 2 * s.Cop, 0}}, TF_DirittoSup});
        }
    }
    return out;
}

bool DisegnaBalconi(vantor::TDXFReaderD& d, const nubrel::TInputMovra& m, const TOpzioniDisegnaBalconi& o, int numero,
                    double& x, double& y, double& larghezza, double& altezza, IFinestraFerriBalconi* finestra,
                    IDisegnoSolaioBalcone* moduloSolai)
{
    larghezza = 0;
    altezza = 0;
    const auto file = NomeFileLavoro(".Balconi");
    const auto balconi = LeggiFileRecord<TBalcone>(file);
    if (numero < 1 || numero > static_cast<int>(balconi.size()))
        throw vantor::EFileDanneggiato("Balcone " + std::to_string(numero) + " non presente nel file \"" +
                                       file.filename().string() + "\" (" + std::to_string(balconi.size()) +
                                       " balconi)");
    const TBalcone b = balconi[static_cast<std::size_t>(numero - 1)];
    if (o.SoloVerificati && b.EsitoVerifica != EV_OK)
        return false;
    const vantor::TPointD pI = PuntoBaseI(b), pF = PuntoBaseF(b);
    const vantor::TPointD mezzo{(pI.X + pF.X) / 2, (pI.Y + pF.Y) / 2};
    const double bx = pF.X - pI.X, by = pF.Y - pI.Y;
    // Angle of the balcony: 360 less the base line's direction.
    double alfa = 360 - std::fmod(std::atan2(by, bx) * 180 / M_PI + 360, 360);
    const double beta = std::fmod(360 - std::fmod(std::atan2(by, bx) * 180 / M_PI + 360, 360) + 90, 180);

    if (TFEditSolai_Dati::ModuloSolai(b.TipoSolaio)) {
        if (moduloSolai == nullptr)
            return false;
        const std::string nome = NomeBloccoUnico(d, "Bal_Pdl_T" + std::to_string(b.NumApp) + "P" + std::to_string(b.Piano));
        DichiaraLivello(d, GDL_liv_Trv);
        d.CreaBlocco(nome, 0, 0, L::Trv);
        const int prima = d.Count();
        double W = 0, H = 0;
        if (!moduloSolai->DisegnaSolaio(b, d, nome, 200, -400, W, H)) {
            d.RemoveBlocco(nome);
            return false;
        }
        W += 400;
        H = std::abs(H) + 600;
        d.AddBox(0, 0, F(W), F(-H), L::Trv);
        d.AddTesto(2, -100, "Schema Bal" + std::to_string(b.NumSchema), "LC", F(150 * o.k), 0, 0, L::Trv);
        d.AddLinea(0, -200, F(W), -200, L::Trv);
        const int nuove = d.Count() - prima;
        for (int i = 0; i < nuove; ++i)
            d.AddEntBlocco(nome, prima + 1);
        DatiEstesiBalcone(d, d.AddBlocco(nome, F(x), F(y), 0.1f, 0.1f), alfa, b.NumSchema);
        larghezza = W / 10;
        altezza = H / 10;
        return true;
    }

    int f1 = 0, f2 = 0;
    TSchemaBalcone s = SchemaBalconeDaRecord(m, b, o.TipoAggancio, f1, f2);
    s.AngoloSolaio = alfa;
    // Bars only: in plan at the middle of the support's line, mirrored when
    // the balcony faces the other way.
    if (o.Bal_Soloferri) {
        if (alfa > 90 && alfa <= 270) {
            s.Specchia = true;
            alfa -= 180;
        }
        s.AngoloBarre = alfa;
    }

    TInputFerriBalconi ferri = FerriDaSchema(s);
    if (o.FerriManuali || b.TipoSolaio == 3) {
        const TInputFerriBalconi g = ferri;
        ferri.AssegnaValoriDefault();
        ferri.Lc = g.Lc, ferri.Angolo = g.Angolo, ferri.bs = g.bs, ferri.hs = g.hs;
        if (finestra == nullptr || !finestra->Mostra(ferri))
            return false;
    } else if (o.MostraFinestra && finestra != nullptr) {
        finestra->Mostra(ferri);
    }
    AgganciaFerriBalcone(m, b, f1, f2, s, ferri);

    TOpzioniSchemaBalcone os;
    os.k = o.k;
    os.Blocco = o.Genera_Balconi_Blocco;
    os.SoloFerri = o.Bal_Soloferri;
    os.FerriManuali = o.FerriManuali;
    double xd = x, yd = y;
    if (o.Bal_Soloferri)
        xd = mezzo.X, yd = mezzo.Y;
    if (o.LineaBase) {
        // Once on a plan: the scheme placed again (from the editor) finds
        // its balcony's line and name already there.
        const std::string nomeBalcone = "Bal" + std::to_string(b.NumSchema);
        const bool presente = std::any_of(d.Disegno().entita.begin(), d.Disegno().entita.end(), [&](const auto& e) {
            return e.tipo == vantor::DxfTipo::Testo && e.layer == L::Trv && e.testo == nomeBalcone && !e.punti.empty() &&
                   std::abs(e.punti[0].X - F(mezzo.X)) < 1e-3 && std::abs(e.punti[0].Y - F(mezzo.Y)) < 1e-3;
        });
        if (!presente) {
            DichiaraLivello(d, GDL_liv_Trv);
            d.AddLinea(F(pI.X), F(pI.Y), F(pF.X), F(pF.Y), L::Trv);
            d.AddTesto(F(mezzo.X), F(mezzo.Y), nomeBalcone, "CD", 15, 0, F(-beta), L::Trv);
        }
    }
    DisegnaSchemaBalcone(d, s, os, xd, yd, larghezza, altezza, &ferri);
    return true;
}

} // namespace checkdata
