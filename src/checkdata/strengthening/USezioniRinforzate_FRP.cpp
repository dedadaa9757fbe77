// FRP strengthening of existing members to CNR-DT 200 R1/2013: debonding
// strength of bonded strips (§4.1.3 end debonding, §4.1.4 intermediate
// debonding) and confinement of columns (§4.5.2, §4.5.3).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

// kG,2 of intermediate debonding, one value for both systems (end
// debonding takes its system's kG, TMaterialeFRP::KG).
constexpr double KG2 = 0.10;
// Slip at debonding (mm) and the model factor of the optimal bond length.
constexpr double Su = 0.25, GammaRd = 1.25;
// Partial factor of the FRP at rupture (Table 3.2), and the strain limit of
// confinement (§4.5.2.1(3)).
constexpr double GammaF = 1.10, EpsConfMax = 0.004;

double Kb(double bf, double b)
{
    const double r = std::max(0.25, b > 0 ? bf / b : 1.0);
    return std::max(1.0, std::sqrt((2 - r) / (1 + r)));
}

double EnergiaFrattura(double kG, double bf, double bMm, const TCalcestruzzoFRP& c)
{
    return Kb(bf, bMm) * kG / std::max(1.0, c.FC) * std::sqrt(c.fcm * c.fctm);
}

// kG of end debonding: the material's system's; a material that gives
// none (0 or not a number) takes the preformed strips' smaller value.
double KGEstremita(const TMaterialeFRP& frp)
{
    return frp.KG > 0 ? frp.KG : KGFrpPreformato;
}

} // namespace

double KGSistemaFrp(uint8_t sistema)
{
    return sistema == vantor2::SistemaFrpImpregnatoInSitu ? KGFrpImpregnatoInSitu : KGFrpPreformato;
}

double LunghezzaOttimaleAncoraggioFRP(double tf, double bf, double bMm, const TMaterialeFRP& frp,
                                      const TCalcestruzzoFRP& cls)
{
    const double G = EnergiaFrattura(KGEstremita(frp), bf, bMm, cls);
    if (!(G > 0 && tf > 0 && frp.Ef > 0))
        return 200.0;
    const double fbd = 2 * G / Su;
    const double pi = std::numbers::pi;
    return std::max(std::sqrt(pi * pi * frp.Ef * tf * G / 2) / (GammaRd * fbd), 200.0);
}

void CalcolaResistenzaDelaminazioneFRP(int modo, float& ffdd, float& epsFdd, double bCm, double lbInizioCm,
                                       double lbFineCm, int strati, double tf1, double bf, const TMaterialeFRP& frp,
                                       const TCalcestruzzoFRP& cls, double valoreEstremo)
{
    if (modo < 0 || modo > 2)
        vantor::LanciaRangeError(modo, 0, 2);
    ffdd = 0;
    epsFdd = 0;
    const double tf = std::max(0, strati) * tf1;
    const double bMm = 10 * bCm;
    if (!(tf > 0 && bf > 0 && frp.Ef > 0 && cls.fcm > 0 && cls.fctm > 0))
        return;
    const double gfd = frp.GammaFd > 0 ? frp.GammaFd : 1.2;
    // End debonding (4.1.3): full strength over the optimal bond length,
    // reduced on a shorter one.
    const double fEnd = std::sqrt(2 * frp.Ef * EnergiaFrattura(KGEstremita(frp), bf, bMm, cls) / tf) / gfd;
    const double led = LunghezzaOttimaleAncoraggioFRP(tf, bf, bMm, frp, cls);
    auto ridotta = [&](double lbMm) {
        const double x = std::clamp(lbMm / led, 0.0, 1.0);
        return fEnd * x * (2 - x);
    };
    double f;
    const bool nessunaLunghezza = lbInizioCm <= 0 && lbFineCm <= 0;
    if (modo == 1) {
        const double kq = valoreEstremo > 0 ? valoreEstremo : 1.0;
        f = kq / gfd * std::sqrt(2 * frp.Ef * EnergiaFrattura(KG2, bf, bMm, cls) / tf);
        const double lb = 10 * std::min(lbInizioCm, lbFineCm);
        if (!nessunaLunghezza && lb < led)
            f = std::min(f, ridotta(lb));
    } else {
        // Without bond lengths the anchorage is taken as sufficient.
        const double lb = 10 * (modo == 0 ? lbFineCm : lbInizioCm);
        f = nessunaLunghezza ? fEnd : ridotta(lb);
    }
    const double epsRott = frp.EtaA * frp.EpsFk / GammaF; // ‰
    double eps = f / frp.Ef * 1000.0;
    if (frp.EpsFk > 0 && eps > epsRott) {
        eps = epsRott;
        f = eps / 1000.0 * frp.Ef;
    }
    ffdd = static_cast<float>(f * 10.0); // N/mm² -> daN/cm²
    epsFdd = static_cast<float>(eps);
}

void CalcolaConfinamentoFRP(char forma, bool continuo, double b, double h, double rc, double passo, int strati,
                            double tf1, double bf, const TMaterialeFRP& frp, double ecu, double fcd, float& eccu,
                            float& fcc, bool& valido)
{
    eccu = static_cast<float>(ecu);
    fcc = static_cast<float>(fcd);
    valido = false;
    const double tf = std::max(0, strati) * tf1;     // mm
    const double B = 10 * b, D = 10 * h, R = 10 * rc; // mm
    const double fc = fcd / 10.0;                     // N/mm²
    if (!(tf > 0 && B > 0 && fc > 0 && frp.Ef > 0))
        return;
    const double epsFd = std::min(frp.EtaA * frp.EpsFk / 1000.0 / GammaF, EpsConfMax);
    const bool bande = !continuo && passo > 0 && bf > 0;
    const double pf = 10 * passo;
    double rho, kH, dmin;
    if (FormaTipologia(forma) == TFormaTipologia::Circolare) {
        rho = 4 * tf / B;
        kH = 1;
        dmin = B;
    } else {
        rho = 2 * tf * (B + D) / (B * D);
        const double b1 = B - 2 * R, d1 = D - 2 * R;
        kH = std::max(0.0, 1 - (b1 * b1 + d1 * d1) / (3 * B * D));
        dmin = std::min(B, D);
    }
    double kV = 1;
    if (bande) {
        rho *= bf / pf;
        const double luce = std::max(0.0, pf - bf); // clear spacing p'f
        kV = std::pow(std::max(0.0, 1 - luce / (2 * dmin)), 2);
    }
    const double fl = 0.5 * rho * frp.Ef * epsFd;
    const double flEff = kH * kV * fl;
    if (flEff / fc < 0.05)
        return;
    valido = true;
    fcc = static_cast<float>(fcd * (1 + 2.6 * std::pow(flEff / fc, 2.0 / 3.0)));
    eccu = static_cast<float>((0.0035 + 0.015 * std::sqrt(flEff / fc)) * 1000.0);
}

TDelaminazioneTrave CalcolaDelaminazioneFRPTrave(const TRinforzoAsta& r, const TBarreEquivalentiRinforzo& barre,
                                                 const TInfoTipoTrave& sez, double L, double P,
                                                 const TSezioneRinforzataTrave& s, const TMaterialeFRP& frp,
                                                 const TCalcestruzzoFRP& cls)
{
    TDelaminazioneTrave out;
    if (barre.Num <= 0)
        return out;
    const int modo = P <= 0 ? 0 : P >= 100 ? 2 : 1;
    const double estremo = modo == 0 ? r.Singolo(1254) : modo == 2 ? r.Singolo(1258) : 0.0;
    const double lbFine = L / 100.0 * (s.FineMax - P);
    const double lbInizio = L / 100.0 * (P - s.InizioMin);
    float migliore = std::numeric_limits<float>::max(), compagno = 0;
    auto faccia = [&](float somma, std::size_t offLarghezza, int32_t strati) {
        const double w = r.Singolo(offLarghezza);
        if (!(somma > 0) || !(w > 0) || strati <= 0)
            return;
        const double t = somma * 10.0 / w / strati;
        float f = std::numeric_limits<float>::max(), e = 0;
        CalcolaResistenzaDelaminazioneFRP(modo, f, e, sez.BFaccia(), lbInizio, lbFine, strati, t, 10 * w, frp, cls,
                                          estremo);
        if (f < migliore)
            migliore = f, compagno = e;
    };
    faccia(s.SommaSup, 260, s.StratiSup);
    faccia(s.SommaInf, 694, s.StratiInf);
    if (migliore < std::numeric_limits<float>::max())
        out.Resistenza = migliore, out.Compagno = compagno;
    return out;
}

TConfinamentoPilastro CalcolaConfinamentoFRPPilastro(bool calcola, char forma, const TRinforzoAsta& r,
                                                     const TInfoTipoTrave& sez, double L, double P,
                                                     const TMaterialeFRP& frp, const TCalcestruzzoFRP& cls, double fc,
                                                     double ecu, double epsSu)
{
    TConfinamentoPilastro out;
    // Zone records: top (start) at 8, foot (end) at 130, whole member at 252.
    auto presente = [&](std::size_t z) { return r.B[z] != 0; };
    std::size_t zona = 0;
    if (r.Disposizione() != 0)
        zona = 252;
    else if (presente(8) && P <= r.Singolo(9))
        zona = 8;
    else if (presente(130) && P >= 100 - r.Singolo(131))
        zona = 130;
    if (zona != 0) {
        out.ZonaPresente = presente(zona);
        std::copy(r.B.begin() + static_cast<std::ptrdiff_t>(zona),
                  r.B.begin() + static_cast<std::ptrdiff_t>(zona + out.Zona.size()), out.Zona.begin());
    }
    out.Resistenza = static_cast<float>(fc);
    out.EpsPerMille = static_cast<float>(ecu);
    if (calcola && out.ZonaPresente) {
        const int n = r.Intero(zona + 5);
        const double estensione = r.Singolo(zona + 1);
        const double larghezza = r.Singolo(zona + 9);
        const int strati = r.B[zona + 13];
        const double spessore = r.Singolo(zona + 14);
        const bool continuo = r.Fasciato() == 0;
        const double passo = n > 0 ? L * estensione / 100.0 / n : 0.0;
        float e = 0, f = 0;
        bool valido = false;
        CalcolaConfinamentoFRP(forma, continuo, sez.BFaccia(), sez.h(), r.Singolo(496), passo, strati, spessore,
                               10 * larghezza, frp, ecu, fc, e, f, valido);
        out.Valido = valido;
        out.EpsPerMille = e;
        out.Resistenza = f;
        out.Pendenza = static_cast<float>(PendenzaRamoConfinato(f, fc, e));
        out.NonConfinato = false;
    }
    out.DeformazioneUltima = static_cast<float>(std::min<double>(out.EpsPerMille, epsSu) / 1000.0);
    if (r.B[374] != 0) {
        // Longitudinal FRP elements: count at 387, width at 383 (cm),
        // thickness at 388 (mm); end value the zone's further single.
        const double extra = zona != 0 ? r.Singolo(zona + 22) : 0.0;
        CalcolaResistenzaDelaminazioneFRP(0, out.ResistenzaDelam, out.CompagnoDelam, std::min(sez.h(), sez.BFaccia()), 0,
                                          0, r.B[387], r.Singolo(388), 10 * r.Singolo(383), frp, cls, extra);
    }
    return out;
}

} // namespace checkdata
