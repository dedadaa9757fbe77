// The second-phase checks of a TBS span once the concrete is cast: as a
// composite section whose lattice keeps what its first phase left (EN
// 1994-1-1 §6.2.1.2 with the rectangular block, the diagonals in shear and
// as connectors to NTC 2018 §4.3.4.3.1), or as a reinforced-concrete
// section (NTC 2018 §4.1.2.3.4.2 bending, §4.1.2.3.5.2 shear with inclined
// and vertical reinforcement); then the service stresses of the cracked
// homogenised section (§4.1.2.2.5) and the deflection with creep and
// shrinkage (§11.2.10.6, §11.2.10.7) against L/250. kN, mm, N/mm²; the
// PREM tables' daN and daN*cm come in divided by 100 and 10000.
#include <algorithm>
#include <cmath>

#include "modules/prem/TTBS2_class.h"
#include "platform/quarnet/Uverificheslu2_modcomuni.h"

namespace prem {

namespace {

using Z = TTPREM_Campata_ZonaDati;

double AreaTondo(double d) { return M_PI * d * d / 4; }

// The concrete's values from its cylinder strength (NTC 2018 §11.2.10.1-3,
// §4.1.2.1.1.1 with alpha_cc = 0.85).
struct TCls {
    double fck, fcd, fcm, Ecm, fctm;
};
TCls Cls(const quarnet::TMat_Concrete& m)
{
    TCls c{};
    c.fck = m.Resistenza2;
    const double gc = m.GammaC > 0 ? m.GammaC : 1.5;
    c.fcd = 0.85 * c.fck / gc;
    c.fcm = c.fck + 8;
    c.Ecm = 22000 * std::pow(c.fcm / 10, 0.3);
    c.fctm = c.fck <= 50 ? 0.30 * std::pow(c.fck, 2.0 / 3.0) : 2.12 * std::log(1 + c.fcm / 10);
    return c;
}

double Fyd(const quarnet::TMat_BarraM& b) { return b.Fyk / (b.GammaS > 0 ? b.GammaS : 1.15); }

// Root of a y^2 + b y + c = 0 that is the neutral axis; 0 without one.
double AsseNeutro(double a, double b, double c)
{
    const double disc = b * b - 4 * a * c;
    return disc >= 0 && a > 0 ? (std::sqrt(disc) - b) / (2 * a) : 0;
}

// The bending demand of the second phase, composite and RC alike: where
// the anchored bars end when they are counted, else at mid-span.
void MomentiFlessioneFase2(TTBS2_CL& t, int nc, const TTBS2_Parametri& T, TTBS2_Result_F2& r)
{
    const Z zona = t.DG.ConsArmAncor ? Z::ZD_EstAncor : Z::ZD_Mezzeria;
    const float x = t.DG.ConsArmAncor ? T.LungAncoraggio / 10.0f : 0.0f;
    r.V01_SezIn = t.IdSezInizio(nc, zona, x);
    r.V01_SezFi = t.IdSezFine(nc, zona, x);
    r.V01_MEdPos = t.MomMaxSLU(nc, zona, x) / 10000;
    r.V01_MEdNeg = t.MomMinSLU(nc, zona, x) / 10000;
}

// ---- service stresses and deflection, both variants ----

void VerificheEsercizio(TTBS2_CL& t, int nc, bool mista, double Lprec)
{
    const int c = nc - 1;
    const TTBS2_Parametri T = t.Tipologia(c);
    const TTBS2_Geometria& G = t.Geometria(c);
    TTBS2_Result_F2& r = t.VF2.Camp.at(static_cast<std::size_t>(c));
    const TTBS2_Result_F1& f1 = t.VF1.Camp.at(static_cast<std::size_t>(c));
    const TCls cls = Cls(t.MatCLS);
    const double B = t.Get_BsezCampata(nc), H = t.Get_HsezCampata(nc);
    const double As = AreaTondo(G.Sup_Fi) * G.Sup_Num, Ai = AreaTondo(G.Inf_Fi) * G.Inf_Num;
    const double tp = T.SpessFondo;
    const double Ap = mista && T.TipoTBS == 1 ? tp * B : 0;
    const double ys = G.Sup_Fi / 2.0 + T.CopriSup, yi = G.Inf_Fi / 2.0 + T.SpessPiastra;
    const double n = t.DG.COMOG;
    const auto f = [](double v) { return static_cast<float>(v); };

    // Stresses under the rare and the quasi-permanent moments.
    r.V04_Fatta = true;
    {
        const double a = B / 2, b = n * (Ai + As + Ap);
        const double cN = n * (Ap * tp / 2 - As * H + As * ys - Ai * yi);
        r.V04_Yan_NEG = f(AsseNeutro(a, b, cN));
        const double y = r.V04_Yan_NEG;
        r.V04_Jxom_NEG = y > 0.001 ? f(B * y * y * y / 3 + n * (Ai * (y - yi) * (y - yi) + Ap * (tp / 2 + y) * (tp / 2 + y) +
                                                                 As * (H - y - ys) * (H - y - ys)))
                                   : 0.0f;
    }
    {
        const double a = B / 2, b = n * (Ai + As + Ap);
        const double cP = n * (Ai * yi - Ap * H - Ap * tp / 2 - Ai * H - As * ys);
        r.V04_Yan_POS = f(AsseNeutro(a, b, cP));
        const double y = r.V04_Yan_POS;
        r.V04_Jxom_POS = y > 0.001 ? f(B * y * y * y / 3 + n * (As * (y - ys) * (y - ys) + Ai * (H - y - yi) * (H - y - yi) +
                                                                 Ap * (H - y + tp / 2) * (H - y + tp / 2)))
                                   : 0.0f;
    }
    // Each sense's own extreme: a hogging moment in the span is checked on
    // the section it cracks, never read as the sagging one nor lost.
    r.V04_MEd_car_POS = t.MomEstremoSLE(nc, TS_SLE_rare, Z::ZD_Campata, true) / 10000;
    r.V04_MEd_qp_POS = t.MomEstremoSLE(nc, TS_SLE_quasiperm, Z::ZD_Campata, true) / 10000;
    r.V04_MEd_car_NEG = t.MomEstremoSLE(nc, TS_SLE_rare, Z::ZD_Campata, false) / 10000;
    r.V04_MEd_qp_NEG = t.MomEstremoSLE(nc, TS_SLE_quasiperm, Z::ZD_Campata, false) / 10000;
    {
        // Without an inertia (no steel on the tensioned side) a moment
        // gives unbounded stresses and fails; no moment gives none.
        const auto grad = [](double M, double J) {
            if (std::fabs(M) < 1e-12)
                return 0.0;
            return J > 0 ? M * 1e6 / J : HUGE_VAL;
        };
        const double yp = r.V04_Yan_POS, yn = r.V04_Yan_NEG;
        const double gPc = grad(r.V04_MEd_car_POS, r.V04_Jxom_POS), gNc = grad(r.V04_MEd_car_NEG, r.V04_Jxom_NEG);
        const double gPq = grad(r.V04_MEd_qp_POS, r.V04_Jxom_POS), gNq = grad(r.V04_MEd_qp_NEG, r.V04_Jxom_NEG);
        const auto mx = [](double u, double v) {
            u = std::fabs(u), v = std::fabs(v);
            return std::isnan(u) ? v : std::isnan(v) ? u : std::max(u, v);
        };
        r.V04_SIGcls_car = f(mx(gPc * yp, gNc * yn));
        r.V04_SIGsup_car = f(n * mx(gPc * (yp - ys), gNc * (H - yn - ys)));
        r.V04_SIGinf_car = f(n * mx(gPc * (H - yp - yi), gNc * (yn - yi)));
        r.V04_SIGpia_car = mista && T.TipoTBS == 1 ? f(n * mx(gPc * (H - yp + tp / 2), gNc * (tp / 2 + yn))) : 0.0f;
        r.V04_SIGcls_qp = f(mx(gPq * yp, gNq * yn));
    }
    r.V04_SIG_LIM_cls_car = f(0.6 * cls.fck);
    r.V04_SIG_LIM_Bar_car = f(0.8 * T.MatAccPiatto.Fy);
    r.V04_SIG_LIM_cls_qp = f(0.45 * cls.fck);
    r.V04_SezIn = t.IdSezInizio(nc, Z::ZD_Campata, 0);
    r.V04_SezFi = t.IdSezFine(nc, Z::ZD_Campata, 0);
    r.V04_fs_cls_car = FSicurezza(r.V04_SIG_LIM_cls_car, r.V04_SIGcls_car);
    r.V04_fs_sup_car = FSicurezza(r.V04_SIG_LIM_Bar_car, r.V04_SIGsup_car);
    r.V04_fs_inf_car = FSicurezza(r.V04_SIG_LIM_Bar_car, r.V04_SIGinf_car);
    r.V04_fs_pia_car = FSicurezza(r.V04_SIG_LIM_Bar_car, r.V04_SIGpia_car);
    r.V04_fs_cls_qp = FSicurezza(r.V04_SIG_LIM_cls_qp, r.V04_SIGcls_qp);
    r.V04_fs = std::min({r.V04_fs_cls_car, r.V04_fs_sup_car, r.V04_fs_inf_car, r.V04_fs_pia_car, r.V04_fs_cls_qp});
    r.V04_OK = VerOK(r.V04_fs, 1.0);

    // Deflection: creep on the uncracked and the cracked section, the
    // curvature of shrinkage, the first phase's own deflection.
    r.V05_Fatta = true;
    const double L = mista ? Lprec : Luce_SD(t.Travate.Camp.at(static_cast<std::size_t>(c)));
    // The bottom face is always exposed; the slabs hide at most the sides.
    const double perimetro = std::max(2 * H - t.DG.HSolSx - t.DG.HSolDx, 0.0) + B;
    r.V05_ho = f(2 * B * H / perimetro);
    r.V05_Fi = TTBS2_CL::CoefficienteViscosita(r.V05_ho);
    {
        vantor::TVetPointS sx, dx;
        SagomaAppoggio(0, {0, 0}, t.Travate, 10, 10, c + 1, sx);
        SagomaAppoggio(0, {0, 0}, t.Travate, 10, 10, c + 2, dx);
        if (sx.empty() || dx.empty())
            r.V05_Fi = 0;
    }
    r.V05_Eceff = f(cls.Ecm / (1 + r.V05_Fi));
    r.V05_neff = f(T.MatAccPiatto.E / r.V05_Eceff);
    const double ne = r.V05_neff;
    {
        const double S0 = B * H * H / 2 + ne * (As * ys + Ai * (H - yi) + Ap * (H + tp / 2));
        const double A0 = B * H + ne * (As + Ai + Ap);
        const double yG = S0 / A0;
        r.V05_J2 = f(B * H * H * H / 12 + B * H * (H / 2 - yG) * (H / 2 - yG) +
                     ne * (As * (yG - ys) * (yG - ys) + Ai * (H - yG - yi) * (H - yG - yi) + Ap * (H - yG + tp / 2) * (H - yG + tp / 2)));
    }
    const double y = r.V04_Yan_POS;
    r.V05_J1 = mista ? f(B * y * y * y / 3 + ne * (As * (y - ys) * (y - ys) + Ai * (H - y - yi) * (H - y - yi) +
                                                 Ap * (H - y + tp / 2) * (H - y + tp / 2)))
                     : r.V04_Jxom_POS;
    const double Sc = B * y * y / 2;
    // Without a cracked inertia the section has no bottom steel: the
    // cracked deflections are unbounded, the check fails.
    const double rapportoJ = r.V05_J1 > 0 ? double(r.V05_J2) / r.V05_J1 : HUGE_VAL;
    const double fqp = t.FrecciaMaxQP(nc, Z::ZD_Mezzeria);
    r.V05_f1_LT = f(fqp * 0.7 * (1 + r.V05_Fi) * 10);
    r.V05_f2_LT = f(r.V05_f1_LT * rapportoJ);
    r.V05_EpsC0 = t.DeformazioneRitiroBase();
    r.V05_Kh = TTBS2_CL::CoefficienteKh(r.V05_ho);
    r.V05_EpsCd = r.V05_Kh * r.V05_EpsC0 / 1000;
    r.V05_EpsCa = f(-2.5 * (cls.fck - 10) * 1e-6);
    r.V05_EpsCs = std::fabs(r.V05_EpsCd) + std::fabs(r.V05_EpsCa);
    r.V05_fsh = r.V05_J1 > 0 ? f(r.V05_EpsCs * Sc * L * L / (14.2 * r.V05_J1)) : HUGE_VALF;
    r.V05_fLT = r.V05_f1_LT;
    r.V05_fLT_TOT = f1.V05_delta_FIN + r.V05_fLT + r.V05_fsh;
    r.V05_f1_BT = f(fqp * 0.7 * 10);
    r.V05_f2_BT = f(r.V05_f1_BT * rapportoJ);
    r.V05_fctmfl = f(1.2 * cls.fctm);
    r.V05_Mcr = f(r.V05_fctmfl * B * H * H / 6000000);
    // The section cracks under a moment of either sense.
    r.V05_M_SLEQP = std::max(std::fabs(t.MomMaxQP(nc, Z::ZD_Mezzeria)) / 10000, r.V05_Mcr);
    r.V05_Beta = 1;
    const double zeta = std::fabs(r.V05_M_SLEQP) > 0.0001 ? r.V05_Beta * std::pow(r.V05_Mcr / r.V05_M_SLEQP, 2) : 1.0;
    r.V05_fBT = f(zeta * r.V05_f1_BT + (1 - zeta) * r.V05_f2_BT);
    r.V05_flim = f(L / 250);
    r.V05_SezIn = t.IdSezInizio(nc, Z::ZD_Mezzeria, 0);
    r.V05_SezFi = t.IdSezFine(nc, Z::ZD_Mezzeria, 0);
    r.V05_fs = std::isfinite(std::max(r.V05_fLT_TOT, r.V05_fBT)) ? FSicurezza(r.V05_flim, std::max(r.V05_fLT_TOT, r.V05_fBT))
                                                                 : 0.0f;
    r.V05_OK = VerOK(r.V05_fs, 1.0);
}

} // namespace

// ---- composite span ----

void TTBS2_CL::VerificaFase2Mista(int nc)
{
    const int c = nc - 1;
    const float B = Get_BsezCampata(nc), H = Get_HsezCampata(nc);
    const TTBS2_Parametri T = Tipologia(c);
    const TTBS2_Geometria& G = Geometria(c);
    const TTBS2_Result_F1& F1 = VF1.Camp.at(static_cast<std::size_t>(c));
    TTBS2_Result_F2& r = VF2.Camp.at(static_cast<std::size_t>(c));
    const TCls cls = Cls(MatCLS);
    const auto f = [](double v) { return static_cast<float>(v); };
    const double fy = T.MatAccPiatto.Fy, ft = T.MatAccPiatto.Fu;
    const double fyd = fy / (DG.Gm0_Steel * 1000);
    const double As = AreaTondo(G.Sup_Fi) * G.Sup_Num, Ai = AreaTondo(G.Inf_Fi) * G.Inf_Num;
    const double Ap = T.TipoTBS == 1 ? double(T.SpessFondo) * B : 0.0;
    // The block's force per mm of compressed depth: 0.8 x at fcd.
    const double k = 0.8 * B * cls.fcd / 1000;

    // 1. Bending: the chords give what their first phase left.
    r.V01_Fatta = true;
    {
        const double Ai1 = Ai + Ap;
        const double si = Ai1 > 0 ? F1.V02_Ned / Ai1 : 0.0, ss = As > 0 ? F1.V03_Ned / As : 0.0;
        r.V01_Ns = f((fyd - ss) * As);
        r.V01_Ni = f((fyd - si) * Ai1);
        const double Ns0 = As * fyd, Ni0 = Ai1 * fyd;
        const double ci = T.TipoTBS == 0 ? T.SpessPiastra : 0;
        r.V01_xcMpos = k > 0 ? f(std::max(0.0, double(r.V01_Ni) - r.V01_Ns) / k) : 0.0f;
        r.V01_xcMneg = k > 0 ? f(std::max(0.0, Ns0 - Ni0) / k) : 0.0f;
        r.V01_NcMpos = f(k * r.V01_xcMpos);
        r.V01_NcMneg = f(k * r.V01_xcMneg);
        const double xp = r.V01_xcMpos, xn = r.V01_xcMneg;
        r.V01_MResPos = f((r.V01_NcMpos * 0.6 * xp + r.V01_Ns * (xp - T.CopriSup - G.Sup_Fi / 2.0) +
                           r.V01_Ni * (H - xp - ci - G.Inf_Fi / 2.0)) / 1000);
        r.V01_MResNeg = f(-(r.V01_NcMneg * 0.6 * xn + Ns0 * (H - xn - T.CopriSup - G.Sup_Fi / 2.0) +
                            Ni0 * (xn - ci - G.Inf_Fi / 2.0)) / 1000);
        MomentiFlessioneFase2(*this, nc, T, r);
        r.V01_fsMrPOS = FSicurezza(r.V01_MResPos, r.V01_MEdPos);
        r.V01_fsMrNEG = FSicurezza(r.V01_MResNeg, r.V01_MEdNeg);
        r.V01_OK = VerOK(std::min(r.V01_fsMrPOS, r.V01_fsMrNEG), 1.0);
    }

    // The shears of the second phase at two sections: the envelope's, or
    // with capacity design at least the shear of the resisting moments.
    const auto tagliFase2 = [&](float vIn, float vFi, float& in, float& fi) {
        if (DG.SpettroElastico) {
            in = std::fabs(vIn) / 100, fi = std::fabs(vFi) / 100;
        } else {
            TaglioGerarchia(nc, in, fi);
            in = std::max(std::fabs(vIn), std::fabs(in)) / 100;
            fi = std::max(std::fabs(vFi), std::fabs(fi)) / 100;
        }
    };
    // The force in one diagonal: the vertical share of those of a section;
    // with the equivalent web able to take the excess, the diagonals carry
    // at most 0.95 of their resistance.
    struct TDiagonali {
        float NEdIn, NEdFi;
    };
    const auto diagonali = [&](double aL, double aT, double NRd, double totIn, double totFi) {
        const double sL = std::sin(aL), sT = std::sin(aT);
        const double D = 2 * sL * sT + (G.Ret_Num - 2) * sL;
        double vi = totIn, vf = totFi;
        if (DG.VerTagAnimEquiv) {
            const double vd = D * 0.95 * NRd;
            const double ex = std::max(std::max(0.0, totIn - vd), std::max(0.0, totFi - vd));
            const double vw = F1.V05_Aw * fy / (std::sqrt(3.0) * DG.Gm0_Steel * 1000);
            if (vw >= ex)
                vi = std::min(vd, totIn), vf = std::min(vd, totFi);
        }
        if (!(D > 0))
            return TDiagonali{HUGE_VALF, HUGE_VALF};
        return TDiagonali{static_cast<float>(vi / D), static_cast<float>(vf / D)};
    };
    const double NRd1 = AreaTondo(G.Ret_Fi) * fy / (DG.Gm0_Steel * 1000);
    const auto fsDiag = [](double NRd, float NEd) { return std::isfinite(NEd) ? FSicurezza(NRd, NEd) : 0.0f; };

    // 2. Shear at the ends on the diagonals, both phases' shears summed.
    r.V02_Fatta = true;
    {
        r.V02_SezIn = IdSezInizio(nc, Z::ZD_Appoggi, 0);
        r.V02_SezFi = IdSezFine(nc, Z::ZD_Appoggi, 0);
        float vIn = 0, vFi = 0;
        TaglioEstremiSLU(nc, vIn, vFi);
        tagliFase2(vIn, vFi, r.V02_VEdIN_F2, r.V02_VEdFi_F2);
        r.V02_VEdIN_F1 = std::fabs(F1.V01_VEd_In);
        r.V02_VEdFi_F1 = std::fabs(F1.V01_VEd_Fi);
        r.V02_VEdIN_Tot = r.V02_VEdIN_F2 + r.V02_VEdIN_F1;
        r.V02_VEdFi_Tot = r.V02_VEdFi_F2 + r.V02_VEdFi_F1;
        r.V02_NRd = f(NRd1 * (G.Ret_Raddoppio ? 2 : 1));
        const auto d = diagonali(F1.V04_RetAngLong, F1.V04_RetAngTrasv, r.V02_NRd, r.V02_VEdIN_Tot, r.V02_VEdFi_Tot);
        r.V02_NEdIn = d.NEdIn, r.V02_NEdFi = d.NEdFi;
        r.V02_fsIn = fsDiag(r.V02_NRd, r.V02_NEdIn);
        r.V02_fsFi = fsDiag(r.V02_NRd, r.V02_NEdFi);
        r.V02_OK = VerOK(std::min(r.V02_fsIn, r.V02_fsFi), 1.0);
    }

    const double L = Luce_SD(Campata(nc));
    const double e = T.LungAppoggio - T.LungPiastra / 2.0;

    // 3. The longitudinal shear between the concrete and a steel plate, on
    // the diagonals (and the studs when they do not suffice).
    if (T.TipoTBS == 1 && DG.VeConnessioni) {
        r.V03_Fatta = true;
        const double Ns0 = As * fyd, Ni = Ai * fyd, Np = double(T.SpessFondo) * B * fyd;
        const double xc = k > 0 ? std::max(0.0, Ni + Np - Ns0) / k : 0.0;
        r.V03_Rc = f(k * xc + Ns0);
        r.V03_Rs = f(Ni + Np);
        r.V03_Vld = std::min(std::fabs(r.V03_Rc), std::fabs(r.V03_Rs));
        const double radice = std::sqrt(cls.fck * cls.Ecm);
        const auto connettore = [&](double d, float& pa, float& pc) {
            pa = f(0.8 * ft * AreaTondo(d) / (DG.Gm2_Steel * 1000));
            pc = d >= 16 && d <= 25 ? f(0.29 * 1.0 * d * d * radice / (DG.Gm2_Steel * 1000)) : 0.0f;
        };
        connettore(G.Ret_Fi, r.V03_PRda_Ret, r.V03_PRdc_Ret);
        r.V03_alfa = 1;
        vantor::TVetPointS nodi;
        NodiReticolare({0, 0}, G.Ret_NumVDim, nodi, static_cast<float>(L + 2 * e), G.Ret_H, static_cast<float>(G.Ret_Step));
        const int n = static_cast<int>(nodi.size());
        r.V03_NumConn = std::max((n + 1) / 2 - 2, 0) * G.Ret_Num;
        r.V03_NumNelson = 0;
        r.V03_RdSCORR_Ret = f(r.V03_NumConn * std::min(r.V03_PRda_Ret, r.V03_PRdc_Ret));
        r.V03_RdSCORR_Pio = 0;
        r.V03_RdSCORR_Tot = r.V03_RdSCORR_Ret;
        r.V03_SezIn = IdSezInizio(nc, Z::ZD_Appoggi, 0);
        r.V03_SezFi = IdSezFine(nc, Z::ZD_Appoggi, 0);
        r.V03_fs = FSicurezza(r.V03_RdSCORR_Tot, r.V03_Vld);
        r.V03_OK = VerOK(r.V03_fs, 1.0);
        if (!r.V03_OK && G.Pio_NumPerSez > 0 && G.Pio_Step > 0) {
            r.V03_NumNelson = static_cast<int32_t>(std::floor(L / G.Pio_Step)) * G.Pio_NumPerSez;
            connettore(T.Pioli.Pio_Fi, r.V03_PRda_Pio, r.V03_PRdc_Pio);
            r.V03_RdSCORR_Pio = f(r.V03_NumNelson * std::min(r.V03_PRda_Pio, r.V03_PRdc_Pio));
            r.V03_RdSCORR_Tot = r.V03_RdSCORR_Ret + r.V03_RdSCORR_Pio;
            r.V03_fs = FSicurezza(r.V03_RdSCORR_Tot, r.V03_Vld);
            r.V03_OK = VerOK(r.V03_fs, 1.0);
        }
    } else {
        r.V03_fs = 1000;
        r.V03_OK = true;
    }

    VerificheEsercizio(*this, nc, true, L);

    // 6. Shear where the halved pitch ends, on single diagonals.
    r.V06_Fatta = G.Ret_Raddoppio;
    {
        float xs = 0, xd = 0;
        TrovaAscisseFinePassoDimezzato(nc, xs, xd);
        tagliFase2(TaglioAscissaInizio(nc, xs), TaglioAscissaFine(nc, xd), r.V06_VEdIN_F2, r.V06_VEdFi_F2);
        r.V06_VEdIN_F1 = r.V06_VEdFi_F1 = std::fabs(F1.V07_Ved_Max);
        r.V06_VEdIN_Tot = r.V06_VEdIN_F1 + r.V06_VEdIN_F2;
        r.V06_VEdFi_Tot = r.V06_VEdFi_F1 + r.V06_VEdFi_F2;
        r.V06_NRd = f(NRd1);
        const auto d = diagonali(F1.V07_RetAngLong, F1.V07_RetAngTrasv, r.V06_NRd, r.V06_VEdIN_Tot, r.V06_VEdFi_Tot);
        r.V06_NEdIn = d.NEdIn, r.V06_NEdFi = d.NEdFi;
        r.V06_fsIn = fsDiag(r.V06_NRd, r.V06_NEdIn);
        r.V06_fsFi = fsDiag(r.V06_NRd, r.V06_NEdFi);
        r.V06_OK = VerOK(std::min(r.V06_fsIn, r.V06_fsFi), 1.0);
    }
}

// ---- reinforced-concrete span ----

void TTBS2_CL::VerificaFase2CA(int nc)
{
    const int c = nc - 1;
    const float B = Get_BsezCampata(nc), H = Get_HsezCampata(nc);
    const TTBS2_Parametri T = Tipologia(c);
    const TTBS2_Geometria& G = Geometria(c);
    TTBS2_Result_F2& r = VF2.Camp.at(static_cast<std::size_t>(c));
    const TCls cls = Cls(T.MatClsFondo);
    const double fyd = Fyd(T.MatBarre);
    const double As = AreaTondo(G.Sup_Fi) * G.Sup_Num, Ai = AreaTondo(G.Inf_Fi) * G.Inf_Num;
    const double ys = T.CopriSup + G.Sup_Fi / 2.0, yi = T.SpessPiastra + G.Inf_Fi / 2.0;
    const auto f = [](double v) { return static_cast<float>(v); };

    // 1. Bending, the chords as two bar layers at their axes.
    {
        MomentiFlessioneFase2(*this, nc, T, r);
        r.V01_Fatta = true;
        double mrd = 0, fs = 0;
        // The resistance in each sense even without a moment in it.
        quarnet::VerSez_SL_SerA12(cls.fcd, fyd, B, H, As, ys, Ai, yi, std::max(r.V01_MEdPos * 1e6, 1.0), mrd, fs);
        r.V01_MResPos = f(mrd / 1e6);
        r.V01_fsMrPOS = r.V01_MEdPos < 1 ? 1000.0f : f(fs);
        quarnet::VerSez_SL_SerA12(cls.fcd, fyd, B, H, As, ys, Ai, yi, std::min(r.V01_MEdNeg * 1e6, -1.0), mrd, fs);
        r.V01_MResNeg = f(mrd / 1e6);
        r.V01_fsMrNEG = r.V01_MEdNeg > -1 ? 1000.0f : f(fs);
        r.V01_OK = VerOK(std::min(r.V01_fsMrPOS, r.V01_fsMrNEG), 1.0);
    }

    // 2. Shear: the diagonals as inclined and the stirrups as vertical
    // reinforcement, at the ends and in the span.
    {
        r.V02_Fatta = true;
        r.V02_SezIn = IdSezInizio(nc, Z::ZD_Appoggi, 0);
        r.V02_SezFi = IdSezFine(nc, Z::ZD_Appoggi, 0);
        float vIn = 0, vFi = 0, vCam = 0;
        TaglioEstremiSLU(nc, vIn, vFi);
        TaglioCampataSLU(nc, vCam);
        r.V02_VEd_cam = std::fabs(vCam) / 100;
        if (DG.SpettroElastico) {
            r.V02_VEdIN_F2 = std::fabs(vIn) / 100, r.V02_VEdFi_F2 = std::fabs(vFi) / 100;
        } else {
            TaglioGerarchia(nc, r.V02_VEdIN_F2, r.V02_VEdFi_F2);
            r.V02_VEdIN_F2 = std::max(std::fabs(vIn), std::fabs(r.V02_VEdIN_F2)) / 100;
            r.V02_VEdFi_F2 = std::max(std::fabs(vFi), std::fabs(r.V02_VEdFi_F2)) / 100;
        }
        r.V02_VEdIN_F1 = 0, r.V02_VEdFi_F1 = 0;
        r.V02_VEdIN_Tot = r.V02_VEdIN_F2 + r.V02_VEdIN_F1;
        r.V02_VEdFi_Tot = r.V02_VEdFi_F2 + r.V02_VEdFi_F1;
        // The effective depth: the compressed face to the bottom chords.
        const double d = H - yi;
        const double alfa = G.Ret_Step > 0 ? std::atan(2.0 * G.Ret_H / G.Ret_Step) : M_PI / 2;
        const double ctga = std::cos(alfa) / std::sin(alfa), ctgt = DG.CtgTetaMin;
        r.V02_Tbs3 = true;
        const auto perPasso = [](double area, double passo) { return passo > 0 ? area / passo : 0.0; };
        const double VRsdTra = std::sin(alfa) * (ctga + ctgt) * 0.9 * d * perPasso(AreaTondo(G.Ret_Fi) * G.Ret_Num, G.Ret_Step) * fyd;
        const double VRsdSt = 0.9 * d * perPasso(2 * AreaTondo(G.Staf_Fi), G.Staf_Step) * fyd * ctgt;
        const double VRsdStCam = 0.9 * d * perPasso(2 * AreaTondo(G.Staf_c_Fi), G.Staf_c_Step) * fyd * ctgt;
        const double sigma = B * H > 0 ? std::min(std::fabs(std::min(0.0, NormaleEstremi(nc) / (double(B) * H))), cls.fcd) : 0.0;
        double ac = 1;
        if (sigma >= 0.01 * cls.fcd)
            ac = 1 + sigma / cls.fcd;
        if (sigma >= 0.25 * cls.fcd)
            ac = 1.25;
        if (sigma >= 0.5 * cls.fcd)
            ac = 2.5 * (1 - sigma / cls.fcd);
        const double VRcdTra = (ctga + ctgt) * 0.9 * d * B * ac * 0.5 * cls.fcd / (1 + ctgt * ctgt);
        const double VRcdSt = 0.9 * d * B * ac * 0.5 * cls.fcd * ctgt / (1 + ctgt * ctgt);
        r.V02_VRsd_tra = f(VRsdTra / 1000), r.V02_VRsd_st = f(VRsdSt / 1000), r.V02_VRsd_st_cam = f(VRsdStCam / 1000);
        r.V02_VRcd_tra = f(VRcdTra / 1000), r.V02_VRcd_st = f(VRcdSt / 1000);
        // One web of struts crushes once: the two reinforcements share it,
        // its resistance is the larger of their two inclinations', not the
        // sum.
        const float VRcd = std::max(r.V02_VRcd_tra, r.V02_VRcd_st);
        r.V02_VRd = std::min(r.V02_VRsd_tra + r.V02_VRsd_st, VRcd);
        r.V02_VRd_cam = std::min(r.V02_VRsd_tra + r.V02_VRsd_st_cam, VRcd);
        r.V02_fsIn = FSicurezza(r.V02_VRd, r.V02_VEdIN_Tot);
        r.V02_fsFi = FSicurezza(r.V02_VRd, r.V02_VEdFi_Tot);
        r.V02_fs_cam = FSicurezza(r.V02_VRd_cam, r.V02_VEd_cam);
        r.V02_OK = VerOK(std::min(r.V02_fs_cam, std::min(r.V02_fsIn, r.V02_fsFi)), 1.0);
        // The least stirrups of a beam in the span (NTC 2018 §4.1.6.1.1).
        if (T.TipoTBS == 2 && r.V02_OK) {
            const double passo = G.Staf_c_Step;
            const bool ok = passo > 0 && passo <= 2 * AreaTondo(G.Staf_c_Fi) / (1.5 * B) * 1000 && passo <= 1000.0 / 3 &&
                            passo <= 0.8 * H;
            if (!ok) {
                r.V02_OK = false;
                r.V02_fs_cam = 0;
            }
        }
    }

    VerificheEsercizio(*this, nc, false, 0);
}

} // namespace prem
