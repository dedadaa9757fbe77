// Torsion of reinforced-concrete sections and members: design of a section
// and the check of a member by segments.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/UVerificheSlu.h"
#include "checks/UVerificheSlu_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int MaxPassiTorsione = 1000;

// The thin-walled parts of EC2 6.3.2: effective thickness, core area and
// core perimeter of one rectangle or of the circle.
struct TParteTorsione {
    double t = 0, Ak = 0, uk = 0;
};

std::vector<TParteTorsione> PartiTorsioneEC(char forma, const TVettS& dim)
{
    std::vector<std::pair<double, double>> rett;
    switch (forma) {
    case 'R':
        rett.emplace_back(Dim(dim, 0), Dim(dim, 1));
        break;
    case 'C': {
        const double D = Dim(dim, 0);
        const double t = (Pi * D * D / 4.0) / (Pi * D);
        return {{t, Pi * (D - t) * (D - t) / 4.0, Pi * (D - t)}};
    }
    case 'T':
    case 'F':
        rett.emplace_back(Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 3));
        rett.emplace_back(Dim(dim, 0), Dim(dim, 4));
        break;
    case 'I':
        rett.emplace_back(Dim(dim, 0) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 5));
        rett.emplace_back(Dim(dim, 0), Dim(dim, 6));
        rett.emplace_back(Dim(dim, 0) + Dim(dim, 3) + Dim(dim, 4), Dim(dim, 7));
        break;
    case '+':
        rett.emplace_back(Dim(dim, 3) + Dim(dim, 4) + Dim(dim, 5), Dim(dim, 0));
        rett.emplace_back(Dim(dim, 1), Dim(dim, 4));
        rett.emplace_back(Dim(dim, 2), Dim(dim, 4));
        break;
    default:
        break;
    }
    std::vector<TParteTorsione> parti;
    for (const auto& [a, b] : rett) {
        if (!(a > 0.0) || !(b > 0.0))
            continue; // a missing flange or arm carries nothing
        const double t = a * b / (2.0 * (a + b));
        parti.push_back({t, (a - t) * (b - t), 2.0 * ((a - t) + (b - t))});
    }
    return parti;
}

double NuTorsioneEC(float fck)
{
    return std::max(0.7 * (0.7 - fck / 200.0), 0.35);
}

// One candidate rectangle of the torsion geometry.
struct TRettangolo {
    double a = 0, b = 0;
    double Valore(double c) const { return std::min(a, b) - 2.0 * c; }
};

TRettangolo RettangoloTorsione(char forma, const TVettS& dim, double c)
{
    switch (forma) {
    case 'R':
        return {Dim(dim, 0), Dim(dim, 1)};
    case 'T':
    case 'F': {
        const TRettangolo anima{Dim(dim, 0), static_cast<double>(Dim(dim, 3)) + Dim(dim, 4)};
        const TRettangolo ala{static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 3)};
        return anima.Valore(c) >= ala.Valore(c) ? anima : ala;
    }
    case 'I': {
        const TRettangolo anima{Dim(dim, 0), static_cast<double>(Dim(dim, 5)) + Dim(dim, 6) + Dim(dim, 7)};
        const TRettangolo sup{static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 5)};
        const TRettangolo inf{static_cast<double>(Dim(dim, 0)) + Dim(dim, 3) + Dim(dim, 4), Dim(dim, 7)};
        TRettangolo r = sup.Valore(c) > anima.Valore(c) ? sup : anima;
        if (inf.Valore(c) > r.Valore(c))
            r = inf;
        return r;
    }
    case '+':
        if (Dim(dim, 4) >= Dim(dim, 0))
            return {static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2), Dim(dim, 4)};
        return {static_cast<double>(Dim(dim, 3)) + Dim(dim, 4) + Dim(dim, 5), Dim(dim, 0)};
    default:
        return {};
    }
}

} // namespace

void GeometriaTorsioneSezione(char forma, const TVettS& dim, float& p, float& Ak, float& uk, float& A, float& u)
{
    if (forma != 'R' && forma != 'C' && forma != 'T' && forma != 'F' && forma != 'I' && forma != '+')
        return;
    const double c = Copriferro(dim);
    if (forma == 'C') {
        const double D = Dim(dim, 0);
        p = static_cast<float>(D - 2 * c);
        Ak = static_cast<float>(Pi * (D - 2 * c) * (D - 2 * c) / 4.0);
        uk = static_cast<float>(Pi * (D - 2 * c));
        A = static_cast<float>(Pi * D * D / 4.0);
        u = static_cast<float>(Pi * D);
        return;
    }
    const TRettangolo r = RettangoloTorsione(forma, dim, c);
    p = static_cast<float>(r.Valore(c));
    Ak = static_cast<float>((r.a - 2 * c) * (r.b - 2 * c));
    uk = static_cast<float>(2.0 * ((r.a - 2 * c) + (r.b - 2 * c)));
    A = static_cast<float>(r.a * r.b);
    u = static_cast<float>(2.0 * (r.a + r.b));
}

void LunghezzaStaffeSezione(char forma, const TVettS& dim, int bracciA, int bracciB, float& lunghezza)
{
    const double c2 = 2.0 * Copriferro(dim);
    const double a2 = bracciA - 2.0, b2 = bracciB - 2.0;
    switch (forma) {
    case 'R':
        lunghezza = static_cast<float>(2.0 * ((Dim(dim, 0) - c2) + (Dim(dim, 1) - c2)) + a2 * (Dim(dim, 0) - c2) +
                                       b2 * (Dim(dim, 1) - c2));
        return;
    case 'C':
        lunghezza = static_cast<float>(Pi * (Dim(dim, 0) - c2));
        return;
    case 'T':
    case 'F':
    case 'I':
    case '+':
        break;
    default:
        return;
    }
    const TRettangolo r = RettangoloTorsione(forma, dim, c2 / 2.0);
    double l = 2.0 * ((r.a - c2) + (r.b - c2));
    if (forma == 'T' || forma == 'F') {
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2) - c2);
        l += b2 * (static_cast<double>(Dim(dim, 3)) + Dim(dim, 4) - c2);
    } else if (forma == 'I') {
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2) - c2);
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 3) + Dim(dim, 4) - c2);
        l += b2 * (static_cast<double>(Dim(dim, 5)) + Dim(dim, 6) + Dim(dim, 7) - c2);
    } else {
        l += a2 * (static_cast<double>(Dim(dim, 0)) + Dim(dim, 1) + Dim(dim, 2) - c2);
        l += b2 * (static_cast<double>(Dim(dim, 3)) + Dim(dim, 4) - c2);
    }
    lunghezza = static_cast<float>(l);
}

void ProgettaArmaturaTorsione(uint8_t norma, char forma, const TVettS& dim, float passoMin, float fiW,
                              float passoStep, float fyd, float fck, float fcd, float T, float ctgMin,
                              float ctgMax, char classe, TProgettoTorsione& ris)
{
    if ((norma == 5 || norma == 6) && classe == 'A')
        ctgMin = ctgMax = 1.0f;
    if (norma == 6) {
        ctgMin = std::max(ctgMin, 1.0f);
        ctgMax = std::max(ctgMax, 1.0f);
    }
    ris.Codice = 0;
    ris.TRd = 0;
    ris.CtgTeta = -1.0f;
    if (vantor::Matematica::SameValue(T, 0.0, 100.0)) {
        ris.uk = 0;
        ris.AreaLong = 0;
        ris.Ausiliario = 0;
        ris.Flag = 0;
        return;
    }
    // The sign of the moment does not matter to the truss.
    const double Tm = std::fabs(static_cast<double>(T));
    const double Aphi = Pi * fiW * fiW / 4.0;
    if (norma == 3) {
        const double nu = NuTorsioneEC(fck);
        const double cot = 1.0, tan = 1.0;
        double sumAk = 0, sumUk = 0, TRdMax = 0;
        for (const auto& p : PartiTorsioneEC(forma, dim)) {
            sumAk += p.Ak;
            sumUk += p.uk;
            TRdMax += 2.0 * nu * fcd * p.t * p.Ak / (cot + tan);
        }
        double s = cot * 2.0 * sumAk * fyd * Aphi / Tm;
        if (passoStep > 0.0f)
            s = std::trunc(s / passoStep) * passoStep;
        if (s < passoMin)
            s = passoMin;
        const double TRds = s > 0.0 ? cot * 2.0 * sumAk * fyd * Aphi / s : 0.0;
        ris.Passo = static_cast<float>(s);
        ris.AreaLong = sumAk > 0.0 && fyd > 0.0f ? static_cast<float>(cot * sumUk * TRds / (2.0 * sumAk) / fyd) : 0.0f;
        ris.uk = static_cast<float>(sumUk);
        if (!(Tm <= TRdMax) || !(Tm <= TRds)) {
            ris.Codice = CodiceEsitoTaglio(1);
            return;
        }
        ris.TRd = static_cast<float>(std::min(TRdMax, TRds));
        return;
    }
    if (norma != 5 && norma != 6)
        return;
    float p = 0, Ak = 0, uk = 0, A = 0, u = 0;
    GeometriaTorsioneSezione(forma, dim, p, Ak, uk, A, u);
    AreaSezionePerForma(dim, forma, A);
    PerimetroSezionePerForma(dim, forma, u);
    // No stirrup line inside the section (a cover as large as the section)
    // or no steel strength: the section cannot carry the moment.
    if (!(Ak > 0.0f) || !(u > 0.0f) || !(fyd > 0.0f) || !(ctgMin > 0.0f) || !(uk > 0.0f)) {
        ris.Codice = CodiceEsitoTaglio(1);
        return;
    }
    const double t = A / u;
    const double fcd1 = 0.5 * fcd;
    const double AswS = Tm / (2.0 * Ak * fyd * ctgMin);
    const double sumAl = Tm * uk * ctgMax / (2.0 * Ak * fyd);
    double migliore = 0.0;
    ris.CtgTeta = ctgMin;
    float cot = 1.0f;
    for (int k = 0; k < MaxPassiTorsione && cot <= ctgMax; ++k) {
        const double c = cot;
        const double TRcd = 2.0 * fcd1 * Ak * t * c / (1.0 + c * c);
        const double TRsd = 2.0 * Ak * AswS * fyd * c;
        const double TRld = 2.0 * Ak * sumAl * fyd / (uk * c);
        const double r = std::min({TRcd, TRsd, TRld});
        if (r > migliore) {
            migliore = r;
            ris.CtgTeta = cot;
        }
        cot = static_cast<float>(static_cast<long double>(cot) + 0.1L);
    }
    ris.TRd = static_cast<float>(migliore);
    ris.AreaLong = static_cast<float>(1.001 * Tm * uk * ris.CtgTeta / (2.0 * Ak * fyd));
}

void VerificaTorsioneConciElemento(uint8_t norma, int n, uint8_t verifica, float fck, float fcd, float fydStaffe,
                                   float fydFerri, float fiW, float sumAl, char forma, const TMatS& passi,
                                   const TMatS& torsione, const TVettS& dim, const TVettI& nTratti,
                                   float& ctgIniz, float& ctgMax, float& ctgTeta, TTorsioneConciOut& out)
{
    const double Aphi = Pi * fiW * fiW / 4.0;
    float p = 0, Ak = 0, uk = 0, A = 0, u = 0;
    GeometriaTorsioneSezione(forma, dim, p, Ak, uk, A, u);
    if (n < 0 || static_cast<std::size_t>(n) > nTratti.size())
        throw vantor::ERangeError("numero di aste");
    const auto righe = static_cast<std::size_t>(n);
    for (TMatS* m : {&out.AswT, &out.Rapporto, &out.TRd, &out.TRcd}) {
        m->assign(righe, {});
        for (std::size_t i = 0; i < righe; ++i)
            (*m)[i].assign(static_cast<std::size_t>(std::max(nTratti[i], 0)), 0.0f);
    }
    auto perOgni = [&](auto&& f) {
        for (std::size_t i = 0; i < righe; ++i)
            for (std::size_t j = 0; j < out.Rapporto[i].size(); ++j)
                f(i, j, std::fabs(static_cast<double>(torsione.at(i).at(j))),
                  static_cast<double>(passi.at(i).at(j)));
    };
    if (verifica == 0 || sumAl == 0.0f) {
        perOgni([&](std::size_t i, std::size_t j, double, double) { out.Rapporto[i][j] = RapportoNonVerificato; });
        return;
    }
    const double AlMm2 = sumAl * 100.0; // cm² -> mm²
    auto rapporto = [](double TRd, double T) {
        return T <= 0.1 ? 1.0f : static_cast<float>(std::min(std::fabs(TRd / T), 1e30));
    };
    if (norma == 5 || norma == 6) {
        bool tuttiNulli = true;
        perOgni([&](std::size_t, std::size_t, double T, double) {
            if (T > 0.1)
                tuttiNulli = false;
        });
        if (tuttiNulli) {
            perOgni([&](std::size_t i, std::size_t j, double, double) { out.Rapporto[i][j] = 1.0f; });
            ctgTeta = -1.0f;
            return;
        }
        if (!(Ak > 0.0f) || !(uk > 0.0f) || !(u > 0.0f) || !(fydStaffe > 0.0f) || !(fydFerri > 0.0f)) {
            // No truss to speak of: nothing resists.
            ctgTeta = ctgIniz;
            if (verifica == 1)
                ctgMax = ctgIniz = ctgTeta;
            return;
        }
        const double t = A / u;
        auto areaRichiesta = [&](double T, double s, double cot) {
            return std::min(1.001 * T * s / (2.0 * Ak * fydStaffe * cot), Aphi);
        };
        TMatS areaMin = out.AswT;
        float cot = ctgIniz;
        float migliore = ctgIniz;
        perOgni([&](std::size_t i, std::size_t j, double T, double s) {
            areaMin[i][j] = static_cast<float>(areaRichiesta(T, s, cot));
        });
        for (int k = 0; k < MaxPassiTorsione; ++k) {
            bool tutti = true;
            const double c = cot;
            perOgni([&](std::size_t, std::size_t, double T, double s) {
                const double TRcd = 2.0 * t * Ak * (0.5 * fcd) * c / (1.0 + c * c);
                const double asw = areaRichiesta(T, s, c);
                const double TRsd = s > 0.0 ? 2.0 * asw * Ak * fydStaffe * c / s : 0.0;
                const double TRld = 2.0 * Ak * AlMm2 * fydFerri / (uk * c);
                if (!(std::min({TRcd, TRsd, TRld}) >= T))
                    tutti = false;
            });
            if (tutti) {
                bool diminuita = false;
                perOgni([&](std::size_t i, std::size_t j, double T, double s) {
                    const double asw = areaRichiesta(T, s, c);
                    if (asw < areaMin[i][j]) {
                        areaMin[i][j] = static_cast<float>(asw);
                        diminuita = true;
                    }
                });
                if (diminuita)
                    migliore = cot;
            }
            if (cot >= ctgMax - 0.05f)
                break;
            cot = static_cast<float>(static_cast<long double>(cot) + 0.1L);
        }
        ctgTeta = migliore;
        const double c = migliore;
        perOgni([&](std::size_t i, std::size_t j, double T, double s) {
            const double asw = areaMin[i][j];
            const double TRsd = s > 0.0 ? 2.0 * asw * Ak * fydStaffe * c / s : 0.0;
            const double TRcd = 2.0 * t * Ak * (0.5 * fcd) * c / (1.0 + c * c);
            const double TRld = 2.0 * Ak * AlMm2 * fydFerri / (uk * c);
            const double TRd = std::min({TRsd, TRcd, TRld});
            out.AswT[i][j] = static_cast<float>(asw);
            out.TRcd[i][j] = static_cast<float>(TRcd);
            out.TRd[i][j] = static_cast<float>(TRd);
            out.Rapporto[i][j] = rapporto(TRd, T);
        });
    } else if (norma == 3) {
        const double nu = NuTorsioneEC(fck);
        const double cot = 1.0, tan = 1.0;
        double sumAk = 0, TRdMax = 0;
        for (const auto& pt : PartiTorsioneEC(forma, dim)) {
            sumAk += pt.Ak;
            TRdMax += 2.0 * nu * fcd * pt.t * pt.Ak / (cot + tan);
        }
        perOgni([&](std::size_t i, std::size_t j, double T, double s) {
            double asw = sumAk > 0.0 && fydStaffe > 0.0f ? 1.001 * T * s / (cot * 2.0 * sumAk * fydStaffe) : Aphi;
            asw = std::min(asw, Aphi);
            const double TRds = s > 0.0 ? cot * 2.0 * sumAk * fydStaffe * asw / s : 0.0;
            const double TRd = std::min(TRdMax, TRds);
            out.AswT[i][j] = static_cast<float>(asw);
            out.TRd[i][j] = static_cast<float>(TRd);
            out.Rapporto[i][j] = rapporto(TRd, T);
        });
    }
    if (verifica == 1) {
        ctgIniz = ctgTeta;
        ctgMax = ctgTeta;
    }
}

} // namespace checks
