// Steel-strap strengthening of existing concrete members (CAM): the
// equivalent bars of straps, plates and connectors, and the strengthened
// beam and column sections at a position along the member.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"

namespace checkdata {

namespace {

double Arrotonda2(double v) { return std::round(v * 100.0) / 100.0; }

void AggiungiPuntoBarraEquivalente(TBarreEquivalentiRinforzo& l, double forza, double x, double y)
{
    if (Arrotonda2(forza) != 0.0)
        AggiungiBarraEquivalente(static_cast<float>(x), static_cast<float>(y), static_cast<float>(forza), l);
}

void SvuotaLista(TBarreEquivalentiRinforzo& l)
{
    l.Num = 0;
    for (int i = 0; i <= 100; ++i)
        l.Barre[i] = {};
}

// Strap zone record (beams 348 bytes, columns 239), the part both share.
struct TZonaNastri {
    bool Presente = false;
    float Estensione = 0;
    int32_t Numero = 0;
    float Larghezza = 0;
    uint8_t Avvolgimenti = 0;
    float Spessore = 0;
    uint8_t Resistenza = 0;
    float ftk = 0, fyk = 0;
    // Strap design strength: min(Resist·ftk/125, fyk/1.05).
    double fd() const { return std::min(Resistenza * ftk / 125.0, fyk / 1.05); }
};

TZonaNastri LeggiZonaNastri(const TRinforzoAsta& r, std::size_t z)
{
    TZonaNastri n;
    n.Presente = r.Byte(z) != 0;
    n.Estensione = r.Singolo(z + 1);
    n.Numero = r.Intero(z + 5);
    n.Larghezza = r.Singolo(z + 9);
    n.Avvolgimenti = r.Byte(z + 13);
    n.Spessore = r.Singolo(z + 14);
    n.Resistenza = r.Byte(z + 18);
    n.ftk = r.Singolo(z + 19);
    n.fyk = r.Singolo(z + 23);
    return n;
}

void Confina(const TZonaNastri& z, const TDatiNastriCAM& d, double b, double h, double lunghezza, double raggio,
             double spessore, float& resistenza, float& pendenza, float& deformazione)
{
    float fcc = static_cast<float>(d.fc), eps = 0;
    // Straps that confine nothing leave the plain concrete the caller set.
    if (!CalcolaCalcestruzzoConfinatoCAM(false, z.Numero, fcc, b, h, 10 * z.Larghezza, z.Avvolgimenti * z.Spessore,
                                         lunghezza, z.Estensione, raggio, spessore, d.fc, z.fd(), eps))
        return;
    resistenza = fcc;
    pendenza = static_cast<float>(PendenzaRamoConfinato(fcc, d.fc, eps));
    deformazione = eps / 1000.0f;
}

} // namespace

void AggiungiBarreEquivalentiRinforzo(bool origine, bool laterali, bool barre2, const std::array<double, 3>& p1,
                                      const std::array<double, 3>& p2, double m1, double m2, double H, double B,
                                      double fp, double gamma, bool barre1, int n2, int fi2, int n1, int fi1,
                                      float& F2, float& F1, TBarreEquivalentiRinforzo& l)
{
    SvuotaLista(l);
    F1 = F2 = 0;
    if (!(gamma > 0))
        throw vantor::ERangeError("resistenza di riferimento delle barre equivalenti non positiva");
    const double fb = 4500.0 / 1.15 / gamma;
    const double dx = origine ? H / 2 : 0.0, dy = origine ? B / 2 : 0.0;
    const double estremi[2] = {-H / 2 + dx, H / 2 + dx};
    const double interni[3] = {-H / 2 + H / 6 + dx, H / 2 - H / 6 + dx, dx};
    auto faccia = [&](double y, double u, double Bk, double m, bool barre, float& F) {
        if (!laterali) {
            for (double x : estremi)
                AggiungiPuntoBarraEquivalente(l, u, x, y), F += static_cast<float>(u);
        } else if (barre) {
            const double f = std::min(Bk, u);
            for (double x : estremi)
                AggiungiPuntoBarraEquivalente(l, f, x, y), F += static_cast<float>(f);
        } else {
            const double P = m / gamma;
            if (Arrotonda2(2 * u) <= Arrotonda2(P)) {
                for (double x : interni)
                    AggiungiPuntoBarraEquivalente(l, P / 3, x, y);
                F += static_cast<float>(P);
            } else if (m > 0) {
                for (double x : estremi)
                    AggiungiPuntoBarraEquivalente(l, u, x, y), F += static_cast<float>(u);
            }
        }
    };
    const double u1 = p1[0] * p1[1] * p1[2] * 2 * fp / gamma;
    const double u2 = p2[0] * p2[1] * p2[2] * fp / gamma;
    faccia(-B / 2 + dy, u1, n1 * 3.14 * fi1 * fi1 / 400.0 * fb, m1, barre1, F1);
    faccia(B / 2 + dy, u2, n2 * 3.14 * fi2 * fi2 / 400.0 * fb, m2, barre2, F2);
}

void AggiungiBarreEquivalentiRinforzoSemplice(bool flagLista, TBarreEquivalentiRinforzo& l, float& F, int fi, int n,
                                              double gamma, double f, bool origine, double h, double b, double t,
                                              double w, double lp)
{
    if (!(gamma > 0))
        throw vantor::ERangeError("resistenza di riferimento delle barre equivalenti non positiva");
    const double Fc = std::min(2 * t * w * lp * (f / gamma), n * 3.14 * fi * fi / 400.0 * (4500.0 / 1.15) / gamma);
    SvuotaLista(l);
    if (flagLista) {
        const double dx = origine ? b / 2 : 0.0, dy = origine ? h / 2 : 0.0;
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                AggiungiPuntoBarraEquivalente(l, Fc, sx * b / 2 + dx, sy * h / 2 + dy);
    }
    F = static_cast<float>(4 * Fc);
}

void CalcolaSezioneRinforzataTraveNastri(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez,
                                         const TDatiNastriCAM& d, double luce, double conIn, double conFi,
                                         const std::array<float, 4>& dissipatori, TSezioneRinforzataTrave& out,
                                         TBarreEquivalentiRinforzo& barre)
{
    out = {};
    SvuotaLista(barre);
    out.Resistenza = static_cast<float>(d.fc);
    out.DeformazioneUltima = static_cast<float>(d.ecu / 1000);
    if (r.Tipo() != 5)
        return;
    // Zone in force and the dissipating devices of its end.
    const bool unico = r.Byte(12) != 0;
    std::size_t zona = 0;
    bool inizio = true;
    if (unico) {
        zona = 713;
        inizio = P <= 50;
    } else {
        const auto zi = LeggiZonaNastri(r, 17), zf = LeggiZonaNastri(r, 365);
        if (zi.Presente && P <= 0.75 * zi.Estensione)
            zona = 17, inizio = true;
        if (zf.Presente && P >= 100 - 0.75 * zf.Estensione)
            zona = 365, inizio = false;
    }
    if (zona == 0)
        return;
    const auto z = LeggiZonaNastri(r, zona);
    const double b = sez.b(), h = sez.h();
    const double D = luce - conIn - conFi;
    const float piInfL = r.Singolo(zona + 136), piInfS = r.Singolo(zona + 140);
    if (d.Confinamento)
        Confina(z, d, sez.BFaccia(), h, D, 10 * piInfL, piInfS, out.Resistenza, out.Pendenza, out.DeformazioneUltima);
    bool zonaEstrema = true;
    if (unico && D > 0) {
        const double e = 100 * std::max(5.0 / 18.0, h / D);
        zonaEstrema = P <= e || P >= 100 - e;
    }
    const bool piatti = r.Byte(zona + 27) == 1;
    const bool nonDissSup = r.Byte(zona + 36) != 0, nonDissInf = r.Byte(zona + 144) != 0;
    const double dA = dissipatori[inizio ? 1 : 3], dB = dissipatori[inizio ? 0 : 2];
    AggiungiBarreEquivalentiRinforzo(false, zonaEstrema, nonDissSup, {piInfL, piInfS / 10.0, 1.0},
                                     {piatti ? r.Singolo(zona + 28) : 0.0, r.Singolo(zona + 32) / 10.0, 1.0},
                                     100 * dA, 100 * dB, b, h, d.fyAcciaio / 1.05, d.fBarre, nonDissInf,
                                     r.Intero(zona + 37), r.Intero(zona + 41), r.Intero(zona + 145),
                                     r.Intero(zona + 149), out.SommaSup, out.SommaInf, barre);
}

void CalcolaSezioneRinforzataPilastroNastri(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez,
                                            const TDatiNastriCAM& d, double altezzaLibera,
                                            TSezioneRinforzataPilastro& out, TBarreEquivalentiRinforzo& barre)
{
    out = {};
    SvuotaLista(barre);
    out.Resistenza = static_cast<float>(d.fc);
    out.DeformazioneUltima = static_cast<float>(d.ecu / 1000);
    if (r.Tipo() != 6)
        return;
    // Top ("Testa") at 8, foot ("Piede") at 247, whole member at 486.
    std::size_t zona = 0;
    if (r.Disposizione() != 0) {
        zona = 486;
    } else {
        const auto zt = LeggiZonaNastri(r, 8), zp = LeggiZonaNastri(r, 247);
        if (zt.Presente && zt.Estensione >= P)
            zona = 8;
        if (zp.Presente && P >= 100 - zp.Estensione)
            zona = 247;
    }
    if (zona == 0)
        return;
    const auto z = LeggiZonaNastri(r, zona);
    const float spigoloL = r.Singolo(zona + 27), spigoloS = r.Singolo(zona + 31);
    if (d.Confinamento)
        Confina(z, d, sez.BFaccia(), sez.h(), altezzaLibera, 10 * spigoloL, spigoloS, out.Resistenza, out.Pendenza,
                out.DeformazioneUltima);
    if (!(d.f2Acciaio > 0))
        throw vantor::ERangeError("seconda resistenza dell'acciaio dei nastri non positiva");
    AggiungiBarreEquivalentiRinforzoSemplice(r.Byte(zona + 35) != 0, barre, out.Somma, r.Intero(zona + 40),
                                             r.Intero(zona + 36), d.fBarre, d.fyAcciaio / d.f2Acciaio, false,
                                             sez.h(), sez.b(), 1.0, spigoloS / 10.0, spigoloL);
}

const TMaterAcciaioCarp& MaterAcciaioCarp(const vantor2::TEditorMaterialiDialog& ed, int n)
{
    return ed.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n);
}

void AcciaioNastriCAM(const TMaterAcciaioCarp& a, TDatiNastriCAM& d)
{
    d.fyAcciaio = a.fk;
    d.f2Acciaio = a.fk2;
}

} // namespace checkdata
