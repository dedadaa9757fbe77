#include "checks/members/UDuttilitaCampataCA.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "checks/members/URisultatiElementi_Staffe.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

constexpr double PiDuttCampata = 3.14159265358979323846;
// "Verifica di duttilità non superata".
constexpr int32_t CodiceDuttilitaCampataKo = 221;

void ScriviSingleDuttCampata(uint8_t* p, std::size_t o, float v) { std::memcpy(p + o, &v, sizeof v); }
float LeggiSingleDuttCampata(const uint8_t* p, std::size_t o)
{
    float v = 0;
    std::memcpy(&v, p + o, sizeof v);
    return v;
}

} // namespace

TEsitoDuttilitaCampataCA VerificaDuttilitaCampataCA(const TDuttilitaCampataCA& d)
{
    if (!(d.B > 0) || !(d.H > 0) || !(d.Copriferro > 0) || !(2 * d.Copriferro < std::min(d.B, d.H)))
        throw vantor::EMovra("Sezione della trave non valida per la verifica dei dettagli di duttilità");
    if (!(d.DiamStaffe > 0) || !(d.Passo > 0) || d.Bracci < 2)
        throw vantor::EMovra("Staffe della zona critica della trave assenti: dettagli di duttilità non verificabili");
    if (!(d.fcd > 0) || !(d.fyd > 0) || !(d.Es > 0) || !(d.fyk > 0))
        throw vantor::EMovra("Materiali della trave non validi per la verifica dei dettagli di duttilità");
    const bool noti = d.q0[0] >= 1 && d.T1[0] > 0 && d.q0[1] >= 1 && d.T1[1] > 0 && d.TC > 0;
    if (d.Eurocodice && !noti)
        throw vantor::EMovra("Fattore di struttura o periodi non disponibili per la verifica di duttilità della trave");

    TEsitoDuttilitaCampataCA e;
    const double fywd = d.fywd > 0 ? d.fywd : d.fyd;
    // Curvature ductility the critical zone must supply.
    if (noti)
        for (std::size_t k = 0; k < 2; ++k) {
            const double q = d.q0[k], t = d.T1[k];
            e.MuPhi = std::max(e.MuPhi, static_cast<float>(t >= d.TC ? 1.2 * (2.0 * q - 1.0)
                                                                     : 1.2 * (1.0 + 2.0 * (q - 1.0) * d.TC / t)));
        }
    e.EpsSyd = d.fyd / d.Es;
    e.NuD = static_cast<float>(std::max(0.0f, d.NEd) / (double(d.B) * d.H * d.fcd));
    e.Bc = d.B;
    e.B0 = d.B - 2 * d.Copriferro;
    const double b0 = e.B0, h0 = d.H - 2.0 * d.Copriferro;
    const double s = d.Passo / 10.0; // cm
    // The bars held by the legs: the faces split by the legs, the sides
    // held at the corners only.
    const double sommaB2 = 2.0 * b0 * b0 / (d.Bracci - 1) + 2.0 * h0 * h0;
    const double alfaN = std::max(0.0, 1.0 - sommaB2 / (6.0 * b0 * h0));
    const double alfaS = std::max(0.0, 1.0 - s / (2.0 * b0)) * std::max(0.0, 1.0 - s / (2.0 * h0));
    e.Alfa = static_cast<float>(alfaN * alfaS);
    const double aLeg = PiDuttCampata * d.DiamStaffe * d.DiamStaffe / 400.0; // cm²
    const double lunghezza = 2.0 * b0 + 2.0 * h0 + (d.Bracci - 2) * h0;
    e.OmegaWd = static_cast<float>(aLeg * lunghezza / (b0 * h0 * s) * fywd / d.fcd);

    // Stirrup spacing of the critical zone.
    TDettagliStaffeCA dt;
    const float dPrimo = d.H - d.Copriferro;
    dt.d = 10.0 * (d.dZona > 0 ? d.dZona : dPrimo);
    dt.b = 10.0 * d.B;
    dt.DiamLongMin = d.DiamLongMin;
    dt.ClasseDuttilita = d.ClasseDuttilita;
    TStaffeElementoCA st;
    st.Diametro = static_cast<int>(std::lround(d.DiamStaffe));
    st.Bracci = d.Bracci;
    e.Passo = d.Passo;
    e.PassoMax = static_cast<float>(PassoMassimoStaffeCampataCA(dt, st, true));
    e.PassoOk = e.Passo <= e.PassoMax + 1e-3f;

    // Tension steel of either face against its limit, both ratios over the
    // depth of the face in tension.
    const double bdInf = double(d.B) * (d.dInf > 0 ? d.dInf : dPrimo);
    const double bdSup = double(d.B) * (d.dSup > 0 ? d.dSup : dPrimo);
    const double margine = d.Eurocodice ? 0.0018 * d.fcd / (e.MuPhi * e.EpsSyd * d.fyd) : 3.5 / (d.fyk / 10.0);
    double scarto = 1e30;
    for (const auto& [rho, rhoComp] :
         {std::pair{d.AsSup / bdSup, d.AsInf / bdSup}, std::pair{d.AsInf / bdInf, d.AsSup / bdInf}}) {
        const double lim = rhoComp + margine;
        if (lim - rho < scarto) {
            scarto = lim - rho;
            e.Rho = static_cast<float>(rho);
            e.RhoMax = static_cast<float>(lim);
        }
    }
    e.RhoOk = scarto >= -1e-7;
    e.Esito = e.PassoOk && e.RhoOk;
    e.Codice = e.Esito ? 0 : CodiceDuttilitaCampataKo;
    return e;
}

void ScriviDuttilitaCampataCA(const TEsitoDuttilitaCampataCA& e, uint8_t* p)
{
    std::memset(p, 0, 56);
    p[0] = 1;
    const float v[11] = {e.Alfa, e.OmegaWd, e.MuPhi, e.NuD, e.Rho, e.EpsSyd, e.Bc, e.B0, e.Passo, e.PassoMax, e.RhoMax};
    for (std::size_t i = 0; i < 11; ++i)
        ScriviSingleDuttCampata(p, 4 + 4 * i, v[i]);
    p[48] = e.Esito ? 1 : 0;
    std::memcpy(p + 52, &e.Codice, sizeof e.Codice);
}

TEsitoDuttilitaCampataCA LeggiDuttilitaCampataCA(const uint8_t* p, bool& eseguita)
{
    TEsitoDuttilitaCampataCA e;
    eseguita = p[0] != 0;
    float* const v[11] = {&e.Alfa, &e.OmegaWd, &e.MuPhi, &e.NuD, &e.Rho, &e.EpsSyd, &e.Bc, &e.B0,
                          &e.Passo, &e.PassoMax, &e.RhoMax};
    for (std::size_t i = 0; i < 11; ++i)
        *v[i] = LeggiSingleDuttCampata(p, 4 + 4 * i);
    e.Esito = p[48] != 0;
    std::memcpy(&e.Codice, p + 52, sizeof e.Codice);
    e.PassoOk = e.Passo > 0 && e.Passo <= e.PassoMax + 1e-3f;
    e.RhoOk = e.Rho <= e.RhoMax + 1e-7f;
    return e;
}

} // namespace checks
