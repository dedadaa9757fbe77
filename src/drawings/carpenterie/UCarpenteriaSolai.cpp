// The floor slabs on the plan: every span panel of the storey's
// continuous-slab strips. A satisfied strip gets its fill (joists at the
// floor type's spacing, block rows between them stopped at the check's
// solid bands, longer semi-solid bands on alternate rows) and, on request,
// the direction symbol; a strip whose check is not satisfied is drawn as
// its outline with the outcome, so that the engineer sees which panels have
// no designed bars.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "drawings/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Errori.h"

namespace drawings::carpenterie {

namespace {

constexpr double PiGrecoSolai = 3.14159265358979323846;

// Point-in-polygon by ray crossing, a point on the boundary inside.
bool DentroPannelloSolaio(const TVetPointS& p, double x, double y, double tol = 0.01)
{
    const std::size_t n = p.size();
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[i].X, yi = p[i].Y, xj = p[j].X, yj = p[j].Y;
        // On the side: inside.
        const double lx = xj - xi, ly = yj - yi, l2 = lx * lx + ly * ly;
        if (l2 > 0) {
            const double t = std::clamp(((x - xi) * lx + (y - yi) * ly) / l2, 0.0, 1.0);
            if (std::hypot(xi + t * lx - x, yi + t * ly - y) <= tol)
                return true;
        }
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

// Where the line v = costante of the panel's own frame (u along the joists)
// meets the outline given in that frame: the least and greatest u.
bool EstremiRigaSolaio(const std::vector<std::array<double, 2>>& q, double v, double& u0, double& u1)
{
    u0 = 1e30, u1 = -1e30;
    const std::size_t n = q.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = q[i];
        const auto& b = q[(i + 1) % n];
        if ((a[1] - v) * (b[1] - v) > 0 || a[1] == b[1])
            continue;
        const double u = a[0] + (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]);
        u0 = std::min(u0, u), u1 = std::max(u1, u);
    }
    return u1 > u0;
}

const char* TestoEsitoStriscia(uint8_t esito)
{
    switch (esito) {
    case checkdata::EV_KO:
        return "verifica non soddisfatta";
    case checkdata::EV_OKNOGRAF:
        return "verificata, armature non disegnabili";
    default:
        return "non verificata";
    }
}

} // namespace

TVetPointS TCarpenteria::ContornoPannelloSolaio(int numSolaio) const
{
    const auto& sol = InputMovra.SolaiMaglie;
    if (numSolaio < 1 || numSolaio > sol.numElementi(PianoCorrente))
        return {};
    TVetPointS p;
    for (const auto& v : sol.getPoligono3D(numSolaio, PianoCorrente))
        if (p.empty() || std::hypot(v.X - p.back().X, v.Y - p.back().Y) > 0.01)
            p.push_back({v.X, v.Y});
    if (p.size() > 1 && std::hypot(p.front().X - p.back().X, p.front().Y - p.back().Y) <= 0.01)
        p.pop_back();
    return p.size() >= 3 ? p : TVetPointS{};
}

void TCarpenteria::DisegnaSimboloSolaio(const TVetPointS& contorno, double d)
{
    double area = 0, xg = 0, yg = 0;
    vantor::TPointArrayS p;
    for (std::size_t k = 0; k < contorno.size(); ++k)
        p[static_cast<long long>(k)] = contorno[k];
    vantor::Libreriag::GeomAree(static_cast<int>(contorno.size()), p, area, xg, yg);
    const double a = d * PiGrecoSolai / 180, b = (d + 30) * PiGrecoSolai / 180, L = 100;
    const TPointS P1{static_cast<float>(xg + L / 2 * std::cos(a)), static_cast<float>(yg + L / 2 * std::sin(a))};
    const TPointS P2{static_cast<float>(xg - L / 2 * std::cos(a)), static_cast<float>(yg - L / 2 * std::sin(a))};
    const TPointS P3{static_cast<float>(P1.X - L / 4 * std::cos(b)), static_cast<float>(P1.Y - L / 4 * std::sin(b))};
    const TPointS P4{static_cast<float>(P2.X + L / 4 * std::cos(b)), static_cast<float>(P2.Y + L / 4 * std::sin(b))};
    const TPointS s[4] = {P3, P1, P2, P4};
    ScriviPolilinea({}, 4, s, 0, Livello(checkdata::GDL_liv_Sol_Sim), 0, 2, 100.0);
}

void TCarpenteria::DisegnaTravettiPignatte(const TVetPointS& contorno, const TPointS& A, double d, double interasse,
                                           double travetto, double C, double D, double E, double F)
{
    if (!(interasse > 0) || contorno.size() < 3)
        return;
    const std::string liv = Livello(checkdata::GDL_liv_Pig);
    // The panel's own frame: u along the joists from A, v across them.
    const double a = d * PiGrecoSolai / 180, cu = std::cos(a), su = std::sin(a);
    std::vector<std::array<double, 2>> q;
    double vmin = 1e30, vmax = -1e30;
    for (const auto& p : contorno) {
        const double x = p.X - A.X, y = p.Y - A.Y;
        q.push_back({x * cu + y * su, -x * su + y * cu});
        vmin = std::min(vmin, q.back()[1]), vmax = std::max(vmax, q.back()[1]);
    }
    auto punto = [&](double u, double v) {
        return TPointS{static_cast<float>(A.X + u * cu - v * su), static_cast<float>(A.Y + u * su + v * cu)};
    };
    // A line just inside the outline where a joist lies on its edge.
    auto estremi = [&](double v, double& u0, double& u1) {
        return EstremiRigaSolaio(q, std::clamp(v, vmin + 0.01, vmax - 0.01), u0, u1);
    };
    const double H = vmax - vmin;
    const int n = static_cast<int>(std::floor(H / interasse + 1e-6)) + 1;
    // Beyond the solid band, the semi-solid one (both from the support).
    const double Ea = std::max(C, E), Fa = std::max(D, F);
    for (int k = 0; k < n; ++k) {
        const double v = vmin + k * interasse;
        double u0 = 0, u1 = 0;
        if (!estremi(v, u0, u1) || u1 - C - D <= u0)
            continue;
        const TPointS t[2] = {punto(u0 + C, v), punto(u1 - D, v)};
        ScriviPolilinea({}, 2, t, 0, liv, 0, 2, 100.0);
        if (k + 1 >= n)
            continue;
        // The block row up to the next joist.
        const double va = v + travetto / 2, vb = v + interasse - travetto / 2;
        if (vb <= va || vb > vmax + 0.01)
            continue;
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        if (!estremi(va, a0, a1) || !estremi(vb, b0, b1))
            continue;
        const bool alterna = k % 2 == 1;
        const double r0 = std::max(a0, b0) + (alterna ? Ea : C), r1 = std::min(a1, b1) - (alterna ? Fa : D);
        if (r1 <= r0)
            continue;
        const TPointS r[4] = {punto(r0, va), punto(r1, va), punto(r1, vb), punto(r0, vb)};
        bool dentro = true;
        for (const auto& c : r)
            dentro = dentro && DentroPannelloSolaio(contorno, c.X, c.Y);
        if (dentro)
            ScriviPolilinea({}, 4, r, 1, liv, 0, 2, 100.0);
    }
}

void TCarpenteria::DisegnaSolaiSolette()
{
    const auto& tipi = InputMovra.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    const std::string livSim = Livello(checkdata::GDL_liv_Sol_Sim);
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    for (int t = 0; t <= NumTraCon; ++t) {
        const auto& s = TrCont[static_cast<std::size_t>(t)];
        // Only the spans between supports: the cantilevers are balcony
        // slabs.
        if (s.numAppoggi < 2 || s.numAppoggi > 30)
            continue;
        const TPointS A1{s.appoggi[1].X, s.appoggi[1].Y}, A2{s.appoggi[2].X, s.appoggi[2].Y};
        const double d = 360.0 - vantor::Matematica::Rotaz(A1, A2);
        const std::string etichetta = "STC" + std::to_string(s.NumSchema);
        const bool ok = s.EsitoVerifica == checkdata::EV_OK;
        const nubrel::TSolaio* tipo =
            s.NumMaterSolaio >= 1 && s.NumMaterSolaio <= tipi.size() ? &tipi[s.NumMaterSolaio - 1u].Solaio : nullptr;
        if (ok)
            s.get_Risultati_Stc(*blocco);
        const int primo = s.sbalzi[1].Esiste ? 1 : 0;
        for (int i = 1; i < s.numAppoggi; ++i) {
            const TVetPointS contorno = ContornoPannelloSolaio(s.appoggi[i].Filo);
            if (contorno.empty())
                continue;
            if (!ok) {
                ScriviPolilinea({}, static_cast<int>(contorno.size()), contorno, 1, livSim, 0, 2, 100.0);
                double area = 0, xg = 0, yg = 0;
                vantor::TPointArrayS p;
                for (std::size_t k = 0; k < contorno.size(); ++k)
                    p[static_cast<long long>(k)] = contorno[k];
                vantor::Libreriag::GeomAree(static_cast<int>(contorno.size()), p, area, xg, yg);
                ScriviTesto({}, etichetta + ": " + TestoEsitoStriscia(s.EsitoVerifica), static_cast<float>(xg),
                            static_cast<float>(yg), "CC", 12, 0, livSim);
                continue;
            }
            const uint8_t genere = tipo ? tipo->Tipo : 0;
            if (genere == 3 || CarpentOpz.Opz.Sol_Simbolo)
                DisegnaSimboloSolaio(contorno, d);
            const int voce = i + primo;
            if (voce > checkdata::NumDatiVerSolaio)
                throw vantor::ERangeError("voce di verifica " + std::to_string(voce) + " della striscia " + etichetta);
            checkdata::TDatiVerSolaio dati;
            std::memcpy(dati.data(),
                        blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(voce - 1),
                        checkdata::TDatiVerSolaio::Dimensione);
            const auto e = checkdata::LeggiVoceVerSolaio(dati);
            // Joist-and-block floors: the type's joist spacing and width;
            // the cast block floor of kind 0 has its fixed module, 11 cm
            // joists at 60.
            if (CarpentOpz.Opz.Sol_Pig && tipo && (genere == 1 || genere == 4 || genere == 12))
                DisegnaTravettiPignatte(contorno, {s.appoggi[i].X, s.appoggi[i].Y}, d, tipo->Interasse,
                                        tipo->LarghezzaTravetto, e.dfp_Sx, e.dfp_Dx, e.dfsp_Sx, e.dfsp_Dx);
            else if (CarpentOpz.Opz.Sol_Pig && tipo && genere == 0)
                DisegnaTravettiPignatte(contorno, {s.appoggi[i].X, s.appoggi[i].Y}, d, 60, 11, e.dfp_Sx, e.dfp_Dx,
                                        e.dfsp_Sx, e.dfsp_Dx);
        }
    }
}

} // namespace drawings::carpenterie
