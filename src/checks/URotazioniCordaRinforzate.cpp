#include "checks/URotazioniCordaRinforzate.h"

#include <cmath>

#include "checks/UCampiDeformazione.h"

namespace checks {

namespace {

// Bars of a strain-field section as the chord-rotation formulas read them.
double DiametroMedioRinforzo(const quarnet::TSezioneNew& sez)
{
    return DiametroMedioBarre(sez.Ferri);
}

} // namespace

quarnet::TListaPuntiFrp RuotaRinforzo(const quarnet::TListaPuntiFrp& f, double angolo)
{
    const double c = std::cos(angolo), s = std::sin(angolo);
    quarnet::TListaPuntiFrp r = f;
    for (auto& p : r) {
        const double x = p.X, y = p.Y;
        p.X = static_cast<float>(x * c + y * s);
        p.Y = static_cast<float>(-x * s + y * c);
    }
    return r;
}

double CurvaturaDaDeformazioniRinforzo(int regione, double x, double d2, double d1, double epsC, double eps2,
                                       double eps1)
{
    if (regione == 1) {
        if (eps1 > 0)
            return d1 != x ? (eps1 / 1000) / (d1 - x) : 0.0;
        return d2 != x ? (eps2 / 1000) / (d2 - x) : 0.0;
    }
    if (regione >= 2 && regione <= 6)
        return x != 0 ? (epsC / 1000) / x : 0.0;
    return 0.0;
}

double CurvaturaSnervamentoSezioneRinforzata(const quarnet::TSezioneNew& sez, const TRinforzoEstremoCorda& r,
                                             const TMaterialiCordaRinforzo& m, double N, double M, double& momento,
                                             int& esito)
{
    quarnet::TSezTrasvNew s;
    static_cast<quarnet::TSezioneNew&>(s) = sez;
    uint8_t campo = 0;
    double x = 0, d = 0, h = 0, epsC = 0, epsS = 0, epsF = 0;
    momento = 0;
    esito = CalcolaCapacitaSezioneDeformazioni(r.M0 != 0, s, r.Frp, r.M0, N, M, m.EpsC2, m.EpsCu, m.Ec, m.Es,
                                               m.EpsSu, m.fc, m.fy, m.k, r.ffd, r.EpsFd, campo, x, d, h, epsC, epsS,
                                               epsF, momento);
    if (esito != 0)
        return 0.0;
    // The strips lie on the tension face: their depth is the section's.
    return CurvaturaDaDeformazioniRinforzo(campo, x, d, h, epsC, epsS, epsF);
}

double CurvaturaUltimaSezioneRinforzata(const quarnet::TSezioneNew& sez, const TRinforzoEstremoCorda& r,
                                        const TMaterialiCordaRinforzo& m, double N, double M, int& esito)
{
    quarnet::TSezTrasvNew s;
    static_cast<quarnet::TSezioneNew&>(s) = sez;
    uint8_t campo = 0, frpIgnorato = 0;
    double NRd = 0, MRd = 0, d = 0, h = 0, x = 0, coeff = 0, epsC = 0, epsS = 0, epsF = 0;
    esito = VerificaPressoflessioneSezioneDeformazioni(r.M0 != 0, true, r.Frp, r.M0, N, M, m.fc, m.EpsC2, m.EpsCu,
                                                       1.0, m.Ec, m.fy, m.EpsSu, m.k, m.Es, r.ffd, r.EpsFd, campo, s,
                                                       NRd, MRd, d, h, x, coeff, frpIgnorato, epsC, epsS, epsF, 1.0,
                                                       true);
    if (esito != 0)
        return 0.0;
    return CurvaturaDaDeformazioniRinforzo(campo, x, d, h, epsC, epsS, epsF);
}

TEsitoRotazioneCorda VerificaRotazioneSnervamentoSezioneRinforzata(const quarnet::TSezioneNew& sez,
                                                                   const TRinforzoEstremoCorda& r,
                                                                   const TMaterialiCordaRinforzo& m, double h,
                                                                   double D, bool alternativa,
                                                                   const TDomandaCorda& dom)
{
    TEsitoRotazioneCorda e;
    e.ThetaY = 1e-6;
    if (!(dom.Lv > 1))
        return e;
    int esito = 0;
    e.PhiY = CurvaturaSnervamentoSezioneRinforzata(sez, r, m, dom.N, dom.M, e.Momento, esito);
    e.Convergenza = esito == 0;
    e.ThetaY = RotazioneSnervamento(true, alternativa, DiametroMedioRinforzo(sez), m.fc, m.fy, h, dom.Lv, e.PhiY, D);
    e.Domanda = std::abs(dom.Delta / dom.Lv);
    if (e.Domanda > 0)
        e.Rapporto = e.ThetaY / e.Domanda;
    e.Verificata = e.Domanda <= e.ThetaY;
    return e;
}

TEsitoRotazioneCorda VerificaRotazioneUltimaSezioneRinforzata(const quarnet::TSezioneNew& sez,
                                                              const TRinforzoEstremoCorda& r,
                                                              const TMaterialiCordaRinforzo& m, double h, double D,
                                                              bool alternativa, bool R2, bool R5,
                                                              const TDomandaCorda& dom)
{
    TEsitoRotazioneCorda e;
    e.ThetaU = 1e-6;
    const double dm = DiametroMedioRinforzo(sez);
    e.Lpl = LunghezzaCernieraPlastica(dm, h, dom.Lv, m.fc, m.fy);
    if (!(dom.Lv > 1))
        return e;
    int esitoY = 0, esitoU = 0;
    e.PhiY = CurvaturaSnervamentoSezioneRinforzata(sez, r, m, dom.N, dom.M, e.Momento, esitoY);
    e.ThetaY = RotazioneSnervamento(true, alternativa, dm, m.fc, m.fy, h, dom.Lv, e.PhiY, D);
    e.PhiU = CurvaturaUltimaSezioneRinforzata(sez, r, m, dom.N, dom.M, esitoU);
    e.Convergenza = esitoY == 0 && esitoU == 0;
    e.ThetaU = RotazioneUltimaCernieraPacchetto(R2, false, e.PhiY, e.PhiU, e.ThetaY, dom.Lv, e.Lpl);
    if (!R5)
        e.ThetaU *= 0.75;
    e.Domanda = std::abs(dom.Delta / dom.Lv);
    e.Verificata = e.Domanda <= e.ThetaU;
    if (e.Domanda > 0)
        e.Rapporto = e.ThetaU / e.Domanda;
    return e;
}

} // namespace checks
