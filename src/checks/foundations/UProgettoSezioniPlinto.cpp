// Bars and ultimate check of a rectangular plinth section.
#include "checks/foundations/UProgettoSezioniPlinto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checkdata/sections/UCopriferro.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

void Simmetrie_Sezioni(char forma, float b, float h, float sbSupSx, float sbSupDx, float sbInfSx, float sbInfDx,
                       float hSup, float hMed, float hInf, bool& simmVerticale, bool& simmOrizzontale)
{
    (void)b;
    (void)h;
    (void)hMed;
    switch (vantor2::FormaTipologia(forma)) {
    case vantor2::TFormaTipologia::Rettangolare:
    case vantor2::TFormaTipologia::Circolare:
        simmVerticale = simmOrizzontale = true;
        return;
    default:
        simmVerticale = sbSupSx == sbSupDx && sbInfSx == sbInfDx;
        // Top and bottom parts alike: the same overhangs and depths.
        simmOrizzontale = simmVerticale && sbSupSx == sbInfSx && hSup == hInf;
        return;
    }
}

namespace {

void AggiungiFerro(quarnet::TSezioneNew& sez, double x, double y, uint8_t diam)
{
    if (sez.NumFerri() >= quarnet::MaxFerriSezione)
        throw vantor::ERangeError("barre della sezione oltre 1501");
    sez.Ferri.push_back({static_cast<float>(x), static_cast<float>(y), diam, static_cast<float>(diam)});
}

double AreaBarraCm2(double diam) { return std::numbers::pi * diam * diam / 400.0; }

} // namespace

float DisponiArmSpigoli(float b, float h, float e, uint8_t diam, quarnet::TSezioneNew& sez)
{
    if (diam == 0)
        return 0;
    const double x = b / 2.0 - e, y = h / 2.0 - e;
    for (const double sy : {-1.0, 1.0})
        for (const double sx : {-1.0, 1.0})
            AggiungiFerro(sez, sx * x, sy * y, diam);
    return static_cast<float>(4 * AreaBarraCm2(diam));
}

float DisponiArm_Travi_PrexFlex(float b, float h, float eSup, float eInf, uint8_t diam, uint8_t diamSpigoli, int nSup,
                                int nInf, quarnet::TSezioneNew& sez, bool& fattibile)
{
    fattibile = true;
    double area = 0;
    auto faccia = [&](int n, float e, double segno) {
        if (n < 0 || n > quarnet::MaxFerriSezione)
            throw vantor::ERangeError("barre della faccia della sezione fuori campo");
        const double x0 = -(b / 2.0 - e), x1 = b / 2.0 - e, y = segno * (h / 2.0 - e);
        if (n == 0)
            return;
        if (diam == 0) {
            fattibile = false;
            return;
        }
        // Clear spacing between the axes of neighbours (the corners at x0, x1).
        const double passo = (x1 - x0) / (n + 1);
        const double libero = passo - (diam + std::max<int>(diam, diamSpigoli)) / 20.0;
        if (!(x1 > x0) || libero < std::max(diam / 10.0, 2.0))
            fattibile = false;
        for (int i = 1; i <= n; ++i)
            AggiungiFerro(sez, x0 + passo * i, y, diam);
        area += n * AreaBarraCm2(diam);
    };
    faccia(nSup, eSup, 1.0);
    faccia(nInf, eInf, -1.0);
    return static_cast<float>(area);
}

void DisponiArmaturaSezioneGenerica(const TDatiSezionePlinto& d, const std::vector<TCaricoSezionePlinto>& carichi,
                                    TEsitoSezionePlinto& r)
{
    if (carichi.empty() || carichi.size() > 256)
        throw vantor::ERangeError("carichi della sezione del plinto fuori campo (da 1 a 256)");
    r = {};
    const float e = static_cast<float>(checkdata::AsseBarraDaFaccia(d.Copriferro, d.DiamStaffe, d.DiamSpigoli));
    if (!quarnet::DisponiVerticiSezioneGen('R', d.B, d.H, 0, 0, 0, 0, 0, 0, 0, 0, r.Sezione))
        return; // no area: not feasible, outcome 0
    DisponiArmSpigoli(d.B, d.H, e, d.DiamSpigoli, r.Sezione);
    DisponiArm_Travi_PrexFlex(d.B, d.H, e, e, d.DiamBarre, d.DiamSpigoli, d.nSup, d.nInf, r.Sezione, r.Fattibile);
    if (!(d.B / 2.0f - e > 0) || !(d.H / 2.0f - e > 0))
        r.Fattibile = false;
    DimensioniSezionePerForma('R', r.Dimensioni, 0, d.B, d.H, 0, 0, 0, 0, 0, 0, 0, e);
    for (const auto& f : r.Sezione.Ferri) {
        r.Diametri.push_back(f.Diam);
        r.Aree.push_back(static_cast<float>(std::numbers::pi * f.Diam * f.Diam / 4));
        r.Centri.push_back({f.X * 10.0, f.Y * 10.0});
    }
    r.Cs = 1000000;
    bool numerico = true;
    for (const auto& c : carichi) {
        // A doubly symmetric rectangle under one moment: the uniaxial search.
        quarnet::TRisultatoFlessione v;
        VerificaSezionePressoflessioneRetta(d.Elastico, r.Sezione, c.N, c.M, d.Mat, v);
        double cs = v.Esito == quarnet::EsitoSezioneOk ? v.CoeffSicurezza : 0.0;
        if (!std::isfinite(cs)) {
            numerico = false;
            cs = 0;
        }
        if (cs < r.Cs) {
            r.Cs = cs;
            r.N = c.N;
            r.M = c.M;
            r.MRd = v.MRd;
            r.NRd = v.NRd;
        }
    }
    r.Esito = r.Fattibile && numerico && r.Cs > 1;
}

} // namespace checks
