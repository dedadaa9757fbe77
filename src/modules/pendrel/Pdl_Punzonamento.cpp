/*
 * Works out how much concentrated load the concrete over the ribs can carry and compares it with
 * the load applied. VerificaPunzonamento picks one of two checks by floor type; each builds its
 * resistance from the small formula functions, turns it into a factor and ends in
 * RegistraPunzonamento, which fills the output and the summary and gives the outcome code. The
 * formulas work in N and mm, and the resistance must be in kN before it meets F.
 */
#include "modules/pendrel/Pdl_Punzonamento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/pendrel/pdl_class.h"

namespace pendrel {

double TensioneTangenzialeRd(double fck) { return 0.25 * (0.7 * 0.23 * std::pow(fck, 2.0 / 3.0)) / 1.5; }

double CalcolaPerimetroCriticoPunzonamento(double d, double hc, double c)
{
    // Example: d = 100, hc = 60 and c = 100 give g = 94.2 + 40 = 134.2 and a perimeter of 4 ×
    // 234.2 = 937 mm.
    const double g = std::numbers::pi / 2 * std::min(d, hc) + std::abs(d - hc);
    return 4 * (c + g);
}

double ResistenzaPunzonamento(double As, double c, double d, double hc, double fck)
{
    const double tauRd = TensioneTangenzialeRd(fck);
    const double u = CalcolaPerimetroCriticoPunzonamento(d, hc, c);
    // The size factor takes d in metres: 200 mm gives 1.4, and from 600 mm on it stays at 1.
    const double k = std::max(1.0, 1.6 - d / 1000);
    const double A = hc * u;
    // Written as a negation so that an area that is not a number also leaves here, before As is
    // divided by it.
    if (!(A > 0))
        return 0.0;
    // Steel past 1.5 % adds nothing to the concrete's share in the older
    // rules (ENV 1992-1-1 4.3.4.5.1); counting it overstates the resistance.
    const double rho = std::min(0.015, std::max(0.0, As) / A);
    return (1.2 + 40 * rho) * A * tauRd * k;
}

double ResistenzaTrazioneCls(double Rck, double hc)
{
    // A topping of exactly 50 mm still takes 1.6. With Rck = 30 the strength is 1.15 N/mm², or
    // 0.92 below 50 mm.
    const double gamma = hc < 50 ? 1.6 * 1.25 : 1.6;
    return 0.48 * 0.7 * std::sqrt(Rck) / gamma;
}

double PerimetroPunzonamento(double c, double h) { return 4 * c + 4 * h; }

double ResistenzaPunzonamentoLastra(double fctd, double u, double h) { return 0.5 * fctd * u * h / 1000; }

double SpessorePunzonamento(const TGRUFO_Solaio& s) { return s.SpessoreSoletta(); }

double DistArmaturaInferiore(double copriferroInf, double phi) { return copriferroInf + phi / 2; }

namespace {

uint8_t RegistraPunzonamento(double F, double VpRd, double Fs, quarnet::Tpdl_Dati_Output_ProgTCont& out,
                             TVoceRiepilogo& riep)
{
    out.PunzVsd = static_cast<float>(F);
    out.PunzVrd = static_cast<float>(VpRd);
    out.PunzCoefSic = static_cast<float>(Fs);
    // No load to punch: the factor is the check's cap of 100, no figure of
    // the floor for the summary (the cell stays unchecked). A resistance
    // of 0 fails at 0 and counts.
    if (F == 0 && VpRd > 0)
        return 0;
    riep.Applicabile = true;
    riep.Aggiungi(out.PunzCoefSic);
    // A load equal to the resistance passes. The comparison uses the unrounded values, not the
    // floats stored above.
    return F > VpRd ? 8 : 0;
}

} // namespace

uint8_t VerificaPunzonamentoLamiera(const TGRUFO_Solaio& s, double fck, double F, double c, double distArmInf,
                                    quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    const double hr = s.TipoSolaioGrufo() == 1 ? s.AltezzaNervatura() : s.AltezzaNervatura() + s.SpessoreLamiera();
    const double hc = SpessorePunzonamento(s);
    const double d = hr + hc - distArmInf;
    const double VpRd = ResistenzaPunzonamento(0, c, d, hc, fck) / 1000;
    // The zero resistance is tested first, so it gives 0 even without load. Otherwise 45 kN
    // against 30 kN gives 1.5.
    const double Fs = VpRd == 0 ? 0.0 : (F != 0 ? std::min(VpRd / F, 100.0) : 100.0);
    return RegistraPunzonamento(F, VpRd, Fs, out, riep);
}

uint8_t VerificaPunzonamentoPredalle(const TGRUFO_Solaio& s, double Rck, double F, double c,
                                     quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    const double h = SpessorePunzonamento(s);
    const double fctd = ResistenzaTrazioneCls(Rck, h);
    const double VpRd = ResistenzaPunzonamentoLastra(fctd, PerimetroPunzonamento(c, h), h);
    const double Fs = F == 0 ? 100.0 : std::min(100.0, std::abs(VpRd / F));
    return RegistraPunzonamento(F, VpRd, Fs, out, riep);
}

uint8_t VerificaPunzonamento(const TGRUFO_Solaio& s, double fck, double Rck, double F, double c, double distArmInf,
                             quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep)
{
    const int tipo = s.TipoSolaioGrufo();
    if (tipo == 1 || tipo == 2)
        return VerificaPunzonamentoLamiera(s, fck, F, c, distArmInf, out, riep);
    if (tipo == 3 || tipo == 4)
        return VerificaPunzonamentoPredalle(s, Rck, F, c, out, riep);
    return 0;
}

} // namespace pendrel
