// The model's cover as a clear cover to the stirrup: bar axes, effective
// depths, hoops drawn round the bars, the durability cover of the class.
#include "checkdata/sections/UCopriferro.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/nubrel/Datigen.h"
#include "platform/vantor/Formato.h"

namespace checkdata {

float AsseBarraDaFaccia(float copriferro, float diamStaffa, float diamBarra)
{
    return std::max(0.0f, diamStaffa) / 10.0f + copriferro + std::max(0.0f, diamBarra) / 20.0f;
}

float AltezzaUtileSezione(float h, float copriferro, float diamStaffa, float diamBarra)
{
    return h - AsseBarraDaFaccia(copriferro, diamStaffa, diamBarra);
}

double ScostamentoStaffaBarre(double diamStaffa, double diamBarra)
{
    return std::max(0.0, diamBarra) / 20.0 + std::max(0.0, diamStaffa) / 10.0;
}

TStaffature StaffeAttornoAlleBarre(const TStaffature& s, double diamBarra)
{
    TStaffature r = s;
    const int n = std::clamp(s.NumStafSez, 0, TStaffature::MaxStaffe);
    const float e = static_cast<float>(10.0 * ScostamentoStaffaBarre(s.Dia, diamBarra) - s.Dia / 2.0);
    for (int i = 1; i <= n; ++i) {
        auto& c = r.StaffeSez[i];
        if (StaffaLegatura(c))
            continue;
        // Each corner away from the hoop's middle along both axes: the
        // hoops of the records are rectangles along the section's axes.
        float cx = 0, cy = 0;
        for (const auto& p : c)
            cx += p.X / 4, cy += p.Y / 4;
        for (auto& p : c) {
            p.X += p.X < cx ? -e : p.X > cx ? e : 0.0f;
            p.Y += p.Y < cy ? -e : p.Y > cy ? e : 0.0f;
        }
    }
    return r;
}

int LunghezzaStaffaChiusa(const std::array<vantor::TPointS, 4>& asse, double diamStaffa)
{
    double l = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& a = asse[k];
        const auto& b = asse[(k + 1) % 4];
        l += std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    }
    // mm to cm, with the two hooks.
    return static_cast<int>(std::lround((l + 2 * 10 * std::max(0.0, diamStaffa)) / 10.0));
}

double ProlungamentoUncinoLegatura(double diamLegatura)
{
    const double d = std::max(0.0, diamLegatura);
    // 10 diameters are never below 5 diameters, only below 50 mm for a thin tie.
    return std::max(10.0 * d, 50.0);
}

int LunghezzaLegatura(const vantor::TPointS& a, const vantor::TPointS& b, double diamLegatura, double diamBarra)
{
    const double gamba = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    // The bend wraps three eighths of a turn round the held bar.
    const double raggio = (std::max(0.0, diamBarra) + std::max(0.0, diamLegatura)) / 2.0;
    const double uncino = 0.75 * std::numbers::pi * raggio + ProlungamentoUncinoLegatura(diamLegatura);
    return static_cast<int>(std::lround((gamba + 2 * uncino) / 10.0));
}

int LunghezzaStaffaCircolare(double raggioAsse, double diamStaffa)
{
    // cm; 10 diameters of a bar in mm are that many cm.
    const double d = std::max(0.0, diamStaffa);
    return static_cast<int>(std::lround(2 * std::numbers::pi * std::max(0.0, raggioAsse) + 2 * d));
}

std::string NomeClasseEsposizione(int32_t classe)
{
    static const std::array<const char*, 11> nomi = {"X0",  "XC1", "XC2", "XC3", "XC4", "XD1",
                                                     "XD2", "XD3", "XS1", "XS2", "XS3"};
    return classe >= 0 && classe < static_cast<int32_t>(nomi.size()) ? nomi[static_cast<std::size_t>(classe)] : "";
}

namespace {

enum class TAmbienteNtc { Ordinario, Aggressivo, MoltoAggressivo };

TAmbienteNtc AmbienteNtc(int32_t classe)
{
    // NTC 2018 Table 4.1.III.
    switch (classe) {
    case 4: case 5: case 8:
        return TAmbienteNtc::Aggressivo;
    case 6: case 7: case 9: case 10:
        return TAmbienteNtc::MoltoAggressivo;
    default:
        return TAmbienteNtc::Ordinario;
    }
}

int32_t CopriferroEc2(int32_t classe, bool piastra, double fck)
{
    // EN 1992-1-1 Table 4.4N, rows by class, columns S1 ... S6.
    static const int32_t righe[7][6] = {
        {10, 10, 10, 10, 15, 20}, // X0
        {10, 10, 10, 15, 20, 25}, // XC1
        {10, 15, 20, 25, 30, 35}, // XC2, XC3
        {15, 20, 25, 30, 35, 40}, // XC4
        {20, 25, 30, 35, 40, 45}, // XD1, XS1
        {25, 30, 35, 40, 45, 50}, // XD2, XS2
        {30, 35, 40, 45, 50, 55}, // XD3, XS3
    };
    static const int32_t riga[11] = {0, 1, 2, 2, 3, 4, 5, 6, 4, 5, 6};
    // Table 4.3N: the strength class that lowers the structural class by one.
    static const double fckRiduce[11] = {30, 30, 35, 35, 40, 40, 40, 45, 40, 45, 45};
    int s = 4; // S4: 50 years
    if (piastra)
        --s;
    if (fck >= fckRiduce[classe])
        --s;
    s = std::max(s, 1);
    return righe[riga[classe]][s - 1];
}

int32_t CopriferroNtc(int32_t classe, bool piastra, double fck)
{
    // Circolare 2019 Table C4.1.IV, bars: {C >= C0, Cmin <= C < C0} for slabs
    // and for the other members; Cmin and C0 as fck (N/mm²).
    struct TRiga {
        double Cmin, C0;
        int32_t Piastra[2], Altri[2];
    };
    static const TRiga righe[3] = {
        {25, 35, {15, 20}, {20, 25}},
        {28, 40, {25, 30}, {30, 35}},
        {35, 45, {35, 40}, {40, 45}},
    };
    const TRiga& r = righe[static_cast<int>(AmbienteNtc(classe))];
    const auto& v = piastra ? r.Piastra : r.Altri;
    if (fck >= r.C0)
        return v[0];
    return fck >= r.Cmin ? v[1] : v[1] + 5;
}

} // namespace

int32_t CopriferroMinimoDurabilita(vantor::TNormativa norma, int32_t classe, bool piastra, double fck)
{
    if (classe < 0 || classe > 10)
        return 0;
    switch (norma) {
    case vantor::TNormativa::Eurocodici:
        return CopriferroEc2(classe, piastra, fck);
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018:
        return CopriferroNtc(classe, piastra, fck);
    default:
        return 0;
    }
}

std::string AvvisoCopriferroDurabilita(double copriferro, vantor::TNormativa norma, int32_t classe, bool piastra,
                                       double fck)
{
    const int32_t cmin = CopriferroMinimoDurabilita(norma, classe, piastra, fck);
    // A hundredth of a millimetre of rounding in the stored centimetres is
    // no shortfall.
    if (cmin <= 0 || !(10.0 * copriferro < cmin - 1e-3))
        return {};
    return vantor::Format("copriferro netto alle staffe %.1f cm inferiore al copriferro minimo di durabilità "
                          "%.1f cm della classe di esposizione %s",
                          {copriferro, cmin / 10.0, NomeClasseEsposizione(classe)});
}

std::string AvvisoCopriferroModello(const nubrel::TStrutturaDatiGenerali& dg, double copriferro, bool piastra,
                                    double fck)
{
    if (dg.Materiali.Durabilita == 0)
        return {};
    return AvvisoCopriferroDurabilita(copriferro, dg.Codici.Normativa, dg.Materiali.ClasseEsposizione, piastra,
                                      ClasseResistenzaDurabilita(fck));
}

float CopriferroPiastraModello(const nubrel::TStrutturaDatiGenerali& dg, bool suTerreno)
{
    const float cop = dg.Materiali.Copriferri[suTerreno ? 6 : 7];
    return cop > 0 ? cop : 4.0f;
}

float CopriferroSolaiModello(const nubrel::TStrutturaDatiGenerali& dg)
{
    const float cop = dg.Materiali.Copriferri[4];
    return std::isfinite(cop) && cop > 0 ? cop : 2.0f;
}

double ClasseResistenzaDurabilita(double fck)
{
    // To the half N/mm²: a concrete given by its cube strength, Rck 300 at
    // 0.83 Rck = 249, is the C25/30 it is named for.
    return std::round(fck / 10.0 * 2.0) / 2.0;
}

} // namespace checkdata
