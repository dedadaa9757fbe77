#include "checks/existing/UIncrementiRinforzoTrave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/existing/UContributoConsolidamento.h"
#include "platform/vantor/Poligoni.h"

namespace checks {

void AggiornaContornoTraveRinforzata(const TRinforzoTrave& r, vantor::TVetPointS& contorno)
{
    if (contorno.size() < 4)
        return;
    auto& P = contorno;
    const auto f = [](double v) { return static_cast<float>(v); };
    switch (r.Tipo) {
    case ConsolidamentoRinforzoInferiore:
        P[0].Y -= f(r.L3);
        P[3].Y -= f(r.L3);
        break;
    case ConsolidamentoAllargamentoTrave:
        P[0].X -= f(r.L2);
        P[1].X -= f(r.L2);
        P[2].X += f(r.L1);
        P[3].X += f(r.L1);
        P[0].Y -= f(r.L4);
        P[3].Y -= f(r.L4);
        P[1].Y += f(r.L3);
        P[2].Y += f(r.L3);
        break;
    case ConsolidamentoRinforzoTrave:
        P[0].X = P[1].X = f(-r.L1 / 2);
        P[2].X = P[3].X = f(r.L1 / 2);
        P[0].Y -= f(r.L3);
        P[3].Y -= f(r.L3);
        P[1].Y += f(r.L2);
        P[2].Y += f(r.L2);
        break;
    case ConsolidamentoNervatura: {
        const double b = std::min(r.L1, static_cast<double>(P[2].X - P[1].X));
        P[0].X = P[1].X = f(-b / 2);
        P[2].X = P[3].X = f(b / 2);
        P[0].Y -= f(r.L2);
        P[3].Y -= f(r.L2);
        break;
    }
    default: break;
    }
}

float AreaCerchioDiametro(float d) { return static_cast<float>(std::numbers::pi * d * d / 4); }

void FiltraBarreNelContorno(const vantor::TVetPointS& contorno, TVettArmSez_Pga& armature)
{
    vantor::TPointArrayS P{};
    const int n = static_cast<int>(std::min(contorno.size(), P.size()));
    std::copy_n(contorno.begin(), n, P.begin());
    for (auto& campata : armature)
        for (auto& g : campata) {
            TArmaturaSezionePGA nuovo;
            nuovo.NumeroSezione = g.NumeroSezione;
            for (std::size_t i = 0; i < g.Punti.size() && i < g.Diametri.size(); ++i) {
                const auto& p = g.Punti[i];
                // A bar on the outline stays: it lies at the new face.
                if (!vantor::Poligoni::In_Poligono(n, P, p.X, p.Y, 0.001, 0.0001, true))
                    continue;
                const float a = AreaCerchioDiametro(g.Diametri[i] / 10);
                if (std::round(p.Y * 100.0) / 100.0 > 0)
                    nuovo.AAlto += a;
                else
                    nuovo.ABasso += a;
                nuovo.ATot += a;
                nuovo.Punti.push_back(p);
                nuovo.Diametri.push_back(g.Diametri[i]);
            }
            g = std::move(nuovo);
        }
}

void CalcolaIncrementiRinforzoTrave(const TRinforzoTrave& r, const std::vector<TBarraRinforzoTrave>& barre,
                                    vantor::TVetPointS& contorno, double rapportoAcciaio, double& larghezza,
                                    double& altezza, TVettArmSez_Pga& armature)
{
    switch (r.Tipo) {
    case ConsolidamentoCamiciaPilastro:
        larghezza = altezza = 0;
        return;
    case ConsolidamentoRinforzoInferiore: altezza += r.L3; break;
    case ConsolidamentoAllargamentoTrave:
        larghezza += r.L1 + r.L2;
        altezza += r.L4 + r.L3;
        break;
    case ConsolidamentoRinforzoTrave:
        larghezza = r.L1;
        altezza += r.L3 + r.L2;
        break;
    case ConsolidamentoNervatura:
        larghezza = std::min(larghezza, r.L1);
        altezza += r.L2;
        break;
    default: return;
    }
    AggiornaContornoTraveRinforzata(r, contorno);
    FiltraBarreNelContorno(contorno, armature);
    for (auto& campata : armature)
        for (auto& g : campata)
            for (const auto& b : barre) {
                // Which layer the bar joins, if any.
                int strato = 0; // 1 lower, 2 upper
                switch (r.Tipo) {
                case ConsolidamentoRinforzoInferiore: strato = b.Y <= 0 ? 1 : 0; break;
                case ConsolidamentoAllargamentoTrave: strato = b.Y < 0 ? 1 : 2; break;
                case ConsolidamentoRinforzoTrave:
                    strato = b.Y >= 0 ? (r.L2 > 0 ? 2 : 0) : (r.L3 > 0 ? 1 : 0);
                    break;
                case ConsolidamentoNervatura: strato = b.Y <= 0 && r.L2 > 0 ? 1 : 0; break;
                default: break;
                }
                if (strato == 0)
                    continue;
                (strato == 1 ? g.ABasso : g.AAlto) += b.Area;
                g.ATot += b.Area;
                g.Punti.push_back({b.X, b.Y});
                g.Diametri.push_back(
                    static_cast<float>(std::sqrt(4 * rapportoAcciaio * b.Area / std::numbers::pi) * 10));
            }
}

} // namespace checks
