// The rafts of the plan with the mesh their checks designed: the outline,
// the bars of the two directions laid by the raft bar generator (the one
// routine that also bills them), the local axes and the labels of thickness,
// diameters, spacings and covers; beside the plan one table per raft. A raft
// without a check record, or whose check failed, is drawn as an outline with
// a note: never with the bars of a mesh nobody designed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <tuple>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/bars/UFerriPlatea.h"
#include "drawings/testi/UTestoPassoFerri.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/U_convex_hull.h"
#include "platform/vantor/Ucombinapoligoni.h"
#include "prefs/UCampiPiano.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::carpenterie {

namespace {

constexpr double kGradiPlatee = 3.14159265358979323846 / 180.0;

std::string FormatoPlatea(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::string InteroPlatea(long long v) { return std::to_string(v); }

// The links of a raft or of a region: diameter (mm) and the spacings of
// their legs across and along (cm); links exist when the first is positive.
struct TStaffePlatea {
    int Fi = 0;
    float Trasv = 0, Long = 0;
    static TStaffePlatea Leggi(const checkdata::TDatiArmTaglio& t)
    {
        namespace A = checkdata::ArmTaglioPia;
        TStaffePlatea s;
        s.Fi = t.Get<uint8_t>(A::FiTon);
        s.Trasv = t.Get<float>(A::DistBracciStaffeTrasv_Prog);
        s.Long = t.Get<float>(A::DistBracciStaffeLong_Prog);
        return s;
    }
};

// One raft mesh of the storey, read with its check record and results.
struct TPlateaPianta {
    int Numero = 0;            // mesh number on the storey
    nubrel::TSol Maglia;
    TVetPointS Contorno;       // the slab's own outline, from its grid lines
    double cx = 0, cy = 0;     // centre of the outline's bounding box
    int Record = 0;            // its check record (1-based), 0 none
    std::unique_ptr<checkdata::TPLatea> Verifica;
    std::unique_ptr<checkdata::TDatiOutput_Pia> Risultati;
    std::string Nota;          // why no bars are drawn (empty: they are)

    std::string Nome() const
    {
        return (Maglia.PlateaFondazione != 0 ? "Platea " : "Piastra ") + FormatoPlatea("%2.0f", Record);
    }
    float Spess() const { return Verifica->Get<float>(checkdata::TPLatea::Spess); }
    float Angolo() const { return Verifica->Get<float>(checkdata::TPLatea::Angolo); }
    uint8_t Mater() const { return Verifica->Get<uint8_t>(checkdata::TPLatea::Mater); }
    // The bars along the raft's direction 1 (x) and 2 (y): the check stores
    // the inner layer, along x, as ArmBl_YY and the outer one, along y
    // (the bending about x), as ArmBl_X.
    checkdata::T_Arm_Prog X() const
    {
        return checkdata::T_Arm_Prog::Leggi(Risultati->DatiArmPia.Arm_Prog_BloccoP.data() +
                                            checkdata::T_Arm_Prog::OffArmBl_YY);
    }
    checkdata::T_Arm_Prog Y() const
    {
        return checkdata::T_Arm_Prog::Leggi(Risultati->DatiArmPia.Arm_Prog_BloccoP.data() +
                                            checkdata::T_Arm_Prog::OffArmBl_X);
    }
};

// The rafts of the storey. A mesh without a record, a record of another
// raft or storey, or a failed check leave `Nota` set and no results.
std::vector<TPlateaPianta> PlateePiano(const nubrel::TInputMovra& m, const std::filesystem::path& base, int piano)
{
    std::vector<TPlateaPianta> r;
    const std::filesystem::path file = base.string() + ".Platee";
    std::error_code ec;
    // The results are read from the project's working files: records of
    // another base name would pair this raft with another's design.
    const int64_t nRec = !base.empty() && base == checkdata::NomeFileTmp() &&
                                 checkdata::RecordVerificheDaLeggere(base, checkdata::TFamigliaRecord::Platee, &m)
                             ? static_cast<int64_t>(std::filesystem::file_size(file, ec) / checkdata::TPLatea::Dimensione)
                             : 0;
    for (int i = 1; i <= m.SolaiPlatee.numElementi(piano); ++i) {
        TPlateaPianta p;
        p.Numero = i;
        p.Maglia = m.SolaiPlatee.getMaglia(i, piano);
        const int nv = std::min<int>(p.Maglia.NumVertici, nubrel::TSol::MaxVertici);
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (int k = 1; k <= nv; ++k) {
            const int g = p.Maglia.Vertici[k];
            if (g < 1 || g > m.FiliFissi.numFili())
                continue;
            const auto f = m.FiliFissi.getFilo(g);
            p.Contorno.push_back({f.X, f.Y});
            x0 = std::min<double>(x0, f.X), x1 = std::max<double>(x1, f.X);
            y0 = std::min<double>(y0, f.Y), y1 = std::max<double>(y1, f.Y);
        }
        if (p.Contorno.size() < 3)
            continue;
        p.cx = (x0 + x1) / 2, p.cy = (y0 + y1) / 2;
        p.Record = p.Maglia.NumPlat;
        if (p.Record <= 0 || p.Record > nRec) {
            p.Nota = "Platea " + std::to_string(i) + ": senza verifica, armature non disegnate";
            r.push_back(std::move(p));
            continue;
        }
        p.Verifica = std::make_unique<checkdata::TPLatea>();
        {
            vantor::TFlussoFile f(file, vantor::TFlussoFile::Modo::Leggi);
            f.Posiziona(static_cast<int64_t>(p.Record - 1) * checkdata::TPLatea::Dimensione);
            p.Verifica->Leggi(f);
        }
        if (p.Verifica->Get<uint8_t>(checkdata::TPLatea::Piano) != piano ||
            p.Verifica->Get<int32_t>(checkdata::TPLatea::NumPla) != i) {
            // The records were made for another model: their bars are not this raft's.
            p.Nota = p.Nome() + ": verifica di un altro modello, armature non disegnate";
            p.Verifica.reset();
        } else if (p.Verifica->Get<uint8_t>(checkdata::TPLatea::EsitoVerifica) != checkdata::EV_OK) {
            p.Nota = p.Nome() + ": verifica non soddisfatta, armature non disegnate";
        } else if (p.Mater() == 0) {
            p.Risultati = std::make_unique<checkdata::TDatiOutput_Pia>();
            checkdata::LeggiRisultatiPlatea(0, *p.Risultati, p.Verifica->NumPosRisultati(checkdata::TPLatea::Slu));
        }
        r.push_back(std::move(p));
    }
    return r;
}

// The raft's bar generator over its outline, its main mesh and the zones of
// denser bars the check stored with their outlines, at the cover the
// schedule lays them at (CopriferroFerriPlatea), so that plan and schedule
// hold the same bars.
std::unique_ptr<checks::TGeneraFerriPlatea> Generatore(const nubrel::TInputMovra& m, const TPlateaPianta& p, int piano)
{
    checks::TGeometriaFerriPlatea g;
    g.Nome = p.Nome();
    g.Contorno = p.Contorno;
    g.Spess = p.Spess();
    g.Angolo = p.Angolo();
    g.Cop = checks::CopriferroFerriPlatea(m, p.Maglia);
    g.Principale = checks::BloccoPrincipalePlatea(*p.Risultati);
    g.Secondari = checks::BlocchiSecondariPlatea(*p.Risultati);
    // The materials of the raft's check: its concrete, the raft steel of the
    // storey's preferences (material 1 when none is set).
    if (p.Maglia.NumMateriale >= 1 && p.Maglia.NumMateriale <= vantor2::NumMaterialiPerTipo) {
        const auto& c = m.EditorMateriali.Cls(p.Maglia.NumMateriale);
        g.fck = c.fck;
        if (c.GammaMc > 0)
            g.GammaC = c.GammaMc;
    }
    int nAcc = checkdata::PreferenzeVerifiche().Piano[std::clamp(piano, 0, 51)].b[prefs::piano::Pla_CA_Lon_Mat];
    if (nAcc < 1 || nAcc > vantor2::NumMaterialiPerTipo)
        nAcc = 1;
    const auto& a = m.EditorMateriali.AcciaioArm(nAcc);
    g.fyk = a.fyk;
    if (a.GammaS > 0)
        g.GammaS = a.GammaS;
    g.Norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    auto gen = std::make_unique<checks::TGeneraFerriPlatea>(g);
    gen->PlateaGeneraFerri();
    return gen;
}

bool Direzione1(checks::TTipoFerro3D t)
{
    return t == checks::TF3D_Oriz_Sup || t == checks::TF3D_Oriz_Inf || t == checks::TF3D_Oriz_Sta;
}

// The first dot of direction 2 beyond the support B: on the grid of the
// dots from the edge bar, c + the bar of direction 1 + half a dot, spaced
// IY (a spacing that is not positive: at the support); on a free edge the
// first of the grid.
double PrimoFerroOltreAppoggio(double B, double c, double fX, double fY, double IY)
{
    double p = c + fX + fY / 2;
    if (B <= 0)
        return p;
    if (!(IY > 0))
        return B + fY / 2;
    while (p < B + fY / 2)
        p += IY;
    return p;
}

// A point inside the outline, or within `tol` of its edges.
bool DentroContornoPlatea(const TVetPointS& c, double x, double y, double tol)
{
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % n];
        const double ex = b.X - a.X, ey = b.Y - a.Y, l2 = ex * ex + ey * ey;
        const double t = l2 > 0 ? std::clamp(((x - a.X) * ex + (y - a.Y) * ey) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(x - a.X - t * ex, y - a.Y - t * ey) <= tol)
            return true;
    }
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if ((c[i].Y > y) != (c[j].Y > y) &&
            x < (c[j].X - c[i].X) * (y - c[i].Y) / (c[j].Y - c[i].Y) + c[i].X)
            dentro = !dentro;
    return dentro;
}

// The grid-line mark of one mesh vertex in the raft's copy: the line's
// point P (moved with the copy) and where its number goes: 25 beyond the
// outline's nearest point along P's way to it, or, with P on the outline,
// 25 from P in the first of the directions 0, 45, 90, ... degrees that lies
// outside the raft (the last tried when none does).
struct TSegnoFiloPlatea {
    int Filo = 0;
    TPointS P, Testo;
};

std::vector<TSegnoFiloPlatea> SegniFiliPlatea(const nubrel::TInputMovra& m, const TPlateaPianta& p,
                                              const TVetPointS& contorno, double dx, double dy)
{
    std::vector<TSegnoFiloPlatea> r;
    const int nv = std::min<int>(p.Maglia.NumVertici, nubrel::TSol::MaxVertici);
    const std::size_t n = contorno.size();
    for (int k = 1; k <= nv; ++k) {
        const int g = p.Maglia.Vertici[k];
        if (g < 1 || g > m.FiliFissi.numFili())
            continue;
        const auto f = m.FiliFissi.getFilo(g);
        const double px = f.X + dx, py = f.Y + dy;
        double best = 1e30, qx = px, qy = py;
        for (const auto& v : contorno)
            if (const double d = std::hypot(v.X - px, v.Y - py); d < best)
                best = d, qx = v.X, qy = v.Y;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = contorno[i];
            const auto& b = contorno[(i + 1) % n];
            const double ex = b.X - a.X, ey = b.Y - a.Y, l = std::hypot(ex, ey);
            if (l <= 0)
                continue;
            const double d = std::abs((px - a.X) * ey - (py - a.Y) * ex) / l;
            const double t = ((px - a.X) * ex + (py - a.Y) * ey) / (l * l);
            if (d < best && t >= -0.1 / l && t <= 1 + 0.1 / l)
                best = d, qx = a.X + t * ex, qy = a.Y + t * ey;
        }
        double tx = px, ty = py;
        if (n > 0 && best > 0.001) {
            tx = qx + (qx - px) / best * 25, ty = qy + (qy - py) / best * 25;
        } else if (n > 0) {
            for (int j = 0; j < 8; ++j) {
                tx = px + 25 * std::cos(j * 45 * kGradiPlatee), ty = py + 25 * std::sin(j * 45 * kGradiPlatee);
                if (!DentroContornoPlatea(contorno, tx, ty, 0.001))
                    break;
            }
        }
        r.push_back({g, {static_cast<float>(px), static_cast<float>(py)}, {static_cast<float>(tx), static_cast<float>(ty)}});
    }
    return r;
}

} // namespace

// The detail of the raft's edge: the top bar of direction 1, the U bar of
// the edge with its legs, the section through the edge on its support with
// the bars of direction 1 as strips and of direction 2 as dots, the links,
// the covers and the thickness; the bottom bar and the link shape, all at
// the detail scale s into the block. (X0, Y0): its top-left corner.
void TCarpenteria::DisegnaParticolareArmaturaPlatea(const std::string& Blocco, const std::string& Titolo,
                                                    const TArmaturaParticolare& X, const TArmaturaParticolare& Y,
                                                    const TStaffeParticolare& T, double Sp, double c, double s,
                                                    double X0, double Y0, double Bsup, double Bf, double& Wd,
                                                    double& Hd)
{
    const double B = std::max(Bsup, Bf), fX = X.Fi / 10.0, fY = Y.Fi / 10.0;
    const double LU = std::min(B + 100, 4.0 * X.Fi);
    Wd = (B + 135) * s;
    Hd = (3 * (Sp + 10) + 20) * s + (T.Trasv > 0 ? (Sp + 10) * s : 0);
    const std::string livTab = Livello(checkdata::GDL_LIV_TABELLA), livTxt = Livello(checkdata::GDL_LIV_TESTI),
                      livCon = Livello(checkdata::GDL_LIV_CONTORNI), livQ = Livello(checkdata::GDL_LIV_QUOTE),
                      livFq = Livello(checkdata::GDL_LIV_FERRIQ), livD1 = Livello(checkdata::GDL_liv_pla_Fer_d1),
                      livD2 = Livello(checkdata::GDL_liv_pla_Fer_d2);
    // Everything a write adds goes into the block (a hatched entity is two).
    const auto nelBlocco = [&](auto&& scrivi) {
        const int prima = DXFReader1.Base().Count();
        scrivi();
        while (DXFReader1.Base().Count() > prima)
            DXFReader1.AddEntBlocco(Blocco, prima + 1);
    };
    const auto F = [](double v) { return static_cast<float>(v); };
    // Block frame.
    const auto lineaRiquadro = [&](const std::string& l, double x1, double y1, double x2, double y2) {
        nelBlocco([&] { DXFReader1.AddLinea(F(x1), F(y1), F(x2), F(y2), l); });
    };
    lineaRiquadro(livTab, X0, Y0, X0 + Wd, Y0);
    lineaRiquadro(livTab, X0 + Wd, Y0, X0 + Wd, Y0 - Hd);
    lineaRiquadro(livTab, X0 + Wd, Y0 - Hd, X0, Y0 - Hd);
    lineaRiquadro(livTab, X0, Y0 - Hd, X0, Y0);
    lineaRiquadro(livTab, X0, Y0 - 20, X0 + Wd, Y0 - 20);
    nelBlocco([&] { DXFReader1.AddTesto(F(X0 + 2), F(Y0 - 8), "Particolare" + Titolo, "LC", F(5 * s), 0, livTxt); });
    nelBlocco([&] {
        DXFReader1.AddLineaT(F(X0 + (B + 112) * s), F(Y0 - 10 * s), F(X0 + (B + 112) * s), F(Y0 - 20 - Hd + 10 * s),
                             livCon);
    });
    // Detail coordinates from here on.
    double x0 = X0 + 12 * s, y0 = Y0 - 15 * s;
    const auto P = [&](double x, double y) { return TPointS{F(x0 + x * s), F(y0 + y * s)}; };
    const auto LineaParticolare = [&](const std::string& l, double x1, double y1, double x2, double y2) {
        const TPointS a = P(x1, y1), b = P(x2, y2);
        nelBlocco([&] { DXFReader1.AddLinea(a.X, a.Y, b.X, b.Y, l); });
    };
    const auto LineaTParticolare = [&](const std::string& l, double x1, double y1, double x2, double y2) {
        const TPointS a = P(x1, y1), b = P(x2, y2);
        nelBlocco([&] { DXFReader1.AddLineaT(a.X, a.Y, b.X, b.Y, l); });
    };
    const auto TestoParticolare = [&](const std::string& t, const std::string& l, const char* all, double h, double x, double y) {
        const TPointS a = P(x, y);
        nelBlocco([&] { DXFReader1.AddTesto(a.X, a.Y, t, all, F(h * s), 0, l); });
    };
    const auto PoligonoParticolare = [&](const std::string& l, const std::vector<std::array<double, 2>>& v, double dx, int tratteggio) {
        TVetPointS q;
        for (const auto& p : v)
            q.push_back(P(p[0] + dx, p[1]));
        nelBlocco([&] { DXFReader1.AddPoly(static_cast<int>(q.size()), q, 1, l, tratteggio); });
    };
    const auto QuotaParticolare = [&](const std::string& t, double x1, double y1, double x2, double y2, double xt, double yt) {
        const TPointS a = P(x1, y1), b = P(x2, y2), q = P(xt, yt);
        nelBlocco([&] { DXFReader1.AddQuota(livQ, t, a.X, a.Y, b.X, b.Y, q.X, q.Y); });
    };
    const auto CerchioParticolare = [&](const std::string& l, double x, double y, double r) {
        const TPointS a = P(x, y);
        nelBlocco([&] { DXFReader1.AddCerchio(a.X, a.Y, F(r * s), l, 1); });
    };
    const double SX = X.Sup, NX = X.Inf, SY = Y.Sup, NY = Y.Inf;
    const std::vector<std::array<double, 2>> A = {{c, -SX}, {B + 100, -SX}, {B + 100, -SX - fX}, {c, -SX - fX}};
    const std::vector<std::array<double, 2>> A1 = {
        {c, -Sp + NX}, {B + 100, -Sp + NX}, {B + 100, -Sp + NX + fX}, {c, -Sp + NX + fX}};
    const std::vector<std::array<double, 2>> U = {{c, -SX},           {LU, -SX},           {LU, -SX - fX},
                                                  {c + fX, -SX - fX}, {c + fX, -Sp + NX + fX}, {LU, -Sp + NX + fX},
                                                  {LU, -Sp + NX},     {c, -Sp + NX}};
    // One link: its two legs' outline across the raft between the layers
    // of direction 2.
    const double y1 = -SY - fY / 2, Dk = Sp - SX - NX - fY;
    const double mt = T.Fi / 20.0;
    const std::vector<std::array<double, 2>> K = {{-mt, y1}, {mt, y1}, {mt, y1 - Dk}, {-mt, y1 - Dk}};
    const auto etichetta = [](int fi, double passo, double c2, int dir) {
        char b[48];
        std::snprintf(b, sizeof b, " C=%1.1f dir.%d", c2, dir);
        return "ø" + std::to_string(fi) + "/" + TestoPassoFerri(passo) + b;
    };
    // Top bar.
    PoligonoParticolare(livD1, A, 0, 0);
    TestoParticolare(etichetta(X.Fi, X.Passo, SX, 1), livFq, "CC", 4, (B + 100) / 2, 1);
    // The U bar of the edge, its legs and height.
    y0 -= (fX + 10) * s;
    PoligonoParticolare(livD1, U, 0, 0);
    TestoParticolare("L=" + std::to_string(4 * X.Fi), livFq, "CC", 4, LU / 2, 1);
    QuotaParticolare(FormatoPlatea("%1.0f", Sp - SX - NX), -1, -SX, -1, -Sp + NX, -4, -Sp / 2);
    // The section.
    y0 -= (Sp + 15) * s;
    if (Bf > 0) {
        LineaParticolare(livCon, 0, 0, 0, 10);
        LineaParticolare(livCon, Bf, 0, Bf, 10);
        LineaTParticolare(livCon, -5, 10, Bf + 5, 10);
    }
    // The concrete, hatched behind the bars.
    // The concrete hatched behind the bars: built from the section's known
    // outline rather than searched on screen.
    const auto TratteggioParticolare = [&] {
        PoligonoParticolare(livCon, {{0, 0}, {B + 100, 0}, {B + 100, -Sp}, {0, -Sp}}, 0, 35);
    };
    TratteggioParticolare();
    LineaParticolare(livCon, Bf, 0, B + 100, 0);
    LineaParticolare(livCon, Bsup, -Sp, B + 100, -Sp);
    LineaParticolare(livCon, 0, 0, 0, -Sp);
    QuotaParticolare(FormatoPlatea("%1.1f", SX), B + 102, -SX, B + 102, 0, B + 106, -SX / 2);
    QuotaParticolare(FormatoPlatea("%1.1f", NX), B + 102, -Sp + NX, B + 102, -Sp, B + 106, -Sp + NX / 2);
    QuotaParticolare(FormatoPlatea("%1.0f", Sp), B + 110, 0, B + 110, -Sp, B + 115, -Sp / 2);
    if (Bsup > 0) {
        LineaParticolare(livCon, 0, -Sp, 0, -Sp - 10);
        LineaParticolare(livCon, Bsup, -Sp, Bsup, -Sp - 10);
        LineaTParticolare(livCon, -5, -Sp - 10, Bsup + 5, -Sp - 10);
    }
    PoligonoParticolare(livD1, A, 0, 0);
    PoligonoParticolare(livD1, A1, 0, 0);
    PoligonoParticolare(livD1, U, 0, 0);
    // The first dot of direction 2 beyond the support: on the grid of the
    // dots from the edge bar (a spacing that is not positive: at the support).
    const double p = PrimoFerroOltreAppoggio(B, c, fX, fY, Y.Passo);
    if (T.Trasv > 0 && T.Long > 0) {
        int n = 0;
        for (double x = p; x <= B + 100 && n < 30; x += T.Long, ++n)
            if (!(B == 0 && n == 0))
                PoligonoParticolare(livD1, K, x, 0);
    }
    const double m = p + Y.Passo + 1;
    {
        int n = 0;
        for (double x = p; x + fY / 2 <= B + 100 && n < 30; ++n) {
            CerchioParticolare(livD2, x, -SY - fY / 2, fY / 2);
            CerchioParticolare(livD2, x, -Sp + NY + fY / 2, fY / 2);
            if (n < 2) {
                LineaParticolare(livFq, x, -SY - fY / 2, m, 10);
                LineaParticolare(livFq, x, -Sp + NY + fY / 2, m, -Sp - 10);
            }
            if (!(Y.Passo > 0))
                break;
            x += Y.Passo;
        }
    }
    LineaParticolare(livFq, m, 10, m + 45, 10);
    TestoParticolare(etichetta(Y.Fi, Y.Passo, SY, 2), livFq, "LD", 4, m + 2, 10);
    LineaParticolare(livFq, m, -Sp - 10, m + 45, -Sp - 10);
    TestoParticolare(etichetta(Y.Fi, Y.Passo, NY, 2), livFq, "LD", 4, m + 2, -Sp - 10);
    if (B == 0) {
        // A free edge: bars of 10 along it, at mid-depth and at the corner
        // the bars of direction 1 leave free.
        const double xe = fX + c + 0.5;
        std::vector<double> ys;
        if (SX > SY)
            ys.push_back(-SY - fY - fX - 0.5);
        ys.push_back(-Sp / 2);
        if (SX < SY)
            ys.push_back(-Sp + NY + fY + fX + 0.5);
        for (double y : ys) {
            CerchioParticolare(livD2, xe, y, 0.5);
            LineaParticolare(livFq, -5, 10, xe, y);
        }
        LineaParticolare(livFq, -5, 10, 15, 10);
        TestoParticolare("2ø10", livFq, "LD", 4, 0, 10);
    }
    // The bottom bar.
    y0 -= (Sp / 2 + 10) * s;
    PoligonoParticolare(livD1, A1, 0, 0);
    TestoParticolare(etichetta(X.Fi, X.Passo, NX, 1), livFq, "CC", 4, (B + 100) / 2, -Sp - 2);
    // The link and its spacings.
    y0 -= (Sp + 10) * s;
    if (T.Trasv > 0 && T.Fi > 0) {
        PoligonoParticolare(livD1, K, 0, 0);
        TestoParticolare("Taglio/Punzonamento", livTxt, "LC", 4, 10, -Sp / 2 + 10);
        TestoParticolare("Dir.1 ø" + std::to_string(T.Fi) + "/" + TestoPassoFerri(T.Long), livFq, "LC", 4, 10, -Sp / 2);
        TestoParticolare("Dir.2 ø" + std::to_string(T.Fi) + "/" + TestoPassoFerri(T.Trasv), livFq, "LC", 4, 10,
              -Sp / 2 - 10);
    }
}

void TCarpenteria::DisegnaArmaturePlatee()
{
    const auto& m = InputMovra;
    // The texts written on the plan round a raft's centre, one group a raft
    // (moved together off the other texts once the plan is drawn).
    const auto gruppo = [&](const TVetPointS& contorno, double angolo) -> TTestiPlatea& {
        auto& g = TestiPlatee.emplace_back();
        g.ux = std::cos(angolo * kGradiPlatee), g.uy = std::sin(angolo * kGradiPlatee);
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (const auto& q : contorno) {
            x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
            y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
        }
        g.Corsa = contorno.empty() ? 0 : std::min(x1 - x0, y1 - y0) / 4;
        return g;
    };
    const auto nelGruppo = [&](std::size_t g, int e) {
        const auto& ent = DXFReader1.Disegno().entita;
        if (e >= 1 && static_cast<std::size_t>(e) <= ent.size()) {
            const auto& t = ent[static_cast<std::size_t>(e) - 1];
            if (t.tipo == vantor::DxfTipo::Testo && !t.punti.empty())
                TestiPlatee[g].Testi.emplace_back(t.testo, t.layer, t.punti[0]);
        }
    };
    if (!VerificheDisponibili()) {
        // The slab is still part of the formwork: its outline, and why it
        // has no bars.
        for (const auto& p : PlateePiano(m, {}, PianoCorrente)) {
            ScriviPolilinea({}, static_cast<int>(p.Contorno.size()), p.Contorno, 1, Livello(checkdata::GDL_liv_pla), 0,
                            2, 10.0);
            gruppo(p.Contorno, 0);
            nelGruppo(TestiPlatee.size() - 1,
                      ScriviTesto({}, "Platea " + std::to_string(p.Numero) +
                                          ": calcolo e verifiche non eseguiti, armature non disegnate",
                                  static_cast<float>(p.cx), static_cast<float>(p.cy - 20), "CC", 12, 0,
                                  Livello(checkdata::GDL_LIV_TESTI)));
        }
        return;
    }
    const std::string livPla = Livello(checkdata::GDL_liv_pla), livTit = Livello(checkdata::GDL_LIV_TITOLI),
                      livTxt = Livello(checkdata::GDL_LIV_TESTI), livFq = Livello(checkdata::GDL_LIV_FERRIQ),
                      livD1 = Livello(checkdata::GDL_liv_pla_Fer_d1), livD2 = Livello(checkdata::GDL_liv_pla_Fer_d2),
                      livInf = Livello(checkdata::GDL_liv_pla_inf), livUcs = Livello(checkdata::GDL_liv_pla_ucs),
                      livTab = Livello(checkdata::GDL_LIV_TABELLA),
                      livZone = Livello(checkdata::GDL_liv_pla_ZonaCrit);
    // The detail boxes run in rows below the plan, left to right.
    const bool estremi = MisuraEstremi();
    const double xIniziale = estremi ? Jqxmin : 0, xFinale = estremi ? Jqxmax : 0;
    double xBox = xIniziale, yBox = (estremi ? Jqymin : 0) - 100, altezzaRiga = 0;
    for (auto& p : PlateePiano(m, NomeFileTmp, PianoCorrente)) {
        ScriviPolilinea({}, static_cast<int>(p.Contorno.size()), p.Contorno, 1, livPla, 0, 2, 10.0);
        const auto cx = static_cast<float>(p.cx), cy = static_cast<float>(p.cy);
        gruppo(p.Contorno, p.Verifica ? p.Angolo() : 0.0);
        const std::size_t ig = TestiPlatee.size() - 1;
        const auto alCentro = [&](int e) { nelGruppo(ig, e); };
        // With the scheme option the raft's reinforcement goes into its
        // detail box, made for every concrete raft with a record (an empty
        // one when its check failed).
        std::string blocco;
        if (p.Verifica && CarpentOpz.Opz.Pla_Sch && p.Mater() != 3) {
            const std::string base = "Pla_" + std::to_string(p.Record) + "_P_" + std::to_string(PianoCorrente);
            blocco = base;
            for (int k = 1; DXFReader1.Disegno().TrovaBlocco(blocco); ++k)
                blocco = base + "_" + std::to_string(k);
            DXFReader1.CreaBlocco(blocco, 0, 0, livPla);
            DXFReader1.AddBlocco(blocco, static_cast<float>(xBox), static_cast<float>(yBox), 1, 1, 0, livPla);
        }
        if (p.Verifica && CarpentOpz.Opz.Pla_Sch)
            alCentro(ScriviTesto({}, p.Nome(), cx, cy, "CU", 12, static_cast<float>(RaddrizzaAngoloTesto(p.Angolo())),
                                 livTit));
        if (!p.Nota.empty()) {
            alCentro(ScriviTesto({}, p.Nota, cx, cy - 20, "CC", 12, 0, livTxt));
            continue;
        }
        const double a = p.Angolo();
        // The local axes: axis 1 along the bars of direction 1; a double
        // arrow, 6 wide with heads 12 wide and 6 long, its numbers beyond
        // the tips (not scaled with the texts: the symbol is not).
        const auto DisegnaAssiLocaliPlatea = [&](const std::string& bl, double x, double y) {
            static const float pt[12][2] = {{-3, -3}, {-3, 30}, {-6, 30}, {0, 36},  {6, 30},  {3, 30},
                                            {3, 3},   {30, 3},  {30, 6},  {36, 0},  {30, -6}, {30, -3}};
            const double c = std::cos(a * kGradiPlatee), s = std::sin(a * kGradiPlatee);
            TVetPointS v;
            for (const auto& q : pt)
                v.push_back({static_cast<float>(x + q[0] * c - q[1] * s), static_cast<float>(y + q[0] * s + q[1] * c)});
            ScriviPolilinea(bl, 12, v, 1, livUcs, 0, 2, 10.0);
            if (bl.empty()) {
                // On the plan the raft's texts keep off the symbol.
                std::array<double, 4> o{1e30, 1e30, -1e30, -1e30};
                for (const auto& q : v)
                    o = {std::min<double>(o[0], q.X), std::min<double>(o[1], q.Y), std::max<double>(o[2], q.X),
                         std::max<double>(o[3], q.Y)};
                TestiPlatee[ig].Ostacoli.push_back(o);
            }
            for (const auto& [n, tx, ty] : {std::tuple{"1", x + 42 * c, y + 42 * s}, std::tuple{"2", x - 42 * s, y + 42 * c}}) {
                const int e = DXFReader1.AddTesto(static_cast<float>(tx), static_cast<float>(ty), n, "CC", 10, 0, livUcs);
                if (!bl.empty() && e >= 0)
                    DXFReader1.AddEntBlocco(bl, e);
            }
        };
        // The bars stay in the raft: the axes stand 10 off its centre.
        const double ax = p.cx + 10 * std::cos((a + 90) * kGradiPlatee), ay = p.cy + 10 * std::sin((a + 90) * kGradiPlatee);
        if (p.Mater() == 3) {
            // A cross-laminated timber slab has no bars: its axes at the
            // centre and, under them, the name of its panel type (the
            // mesh's plate type, else its timber-panel number).
            DisegnaAssiLocaliPlatea({}, p.cx, p.cy);
            const auto& tipi = m.TipiMuraturaArmata;
            int n = p.Maglia.TipoMuraturaArmata;
            if (n < 1 || n > tipi.numTipi())
                n = p.Maglia.TipoPannelloLegno;
            if (n >= 1 && n <= tipi.numTipi()) {
                std::string nome = tipi.get_tipo(n).Nome;
                nome.erase(0, nome.find_first_not_of(' '));
                nome.erase(nome.find_last_not_of(' ') + 1);
                const double dir = (a - 90) * kGradiPlatee;
                alCentro(ScriviTesto({}, nome, static_cast<float>(p.cx + 20 * std::cos(dir)),
                                     static_cast<float>(p.cy + 20 * std::sin(dir)), "CU", 12,
                                     static_cast<float>(RaddrizzaAngoloTesto(a)), livTit));
            }
            continue;
        }
        if (!p.Risultati)
            continue;
        std::unique_ptr<checks::TGeneraFerriPlatea> gen;
        try {
            gen = Generatore(m, p, PianoCorrente);
        } catch (const vantor::EMovra& e) {
            alCentro(ScriviTesto({}, e.what(), cx, cy - 20, "CC", 12, 0, livTxt));
            continue;
        }
        // Without the bars in the mesh the box holds the raft's copy: its
        // outline, grid-line marks, bars and axes, moved so that its bounding
        // box lies 50 in from the box's left and 70 under its top.
        const bool copia = !blocco.empty() && !CarpentOpz.Opz.Pla_FerriInMaglia;
        const std::string blBarre = copia ? blocco : std::string{};
        double w = 0, h = 0, dx = 0, dy = 0;
        const double F = 50;
        // The box's header row grows with its title (15 high times the text
        // factor) as it stands at 1:50, 20 for 15, never under 20: 40 at
        // 1:100 (a fixed 20 held a 30-high title there).
        const double testata = 20.0 * std::max(1.0, static_cast<double>(Scala.IncrIngTxt));
        double G = -(testata + 50);
        if (copia) {
            double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
            for (const auto& q : p.Contorno) {
                x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
                y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
            }
            w = x1 - x0, h = y1 - y0;
            dx = F - x0, dy = G - h - y0;
            TVetPointS contorno = p.Contorno;
            for (auto& q : contorno)
                q = {static_cast<float>(q.X + dx), static_cast<float>(q.Y + dy)};
            ScriviPolilinea(blocco, static_cast<int>(contorno.size()), contorno, 1, livPla, 0, 2, 10.0);
            const std::string livFF = Livello(checkdata::GDL_liv_FiliFissi);
            for (const auto& q : SegniFiliPlatea(m, p, contorno, dx, dy)) {
                ScriviLinea(blocco, livFF, q.P.X - 10, q.P.Y, q.P.X + 10, q.P.Y);
                ScriviLinea(blocco, livFF, q.P.X, q.P.Y - 10, q.P.X, q.P.Y + 10);
                ScriviTesto(blocco, std::to_string(q.Filo), q.Testo.X, q.Testo.Y, "CC", 15, 0, livFF);
            }
        }
        const auto catena = [&](const checks::TFerro3D& f, const std::string& liv) {
            // In plan: the bent legs are points, left out.
            for (std::size_t k = 1; k < f.Vert.size(); ++k)
                if (std::hypot(f.Vert[k].X - f.Vert[k - 1].X, f.Vert[k].Y - f.Vert[k - 1].Y) > 1e-3)
                    ScriviLinea(blBarre, liv, static_cast<float>(f.Vert[k - 1].X + dx),
                                static_cast<float>(f.Vert[k - 1].Y + dy), static_cast<float>(f.Vert[k].X + dx),
                                static_cast<float>(f.Vert[k].Y + dy));
        };
        for (const auto& f : gen->FerriPrinc)
            catena(f, Direzione1(f.Tipo) ? livD1 : livD2);
        for (const auto& f : gen->FerriSecon)
            catena(f, livInf);
        // The zones of denser bars, numbered as the table's rows: each
        // stored outline within the raft (the zone of a column at an edge
        // reaches past it), its number at its left end, halfway up.
        {
            const auto zone = checks::BlocchiSecondariPlatea(*p.Risultati);
            vantor::TVetPoligonoS raft(1);
            raft[0].N = static_cast<int32_t>(std::min<std::size_t>(p.Contorno.size(), 1000));
            for (int i = 0; i < raft[0].N; ++i)
                raft[0].P[i] = p.Contorno[static_cast<std::size_t>(i)];
            // A region's part within the raft, moved onto the sheet.
            const auto nellaPlatea = [&](const TVetPointS& regione) {
                TVetPointS z;
                if (regione.size() < 3 || regione.size() > 1000)
                    return z;
                vantor::TVetPoligonoS poli(1), ris;
                poli[0].N = static_cast<int32_t>(regione.size());
                for (int i = 0; i < poli[0].N; ++i)
                    poli[0].P[i] = regione[static_cast<std::size_t>(i)];
                std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
                if (vantor::Ucombinapoligoni::CombinaPoligoni(raft, poli, vantor::Ucombinapoligoni::OpIntersezione, ris,
                                                              et, 1, 0, 2) == 0 &&
                    !ris.empty())
                    for (int i = 0; i < ris[0].N; ++i)
                        z.push_back({static_cast<float>(ris[0].P[i].X + dx), static_cast<float>(ris[0].P[i].Y + dy)});
                return z;
            };
            for (std::size_t k = 0; k < zone.size(); ++k) {
                // Punching links that run beyond the zone: the edge of the
                // area they cover (the zone's outline grown by their reach,
                // the band the generator lays them in), dashed.
                if (zone[k].Staffe.Presenti() && zone[k].StaffeOltre > 0 && zone[k].Poligono.size() >= 3) {
                    TVetPointS cerchi;
                    for (const auto& q : zone[k].Poligono)
                        for (int j = 0; j < 24; ++j) {
                            const double t = j * std::numbers::pi / 12;
                            cerchi.push_back({static_cast<float>(q.X + zone[k].StaffeOltre * std::cos(t)),
                                              static_cast<float>(q.Y + zone[k].StaffeOltre * std::sin(t))});
                        }
                    const TVetPointS l = nellaPlatea(vantor::U_convex_hull::FindConvexHull(cerchi));
                    for (std::size_t i = 0; l.size() >= 3 && i < l.size(); ++i) {
                        const auto& a = l[i];
                        const auto& b = l[(i + 1) % l.size()];
                        ScriviLineaP(blBarre, livZone, a.X, a.Y, b.X, b.Y);
                    }
                    // Its name, centred under its top side within the band
                    // the links fill, or over it where the band is too
                    // narrow for the text.
                    if (l.size() >= 3) {
                        float lx0 = 1e30f, lx1 = -1e30f, ly1 = -1e30f;
                        for (const auto& q : l) {
                            lx0 = std::min(lx0, q.X);
                            lx1 = std::max(lx1, q.X);
                            ly1 = std::max(ly1, q.Y);
                        }
                        const float h = 10 * Scala.IncrIngTxt;
                        const bool dentro = zone[k].StaffeOltre >= 2 * h;
                        ScriviTesto(blBarre, TestoLimiteStaffePunzonamento, (lx0 + lx1) / 2,
                                    dentro ? ly1 - h / 4 : ly1 + h / 4, dentro ? "CU" : "CD", 10, 0, livZone);
                    }
                }
                TVetPointS z = nellaPlatea(zone[k].Poligono);
                if (z.size() < 3)
                    continue;
                float x0 = 1e30f, y0 = 1e30f, y1 = -1e30f;
                for (const auto& q : z) {
                    x0 = std::min(x0, q.X);
                    y0 = std::min(y0, q.Y);
                    y1 = std::max(y1, q.Y);
                }
                ScriviPolilinea(blBarre, static_cast<int>(z.size()), z, 1, livZone, 0, 4, 10.0);
                ScriviTesto(blBarre, std::to_string(k + 1), x0, (y0 + y1) / 2, "LC", 10, 0, livZone);
            }
        }
        if (copia)
            DisegnaAssiLocaliPlatea(blocco, p.cx + dx, p.cy + dy);
        else
            DisegnaAssiLocaliPlatea({}, ax, ay);
        const auto x = p.X(), y = p.Y();
        const auto st = TStaffePlatea::Leggi(p.Risultati->DatiArmPia.DatiArmTaglio);
        if (!blocco.empty()) {
            // The box: the raft's copy (unless its bars stay in the raft on
            // the plan), the section details of the edge and the title.
            double Wb = w + 100, Hb = h + testata + 50;
            if (copia) {
                Hb += 50;
                G -= h + 50;
            }
            double Bsup = 0, Bf = 0, Wd = 0, Hd = 0;
            AppoggioBordoPlatea(m, p.Maglia, PianoCorrente, Bsup, Bf);
            const auto arm = [](const checkdata::T_Arm_Prog& b) {
                return TArmaturaParticolare{b.FiTond, b.Interax_AP, b.Copr_Sup, b.Copr_Inf};
            };
            const auto staffe = [](const TStaffePlatea& t) { return TStaffeParticolare{t.Fi, t.Trasv, t.Long}; };
            const double sc = Scala.IncrSezioni;
            DisegnaParticolareArmaturaPlatea(blocco, " armatura (scala 1:20)", arm(x), arm(y), staffe(st), p.Spess(),
                                             gen->Cop, sc, F, G, Bsup, Bf, Wd, Hd);
            if (w < Wd)
                Wb = Wd + (Wb - w);
            Hb += Hd + 50;
            // A region of denser bars governing the check, when its design
            // differs from the main mesh: its own detail.
            const auto& o = *p.Risultati;
            const std::size_t k = o.DatiVerifiche.Ver_BlokSec.data()[0];
            if (o.BPres_Bl_Sec && k < o.DatiArmPia.Arm_Prog_BlocchiSec.size() &&
                k < o.DatiArmPia.Arm_T_Punz_BlocciSec.size()) {
                const uint8_t* r = o.DatiArmPia.Arm_Prog_BlocchiSec[k].data();
                const auto rx = checkdata::T_Arm_Prog::Leggi(r + checkdata::T_Arm_Prog::OffArmBl_YY);
                const auto ry = checkdata::T_Arm_Prog::Leggi(r + checkdata::T_Arm_Prog::OffArmBl_X);
                const auto rs = TStaffePlatea::Leggi(o.DatiArmPia.Arm_T_Punz_BlocciSec[k]);
                if (rx.Interax_AP != x.Interax_AP || ry.Interax_AP != y.Interax_AP || rs.Long != st.Long ||
                    rs.Trasv != st.Trasv) {
                    G -= Hd + 50;
                    DisegnaParticolareArmaturaPlatea(blocco, " armatura infittimento (scala 1:20)", arm(rx), arm(ry),
                                                     staffe(rs), p.Spess(), gen->Cop, sc, F, G, 0, 0, Wd, Hd);
                    if (Wb - 100 < Wd)
                        Wb = Wd + 100;
                    Hb += Hd + 50;
                }
            }
            const auto nelBlocco = [&](int e) {
                if (e >= 0)
                    DXFReader1.AddEntBlocco(blocco, e);
            };
            nelBlocco(ScriviLinea({}, livTab, 0, 0, static_cast<float>(Wb), 0));
            nelBlocco(ScriviLinea({}, livTab, static_cast<float>(Wb), 0, static_cast<float>(Wb), static_cast<float>(-Hb)));
            nelBlocco(ScriviLinea({}, livTab, static_cast<float>(Wb), static_cast<float>(-Hb), 0, static_cast<float>(-Hb)));
            nelBlocco(ScriviLinea({}, livTab, 0, static_cast<float>(-Hb), 0, 0));
            // The box's title as the "Sezioni usate" key's, 15 high: the
            // sheet run raises the plan's small titles, not those inside a
            // block (at 12, 2.4 mm on paper at 1:50).
            nelBlocco(ScriviTesto({}, p.Nome(), 5, static_cast<float>(-testata / 2), "LC", 15, 0, livTit));
            nelBlocco(ScriviLinea({}, livTab, 0, static_cast<float>(-testata), static_cast<float>(Wb),
                                  static_cast<float>(-testata)));
            altezzaRiga = std::max(altezzaRiga, Hb);
            xBox += Wb + 100;
            if (xBox > xFinale) {
                xBox = xIniziale;
                yBox -= altezzaRiga + 100;
            }
            continue;
        }
        // The labels at the centre, across the local axis 1.
        const double t = RaddrizzaAngoloTesto(a);
        const auto punto = [&](double d, double dir) {
            return TPointS{static_cast<float>(p.cx + d * std::cos(dir * kGradiPlatee)),
                           static_cast<float>(p.cy + d * std::sin(dir * kGradiPlatee))};
        };
        const auto copriferri = [](const checkdata::T_Arm_Prog& b) {
            return b.Copr_Inf == b.Copr_Sup ? FormatoPlatea(" h'= %2.1f", b.Copr_Sup)
                                            : FormatoPlatea(" h'e= %2.1f", b.Copr_Sup) + FormatoPlatea(" h'i= %2.1f", b.Copr_Inf);
        };
        const auto testo = [&](const std::string& s, double d, double dir, float h, const std::string& liv) {
            const TPointS q = punto(d, dir);
            alCentro(ScriviTesto({}, s, q.X, q.Y, "CC", h, static_cast<float>(t), liv));
        };
        testo(FormatoPlatea("H= %2.1f", p.Spess()), 25, a + 90, 12, livTxt);
        testo("X= ø" + InteroPlatea(x.FiTond) + "/" + TestoPassoFerri(x.Interax_AP) + copriferri(x),
              9, a + 90, 12, livTxt);
        testo("Y= ø" + InteroPlatea(y.FiTond) + "/" + TestoPassoFerri(y.Interax_AP) + copriferri(y),
              9, a - 90, 15, livTxt);
        testo("Doppia armatura", 25, a - 90, 15, livTxt);
        if (st.Trasv > 0)
            testo("Staffe Ø" + InteroPlatea(st.Fi) + " Trasv/" + TestoPassoFerri(st.Trasv) + "cm; Long/" +
                      TestoPassoFerri(st.Long) + "cm",
                  45, a - 90, 15, livFq);
    }
}

kestra::TVetCelle_vd CelleTabellaPlatea(const std::string& nome, const std::string& prefisso,
                                        const TRegioneTabellaPlatea& principale,
                                        const std::vector<TRegioneTabellaPlatea>& regioni,
                                        const TStaffeTabellaPlatea& staffe,
                                        const std::vector<TStaffeTabellaPlatea>& staffeRegioni)
{
    // 13 columns: the region, then per direction the diameter, the longest
    // bar, and cover and spacing at the top and bottom faces. A text over
    // columns a..b stands in a, the cells a..b-1 joined.
    kestra::TVetCelle_vd c;
    const auto Cella = [&](std::size_t riga, std::size_t colonna, const std::string& t, const char* allineamento,
                           double altezza) { c[riga][colonna] = {t, allineamento, altezza, false}; };
    // A row of empty cells of one height; the texts are written into it.
    const auto Riga = [&](double altezza) {
        c.emplace_back(13, kestra::TCellaTabella_vd{{}, "CC", altezza, false});
        return c.size() - 1;
    };
    const auto Unisci = [&](std::size_t r, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            c[r][k].Unita = true;
    };
    std::size_t r = Riga(12);
    Cella(r, 0, nome, "LC", 16);
    Unisci(r, 0, 12);
    r = Riga(12);
    Cella(r, 0, "Armatura a flessione", "CC", 12);
    Unisci(r, 0, 12);
    r = Riga(10);
    Cella(r, 0, "Regione", "LC", 10);
    Cella(r, 1, "Direzione 1", "CC", 10);
    Cella(r, 7, "Direzione 2", "CC", 10);
    Unisci(r, 1, 6);
    Unisci(r, 7, 12);
    r = Riga(10);
    c[r][0].Allineamento = "LC";
    for (std::size_t d : {std::size_t{0}, std::size_t{6}}) {
        Cella(r, 3 + d, "Estradosso", "CC", 10);
        Cella(r, 5 + d, "Intradosso", "CC", 10);
        Unisci(r, 3 + d, 4 + d);
        Unisci(r, 5 + d, 6 + d);
    }
    r = Riga(10);
    c[r][0].Allineamento = "LC";
    const char* intestazione[6] = {"Ø[mm]", "L[cm]", "Cop[cm]", "Passo[cm]", "Cop[cm]", "Passo[cm]"};
    for (std::size_t k = 0; k < 6; ++k) {
        Cella(r, 1 + k, intestazione[k], "CC", 10);
        Cella(r, 7 + k, intestazione[k], "CC", 10);
    }
    // One direction's six cells; a direction without bars in a region
    // shows "-" in each.
    const auto direzione = [&](std::size_t riga, std::size_t da, const checkdata::T_Arm_Prog& b, long long l,
                               bool trattino) {
        const std::string passo = TestoPassoFerri(b.Interax_AP);
        const std::string v[6] = {InteroPlatea(b.FiTond), InteroPlatea(l), FormatoPlatea("%1.1f", b.Copr_Sup),
                                  passo, FormatoPlatea("%1.1f", b.Copr_Inf), passo};
        for (std::size_t k = 0; k < 6; ++k)
            Cella(riga, da + k, trattino ? "-" : v[k], "RC", 10);
    };
    r = Riga(10);
    Cella(r, 0, prefisso, "LC", 10);
    direzione(r, 1, principale.X, principale.L1, false);
    direzione(r, 7, principale.Y, principale.L2, false);
    // A region of denser bars has a row when it has bars longer than 1 in
    // either direction.
    for (std::size_t k = 0; k < regioni.size(); ++k) {
        const auto& g = regioni[k];
        if (g.L1 <= 1 && g.L2 <= 1)
            continue;
        r = Riga(10);
        Cella(r, 0, std::to_string(k + 1), "LC", 10);
        direzione(r, 1, g.X, g.L1, g.L1 <= 1);
        direzione(r, 7, g.Y, g.L2, g.L2 <= 1);
    }
    // The links' rows whenever the raft or any of its regions has links: a
    // region's punching links stand even where the raft needs none.
    const bool staffeRegione = std::any_of(staffeRegioni.begin(), staffeRegioni.end(),
                                           [](const TStaffeTabellaPlatea& t) { return t.Fi >= 2 && t.Trasv > 0; });
    if (staffe.Trasv > 0 || staffeRegione) {
        r = Riga(10);
        Cella(r, 0, "Armatura a taglio/punzonamento", "CC", 12);
        Unisci(r, 0, 12);
        r = Riga(10);
        Cella(r, 0, "Regione", "LC", 10);
        Cella(r, 1, "Ø[mm]", "CC", 10);
        Cella(r, 2, "Interasse 1[cm]", "CC", 10);
        Cella(r, 4, "Interasse 2[cm]", "CC", 10);
        Unisci(r, 2, 3);
        Unisci(r, 4, 5);
        Unisci(r, 6, 12);
        // The links of the raft, then those of the regions of denser bars
        // (punching round the columns) with a diameter of 2 or more.
        const auto riga = [&](const std::string& n, const TStaffeTabellaPlatea& t) {
            const std::size_t q = Riga(10);
            const bool nessuna = !(t.Trasv > 0) || t.Fi < 2;
            Cella(q, 0, n, "LC", 10);
            Cella(q, 1, nessuna ? "-" : InteroPlatea(t.Fi), "RC", 10);
            Cella(q, 2, nessuna ? "-" : TestoPassoFerri(t.Long), "RC", 10);
            Cella(q, 4, nessuna ? "-" : TestoPassoFerri(t.Trasv), "RC", 10);
            Unisci(q, 2, 3);
            Unisci(q, 4, 5);
            Unisci(q, 6, 12);
        };
        riga(prefisso, staffe);
        for (std::size_t k = 0; k < staffeRegioni.size(); ++k)
            if (staffeRegioni[k].Fi >= 2 && staffeRegioni[k].Trasv > 0)
                riga(std::to_string(k + 1), staffeRegioni[k]);
    }
    return c;
}

void TCarpenteria::DisegnaTabelleArmaturePlatee()
{
    if (!VerificheDisponibili())
        return;
    const auto& m = InputMovra;
    auto piani = PlateePiano(m, NomeFileTmp, PianoCorrente);
    if (std::none_of(piani.begin(), piani.end(), [](const TPlateaPianta& p) { return p.Risultati != nullptr; }) ||
        !MisuraEstremi())
        return;
    double x = Jqxmax + 100, y = Jqymax, larghezzaMax = 0;
    const std::string liv0 = Livello(checkdata::GDL_Liv_0);
    for (auto& p : piani) {
        if (!p.Risultati)
            continue;
        std::unique_ptr<checks::TGeneraFerriPlatea> gen;
        try {
            gen = Generatore(m, p, PianoCorrente);
        } catch (const vantor::EMovra&) {
            continue; // the plan's step writes the reason on the raft
        }
        // The longest bar of a direction among the main bars (region 0) or
        // the bars of region k (1-based): its developed length.
        const auto lunghezza = [&](bool dir1, int regione) {
            double l = 0;
            for (const auto& f : regione == 0 ? gen->FerriPrinc : gen->FerriSecon)
                if ((regione == 0 || f.Id == regione) &&
                    (dir1 ? (f.Tipo == checks::TF3D_Oriz_Sup || f.Tipo == checks::TF3D_Oriz_Inf)
                          : (f.Tipo == checks::TF3D_Vert_Sup || f.Tipo == checks::TF3D_Vert_Inf)))
                    l = std::max(l, checks::LunghezzaFerro3D(f));
            return static_cast<long long>(std::trunc(l));
        };
        const std::string prefisso = p.Maglia.PlateaFondazione != 0 ? "Platea " : "Piastra ";
        const auto& o = *p.Risultati;
        std::vector<TRegioneTabellaPlatea> regioni;
        if (o.BPres_Bl_Sec)
            for (std::size_t k = 0; k < o.DatiArmPia.Arm_Prog_BlocchiSec.size(); ++k) {
                const uint8_t* reg = o.DatiArmPia.Arm_Prog_BlocchiSec[k].data();
                regioni.push_back({checkdata::T_Arm_Prog::Leggi(reg + checkdata::T_Arm_Prog::OffArmBl_YY),
                                   checkdata::T_Arm_Prog::Leggi(reg + checkdata::T_Arm_Prog::OffArmBl_X),
                                   lunghezza(true, static_cast<int>(k + 1)), lunghezza(false, static_cast<int>(k + 1))});
            }
        const auto leggi = [](const checkdata::TDatiArmTaglio& t) {
            const auto l = TStaffePlatea::Leggi(t);
            return TStaffeTabellaPlatea{l.Fi, l.Long, l.Trasv};
        };
        std::vector<TStaffeTabellaPlatea> staffeRegioni;
        if (o.BPres_Bl_Sec)
            for (const auto& t : o.DatiArmPia.Arm_T_Punz_BlocciSec)
                staffeRegioni.push_back(leggi(t));
        const auto c = CelleTabellaPlatea(p.Nome(), prefisso, {p.X(), p.Y(), lunghezza(true, 0), lunghezza(false, 0)},
                                          regioni, leggi(o.DatiArmPia.DatiArmTaglio), staffeRegioni);
        double w = 0, h = 0;
        DXFReader1.AddTabella(x, y, Scala.IncrIngTxt, liv0, c, w, h);
        larghezzaMax = std::max(larghezzaMax, w);
        y -= h + 100;
        if (y < Jqymin) {
            x += larghezzaMax + 100;
            y = Jqymax;
        }
    }
}

void AppoggioBordoPlatea(const nubrel::TInputMovra& m, const nubrel::TSol& maglia, int piano, double& Bsup, double& Bf)
{
    Bsup = Bf = 0;
    const int nv = std::min<int>(maglia.NumVertici, nubrel::TSol::MaxVertici);
    for (int k = 1; k < nv; ++k) {
        const int f1 = maglia.Vertici[k], f2 = maglia.Vertici[k + 1];
        if (const int t = m.Travi.getNumTraveFF(f1, f2, piano); t > 0) {
            const vantor2::TSezione* stretta = nullptr;
            for (const int z : m.SezioniDellaTrave(piano, t))
                if (z >= 1 && z <= m.EditorTipologie.numTipologie()) {
                    const auto& sz = m.EditorTipologie.Tipologia(z);
                    if (stretta == nullptr || sz.D[1] < stretta->D[1])
                        stretta = &sz;
                }
            if (stretta != nullptr) {
                (vantor2::FormaTipologia(stretta->Forma) == vantor2::TFormaTipologia::Fondazione ? Bf : Bsup) =
                    stretta->D[1];
                return;
            }
        }
        if (const int w = m.Muri.getNumMuroFF(f1, f2, piano); w > 0) {
            Bsup = m.Muri.getMuro(w, piano).Spessore;
            return;
        }
    }
}

} // namespace drawings::carpenterie
