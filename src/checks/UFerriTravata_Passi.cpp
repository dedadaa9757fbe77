// Small steps of the beam-line bar layout: the extremes and the distinct
// diameters of a section's bars, the per-segment value vectors, the web side
// bars carried through the columns, polylines cleaned of aligned points, and
// the join passes by pairs of bar kinds under the names the driver runs.
#include <algorithm>
#include <cmath>

#include "checks/UFerriTravata_Campata.h"

namespace checks {

namespace {

using checkdata::TPuntoFerro;

constexpr double ftpPi = 3.14159265358979323846;

// Crossing of the line through a-b with the vertical line x = xv; false for
// a vertical a-b (it never meets another vertical).
bool ftpSuVerticale(const TPuntoFerro& a, const TPuntoFerro& b, float xv, TPuntoFerro& p)
{
    const double dx = double(b.x) - a.x;
    if (std::fabs(dx) < 1e-9)
        return false;
    const double t = (double(xv) - a.x) / dx;
    p.x = xv;
    p.y = static_cast<float>(a.y + t * (double(b.y) - a.y));
    return true;
}

bool ftpParete(uint8_t t)
{
    return t == checkdata::TF_FerroDiPareteAnima_Inf || t == checkdata::TF_FerroDiPareteAnima_Sup;
}

} // namespace

void CoordMinMaxFerri(const std::vector<TPuntoFerro>& Posizioni, float& XMin, float& XMax, float& YMin,
                      float& YMax)
{
    XMin = XMax = YMin = YMax = 0;
    if (Posizioni.empty())
        return;
    XMin = XMax = Posizioni[0].x;
    YMin = YMax = Posizioni[0].y;
    for (const TPuntoFerro& p : Posizioni) {
        XMin = std::min(XMin, p.x);
        XMax = std::max(XMax, p.x);
        YMin = std::min(YMin, p.y);
        YMax = std::max(YMax, p.y);
    }
}

void DeterminaDiametriDiversi(const std::vector<float>& Diametri, std::vector<float>& Diversi, float& DiamMin,
                              float& DiamMax)
{
    Diversi.clear();
    DiamMin = DiamMax = 0;
    for (float d : Diametri) {
        if (std::none_of(Diversi.begin(), Diversi.end(), [d](float e) { return std::fabs(e - d) <= 0.1f; }))
            Diversi.push_back(d);
    }
    std::sort(Diversi.begin(), Diversi.end());
    if (!Diversi.empty()) {
        DiamMin = Diversi.front();
        DiamMax = Diversi.back();
    }
}

void RiempiVettoriSegmenti(int N, TVettS& A1, TVettS& A2, TVettS& A3, TVettS& A4, TVettS& A5, TVettS& A6, float V1,
                           float V2, float V3, float V4, float V5, float V6)
{
    RiempiVettoriCampata(N, V1, V2, V3, V4, V5, V6, A1, A2, A3, A4, A5, A6);
}

void EliminaPuntiAllineatiFerri(TFerriOtt& Ferri)
{
    for (TPunti& p : Ferri.Coordinate) {
        const std::size_t n = p.size();
        if (n <= 3)
            continue;
        // Directions modulo half a turn: a segment that runs back along the
        // line of the previous one keeps its direction.
        std::vector<double> dir(n - 1);
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const double dx = double(p[k + 1].x) - p[k].x, dy = double(p[k + 1].y) - p[k].y;
            dir[k] = std::fabs(dx) <= 1.0 ? ftpPi / 2 : std::atan(dy / dx);
        }
        auto stessa = [&](std::size_t a, std::size_t b) {
            return std::fabs((dir[a] - dir[b]) * 180.0 / ftpPi) <= 0.001;
        };
        std::size_t tratti = 1;
        for (std::size_t k = 0; k + 2 < n; ++k)
            if (!stessa(k, k + 1))
                ++tratti;
        if (tratti == 1) {
            // One straight line: its first two points and its last.
            p = {p[0], p[1], p[n - 1]};
            continue;
        }
        TPunti q;
        q.reserve(n);
        q.push_back(p[0]);
        for (std::size_t k = 0; k + 2 < n; ++k)
            if (!stessa(k, k + 1))
                q.push_back(p[k + 1]);
        q.push_back(p[n - 1]);
        p = std::move(q);
    }
}

void TagliaFerriDiParetePilastri(int32_t nCampate, const TDatiFusioneFerri& D, const TVettS& Larghezze,
                                 TFerriOtt& Ferri, float Copriferro)
{
    for (int32_t i = 0; i <= nCampate; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        if (s >= D.CoordAssePil.size())
            break;
        const float X = D.CoordAssePil[s];
        const float w = s < Larghezze.size() ? Larghezze[s] : 0.0f;
        const float xSx = X - w / 2 + Copriferro, xDx = X + w / 2 - Copriferro;
        for (std::size_t j = 0; j < Ferri.Conta(); ++j) {
            if (!ftpParete(Ferri.TipoFerro[j]))
                continue;
            TPunti& p = Ferri.Coordinate[j];
            if (p.size() < 2)
                continue;
            // An end on the axis runs through the column to its far face,
            // less the cover, along the line of its end segment.
            TPuntoFerro q;
            if (std::fabs(p.front().x - X) <= 1.0f && p.back().x > X && ftpSuVerticale(p[0], p[1], xSx, q))
                p.front() = q;
            const std::size_t n = p.size();
            if (std::fabs(p.back().x - X) <= 1.0f && p[n - 2].x < X && ftpSuVerticale(p[n - 2], p[n - 1], xDx, q))
                p.back() = q;
        }
    }
}

void FondiFerriCoppiaTipi(const TDatiGiunzioni& g, double Tolleranza, uint8_t TipoPrimo, uint8_t TipoSecondo,
                          TFerriOtt& Ferri)
{
    UnisciFerriPerTipoAppoggi(g, Tolleranza, TipoPrimo, TipoSecondo, Ferri);
}

void FondiFerriCoppieTipi(const TDatiGiunzioni& g, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::pair<uint8_t, uint8_t> coppie[] = {
        {TF_DirittoSup, TF_DirittoSup},     {TF_DirittoInf, TF_DirittoInf},   {TF_DirittoSup, TF_MonconeSupSx},
        {TF_DirittoInf, TF_MonconeInfSx},   {TF_MonconeSupDx, TF_DirittoSup}, {TF_MonconeInfDx, TF_DirittoInf},
        {TF_MonconeSupDx, TF_MonconeSupSx}, {TF_MonconeInfDx, TF_MonconeInfSx}};
    for (const auto& [a, b] : coppie) {
        const bool inferiore = (a == TF_DirittoInf && b == TF_MonconeInfSx) || a == TF_MonconeInfDx;
        if (inferiore && !g.UnisciFerriInferiori)
            continue;
        FondiFerriCoppiaTipi(g, 0.001, a, b, Ferri);
        CompattaFerriOtt(Ferri);
    }
}

void FondiFerriCoppieTipiBis(const TDatiGiunzioni& g, TFerriOtt& Ferri) { FondiFerriCoppieTipi(g, Ferri); }

void UnisciFerriDirittiAppoggi(const TDatiGiunzioni& g, double Tolleranza, TFerriOtt& Ferri)
{
    FondiFerriDirittiAppoggi(g, Tolleranza, Ferri);
}

namespace {

double ftpTheta(const TPunti& p)
{
    const double dx = double(p[1].x) - p[0].x, dy = double(p[1].y) - p[0].y;
    if (dx == 0)
        return dy >= 0 ? ftpPi / 2 : -ftpPi / 2;
    return std::atan(dy / dx);
}

bool ftpNullo(double delta) { return std::fabs(delta * 180.0 / ftpPi) <= 0.001; }

float ftpPrimoTratto(const TPunti& p)
{
    return p.size() < 2 ? 0.0f : static_cast<float>(std::hypot(double(p[1].x) - p[0].x, double(p[1].y) - p[0].y));
}

float ftpLunghezza(const TPunti& p)
{
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l;
}

// Entry `e` appended again with `n` bars and its own polyline: the part of
// a stub group the join leaves apart.
void ftpAccoda(TFerriOtt& F, std::size_t e, int32_t n, const TPunti& punti)
{
    F.Aggiungi(n, F.fi[e], punti, F.TipoFerro[e]);
    F.Reggistaffe.back() = e < F.Reggistaffe.size() && F.Reggistaffe[e];
}

// The ends of a bar joined over a kink carried on along their segments by
// an anchorage length, each recorded as its anchorage.
void ftpAncoraEstremi(TFerriOtt& F, std::size_t e, float la, float yRif)
{
    TPunti& p = F.Coordinate[e];
    if (p.size() < 2)
        return;
    TFerriOtt prima;
    CopiaFerriOtt(F, prima);
    float x0 = p[0].x - la;
    PortaEstremoSuRetta(p[0].x, p[0].y, p[1].x, x0, yRif - 100000, x0, yRif + 100000, p[1].y);
    RegistraAncoraggiAllungamento(0, static_cast<int32_t>(e), prima, F);
    CopiaFerriOtt(F, prima);
    const std::size_t n = p.size();
    const float x1 = p[n - 1].x + la;
    PortaEstremoSuRetta(p[n - 2].x, p[n - 2].y, p[n - 1].x, x1, yRif - 100000, x1, yRif + 100000, p[n - 1].y);
    RegistraAncoraggiAllungamento(0, static_cast<int32_t>(e), prima, F);
}

} // namespace

void UnisciMonconiGinocchiaInclinata(int32_t M, float LunghezzaMassima, float la, const TPunti& Asse,
                                     TFerriOtt& Ferri)
{
    using namespace checkdata;
    if (M < 2)
        return;
    auto vicini = [](const TPuntoFerro& a, const TPuntoFerro& b) {
        return std::fabs(a.x - b.x) <= 0.1f && std::fabs(a.y - b.y) <= 1.0f;
    };
    for (int32_t passo = 0; passo + 1 < M; ++passo) {
        const float yRif = static_cast<std::size_t>(passo + 1) < Asse.size() ? Asse[passo + 1].y : 0.0f;
        // A: a top end stub directly followed by the next member's top start
        // stub, where the top face turns down or runs on.
        for (std::size_t k = 0; k + 1 < Ferri.Conta(); ++k) {
            const std::size_t j = k + 1;
            TPunti& dx = Ferri.Coordinate[k];
            const TPunti& sx = Ferri.Coordinate[j];
            if (Ferri.TipoFerro[k] != TF_MonconeSupDx || Ferri.TipoFerro[j] != TF_MonconeSupSx ||
                Ferri.nFerriPos[k] <= 0 || Ferri.nFerriPos[j] <= 0 || dx.size() < 2 || sx.size() < 2)
                continue;
            const double delta = ftpTheta(sx) - ftpTheta(dx);
            if (!(delta < 0 || ftpNullo(delta)) || !vicini(dx[1], sx[0]) ||
                !(LunghezzaMassima > 2 * la + ftpPrimoTratto(dx) + ftpPrimoTratto(sx)))
                continue;
            // As many bars as the smaller group holds are joined; the rest of
            // the larger stays a stub of its own kind.
            const int32_t a = Ferri.nFerriPos[k], b = Ferri.nFerriPos[j];
            const TPunti dxPrima = dx;
            dx = {dx[0], dx[1], sx[1]};
            Ferri.nFerriPos[k] = std::min(a, b);
            if (b > a)
                Ferri.nFerriPos[j] = b - a;
            else {
                Ferri.nFerriPos[j] = 0;
                Ferri.Coordinate[j].clear();
                if (a > b)
                    ftpAccoda(Ferri, k, a - b, dxPrima);
            }
        }
        CompattaFerriOtt(Ferri);
        // B (bottom stubs, the face turning up or running on) and C (top
        // stubs, the face turning down or running on): two stubs starting at
        // one point of the kink become one bar, anchored at both ends.
        for (int giro = 0; giro < 2; ++giro) {
            const uint8_t tDx = giro == 0 ? TF_MonconeInfDx : TF_MonconeSupDx;
            const uint8_t tSx = giro == 0 ? TF_MonconeInfSx : TF_MonconeSupSx;
            for (std::size_t j = 0; j < Ferri.Conta(); ++j)
                for (std::size_t k = j + 1; k < Ferri.Conta(); ++k) {
                    std::size_t iDx = j, iSx = k;
                    if (Ferri.TipoFerro[j] == tSx && Ferri.TipoFerro[k] == tDx)
                        std::swap(iDx, iSx);
                    if (Ferri.TipoFerro[iDx] != tDx || Ferri.TipoFerro[iSx] != tSx)
                        continue;
                    TPunti& dx = Ferri.Coordinate[iDx];
                    const TPunti& sx = Ferri.Coordinate[iSx];
                    if (Ferri.fi[iDx] != Ferri.fi[iSx] || Ferri.nFerriPos[iDx] <= 0 ||
                        Ferri.nFerriPos[iDx] != Ferri.nFerriPos[iSx] || dx.size() < 2 || sx.size() < 2)
                        continue;
                    const double delta = ftpTheta(sx) - ftpTheta(dx);
                    const bool verso = giro == 0 ? delta > 0 : delta < 0;
                    if (!(verso || ftpNullo(delta)) || !vicini(dx[0], sx[0]) ||
                        !(LunghezzaMassima > 2 * la + ftpLunghezza(dx) + ftpLunghezza(sx)))
                        continue;
                    std::reverse(dx.begin(), dx.end());
                    dx.push_back(sx[1]);
                    Ferri.nFerriPos[iSx] = 0;
                    Ferri.Coordinate[iSx].clear();
                    ftpAncoraEstremi(Ferri, iDx, la, yRif);
                }
            CompattaFerriOtt(Ferri);
        }
    }
}

} // namespace checks
