#include "checks/walls/UVerificaSezioneParete.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checks/sections/USezioniPressoflessione.h"
#include "platform/quarnet/Ucalcoloslu2.h"

namespace checks {

namespace {

constexpr double CoeffMomentoNulloParete = 10000.0;
constexpr int MaxPassiSezioneParete = 2000;

double AreaBarraParete(int fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

// A strain held as a single (0.002f is 0.0020000000949) goes back to the
// decimal it stands for: the section engine takes any strain above 2 per
// mille as a high-strength concrete and bends its parabola's exponent.
double DeformazioneParete(float v) { return std::round(static_cast<double>(v) * 1e9) / 1e9; }

void ScriviSingleSez(uint8_t* b, std::size_t off, double v)
{
    const float f = static_cast<float>(v);
    std::memcpy(b + off, &f, 4);
}

struct TProgettoSezioneParete {
    const TInputSezioneParete& in;
    TDisposizioneSezioneParete d;

    double Area() const
    {
        return d.Barre1 * d.Righe1 * AreaBarraParete(d.Fi1) + d.Barre2 * d.Righe2 * AreaBarraParete(d.Fi2);
    }

    void Iniziale()
    {
        const double L = in.L, c = in.c;
        if (in.Disposizione == 2) {
            const double s2 = in.s2 > 0 ? in.s2 : 1.0;
            int i = 0;
            while (L - 2 * c - (i + 1) * s2 > 2 * in.a2 && i < 10000)
                ++i;
            d.Righe2 = i + 1;
            d.Passo2 = s2;
            d.Primo2 = c + (L - 2 * c - s2 * i) / 2;
            d.Righe1 = 2;
            d.Passo1 = L - 2 * c;
        } else {
            int n = 0;
            const double sMax = in.sMax > 0 ? in.sMax : 400.0;
            while ((L - c) / (n + 1) > sMax && n < 10000)
                ++n;
            d.Passo1 = (L - 2 * c) / (n + 1);
            d.Righe1 = n + 2;
        }
        d.Barre1 = std::max<int>(1, in.K0_1);
        d.Fi1 = in.FiMin1;
        while (d.Barre1 * AreaBarraParete(d.Fi1) < in.A0) {
            if (d.Fi1 + 2 <= in.FiMax1)
                d.Fi1 += 2;
            else if (d.Barre1 < in.KMax1) {
                ++d.Barre1;
                d.Fi1 = in.FiMin1;
            } else
                break;
        }
        if (in.Disposizione == 2) {
            d.Fi2 = in.FiMin2;
            d.Barre2 = std::max<int>(1, in.K0_2);
        } else {
            d.Barre2 = d.Righe2 = d.Fi2 = 0;
        }
        d.Area = Area();
    }

    // One growth step; false when the layout cannot grow.
    bool Cresci()
    {
        const double prima = Area();
        if (in.Disposizione != 2) {
            if (d.Fi1 + 2 <= in.FiMax1) {
                d.Fi1 += 2;
            } else if (d.Barre1 < in.KMax1) {
                ++d.Barre1;
                d.Fi1 = in.FiMin1;
                while (Area() < prima && d.Fi1 + 2 <= in.FiMax1)
                    d.Fi1 += 2;
            } else {
                return false;
            }
        } else if (d.Barre1 < in.KMax1) {
            ++d.Barre1;
        } else if (d.Fi2 < d.Fi1 && d.Fi2 + 2 <= in.FiMax2) {
            // The second group follows the first but never past its own
            // largest diameter.
            d.Fi2 += 2;
        } else if (d.Barre2 < d.Barre1 && d.Barre2 < in.KMax2) {
            ++d.Barre2;
            d.Fi2 = in.FiMin2;
            while (Area() < prima && d.Fi2 + 2 <= in.FiMax2)
                d.Fi2 += 2;
        } else if (d.Fi1 + 2 <= in.FiMax1) {
            d.Fi1 += 2;
        } else {
            return false;
        }
        d.Area = Area();
        return true;
    }
};

void RigaBarreParete(quarnet::TSezioneNew& s, double t, double y, int barre, int fi)
{
    const double A = std::max(fi / 10.0 + 2.0, 2.0 * fi / 10.0);
    auto barra = [&](double x) {
        quarnet::TFerroSezione f;
        f.X = static_cast<float>(x);
        f.Y = static_cast<float>(y);
        f.DiamNom = static_cast<uint8_t>(fi);
        f.Diam = static_cast<float>(fi);
        s.Ferri.push_back(f);
    };
    if (barre <= 1)
        barra(t / 2);
    else {
        barra(t / 2 - A);
        barra(t / 2 + A);
    }
}

} // namespace

bool SezionePareteContieneFile(double L, double c, int fi)
{
    const double phi = fi / 10.0;
    // Single-precision lengths come in: a hundredth of a millimetre is
    // not a shortfall.
    return std::isfinite(L) && std::isfinite(c) && c >= 0 && L - 2 * c >= phi + std::max(phi, 2.0) - 1e-3;
}

quarnet::TSezioneNew SezioneParete(const TInputSezioneParete& in, const TDisposizioneSezioneParete& d)
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{0, 0}, {0, in.L}, {in.t, in.L}, {in.t, 0}};
    s.Poligoni.push_back(p);
    if (d.Fi1 > 0 && d.Barre1 > 0) {
        if (in.Disposizione == 2) {
            RigaBarreParete(s, in.t, in.c, d.Barre1, d.Fi1);
            RigaBarreParete(s, in.t, in.L - in.c, d.Barre1, d.Fi1);
        } else {
            for (int j = 0; j < d.Righe1; ++j)
                RigaBarreParete(s, in.t, in.c + j * d.Passo1, d.Barre1, d.Fi1);
        }
    }
    if (in.Disposizione == 2 && d.Fi2 > 0 && d.Barre2 > 0)
        for (int j = 0; j < d.Righe2; ++j)
            RigaBarreParete(s, in.t, d.Primo2 + j * d.Passo2, d.Barre2, d.Fi2);
    return s;
}

uint8_t VerificaSezionePareteCA(const TInputSezioneParete& in, uint8_t* blocco, TDisposizioneSezioneParete* disp)
{
    using namespace SezParete;
    std::memset(blocco, 0, 122);
    TProgettoSezioneParete p{in, {}};
    p.Iniziale();
    uint8_t codice = 5;
    struct TCaso {
        double N, M;
        bool ruotata;
    };
    const TCaso casi[4] = {{in.N1, in.M1, false}, {in.N2, in.M1, false}, {in.N1, in.M2, true}, {in.N2, in.M2, true}};
    quarnet::TRisultatoFlessione ris[4];
    bool geometriaValida = in.L > 0 && in.t > 0 && in.fd > 0 && in.fyd > 0 && in.Es > 0;
    if (geometriaValida && !SezionePareteContieneFile(in.L, in.c, in.FiMin1)) {
        geometriaValida = false;
        codice = CodSezionePareteCorta;
        p.d = {};
    }
    for (int passo = 0; geometriaValida && passo < MaxPassiSezioneParete; ++passo) {
        if (p.Area() < in.AsMin) {
            if (!p.Cresci())
                break;
            continue;
        }
        const quarnet::TSezioneNew sez = SezioneParete(in, p.d);
        const quarnet::TSezioneNew sezR =
            quarnet::ruotaRiferimento_SezTrasv(quarnet::TSezTrasvNew{sez}, std::numbers::pi / 2);
        bool tutte = true;
        for (int k = 0; k < 4; ++k) {
            auto& r = ris[k];
            r = quarnet::TRisultatoFlessione{};
            if (casi[k].M == 0) {
                r.CoeffSicurezza = CoeffMomentoNulloParete;
                continue;
            }
            // Within the section's axial range: the bending check of the
            // section engine; outside it the section cannot carry N at all.
            if (in.LimiteElastico && !casi[k].ruotata)
                Ver_FlexCompRetta_VEl(casi[k].N, casi[k].M,
                                      {in.fd, DeformazioneParete(in.EpsC2), DeformazioneParete(in.EpsCu), in.fyd,
                                       in.Es, DeformazioneParete(in.EpsUd), in.kIncr},
                                      sez, 1.0, r);
            else
                quarnet::VerSez_FlexCompRetta_B(casi[k].N, casi[k].M, DeformazioneParete(in.EpsC2),
                                                DeformazioneParete(in.EpsCu), in.Es, DeformazioneParete(in.EpsUd),
                                                in.fd, in.fyd, in.kIncr, casi[k].ruotata ? sezR : sez, 1.0, false, r);
            if (r.Esito != quarnet::EsitoSezioneOk || !std::isfinite(r.CoeffSicurezza))
                r.CoeffSicurezza = 0;
            if (!(r.CoeffSicurezza > 1.001))
                tutte = false;
        }
        if (tutte) {
            codice = 0;
            break;
        }
        if (!p.Cresci())
            break;
    }
    for (int k = 0; k < 4; ++k) {
        const std::size_t o = Verifica * static_cast<std::size_t>(k);
        ScriviSingleSez(blocco, o + NRd, ris[k].NRd);
        ScriviSingleSez(blocco, o + MRd, ris[k].MRd);
        ScriviSingleSez(blocco, o + Coeff, ris[k].CoeffSicurezza);
        ScriviSingleSez(blocco, o + Asse, ris[k].x);
        ScriviSingleSez(blocco, o + N, casi[k].N);
        ScriviSingleSez(blocco, o + M, casi[k].M);
    }
    ScriviSingleSez(blocco, AreaTot, p.Area());
    blocco[Barre1] = static_cast<uint8_t>(p.d.Barre1);
    blocco[Fi1] = static_cast<uint8_t>(p.d.Fi1);
    ScriviSingleSez(blocco, Passo1, p.d.Passo1);
    blocco[Barre2] = static_cast<uint8_t>(p.d.Barre2);
    blocco[Fi2] = static_cast<uint8_t>(p.d.Fi2);
    blocco[Righe2] = static_cast<uint8_t>(std::min(p.d.Righe2, 255));
    ScriviSingleSez(blocco, Passo2, p.d.Passo2);
    blocco[Righe1] = static_cast<uint8_t>(std::min(p.d.Righe1, 255));
    blocco[Codice] = codice;
    blocco[AreaMassima] = p.Area() >= in.AsMax ? 1 : 0;
    p.d.Area = p.Area();
    if (disp)
        *disp = p.d;
    return codice;
}

} // namespace checks
