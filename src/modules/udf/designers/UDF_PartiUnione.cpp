#include "modules/udf/designers/UDF_PartiUnione.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace udf::progettisti {

double TPiastraUnione::Area() const
{
    double a = 0;
    const std::size_t n = Contorno.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = Contorno[i];
        const auto& q = Contorno[(i + 1) % n];
        a += p[0] * q[1] - q[0] * p[1];
    }
    return std::abs(a) / 2;
}

namespace {
double Ampiezza(const std::vector<std::array<double, 2>>& c, std::size_t k)
{
    if (c.empty())
        return 0;
    const auto [lo, hi] =
        std::minmax_element(c.begin(), c.end(), [k](const auto& a, const auto& b) { return a[k] < b[k]; });
    return (*hi)[k] - (*lo)[k];
}
} // namespace

double TPiastraUnione::Larghezza() const { return Ampiezza(Contorno, 0); }
double TPiastraUnione::Lunghezza() const { return Ampiezza(Contorno, 1); }
double TPiastraUnione::Peso() const { return Area() * Spessore * 1e-9 * DensitaAcciaio; }

double TAngolareUnione::Area() const { return t * (2 * b - t) + (1 - std::numbers::pi / 4) * r * r; }
double TAngolareUnione::Peso() const { return Area() * Lunghezza * 1e-9 * DensitaAcciaio; }

void TPartiUnione::Angolare(const std::string& nome, double fy, double b, double t, double r, double lunghezza,
                            int numero)
{
    if (b > 0 && t > 0 && lunghezza > 0 && numero > 0)
        Angolari.push_back({nome, NomeAcciaio(fy), b, t, r, lunghezza, numero});
}

double TBulloniUnione::Lunghezza() const
{
    return Tirafondo ? LunghezzaTirafondo : LunghezzaBullone(Diametro, Serraggio, RondelleLegno);
}

void TPartiUnione::Piastra(const std::string& nome, double fy, double t, double b, double l, int numero)
{
    if (b > 0 && l > 0 && t > 0 && numero > 0)
        Piastra(nome, fy, t, {{0, 0}, {b, 0}, {b, l}, {0, l}}, numero);
}

void TPartiUnione::Piastra(const std::string& nome, double fy, double t, std::vector<std::array<double, 2>> contorno,
                           int numero)
{
    if (t > 0 && numero > 0 && contorno.size() >= 3)
        Piastre.push_back({nome, NomeAcciaio(fy), t, std::move(contorno), numero});
}

void TPartiUnione::Bulloni_(int diametro, const std::string& classe, double serraggio, int numero)
{
    if (numero > 0)
        Bulloni.push_back({diametro, classe, serraggio, numero});
}

void TPartiUnione::Saldatura(double gola, double lunghezza, bool pienaPenetrazione)
{
    if (gola > 0 && lunghezza > 0)
        Saldature.push_back({gola, lunghezza, pienaPenetrazione});
}

void TPartiUnione::Aggiungi(const TPartiUnione& p)
{
    Angolari.insert(Angolari.end(), p.Angolari.begin(), p.Angolari.end());
    Piastre.insert(Piastre.end(), p.Piastre.begin(), p.Piastre.end());
    Bulloni.insert(Bulloni.end(), p.Bulloni.begin(), p.Bulloni.end());
    Saldature.insert(Saldature.end(), p.Saldature.begin(), p.Saldature.end());
    NonComputate.insert(NonComputate.end(), p.NonComputate.begin(), p.NonComputate.end());
}

std::string NomeAcciaio(double fy)
{
    for (int g : {235, 275, 355, 420, 460})
        if (std::abs(fy - g) < 0.5)
            return "S" + std::to_string(g);
    return "fy " + std::to_string(static_cast<int>(std::lround(fy)));
}

const TMisureBullone* MisureBullone(int diametro)
{
    static constexpr TMisureBullone serie[] = {
        {10, 6.4, 8.4, 2, 1.5},     {12, 7.5, 10.8, 2.5, 1.75}, {14, 8.8, 12.8, 2.5, 2}, {16, 10, 14.8, 3, 2},   {18, 11.5, 15.8, 3, 2.5},
        {20, 12.5, 18, 3, 2.5},     {22, 14, 19.4, 3, 2.5},  {24, 15, 21.5, 4, 3},   {27, 17, 23.8, 4, 3},
        {30, 18.7, 25.6, 4, 3.5}};
    const auto s = std::find_if(std::begin(serie), std::end(serie),
                                [&](const TMisureBullone& x) { return x.d == diametro; });
    return s == std::end(serie) ? nullptr : s;
}

double LunghezzaBullone(int diametro, double serraggio, int rondelleLegno)
{
    const TMisureBullone* s = MisureBullone(diametro);
    if (!s || !(serraggio > 0))
        return 0;
    const int k = std::clamp(rondelleLegno, 0, 2);
    const double l = serraggio + (2 - k) * s->Rondella + k * 0.3 * diametro + s->Dado + s->Passo;
    const double passo = l <= 80 ? 5 : l <= 200 ? 10 : 20;
    return std::ceil(l / passo - 1e-9) * passo;
}

} // namespace udf::progettisti
