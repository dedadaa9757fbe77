// The first-phase checks of a TBS beam's steel lattice (EN 1993-1-1 §6.2.4,
// §6.2.6 and §6.3.1, buckling curve c for solid bars), its deflection
// against L/250 (NTC 2018 §4.2.4.2) and the concrete base of a TBS1 as a
// cantilever: kN, mm, N/mm².
#include <algorithm>
#include <cmath>

#include "modules/prem/TTBS2_class.h"
#include "platform/quarnet/Uappoggiofondello.h"
#include "platform/vantor/Errori.h"

namespace prem {

namespace {

// Computes, span by span, the checks of the beam before its concrete helps, and stores them in
// VF1.Camp. Demands come from the span tables in daN and cm and are scaled to kN and mm on entry.
// Later steps reuse earlier ones: the support shears of step 1 load the diagonals, and the chord
// force of step 2 also compresses the top chord. One buckling routine serves both chords and
// diagonals. The second-phase checks read the forces, angles, web area and final deflection left
// here, so this phase has to run first.
double AreaTondoF1(double d) { return M_PI * d * d / 4; }
double InerziaTondo(double d) { return M_PI * std::pow(d / 2, 4) / 4; }

// Flexural buckling of a compressed bar: the fields of one check in order.
struct TInstabilita {
    // The order matters: Instabilita fills these by position, and as the numeric fields share one
    // type, a swap would compile and silently mix up results. Teta receives the phi of the
    // buckling curve.
    float Lasta, Area, J, Beta, Snell, Ncr, SnellAdim, alfa, Teta, Chi, NbRd, fs;
    bool OK;
};
// Takes NEd in kN, lengths in mm and fy in N/mm². A 16 mm bar has radius of gyration 4, so L0 =
// 200 with beta 1 gives slenderness 50; with fy = 450, Ncr is about 167 kN, the relative
// slenderness 0.74, phi 0.90 and chi 0.70. A must not be zero.
TInstabilita Instabilita(double NEd, double L0, double A, double J, double beta, double fy, double gm1)
{
    TInstabilita r{};
    const double raggio = std::sqrt(J / A);
    const double snell = beta * L0 / raggio;
    const double ncr = M_PI * M_PI * 210000.0 * A / (snell * snell * 1000);
    const double sa = std::sqrt(A * fy / 1000 / ncr);
    const double alfa = 0.49;
    const double phi = 0.5 * (1 + alfa * (sa - 0.2) + sa * sa);
    // Below a relative slenderness of 0.2 the formula exceeds 1, so the cap keeps buckling from
    // raising the plain resistance.
    const double chi = std::min(1 / (phi + std::sqrt(phi * phi - sa * sa)), 1.0);
    const double nb = chi * A * fy / (gm1 * 1000);
    const auto f = [](double v) { return static_cast<float>(v); };
    // OK is only a placeholder here, since VerOK needs the safety factor that this same assignment
    // stores.
    r = {f(L0), f(A), f(J), f(beta), f(snell), f(ncr), f(sa), f(alfa), f(phi), f(chi), f(nb), FSicurezza(nb, NEd), false};
    r.OK = VerOK(r.fs, 1);
    return r;
}

} // namespace

// Spans are handled in order, and an exception stops the loop, leaving the spans after it without
// new results. Vett_IdParam, Geo and VF1.Camp need an entry for each span, because at() throws
// otherwise.
void TTBS2_CL::VerificaFase1()
{
    const int nCamp = P_NumCampate();
    // Span functions take n, counted from 1; the vectors take i, counted from 0.
    for (int n = 1; n <= nCamp; ++n) {
        const int i = n - 1;
        const int k = Vett_IdParam.at(static_cast<std::size_t>(i));
        // Guards the unchecked index into Tipi.Params below.
        if (k < 0 || k > 9)
            throw vantor::ERangeError("tipologia " + std::to_string(k));
        const TTBS2_Parametri T = Tipi.Params[static_cast<std::size_t>(k)];
        const TTBS2_Geometria& G = Geo.at(static_cast<std::size_t>(i));
        TTBS2_Result_F1& r = VF1.Camp.at(static_cast<std::size_t>(i));
        // Clearing comes before the skip, so that a span no longer built in two phases does not
        // keep results of an earlier run.
        r.Clear();
        if (T.TipoTBS == 2 || !T.DueFasi)
            continue;
        r.V00_CdE = ConnettoriNonProgettabili(k) ? 1 : 0;
        const double fy = T.MatAccPiatto.Fy;
        const double B = Get_BsezCampata(n), H = Get_HsezCampata(n);
        // Set outside the optional shear check because the diagonals and the second phase need
        // these shears even when that check is off.
        r.V01_VEd_In = TaglioAscissaInizioIni(n, 0) / 100;
        r.V01_VEd_Fi = TaglioAscissaFineIni(n, 0) / 100;

        // 1. Shear at the supports on the bottom bars and the support bars.
        if (DG.EseVerTagApp) {
            r.V01_Fatta = true;
            r.V01_AreaT = static_cast<float>(AreaTondoF1(G.Inf_Fi) * (G.App_Num + G.Inf_Num));
            r.V01_fy = static_cast<float>(fy);
            r.V01_GammaM0 = DG.Gm0_Steel;
            r.V01_VcRd = static_cast<float>(r.V01_AreaT * fy / (std::sqrt(3.0) * r.V01_GammaM0 * 1000));
            r.V01_fs_In = FSicurezza(r.V01_VcRd, r.V01_VEd_In);
            r.V01_fs_Fi = FSicurezza(r.V01_VcRd, r.V01_VEd_Fi);
            r.V01_OK = VerOK(std::min(r.V01_fs_In, r.V01_fs_Fi), 1);
        }

        // 2. The bottom chord (and the plate of a TBS2) in tension at
        // mid-span: the moment over the chords' lever arm.
        r.V02_Fatta = true;
        r.V02_Tbs1 = T.TipoTBS == 0;
        r.V02_M3max = MomMaxMezzeriaIni(n) / 10000;
        // With type 1 the arm reaches down to H; otherwise it stops at the bottom bars' axis. For
        // H = 300, top cover 30, SpessPiastra 20 and 16 mm bars the arms are 262 and 234 mm; a
        // moment of 23.4 kNm over 234 mm gives 100 kN.
        r.V02_Braccio = static_cast<float>(T.TipoTBS == 1 ? H - T.CopriSup - G.Sup_Fi / 2.0
                                                           : H - T.CopriSup - G.Sup_Fi / 2.0 - T.SpessPiastra - G.Inf_Fi / 2.0);
        r.V02_Ned = r.V02_M3max / (r.V02_Braccio / 1000);
        r.V02_AreaCorr = static_cast<float>(AreaTondoF1(G.Inf_Fi) * G.Inf_Num + (T.TipoTBS != 0 ? B * T.SpessFondo : 0.0));
        r.V02_NcRd = static_cast<float>(r.V02_AreaCorr * fy / (DG.Gm0_Steel * 1000));
        r.V02_fs = FSicurezza(r.V02_NcRd, r.V02_Ned);
        r.V02_OK = VerOK(r.V02_fs, 1);

        // 3. The top chord in compression between the lattice nodes.
        {
            r.V03_Fatta = true;
            // The two chords form a couple, so the compression equals the tension of step 2.
            r.V03_Ned = r.V02_Ned;
            const double l0 = G.Sup_Spezzato ? G.Ret_Step / 2.0 : G.Ret_Step;
            // Area and inertia both grow with the number of bars, the inertia being summed about
            // each bar's own axis. The radius of gyration stays that of one bar, so the bars
            // buckle singly, not as a group.
            const double a = AreaTondoF1(G.Sup_Fi) * G.Sup_Num, j = InerziaTondo(G.Sup_Fi) * G.Sup_Num;
            const auto b = Instabilita(r.V03_Ned, l0, a, j, DG.BetaCorrenti, fy, DG.Gm1_Steel);
            r.V03_Lasta = b.Lasta, r.V03_AreaCorr = b.Area, r.V03_JCorr = b.J, r.V03_Beta = b.Beta;
            r.V03_Snell = b.Snell, r.V03_Ncr = b.Ncr, r.V03_SnellAdim = b.SnellAdim, r.V03_alfa = b.alfa;
            r.V03_Teta = b.Teta, r.V03_Chi = b.Chi, r.V03_NbRd = b.NbRd, r.V03_fs = b.fs, r.V03_OK = b.OK;
        }

        // 4 and 7. A web diagonal in compression: its angles along and
        // across the beam, its share of the shear, its free length.
        const double aL = std::atan(G.Ret_H / (G.Ret_Step / 4.0)), aT = std::atan(G.Ret_H / (G.Ret_B / 2.0));
        const double sL = std::sin(aL), sT = std::sin(aT);
        // Length in space from the run along the beam, the height and half the width: 50, 120 and
        // 50 mm give 139 mm.
        double l0 = std::sqrt(std::pow(G.Ret_Step / 4.0, 2) + double(G.Ret_H) * G.Ret_H + std::pow(G.Ret_B / 2.0, 2));
        if (T.TipoTBS == 0)
            l0 = l0 * (G.Ret_H - (T.SpessFondo - T.SpessPiastra)) / G.Ret_H;
        // Zero divisions leave the length as it is, one halves it. The lambda below captures l0 by
        // reference, so these corrections must precede its calls.
        l0 /= T.CTV_NumDiv + 1;
        const auto diagonale = [&](double ved, bool doppia) {
            // The two outer diagonals lean both ways and count with both sines; the others lean
            // only along the beam. With both sines 0.9, two diagonals give 1.62, so 162 kN of
            // shear puts 100 kN in each.
            const double ned = ved / (2 * sL * sT + (G.Ret_Num - 2) * sL);
            // Doubling scales area and inertia alike: slenderness and chi stay the same and the
            // resistance doubles, against an unchanged force.
            const double m = doppia ? 2 : 1;
            return std::pair{ned, Instabilita(ned, l0, AreaTondoF1(G.Ret_Fi) * m, InerziaTondo(G.Ret_Fi) * m,
                                              DG.BetaPuntone, fy, DG.Gm1_Steel)};
        };
        {
            r.V04_Fatta = true;
            r.V04_RetAngLong = static_cast<float>(aL);
            r.V04_RetAngTrasv = static_cast<float>(aT);
            r.V04_Ved_Max = std::max(std::fabs(r.V01_VEd_Fi), std::fabs(r.V01_VEd_In));
            const auto [ned, b] = diagonale(r.V04_Ved_Max, G.Ret_Raddoppio);
            r.V04_Ned = static_cast<float>(ned);
            r.V04_Lasta = b.Lasta, r.V04_AreaDiag = b.Area, r.V04_JDiag = b.J, r.V04_Beta = b.Beta;
            r.V04_Snell = b.Snell, r.V04_Ncr = b.Ncr, r.V04_SnellAdim = b.SnellAdim, r.V04_alfa = b.alfa;
            r.V04_Teta = b.Teta, r.V04_Chi = b.Chi, r.V04_NbRd = b.NbRd, r.V04_fs = b.fs, r.V04_OK = b.OK;
        }
        // 5. Deflection of the lattice alone: bending of the chords (and
        // the equivalent web when asked), the web's shear, the point loads;
        // less the camber the beam has, or the one it needs.
        {
            const auto& c = Campata(n);
            r.V05_Fatta = true;
            r.V05_Ld = static_cast<float>(std::hypot(G.Ret_Step / 2.0, double(G.Ret_H)));
            r.V05_Ad = static_cast<float>(AreaTondoF1(G.Ret_Fi) * G.Ret_Num);
            r.V05_Aci = static_cast<float>(AreaTondoF1(G.Inf_Fi) * G.Inf_Num + (T.TipoTBS != 0 ? B * T.SpessFondo : 0.0));
            r.V05_Acs = static_cast<float>(AreaTondoF1(G.Sup_Fi) * G.Sup_Num);
            r.V05_Aw = static_cast<float>(G.Ret_Step * 2.6 * double(G.Ret_H) * G.Ret_H * r.V05_Ad /
                                          (2 * std::pow(double(r.V05_Ld), 3)));
            // The heavier end's total is applied as a uniform load over the whole span.
            r.V05_q = std::max(std::fabs(c.Q1_b) + std::fabs(c.Q2_b), std::fabs(c.Q1_a) + std::fabs(c.Q2_a));
            r.V05_CarCon.clear();
            // Loads of 5 daN or less are dropped; the rest go from cm and daN to mm and kN, so 500
            // at 250 becomes 5 kN at 2500 mm. This k hides the type index of the outer loop.
            for (const auto& k : c.CarCon)
                if (std::fabs(k.F) > 5)
                    r.V05_CarCon.push_back({std::fabs(k.x * 10), std::fabs(k.F / 100), 0});
            const double acs = r.V05_Acs, aci = r.V05_Aci, aw = r.V05_Aw;
            double yg = 0, J = 0;
            if (T.TipoTBS != 0) {
                // Depths run from the top chord's axis here, and the plate is lumped with the
                // bottom bars. Areas 400 and 800 mm² at h = 120 give yg = 80 and J = 3.84e6 mm⁴;
                // the chords' own inertias are left out.
                const double h = G.Ret_H;
                if (DG.VerTagAnimEquiv) {
                    yg = (aw * h / 2 + aci * h) / (acs + aw + aci);
                    J = yg * yg * acs + (h / 2 - yg) * (h / 2 - yg) * aw + (h - yg) * (h - yg) * aci;
                } else {
                    yg = aci * h / (acs + aci);
                    J = yg * yg * acs + (h - yg) * (h - yg) * aci;
                }
            } else {
                // Here depths run from the top of the section instead, so the V05_yg of the two
                // types have different origins.
                const double as = G.Sup_Fi / 2.0 + T.CopriSup, ai = G.Inf_Fi / 2.0 + T.SpessPiastra;
                if (DG.VerTagAnimEquiv) {
                    yg = (acs * as + (H - ai) * aci + H * aw / 2) / (acs + aci + aw);
                    J = std::pow(H - yg - ai, 2) * aci + std::pow(yg - as, 2) * acs + std::pow(H / 2 - yg, 2) * aw;
                } else {
                    yg = (acs * as + (H - ai) * aci) / (acs + aci);
                    J = std::pow(H - yg - ai, 2) * aci + std::pow(yg - as, 2) * acs;
                }
            }
            r.V05_yg = static_cast<float>(yg);
            r.V05_J = static_cast<float>(J);
            r.V05_L = Luce_SD(c);
            const double L = r.V05_L, q = r.V05_q;
            double tot = 0;
            // Iterates by reference so that each load's own deflection stays in the results.
            for (auto& k : r.V05_CarCon) {
                k.delta = FrecciaCaricoConcentrato(r.V05_L, k.x, k.F, r.V05_J);
                tot += k.delta;
            }
            // With L = 5000 mm, q = 2 N/mm and J = 3.84e6 mm⁴ this gives about 20 mm.
            r.V05_delta_q = static_cast<float>(std::pow(L, 4) * q * 5 / 384 / (r.V05_J * 210000.0));
            r.V05_delta_Tag = static_cast<float>(L * L * q / (aw * 646152));
            tot += r.V05_delta_q + r.V05_delta_Tag;
            r.V05_ContrFrecciaAtt = T.TipoTBS == 0 && T.ContrFrecciaAtt;
            if (r.V05_ContrFrecciaAtt) {
                r.V05_ContrFrecciaRag = T.ContrFrecciaRag;
                r.V05_ContrFrecciaVal = T.Premonta(r.V05_L);
                // A camber larger than the deflection counts as zero deflection, not as an upward
                // one.
                tot = std::max(tot - r.V05_ContrFrecciaVal, 0.0);
            }
            r.V05_delta_TOT = static_cast<float>(tot);
            r.V05_delta_MaxNTC = static_cast<float>(L / 250);
            // f is the camber still to be given. For L = 5000 the limit is 20 mm and L/150 is
            // 33.3: a deflection of 50 asks for 37.5 in type 1 and 30 in type 0. At 60, type 0
            // stops at 33.3 and 26.7 mm remain. A type 0 with a set camber gets none, as it was
            // already deducted.
            double f = 0;
            if (T.TipoTBS != 0)
                f = std::max(0.75 * tot, std::min(tot - L / 250, L / 150));
            else if (!(tot <= L / 250 || T.ContrFrecciaAtt))
                f = std::min(tot - L / 250, L / 150);
            r.V05_MontaD = static_cast<float>(f);
            // Radius in metres of the arc with chord L and rise f: 5000 and 30 mm give about 104
            // m. Zero stands for a straight beam and avoids dividing by f.
            r.V05_MontaRaggio = f != 0 ? static_cast<float>((L * L / 4 + f * f) / (2 * f * 1000)) : 0.0f;
            r.V05_delta_FIN = static_cast<float>(tot - f);
            r.V05_fs = FSicurezza(r.V05_delta_MaxNTC, r.V05_delta_FIN);
            r.V05_OK = VerOK(r.V05_fs, DG.FsDefFase1);
        }
        // 6. The concrete base of a TBS1 as a cantilever beyond the
        // lattice, a strip 1 m wide under the heavier first-phase load; a
        // steel plate has none.
        r.V06_fatta = false;
        // Neutral values, so that a span without a concrete base passes this check.
        r.V06_fs = 1000;
        r.V06_OK = true;
        if (T.TipoTBS == 0) {
            const auto& c = Campata(n);
            // Half the width outside the lattice, from mm to cm: (400 - 200) / 20 = 10 cm.
            r.V06_G_LuceSbalzo = static_cast<float>((B - G.Ret_B) / 20);
            r.V06_G_H_Sbalzo = T.SpessFondo / 10.0f;
            r.V06_G_Coprf = (T.SpessPiastra - G.Fond_FiStaffe / 2.0f) / 10;
            r.V06_B_Fi = G.Fond_FiStaffe;
            // Bars per metre, rounded: a step of 150 mm gives 7. A zero or negative step becomes
            // infinite and is rejected below, as is one so small that the count passes 255, which
            // uint8_t could not hold.
            const double barre = G.Fond_StepStaffe > 0 ? std::nearbyint(1000.0 / G.Fond_StepStaffe) : HUGE_VAL;
            if (!(barre >= 0 && barre <= 255))
                throw vantor::ERangeError("passo delle staffe del fondello " + std::to_string(G.Fond_StepStaffe));
            r.V06_B_NumBarre = static_cast<uint8_t>(barre);
            r.V06_F_Carico = 100 * std::max({std::fabs(c.Q1_a), std::fabs(c.Q1_b), std::fabs(c.Q2_a), std::fabs(c.Q2_b)});
            r.V06_fyd_barrefond = 391.3043f;
            const double fck = T.MatClsFondo.Resistenza2, gc = T.MatClsFondo.GammaC > 0 ? T.MatClsFondo.GammaC : 1.5;
            r.V06_fcd_clsfond = static_cast<float>(0.85 * fck / gc);
            double vsd = 0, vrd = 0, msd = 0, mrd = 0;
            bool okV = false, okM = false;
            // Strains of the parabola-rectangle law in per cent.
            const double epsC2 = 0.20, epsCu = 0.35;
            // This routine works in cm and daN/cm², hence the factor 10 on the N/mm² strengths;
            // the strains go in as plain ratios, 0.0020 and 0.0035.
            quarnet::Ver_AppoggioFondello(r.V06_G_LuceSbalzo, r.V06_G_H_Sbalzo, r.V06_G_Coprf, r.V06_B_Fi,
                                          r.V06_B_NumBarre, r.V06_F_Carico, epsC2 / 100, epsCu / 100, fck * 10,
                                          r.V06_fcd_clsfond * 10.0, gc, 0.01, 2100000, 1.0, r.V06_fyd_barrefond * 10.0,
                                          vsd, vrd, okV, msd, mrd, okM);
            r.V06_V_sd = static_cast<float>(vsd), r.V06_V_Rd = static_cast<float>(vrd), r.V06_EsitoVerTaglio = okV;
            r.V06_M_Sd = static_cast<float>(msd), r.V06_M_RD_x = static_cast<float>(mrd), r.V06_EsitoVerFlex = okM;
            r.V06_fsVerTaglio = FSicurezza(r.V06_V_Rd, r.V06_V_sd);
            r.V06_fsVerFlex = FSicurezza(r.V06_M_RD_x, r.V06_M_Sd);
            r.V06_fs = std::min(r.V06_fsVerFlex, r.V06_fsVerTaglio);
            r.V06_OK = VerOK(r.V06_fs, 1);
            r.V06_fatta = true;
        }

        {
            // Only the flag depends on the doubling: the values are computed regardless, because
            // the second phase reads this shear and these angles for spans without it too.
            r.V07_Fatta = G.Ret_Raddoppio;
            r.V07_RetAngLong = static_cast<float>(aL);
            r.V07_RetAngTrasv = static_cast<float>(aT);
            float xs = 0, xd = 0;
            TrovaAscisseFinePassoDimezzato(n, xs, xd);
            r.V07_Ved_Max = std::max(std::fabs(TaglioAscissaFineIni(n, xd) / 100), std::fabs(TaglioAscissaInizioIni(n, xs) / 100));
            // Past the halved pitch the diagonals are single, so the doubling is off even when the
            // span has it at its ends.
            const auto [ned, b] = diagonale(r.V07_Ved_Max, false);
            r.V07_Ned = static_cast<float>(ned);
            r.V07_Lasta = b.Lasta, r.V07_AreaDiag = b.Area, r.V07_JDiag = b.J, r.V07_Beta = b.Beta;
            r.V07_Snell = b.Snell, r.V07_Ncr = b.Ncr, r.V07_SnellAdim = b.SnellAdim, r.V07_alfa = b.alfa;
            r.V07_Teta = b.Teta, r.V07_Chi = b.Chi, r.V07_NbRd = b.NbRd, r.V07_fs = b.fs, r.V07_OK = b.OK;
        }
    }
}

} // namespace prem
