#include "checks/floors/UVerificaSolaioTraveCont.h"

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checks/floors/UProgettoSezioniSolaio.h"
#include "checks/floors/UTralicciPrimaFase.h"
#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

namespace {

constexpr double VerSolMpa = 0.0980665; // daN/cm² to MPa
constexpr double VerSolEpsCu = 0.0035;

double VerSolAreaBarre(int n, int phi) { return n * M_PI * phi * phi / 400.0; }

// kq of the intermediate debonding of a bonded FRP on member m of the strip
// (CNR-DT 200 R1/2013 §4.1.4): 1.25 where the member carries distributed
// loads only, 1 where a point load acts on it (a span's load, a
// cantilever's tip load, parapet or railing). Members as the checks number
// them: a left cantilever first, then the spans, a right cantilever last.
double KqDelaminazioneSolaio(const TSolaiATrCont& sol, int Ls, int Ld, int na, int m)
{
    constexpr double Distribuiti = 1.25, Concentrati = 1.0;
    auto puntuali = [](const TSolaiATrContSbalzo& s) {
        return s.CaricoConc != 0 || s.CaricoParapetto != 0 || s.CaricoMomento != 0;
    };
    if (Ls && m == 1)
        return puntuali(sol.SbalzoSx) ? Concentrati : Distribuiti;
    if (Ld && m == na)
        return puntuali(sol.SbalzoDx) ? Concentrati : Distribuiti;
    const int i = m - (Ls ? 1 : 0);
    if (i < 1 || i > TSolaiATrCont::MaxAppoggi - 1)
        return Concentrati;
    return sol.CaricoConcCampata[i] != 0 ? Concentrati : Distribuiti;
}

// Width of the module at depth y from the compressed edge.
double VerSolLarghezza(bool sagging, double B, double bo, double s, double H, double y)
{
    if (sagging)
        return y < s ? B : bo;
    return y < H - s ? bo : B;
}

// Area and first moment (about the compressed edge) of the compressed block
// of depth a.
void VerSolBlocco(bool sagging, double B, double bo, double s, double H, double a, double& area, double& mom)
{
    a = std::clamp(a, 0.0, H);
    const double t = sagging ? s : H - s; // depth where the width changes
    const double w1 = VerSolLarghezza(sagging, B, bo, s, H, 0.0);
    const double w2 = VerSolLarghezza(sagging, B, bo, s, H, H);
    const double a1 = std::min(a, t), a2 = std::max(0.0, a - t);
    area = w1 * a1 + w2 * a2;
    mom = w1 * a1 * a1 / 2 + w2 * a2 * (t + a2 / 2);
}

} // namespace

double FckVerificaSolaio(const TDatiVerificaSolaio& d)
{
    const auto& cls = d.MaterCls;
    return !d.ClsEsistente && cls.Rck > 0 ? 0.83 * cls.Rck : cls.fck;
}

double MomentoResistenteNervatura(bool sagging, double B, double bo, double s, double H, double As, double d,
                                  double fcd, double fyd, double Es, double& x)
{
    x = 0;
    if (!(As > 0) || !(d > 0) || !(fcd > 0) || !(fyd > 0))
        return 0;
    auto residuo = [&](double xx) {
        double area, mom;
        VerSolBlocco(sagging, B, bo, s, H, 0.8 * xx, area, mom);
        const double sig = std::min(fyd, Es * VerSolEpsCu * (d - xx) / xx);
        return fcd * area - As * sig;
    };
    double lo = 1e-9 * d, hi = H;
    if (residuo(hi) < 0) {
        x = hi; // the whole section cannot balance the steel: resistance of the full block
    } else {
        for (int i = 0; i < 60; ++i) {
            const double m = 0.5 * (lo + hi);
            (residuo(m) > 0 ? hi : lo) = m;
        }
        x = 0.5 * (lo + hi);
    }
    double area, mom;
    VerSolBlocco(sagging, B, bo, s, H, 0.8 * x, area, mom);
    const double C = fcd * area;
    const double yc = area > 0 ? mom / area : 0;
    return C * (d - yc);
}

const TDatiResistentiSolaio& ScegliRisultatoGovernante(const std::array<TDatiResistentiSolaio, 4>& r)
{
    std::size_t g = 0;
    for (std::size_t i = 1; i < r.size(); ++i)
        if (r[i].Cs < r[g].Cs)
            g = i;
    return r[g];
}

bool VerificaMomentoTravettiPrecompressi(const TCombinazioniSezione& terne, const TSolCAPDati& cap,
                                         TDatiResistentiSolaio& r)
{
    r = TDatiResistentiSolaio{};
    r.Cs = 10000;
    double minimo = 2147483648.0;
    const double Ms = std::abs(cap.MomServPerTrav);
    for (int t = 0; t < terne.Num; ++t) {
        const double M = -terne.Terne[static_cast<std::size_t>(t)][1]; // strip's sign
        if (M == 0)
            continue;
        const double rr = Ms / std::abs(M);
        if (rr < minimo) {
            minimo = rr;
            r = {0.0f, static_cast<float>(M), 0.0f, static_cast<float>(std::copysign(Ms, M)),
                 static_cast<float>(std::min(rr, 10000.0)), 0.0f};
        }
    }
    return !(minimo < 1);
}

bool VerificaTensioniAmmissibiliSezione(const TGeometriaSezioneSolaio& g, const std::vector<TBarraSolaio>& barre,
                                        const TMinMaxSezSolaio& e, double sigmaAmmCls, double sigmaAmmAcc, double n,
                                        TDatiParzialiSezione& w)
{
    w.codeErrorPressoTensoFle = 0;
    w.SigmaMaxcls = w.SigmaMaxAcc = 0;
    w.CoeffSic_TA = 10000;
    w.resistenze = TDatiResistentiSolaio{};
    bool verificata = true;
    const auto terne = CombinazioniSezioneNM(e.Min.N, e.Min.M, e.Max.N, e.Max.M, 0);
    double csMin = -1;
    for (int t = 0; t < terne.Num; ++t) {
        // The triples carry N and M negated: the strip's signs back.
        const double N = -terne.Terne[static_cast<std::size_t>(t)][0];
        const double M = -terne.Terne[static_cast<std::size_t>(t)][1];
        double sc = 0, ss = 0, cs = 0;
        bool ok = false;
        if (N == 0 && M == 0) {
            ok = true;
            cs = 10000;
        } else if (!barre.empty() && sigmaAmmCls > 0 && sigmaAmmAcc > 0 && n > 0) {
            const auto st = TensioniSezioneFessurataSolaioNM(g, barre, n, N, M);
            if (std::isfinite(st.SigmaC) && std::isfinite(st.SigmaS)) {
                sc = std::abs(st.SigmaC);
                ss = std::abs(st.SigmaS);
                cs = 10000;
                if (sc > 0) cs = std::min(cs, sigmaAmmCls / sc);
                if (ss > 0) cs = std::min(cs, sigmaAmmAcc / ss);
                ok = !(sc > sigmaAmmCls) && !(ss > sigmaAmmAcc);
            }
        }
        if (!ok)
            verificata = false;
        if (csMin < 0 || cs < csMin) {
            csMin = cs;
            w.SigmaMaxcls = static_cast<float>(sc);
            w.SigmaMaxAcc = static_cast<float>(ss);
            w.CoeffSic_TA = static_cast<float>(cs);
            w.resistenze = {static_cast<float>(N), static_cast<float>(M), 0, 0, static_cast<float>(cs), 0};
        }
    }
    if (!verificata)
        w.codeErrorPressoTensoFle = 6;
    return verificata;
}

void TensioniAmmissibiliSolaio(double Rck, double fyk, float& sigmaCls, float& sigmaAcc, float& tauc0)
{
    const TTensioniAmmissibiliCA t = TensioniAmmissibiliCA(Rck, fyk);
    sigmaCls = static_cast<float>(t.sigmaCls);
    tauc0 = static_cast<float>(t.tauC0);
    sigmaAcc = static_cast<float>(t.sigmaAcc);
}

bool VerificaArmaturaMinimaSolaio(int nf1_in, int nf2_in, int nf1_es, int nf2_es, int d1, int d2, double Amin,
                                  double b, double H)
{
    const double As = std::max(Amin, (d1 * d1 * (nf1_in + nf1_es) + d2 * d2 * (nf2_in + nf2_es)) * M_PI / 400.0);
    return !(0.07 * b * H / 100.0 > As);
}

bool VerificaAncoraggioArmaturaInferiore(int d1, int d2, int nf1_in, int nf2_in, double fyd, double V)
{
    return !(std::abs(V) / fyd > (d1 * d1 * nf1_in + d2 * d2 * nf2_in) * M_PI / 400.0);
}

int SezioneFrecciaElastica(const TInvAstaSolaio& rara)
{
    // A displacement below half a micron is the solver's round-off at a
    // restrained node, not a free end.
    int j = 5;
    if (vantor::Matematica::confrS(rara[1].Min.Uz, 0, 4) != 0)
        j = 1;
    if (vantor::Matematica::confrS(rara[9].Min.Uz, 0, 4) != 0)
        j = 9;
    return j;
}

void CompilaArmatureCampata(const TArmatureCampataSolaio& a, TVerificaCampataSolaio& E)
{
    const double L = a.L, H = a.H;
    auto massimo = [](const std::array<int, 10>& v, int da, int a_) {
        int r = 0;
        for (int j = da; j <= a_; ++j) r = std::max(r, v[static_cast<std::size_t>(j)]);
        return r;
    };
    auto conta = [](const std::array<int, 10>& v, int da, int a_, int x) {
        int r = 0;
        for (int j = da; j <= a_; ++j) r += v[static_cast<std::size_t>(j)] == x;
        return r;
    };
    auto tondo = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
    auto byte = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    int longSup = massimo(a.nes, 4, 6);
    if (a.Drittisuperiori) longSup = std::max(longSup, 1);
    if (a.travetti) {
        // The joists carry the span: straight top bars, top stubs and
        // bottom stubs over the supports, no bent bars.
        const double quartoT = a.sbalzo ? 2 * L / 3 : L / 4;
        int mSx = std::max(massimo(a.nes, 1, 4) - longSup, 0);
        int mDx = std::max(massimo(a.nes, 6, 9) - longSup, 0);
        if (L > 420) {
            mSx = std::max(mSx, 1);
            mDx = std::max(mDx, 1);
        }
        if (a.ultimaConSbalzoDx && L > 75 && a.f1 < 16) mSx = std::max(mSx, 1);
        if (a.primaConSbalzoSx && L > 75 && a.f1 < 16) mDx = std::max(mDx, 1);
        E.lung_MonconeSx = tondo(std::max(quartoT, 2 * H + L * (conta(a.nes, 1, 5, 2) - 1) / 8));
        E.lung_MonconeDx = tondo(std::max(quartoT, 2 * H + L * (conta(a.nes, 5, 9, 2) - 1) / 8));
        int longInf = 0;
        if (!a.sbalzo)
            for (int j = 4; j <= 6; ++j)
                if (a.nin[static_cast<std::size_t>(j)] != 0)
                    longInf = std::max(longInf, a.nin[static_cast<std::size_t>(j)]);
        int iSx = std::max(massimo(a.nin, 1, 4) - longInf, 0);
        int iDx = std::max(massimo(a.nin, 6, 9) - longInf, 0);
        E.lung_MonconeSx_inf = std::max(tondo(std::max(L / 6, 2 * H + L * (conta(a.nin, 1, 5, 2) - 1) / 8)), 50);
        E.lung_MonconeDx_inf = std::max(tondo(std::max(L / 6, 2 * H + L * (conta(a.nin, 5, 9, 2) - 1) / 8)), 50);
        if (a.piuAste && a.ultimaConSbalzoDx && a.sbalzo) {
            longSup = mDx;
            iDx = 0;
            mDx = 0;
            mSx = std::max(mSx - longSup, 0);
        } else if (a.piuAste && a.primaConSbalzoSx && a.sbalzo) {
            longSup = mSx;
            iSx = 0;
            mSx = 0;
            mDx = std::max(mDx - longSup, 0);
        } else if (!a.piuAste && a.primaConSbalzoSx) {
            longSup = 1;
            iSx = iDx = 0;
        }
        E.num_FerriLongSup = byte(longSup);
        E.num_FerriLongInf = byte(longInf);
        E.num_MonconeSx = byte(mSx);
        E.num_MonconeDx = byte(mDx);
        E.num_MonconeSx_inf = byte(iSx);
        E.num_MonconeDx_inf = byte(iDx);
        E.num_Sag = 0;
        E.lung_SagSx = E.lung_SagDx = 0;
        E.PassoMolloniBal_CA = E.PassoMoncBal_CA = 0;
        return;
    }
    int longInf = 0;
    if (!a.sbalzo) {
        longInf = a.nin[1];
        for (int j = 2; j <= 9; ++j) longInf = std::min(longInf, a.nin[static_cast<std::size_t>(j)]);
    }
    int sag = a.sbalzo ? 0 : std::max(massimo(a.nin, 1, 9) - longInf, 0);
    if (L > 420) sag = std::max(sag, 1);
    if (sag > 0) {
        int i = 10;
        for (int j = 1; j <= 9; ++j)
            if (a.nin[static_cast<std::size_t>(j)] != longInf) { i = j; break; }
        if (i == 10 && L > 420) i = 1;
        E.lung_SagSx = tondo(std::min(0.2 * L, std::nearbyint(std::max(L / 6, L * (i - 1) / 8 - 3 * H))));
        int i2 = 10;
        for (int j = std::min(i, 9); j <= 9; ++j)
            if (a.nin[static_cast<std::size_t>(j)] == longInf) { i2 = j; break; }
        E.lung_SagDx = tondo(std::min(0.2 * L, std::nearbyint(std::max(L / 6, L * (10 - i2) / 8 - 3 * H))));
    }
    if (a.SoloFerriDritti) {
        longInf += sag;
        sag = 0;
    }
    const double quarto = a.sbalzo ? 2 * L / 3 : L / 4;
    int mSx = std::max(massimo(a.nes, 1, 4) - longSup - sag, 0);
    if (L > 420 && sag == 0) mSx = std::max(mSx, 1);
    if (a.ultimaConSbalzoDx && !a.solida && L > 75 && a.f1 < 16) mSx = std::max(mSx, 1);
    int mDx = std::max(massimo(a.nes, 5, 9) - longSup - sag, 0);
    if (L > 420 && sag == 0) mDx = std::max(mDx, 1);
    if (a.primaConSbalzoSx && !a.solida && L > 75 && a.f1 < 16) mDx = std::max(mDx, 1);
    E.lung_MonconeSx = tondo(std::max(quarto, 2 * H + L * (conta(a.nes, 1, 5, 2) - 1) / 8));
    E.lung_MonconeDx = tondo(std::max(quarto, 2 * H + L * (conta(a.nes, 5, 9, 2) - 1) / 8));
    E.PassoMolloniBal_CA = 10;
    E.PassoMoncBal_CA = 10;
    if (a.solida) {
        static constexpr std::array<std::array<int, 2>, 11> passi = {
            {{0, 0}, {0, 0}, {50, 100}, {33, 33}, {50, 50}, {40, 40}, {33, 33}, {28, 28}, {25, 25}, {22, 22}, {20, 20}}};
        const int J = massimo(a.nes, 1, 9);
        if (J >= 2 && J <= 10) {
            longSup = 1;
            mDx = J == 2 ? 0 : 1;
            E.PassoMolloniBal_CA = static_cast<uint8_t>(passi[static_cast<std::size_t>(J)][0]);
            E.PassoMoncBal_CA = static_cast<uint8_t>(passi[static_cast<std::size_t>(J)][1]);
        }
    }
    E.num_FerriLongSup = byte(longSup);
    E.num_FerriLongInf = byte(longInf);
    E.num_Sag = byte(sag);
    E.num_MonconeSx = byte(mSx);
    E.num_MonconeDx = byte(mDx);
}

bool SolaioVerificatoTensioniAmmissibili(vantor::TNormativa Normativa, int MetodoVerifica)
{
    return Normativa == vantor::TNormativa::Norm1 && MetodoVerifica == 1;
}

bool ResistenzaTaglioNervatura(const TCalcSolaioTraveCont& calc, int m, int s, float fcdv, float fctd, float fck,
                               float gammac, float bw, float Ac, float Hg, uint8_t d1, uint8_t d2, uint8_t nf1_in,
                               uint8_t nf2_in, uint8_t nf1_es, uint8_t nf2_es, float VEd, float AsSup, float AsInf,
                               vantor::TNormativa Normativa, uint8_t MetodoVerifica, float tauc0, float d, float CRdc,
                               float vmin, float k1, float& VRd)
{
    const auto& e = calc.Inviluppo[TSlu].at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(s));
    double As;
    if (std::abs(e.Max.M) <= std::abs(e.Min.M))
        As = AsSup > 0 ? AsSup : (d1 * d1 * nf1_es + d2 * d2 * nf2_es) * M_PI / 400.0;
    else
        As = AsInf > 0 ? AsInf : (d1 * d1 * nf1_in + d2 * d2 * nf2_in) * M_PI / 400.0;
    bool ok = false;
    if (SolaioVerificatoTensioniAmmissibili(Normativa, MetodoVerifica)) {
        const double tau = VEd / (0.9 * Hg * bw);
        VRd = static_cast<float>(tau);
        return tau < tauc0;
    }
    const double r = std::max(1.6 - Hg / 100.0, 1.0);
    if (Normativa == vantor::TNormativa::Norm1) {
        const double rho = std::min(0.02, As / (bw * Hg));
        VRd = static_cast<float>(Hg * bw * (1 + 50 * rho) * 0.25 * fctd * r);
        return VEd < VRd;
    }
    {
        const double rho = std::min(0.02, As / (bw * Hg));
        const double scp = -e.Min.N / Ac;
        VRd = static_cast<float>(Hg * bw * ((1.2 + 40 * rho) * 0.25 * fctd * r + 0.15 * scp));
        ok = VEd < VRd;
    }
    if (Normativa == vantor::TNormativa::Eurocodici || Normativa == vantor::TNormativa::DM2008 || Normativa == vantor::TNormativa::DM2018) {
        // The clause's ρl is the tension steel over bw d.
        const double fckM = VerSolMpa * fck;
        const double k = std::min(1 + std::sqrt(200.0 / (10 * d)), 2.0);
        const double rho = std::min(As / (bw * d), 0.02);
        const double scp = std::min(-10 * e.Min.N / (100 * Ac), 0.2 * VerSolMpa * fcdv);
        const double b = 10.0 * bw, dd = 10.0 * d;
        const double cr = Normativa == vantor::TNormativa::Eurocodici ? CRdc * k : 0.18 * k / gammac;
        const double kk = Normativa == vantor::TNormativa::Eurocodici ? k1 : 0.15;
        VRd = static_cast<float>(
            std::max(b * dd * (kk * scp + cr * std::cbrt(100 * rho * fckM)), b * dd * (vmin + kk * scp)) / 10.0);
        ok = VEd < VRd;
    }
    return ok;
}

void VerificaPunzonamento(vantor::TNormativa Normativa, uint8_t MetodoVerifica, float P, float Hs, float c, float fck,
                          float fctd, float tauc0, float& tao_Punz, float& Vrp, bool& EsitoPunz, float& CsPunz)
{
    tao_Punz = 0;
    Vrp = 0;
    EsitoPunz = true;
    CsPunz = 100;
    const double u4 = 4 * Hs + 20, u2 = 2 * Hs + 20;
    double Pd = 0;
    if (SolaioVerificatoTensioniAmmissibili(Normativa, MetodoVerifica)) {
        Vrp = P;
        tao_Punz = static_cast<float>(P / (Hs * u4));
        if (P != 0) {
            EsitoPunz = tauc0 >= tao_Punz;
            CsPunz = tauc0 / tao_Punz;
        }
        if (CsPunz < 1)
            EsitoPunz = false;
        return;
    }
    if (Normativa == vantor::TNormativa::Norm1 || Normativa == vantor::TNormativa::Norm2)
        Vrp = static_cast<float>(0.5 * fctd * Hs * u2);
    else if (Normativa == vantor::TNormativa::Norm0)
        Vrp = static_cast<float>(1.2 * 0.25 * fctd * Hs * u2);
    else if (Normativa == vantor::TNormativa::Eurocodici || Normativa == vantor::TNormativa::DM2008 || Normativa == vantor::TNormativa::DM2018) {
        const double k = std::min(1 + std::sqrt(200.0 / (10 * (Hs - c))), 2.0);
        const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(VerSolMpa * fck);
        Vrp = static_cast<float>(Hs * u4 * vmin * 10.197);
    } else
        return;
    Pd = 1.5 * P;
    tao_Punz = static_cast<float>(Pd);
    if (Pd != 0) {
        EsitoPunz = Vrp >= Pd;
        CsPunz = static_cast<float>(Vrp / Pd);
    }
    if (CsPunz < 1)
        EsitoPunz = false;
}

void TensioniLimiteVerificaSolaio(const TDatiVerificaSolaio& d, std::array<float, 3>& limCls,
                                  std::array<float, 3>& limAcc)
{
    if (static_cast<vantor::TNormativa>(d.Normativa) == vantor::TNormativa::Eurocodici) {
        TensioniLimiteEurocodiceSolaio(d.CoeffTensioniEC2, d.MaterCls, d.MaterAccArm, limCls, limAcc);
        return;
    }
    limCls = d.TensLimCls;
    limAcc = d.TensLimAcc;
}

namespace {

struct VerSolGeometria {
    double semiModulo = 0, semiNerv = 0, ala = 0, nerv = 0, cop = 0;
};

// The diameters and bar counts of one section, designed or checked.
struct VerSolSezione {
    int nInf = 0, nSup = 0;   // bars of diameter B (the smaller)
    int nInf2 = 0, nSup2 = 0; // bars of diameter A
    bool verificata = false;
    TDatiResistentiSolaio ris;
};

} // namespace

namespace {

using VerSolBarre = std::function<std::vector<TBarraSolaio>(int, int)>;

// Crack widths of every section under the rare, frequent and
// quasi-permanent envelopes (the moment extremes, N = 0): the wider crack,
// the smaller ratio limit / width and the side of the wider crack; codes
// 35, 36, 37 where a switched-on check fails. The middle of prestressed
// joists belongs to the joists.
void VerificaFessurazione(const TCalcSolaioTraveCont& calc, const TDatiVerificaSolaio& d,
                          const TGeometriaSezioneSolaio& g, TdatiParziali& parz, const VerSolBarre& barreSezione,
                          bool travetti)
{
    const auto& cls = d.MaterCls;
    const double fck = FckVerificaSolaio(d);
    const double fctm = cls.fctm > 0 ? cls.fctm : 0.30 * std::pow(fck * VerSolMpa, 2.0 / 3.0) / VerSolMpa;
    const double Ecm = cls.Ec > 0 ? cls.Ec : 22000 * std::pow((fck * VerSolMpa + 8) / 10, 0.3) / VerSolMpa;
    const double Es = d.MaterAccArm.Es > 0 ? d.MaterAccArm.Es : 2100000.0;
    const std::array<TTipoVerSolai, 3> tipi = {TSleRare, TSleFreq, TSleQuasiperm};
    const std::array<bool, 3> fes = {d.EsegFesR, d.EsegFesF, d.EsegFesQ};
    const std::array<double, 3> wlim = {d.wKlim_rare, d.wKlim_freq, d.wKlim_qperm};
    const int na = calc.NumAste();
    for (std::size_t k = 0; k < 3; ++k)
        for (int m = 1; m <= na; ++m)
            for (int j = 1; j <= 9; ++j) {
                if (travetti && j >= 4 && j <= 6)
                    continue;
                auto& b = parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)].dati_Sle[k];
                b.CodFess = 0;
                b.wk = 0;
                b.CsFess = 10000;
                b.LatoFess = 0;
                if (!fes[k])
                    continue;
                const auto barre = barreSezione(m, j);
                if (barre.empty())
                    continue;
                const auto& e = calc.Inviluppo[tipi[k]].at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(j));
                // Long-term loads for the frequent and quasi-permanent combinations.
                const double kt = k == 0 ? 0.6 : 0.4;
                const auto fmin = AperturaFessureSezioneSolaio(g, barre, e.Min.M, fctm, Ecm, Es, kt);
                const auto fmax = AperturaFessureSezioneSolaio(g, barre, e.Max.M, fctm, Ecm, Es, kt);
                auto rapporto = [&](double wk) { return wk > 0 && wlim[k] > 0 ? wlim[k] / wk : 10000.0; };
                b.wk = std::max(fmin.wk, fmax.wk);
                b.CsFess = static_cast<float>(std::min(rapporto(fmin.wk), rapporto(fmax.wk)));
                b.LatoFess = fmax.wk >= fmin.wk ? 2 : 1;
                if (b.CsFess < 1)
                    b.CodFess = static_cast<uint8_t>(35 + k);
            }
}

// Service stresses of every section: the cracked section (n = 15) under
// every (N, M) triple of the combination's envelope; the least ratio
// governs, and between equal ratios (no limits given, or both far from
// them) the larger steel stress. Codes 32, 33, 34 where a switched-on check
// fails; the values are stored either way.
void VerificaTensioniEsercizio(const TCalcSolaioTraveCont& calc, const TDatiVerificaSolaio& d,
                               const TGeometriaSezioneSolaio& g, TdatiParziali& parz, const VerSolBarre& barreSezione,
                               bool travetti)
{
    const std::array<TTipoVerSolai, 3> tipi = {TSleRare, TSleFreq, TSleQuasiperm};
    const std::array<bool, 3> ten = {d.EsegTenR, d.EsegTenF, d.EsegTenQ};
    std::array<float, 3> limCls{}, limAcc{};
    TensioniLimiteVerificaSolaio(d, limCls, limAcc);
    const int na = calc.NumAste();
    for (std::size_t k = 0; k < 3; ++k)
        for (int m = 1; m <= na; ++m)
            for (int j = 1; j <= 9; ++j) {
                if (travetti && j >= 4 && j <= 6)
                    continue;
                auto& b = parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)].dati_Sle[k];
                b.CodTens = 0;
                b.SigmaC = b.SigmaS = b.N = b.M = 0;
                b.CsTens = 10000;
                const auto barre = barreSezione(m, j);
                if (barre.empty())
                    continue;
                const auto& e = calc.Inviluppo[tipi[k]].at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(j));
                const auto terne = CombinazioniSezioneNM(e.Min.N, e.Min.M, e.Max.N, e.Max.M, 0);
                for (int t3 = 0; t3 < terne.Num; ++t3) {
                    const double N = -terne.Terne[static_cast<std::size_t>(t3)][0];
                    const double M = -terne.Terne[static_cast<std::size_t>(t3)][1];
                    const auto t = TensioniSezioneFessurataSolaioNM(g, barre, 15, N, M);
                    double cs = 10000;
                    if (limCls[k] > 0 && t.SigmaC > 0) cs = std::min(cs, limCls[k] / t.SigmaC);
                    if (limAcc[k] > 0 && t.SigmaS > 0) cs = std::min(cs, limAcc[k] / t.SigmaS);
                    if (t3 == 0 || cs < b.CsTens || (cs == b.CsTens && t.SigmaS > b.SigmaS)) {
                        b.CsTens = static_cast<float>(cs);
                        b.SigmaC = static_cast<float>(t.SigmaC);
                        b.SigmaS = static_cast<float>(t.SigmaS);
                        b.N = static_cast<float>(N);
                        b.M = static_cast<float>(M);
                    }
                }
                if (ten[k] && b.CsTens < 1)
                    b.CodTens = static_cast<uint8_t>(32 + k);
            }
}

void VerificheEsercizioSolaio(const TCalcSolaioTraveCont& calc, const TDatiVerificaSolaio& d,
                              const TGeometriaSezioneSolaio& g, TdatiParziali& parz, const VerSolBarre& barreSezione,
                              bool travetti)
{
    VerificaFessurazione(calc, d, g, parz, barreSezione, travetti);
    VerificaTensioniEsercizio(calc, d, g, parz, barreSezione, travetti);
}

} // namespace

TdatiVerificheSolaio VerificaSolaiTraveContinua(TCalcSolaioTraveCont& calc, const TDatiVerificaSolaio& d,
                                                TdatiParziali* parzialiOut)
{
    if (!calc.CalcoloOk)
        throw vantor::EMovra("Eseguire prima il calcolo!");
    const auto& sol = d.Solaio;
    const int na = calc.NumAste();
    const int Ls = calc.SbalzoSinistro(), Ld = calc.SbalzoDestro();
    const bool tensAmm = SolaioVerificatoTensioniAmmissibili(d.Normativa, d.MetodoVerifica);
    const TTipoVerSolai tInv = tensAmm ? TTensAmm : TSlu;

    // Geometry.
    float b0 = 0, bb = 0, Hs = 0, Hp = 0;
    GeometriaNervaturaSolaio(d.dati, d.Traliccio, d.TravettiCAP, b0, bb, Hs, Hp);
    const double B = b0 + bb, H = Hs + Hp;
    // A cover as deep as the floor leaves no effective depth: every figure
    // after it would be meaningless, so the strip is not checked at all.
    if (!(d.copriferro >= 0) || !(d.copriferro < H))
        throw vantor::EMovra(vantor::Format("Copriferro del solaio (%1.2f cm) non compreso tra 0 e l'altezza del "
                                            "solaio (%1.2f cm)",
                                            {static_cast<double>(d.copriferro), H}));
    // Prestressed joists with the producer's values, and the supports as
    // deep as the floor, into which the joists must penetrate.
    const bool travetti = d.dati.Tipo == 12 && d.TravettiCAP.Definito();
    TSolCAPDati cap;
    std::vector<uint8_t> appoggioPieno(static_cast<std::size_t>(std::max(sol.NumAppoggi, 0) + 1), 0);
    if (travetti) {
        PreparaDatiSolaioCAP(d.TravettiCAP, cap);
        for (int i = 1; i <= std::min(sol.NumAppoggi, TSolaiATrCont::MaxAppoggi); ++i)
            appoggioPieno[static_cast<std::size_t>(i)] =
                vantor::Matematica::confrS(H, sol.Appoggi[i].AltezzaAppoggio, 2) == 0 ? 1 : 0;
    }
    // Lattice girders: their chords are the rib's own steel (the bottom
    // chords and the added bars at the bottom, the top chord at the girder's
    // height); the bars designed are only those beyond them.
    const bool tralicci = d.dati.Tipo == 4 && d.Traliccio.Btral > 0 && d.Traliccio.Htral > 0 && !d.SolaioEsistente;
    std::array<TGruppoFerriSolaio, 3> ferriTraliccio{};
    double areaTraliccioInf = 0;
    if (tralicci) {
        const auto& t = d.Traliccio;
        const int nt = t.DueTralicci ? 2 : 1;
        const float c = d.copriferro;
        ferriTraliccio[0] = {2 * nt, t.FiInf, c + t.FiInf / 20.0f};
        ferriTraliccio[1] = {t.NumAgg * nt, t.FiAgg, c + t.FiAgg / 20.0f};
        const float asseSup = std::min(c + t.Htral - t.FiSup / 20.0f, static_cast<float>(H - c - t.FiSup / 20.0));
        ferriTraliccio[2] = {nt, t.FiSup, asseSup};
        for (int k = 0; k < 2; ++k)
            areaTraliccioInf += VerSolAreaBarre(ferriTraliccio[static_cast<std::size_t>(k)].Num,
                                                ferriTraliccio[static_cast<std::size_t>(k)].Diam);
    }
    std::array<VerSolGeometria, 4> geo;
    geo[1] = {B / 2, b0 / 2.0, Hs, Hp, d.copriferro};
    // The semi-solid band: with the blocks of alternate rows left out, half
    // the width between ribs is solid, a rectangle (B + b0) / 2 wide per
    // module; a cast floor that widens every rib instead has its rib widened
    // by the type's value, never wider than the module (the solid band).
    double semiFascia = (B / 2 + b0 / 2.0) / 2;
    if (d.dati.Tipo == 0 && d.AllargamentoFasceSemipiene > 0)
        semiFascia = std::min(b0 / 2.0 + d.AllargamentoFasceSemipiene / 2.0, B / 2);
    geo[2] = {semiFascia, semiFascia, Hs, Hp, d.copriferro};
    geo[3] = {B / 2, B / 2, Hs, Hp, d.copriferro};

    // Design values.
    const auto& cls = d.MaterCls;
    const double fcd0 = cls.fcd;
    double phi = 1;
    if (tensAmm || d.Normativa >= vantor::TNormativa::Norm2)
        phi = fcd0 > 0 ? RiduciResistenzaSpessoreSottile(d.MetodoVerifica, d.Normativa, Hs, static_cast<float>(fcd0)) / fcd0 : 1.0;
    const double fcd = fcd0 * phi;
    // By allowable stresses a slab or topping thinner than 5 cm takes its
    // concrete's allowable compressive stress cut by 30 % (the thin cast
    // element of the D.M. 14/02/1992 rules), on the same compressed
    // thickness as the strength above; the checked limit is the one kept.
    const float sigmaAmmCls =
        tensAmm ? RiduciResistenzaSpessoreSottile(d.MetodoVerifica, d.Normativa, Hs, d.SigmaAmmCls) : d.SigmaAmmCls;
    const double fyd = d.MaterAccArm.fyd();
    const double Es = d.MaterAccArm.Es > 0 ? d.MaterAccArm.Es : 2100000.0;
    const double fck = FckVerificaSolaio(d);
    // The rib's shear, punching and debonding are brittle mechanisms: an
    // existing concrete of an assessment takes them over the code's partial
    // factor (fm/(FC·γc)), where bending above keeps fm/FC.
    const double gammac = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    const double gammacFragile = d.ClsEsistente ? std::max(gammac, d.GammaCFragile) : gammac;
    const double fcdFragile = d.ClsEsistente && d.FcdFragile > 0 ? d.FcdFragile * phi : fcd;
    const double fcdv =
        fcdFragile * ((d.Normativa == vantor::TNormativa::Norm0 || d.Normativa == vantor::TNormativa::Norm1) ? 0.85 : 1.0);
    double fctd = cls.fctk005 / gammacFragile;
    const double fctdPunz = fctd;
    if (Hs < 5 && d.MetodoVerifica == 0)
        fctd /= 1.25;
    const double dUtile = H - d.copriferro;
    const double CRdc = d.CoeffC / gammacFragile;
    const double kv = std::min(1 + std::sqrt(200.0 / (10 * dUtile)), 2.0);
    const double vmin = d.VminUtente ? d.Vmin : 0.035 * std::pow(kv, 1.5) * std::sqrt(fck * VerSolMpa);

    TdatiParziali parz(static_cast<std::size_t>(na + 1));
    auto& inv = calc.Inviluppo[tInv];
    auto sezInv = [&](int m, int j) -> TMinMaxSezSolaio& {
        return inv.at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(j));
    };
    const double f1 = tensAmm ? 1.0 : 1.4, f2 = tensAmm ? 1.0 : 1.5;
    const bool cod56 = d.Normativa == vantor::TNormativa::DM2008 || d.Normativa == vantor::TNormativa::DM2018;
    const bool solida = d.dati.Tipo == 9 || d.dati.Tipo == 2;
    int diamA = d.ffiMin, diamB = d.ffiMin;

    auto sbalzo = [&](int m) { return (m == 1 && Ls) || (m == na && Ld); };
    auto mezzaLarghezza = [&](int m, int s) {
        int k = 0;
        AppoggioEstremoAsta(Ls, Ld, m, s, na, k);
        return k >= 1 ? sol.Appoggi[k].Larghezza / 2.0 : 0.0;
    };

    // Designs the bars of section j of member m with diameters B and A from
    // the counts in st: every (N, M) triple of the section's envelope through
    // the section engine (rib with its share of the topping, or the solid
    // band), and at a support section (not the free end of a cantilever) the
    // bottom bars carrying the shear as a tension (NTC 2018 §4.1.6.1.1,
    // EN 1992-1-1 9.2.1.4).
    TDatiSezioneSolaio baseSez;
    baseSez.Norma = d.Normativa;
    baseSez.Piena = solida;
    baseSez.bf = static_cast<float>(B / 2);
    baseSez.bl = baseSez.br = static_cast<float>(b0 / 2.0);
    baseSez.s = Hs;
    baseSez.h = Hp;
    baseSez.Copriferro = d.copriferro;
    baseSez.Mat.fcd = fcd;
    baseSez.Mat.eps_c2 = cls.epsC2 > 0 ? cls.epsC2 / 1000.0 : 0.002;
    baseSez.Mat.eps_cu = cls.epsCu > 0 ? cls.epsCu / 1000.0 : 0.0035;
    baseSez.Mat.fyd = fyd;
    baseSez.Mat.Es = Es;
    baseSez.EpsUd = d.MaterAccArm.epsUk > 0 ? 0.9 * d.MaterAccArm.epsUk / 1000.0 : 0.0675;
    baseSez.KAcc = d.MaterAccArm.fyk > 0 && d.MaterAccArm.ftk > d.MaterAccArm.fyk
                       ? d.MaterAccArm.ftk / d.MaterAccArm.fyk
                       : 1.0;
    auto progetta = [&](int m, int j, int phiB, int phiA, VerSolSezione& st) {
        const auto& e = sezInv(m, j);
        const double V = std::max(std::abs(e.Min.V), std::abs(e.Max.V));
        const bool estremoLibero = (m == 1 && Ls && j == 1) || (m == na && Ld && j == 9);
        // Under the allowable-stress method the layout routine only lays the
        // bars out (one token pair it always accepts); the stresses decide.
        auto terne = CombinazioniSezioneNM(e.Min.N, e.Min.M, e.Max.N, e.Max.M, V);
        if (tensAmm) {
            terne = TCombinazioniSezione{};
            terne.Terne[0] = {10, 10, 10};
            terne.Num = 1;
        }
        TDatiSezioneSolaio ds = baseSez;
        ds.ModoTrazione = (j == 1 || j == 9) && !estremoLibero;
        for (std::size_t t = 0; t < 4; ++t)
            ds.Carichi[t] = terne.Terne[t];
        if (tralicci) {
            // The girder's chords fixed, one designed group a face.
            TDatiSezioneSolaioP dp;
            dp.Base = ds;
            dp.Fissi = ferriTraliccio;
            dp.DiamInf = dp.DiamSup = phiB;
            dp.nInfIniziale = std::clamp(st.nInf, 0, 255);
            dp.nSupIniziale = std::clamp(st.nSup, 0, 255);
            dp.nInfMax = dp.nSupMax = 4;
            dp.AsseInf = static_cast<float>(d.copriferro + phiB / 20.0);
            dp.AsseSup = static_cast<float>(d.copriferro + phiB / 20.0);
            TEsitoSezioneSolaioP ep;
            DisponiArmaturaSezioneSolaioTipoP(dp, ep);
            st.nInf = ep.nInf;
            st.nSup = ep.nSup;
            st.nInf2 = st.nSup2 = 0;
            st.verificata = ep.Verificata;
            const auto& q = ep.Governante;
            st.ris = q.Cs >= 2147483647.0
                         ? TDatiResistentiSolaio{}
                         : TDatiResistentiSolaio{static_cast<float>(-q.N), static_cast<float>(-q.M),
                                                 static_cast<float>(-q.NRd), static_cast<float>(-q.MRd),
                                                 static_cast<float>(std::min(q.Cs, 10000.0)), static_cast<float>(q.x)};
            return;
        }
        ds.Diam1 = phiB;
        ds.Diam2 = phiA;
        ds.nSupIniziale = static_cast<uint8_t>(std::clamp(st.nSup, 0, 255));
        ds.nInfIniziale = static_cast<uint8_t>(std::clamp(st.nInf, 0, 255));
        TEsitoSezioneSolaio es;
        DisponiArmaturaSezioneSolaio(ds, es);
        // The smaller diameter is B's place, the larger A's.
        const bool scambio = phiB > phiA;
        st.nInf = scambio ? es.nInfL : es.nInfS;
        st.nInf2 = scambio ? es.nInfS : es.nInfL;
        st.nSup = scambio ? es.nSupL : es.nSupS;
        st.nSup2 = scambio ? es.nSupS : es.nSupL;
        st.verificata = es.Verificata;
        // Candidates with the strip's signs (tension and sagging positive).
        std::array<TDatiResistentiSolaio, 4> cand{};
        for (std::size_t t = 0; t < 4; ++t) {
            const auto& q = es.Risultati[t];
            if (std::fabs(ds.Carichi[t][1]) <= 10)
                continue;
            cand[t] = {static_cast<float>(-q.N), static_cast<float>(-q.M), static_cast<float>(-q.NRd),
                       static_cast<float>(-q.MRd), static_cast<float>(std::min(q.Cs, 10000.0)),
                       static_cast<float>(q.x)};
        }
        st.ris = ScegliRisultatoGovernante(cand);
    };

    const TGeometriaSezioneSolaio geoSle{B / 2, b0 / 2.0, b0 / 2.0, Hs, Hp, d.copriferro};
    TMaterialiSezioneSolaio matSez;
    matSez.fcd = fcd;
    matSez.epsC2 = cls.epsC2 > 0 ? cls.epsC2 / 1000.0 : 0.002;
    matSez.epsCu = cls.epsCu > 0 ? cls.epsCu / 1000.0 : 0.0035;
    matSez.fyd = fyd;
    matSez.Es = Es;
    // The bars of an existing span, section by section (index 0..8).
    std::vector<std::vector<TArmSezSolaio>> armEsistenti(static_cast<std::size_t>(na + 1));
    if (d.SolaioEsistente)
        for (int m = 1; m <= na; ++m)
            CalcolaArmatureSezioniSolaioEsistente(9, true, d.Rinforzo, calc.LunghezzaAsta(m), H, b0, d.copriferro,
                                                  d.FerriEsistenti, mezzaLarghezza(m, 1), mezzaLarghezza(m, 9),
                                                  armEsistenti[static_cast<std::size_t>(m)]);
    // The bars of section j of member m as the section routines take them.
    auto barreSezione = [&](int m, int j) {
        if (d.SolaioEsistente)
            return BarreSezioneEsistente(
                armEsistenti[static_cast<std::size_t>(m)][static_cast<std::size_t>(j - 1)], H);
        const auto& w = parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
        std::vector<TBarraSolaio> b;
        const double A = VerSolAreaBarre(1, w.f1), A2 = VerSolAreaBarre(1, w.f2);
        for (int i = 0; i < w.nf1_in; ++i) b.push_back({H - d.copriferro - w.f1 / 20.0, A, double(w.f1)});
        for (int i = 0; i < w.nf2_in; ++i) b.push_back({H - d.copriferro - w.f2 / 20.0, A2, double(w.f2)});
        for (int i = 0; i < w.nf1_es; ++i) b.push_back({d.copriferro + w.f1 / 20.0, A, double(w.f1)});
        for (int i = 0; i < w.nf2_es; ++i) b.push_back({d.copriferro + w.f2 / 20.0, A2, double(w.f2)});
        for (const auto& g : ferriTraliccio)
            for (int i = 0; i < g.Num; ++i)
                b.push_back({H - g.Asse, VerSolAreaBarre(1, g.Diam), double(g.Diam)});
        return b;
    };
    // An existing section: its given bars (and a bonded strip or plate at
    // the bottom) against the ultimate envelope, without redesign.
    // The candidate results of a section with given bars (and a bonded
    // layer at the bottom on the sagging side): every (N, M) triple against
    // the resistance of its side, sagging with the flange, hogging on the rib.
    auto candidatiSezione = [&](const TGeometriaSezioneSolaio& g, const std::vector<TBarraSolaio>& barre,
                                const TMaterialiSezioneSolaio& mat, const TRinforzoSezioneSolaio* rf,
                                const TCombinazioniSezione& terne) {
        std::array<TDatiResistentiSolaio, 4> cand{};
        for (int t = 0; t < terne.Num; ++t) {
            const auto& tr = terne.Terne[static_cast<std::size_t>(t)];
            const double NEd = tr[0], M = -tr[1]; // compression positive; M with the strip's sign
            if (NEd == 0 && M == 0)
                continue;
            const bool sag = M >= 0;
            double x = 0;
            int rott = 0;
            const double MRd = MomentoResistenteSezioneSolaio(g, barre, mat, sag, NEd, sag ? rf : nullptr, x, rott);
            const double cs = M != 0 ? MRd / std::abs(M) : (MRd > 0 ? 10000.0 : 0.0);
            cand[static_cast<std::size_t>(t)] = {static_cast<float>(-NEd), static_cast<float>(M),
                                                 static_cast<float>(-NEd), static_cast<float>(sag ? MRd : -MRd),
                                                 static_cast<float>(std::min(cs, 10000.0)), static_cast<float>(x)};
        }
        return cand;
    };

    // Connected concrete topping of an existing floor: the composite
    // section of each member (its own span in γ) splits the section's
    // forces between the floor and the topping; the floor is checked with
    // its share, the topping as a slab of the module's width with its mesh.
    const auto& sol22 = d.Soletta;
    const bool soletta = d.SolaioEsistente && d.Rinforzo.Tipo == 22 && sol22.Spessore > 0;
    std::vector<TSezioneCompostaSolaio> composta(static_cast<std::size_t>(na + 1));
    const double tSol = sol22.Spessore / 10.0; // cm
    const int nBarreSol = std::max(1, static_cast<int>(std::nearbyint(B / 100.0 * sol22.BarrePerMetro)));
    const double AbarraSol = M_PI * sol22.FiRete * sol22.FiRete / 400.0;
    if (soletta) {
        const double Esol = cls.Ec > 0 ? cls.Ec : 22000 * std::pow((fck * VerSolMpa + 8) / 10, 0.3) / VerSolMpa;
        const double Erinf =
            sol22.Ecm > 0 ? sol22.Ecm : 22000 * std::pow((sol22.fck * VerSolMpa + 8) / 10, 0.3) / VerSolMpa;
        for (int m = 1; m <= na; ++m)
            composta[static_cast<std::size_t>(m)] =
                CalcolaSezioneEfficaceLegnoCls(calc.LunghezzaAsta(m), Hp, Hs, bb, b0, B, tSol, Esol, Erinf,
                                               sol22.PassoConnettori, sol22.RigidezzaConnettore);
    }
    struct VerSolQuote {
        double N1 = 0, M1 = 0, N2 = 0, M2 = 0, V = 0;
        TQuoteSezioneComposta q1, q2;
    };
    // The section's envelope extremes, or the floor's shares of them.
    auto quoteSezione = [&](int m, int j) {
        const auto& e = sezInv(m, j);
        VerSolQuote q{e.Min.N, e.Min.M, e.Max.N, e.Max.M, std::max(std::abs(e.Min.V), std::abs(e.Max.V)), {}, {}};
        if (!soletta)
            return q;
        const auto& c = composta[static_cast<std::size_t>(m)];
        q.q1 = CalcolaTensioniSezioneLegnoCls(q.M1, q.N1, q.V, c.a, c.n, c.ISol, c.IRinf, c.J0, c.Ieff, c.Asol,
                                              c.Arinf, c.Aeff, c.CoeffScorr, sol22.PassoConnettori);
        q.q2 = CalcolaTensioniSezioneLegnoCls(q.M2, q.N2, q.V, c.a, c.n, c.ISol, c.IRinf, c.J0, c.Ieff, c.Asol,
                                              c.Arinf, c.Aeff, c.CoeffScorr, sol22.PassoConnettori);
        q.N1 = q.q1.NSol;
        q.M1 = q.q1.MSol;
        q.N2 = q.q2.NSol;
        q.M2 = q.q2.MSol;
        q.V = std::abs(q.q1.VSol);
        return q;
    };
    // Bending of the topping under its shares (the mesh at mid-depth; on
    // prestressed joists two more bars at the top and two at the bottom).
    auto VerificaSoletta = [&](const VerSolQuote& q, TDatiParzialiSezione& w) {
        const TGeometriaSezioneSolaio gS{B / 2, B / 2, B / 2, tSol, 0, d.copriferro};
        std::vector<TBarraSolaio> barre(static_cast<std::size_t>(nBarreSol),
                                        TBarraSolaio{tSol / 2, AbarraSol, double(sol22.FiRete)});
        if (d.dati.Tipo == 12)
            for (int k = 0; k < 2; ++k) {
                barre.push_back({std::min(tSol / 2, d.copriferro + sol22.FiRete / 20.0), AbarraSol, double(sol22.FiRete)});
                barre.push_back({std::max(tSol / 2, tSol - d.copriferro - sol22.FiRete / 20.0), AbarraSol,
                                 double(sol22.FiRete)});
            }
        TMaterialiSezioneSolaio mS = matSez;
        mS.fcd = sol22.fcd * (sol22.Spessore < 50 ? 0.8 : 1.0); // thin toppings
        mS.fyd = sol22.fyd;
        mS.Es = sol22.Es > 0 ? sol22.Es : 2100000.0;
        const double VR = std::abs(q.q1.VRinf);
        const auto terne = CombinazioniSezioneNM(q.q1.NRinf, q.q1.MRinf, q.q2.NRinf, q.q2.MRinf, VR);
        w.resistenzeSolC = ScegliRisultatoGovernante(candidatiSezione(gS, barre, mS, nullptr, terne));
        w.codeErrorPressoTensoFleSolC = w.resistenzeSolC.Cs < 1 ? 21 : 0;
        w.TmaxSolC = static_cast<float>(VR);
        w.TScorrC = static_cast<float>(std::max(std::abs(q.q1.Fconn), std::abs(q.q2.Fconn)));
    };

    // The concrete of a bonded FRP's debonding: as the model gave it, else
    // from the strip's strength as the beams' strips read a new concrete.
    const TCalcestruzzoFRP clsFrp = d.ClsFrp.fcm > 0 && d.ClsFrp.fctm > 0 ? d.ClsFrp : checks::CalcestruzzoFrpModello(fck);
    auto VerificaSezioneSolaioEsistente = [&](int m, int j, TDatiParzialiSezione& w, VerSolSezione& st) {
        const auto& a = armEsistenti[static_cast<std::size_t>(m)][static_cast<std::size_t>(j - 1)];
        const auto barre = BarreSezioneEsistente(a, H);
        TRinforzoSezioneSolaio rf;
        const auto& R = d.Rinforzo;
        const auto& mr = d.MaterRinforzo;
        const bool incollato = (R.Tipo == 20 || R.Tipo == 21) && a.Afrp_AccCarp > 0 && mr.EfGPa > 0;
        if (incollato) {
            double ffdd = 0, eps = 0;
            const int tipo = j == 1 ? 0 : (j == 9 ? 2 : 1);
            const double bf = std::min<double>(R.Larghezza, 10.0 * b0);
            const double fctm = cls.fctm > 0 ? cls.fctm : 0.30 * std::pow(fck * VerSolMpa, 2.0 / 3.0) / VerSolMpa;
            if (R.Tipo == 20) {
                // FRP debonds by the bonded strips' rules of beams: its
                // system's kG, the concrete's mean strengths and confidence
                // factor. The end sections lie beyond the strip and take
                // nothing; inside, intermediate debonding, reduced where an
                // end of the strip is nearer than the optimal bond length.
                if (tipo == 1) {
                    const checkdata::TMaterialeFRP frp{mr.EfGPa * 1000, mr.EpsLim, mr.Eta, mr.GammaF, mr.KG};
                    float f = 0, e = 0;
                    checkdata::CalcolaResistenzaDelaminazioneFRP(1, f, e, b0, a.Lini, a.Lfin, 1,
                                                                 R.NumStrati * R.Spessore, bf, frp, clsFrp,
                                                                 KqDelaminazioneSolaio(sol, Ls, Ld, na, m));
                    ffdd = f / 10.0; // the routine's daN/cm² (10 per MPa) back to MPa
                    eps = e;
                }
            } else {
                TensioneScollamentoRinforzo(tipo, ffdd, eps, 1, fctm, fck, gammacFragile, mr.GammaF, mr.EpsLim, 1,
                                            mr.EfGPa, bf, R.Spessore, 1, a.Lfin, a.Lini, b0);
                if (mr.fyd > 0 && ffdd > mr.fyd * VerSolMpa) {
                    ffdd = mr.fyd * VerSolMpa;
                    eps = std::min(eps, ffdd / (mr.EfGPa * 1000) * 1000);
                }
            }
            rf = {a.Afrp_AccCarp, mr.EfGPa * 1000 / VerSolMpa, ffdd / VerSolMpa, eps / 1000};
            w.Ffdd = static_cast<float>(ffdd / VerSolMpa);
            w.Epsfdd = static_cast<float>(eps);
        }
        // Every (N, M) triple of the section (the floor's share under a
        // connected topping) against the resistance of its side.
        const auto q = quoteSezione(m, j);
        const auto terne = CombinazioniSezioneNM(q.N1, q.M1, q.N2, q.M2, 0);
        st.ris = ScegliRisultatoGovernante(candidatiSezione(geoSle, barre, matSez, incollato ? &rf : nullptr, terne));
        st.verificata = !(st.ris.Cs < 1);
        st.nInf = a.NF1I + a.NF2I + a.NF3I;
        st.nSup = a.NF1S + a.NF2S + a.NF3S;
        diamA = diamB = std::max<int>(a.F1I, a.F1S);
        w.AfsupEs = a.Afsup;
        w.AfinfEs = a.AfInf;
        w.AfRinf = a.Afrp_AccCarp;
    };

    // Allowable-stress check of section j of member m with the bars laid
    // out in st (diameters B and A) or given: its outcome is the section's.
    auto VerificaTensioniAmmissibili = [&](int m, int j, TDatiParzialiSezione& w, VerSolSezione& st) {
        w.f1 = static_cast<uint8_t>(diamB);
        w.f2 = static_cast<uint8_t>(diamA);
        w.nf1_in = static_cast<uint8_t>(std::clamp(st.nInf, 0, 255));
        w.nf2_in = static_cast<uint8_t>(std::clamp(st.nInf2, 0, 255));
        w.nf1_es = static_cast<uint8_t>(std::clamp(st.nSup, 0, 255));
        w.nf2_es = static_cast<uint8_t>(std::clamp(st.nSup2, 0, 255));
        st.verificata = VerificaTensioniAmmissibiliSezione(geoSle, barreSezione(m, j), sezInv(m, j), sigmaAmmCls,
                                                           d.SigmaAmmAcc, d.CoeffOmogeneizzazione, w);
        st.ris = w.resistenze;
    };

    for (int pass = 1; pass <= 2; ++pass) {
        for (int m = 1; m <= na; ++m) {
            const bool sb = sbalzo(m);
            const double L = calc.LunghezzaAsta(m);
            // Minimum span moment (design pass).
            if (pass == 1 && !sb && d.DenomCarichi > 0) {
                int jmax = 5;
                double run = 0;
                for (int j = 2; j <= 8; ++j)
                    if (sezInv(m, j).Max.M > run) {
                        run = sezInv(m, j).Max.M;
                        jmax = j;
                    }
                const double q1 = calc.CaricoZAsta(m, 1), q2 = calc.CaricoZAsta(m, 2);
                double& Mx = sezInv(m, jmax).Max.M;
                Mx = std::max(Mx, -(f1 * q1 + f2 * q2) * L * L / d.DenomCarichi);
                if (cod56) {
                    const double qG2 = calc.CaricoZAsta(m, calc.NumAzioniBase());
                    Mx = std::max(Mx, -(1.5 * qG2 + 1.3 * q1 + f2 * q2) * L * L / d.DenomCarichi);
                }
            }
            for (int j = 1; j <= 9; ++j) {
                auto& w = parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
                w = TDatiParzialiSezione{};
                const auto& e = sezInv(m, j);
                const double V = std::max(std::abs(e.Min.V), std::abs(e.Max.V));
                VerSolSezione st;
                st.nInf = 1;
                st.nSup = 0;
                if (!sb && L > 300) {
                    if (j >= 4 && j <= 6) {
                        st.nInf = 2;
                        st.nSup = d.Drittisuperiori ? 1 : 0;
                    } else if (j != 3 && j != 7) {
                        st.nInf = 1;
                        st.nSup = 2;
                    }
                }
                const bool radice = (m == 1 && Ls && (j == 8 || j == 9)) || (m == na && Ld && (j == 1 || j == 2));
                if (sb && L > 75 && radice) {
                    st.nInf = 1;
                    st.nSup = 2;
                }
                if (travetti)
                    st.nInf = st.nSup = 0; // the joists' own steel is the bottom steel
                if (tralicci)
                    st.nInf = 0; // the girder's chords are the bottom steel
                if (sb && solida) {
                    st.nInf = L <= 45 ? 2 : 3;
                    st.nSup = L <= 45 ? 4 : 6;
                }
                if (sb) {
                    st.nInf = std::max(st.nInf, 1);
                    st.nSup = std::max(st.nSup, 1);
                }
                if (travetti && (j == 1 || j == 9)) {
                    st.nInf = std::max(st.nInf, 2);
                    st.nSup = std::max(st.nSup, 2);
                }
                const VerSolSezione iniziale = st;
                // The middle of a prestressed-joist span is the joists': their
                // service moment against the section's moments. Bonded layers
                // of an existing floor are checked with the given bars instead.
                const bool incollatoEs = d.SolaioEsistente && (d.Rinforzo.Tipo == 20 || d.Rinforzo.Tipo == 21);
                bool momentoTravettiFallito = false;
                const bool medioTravetti = travetti && j >= 4 && j <= 6 && !incollatoEs;
                // The joists' declared moment is a sagging one: a hogging
                // moment in the middle of a span (a short span between long
                // ones) is carried by top bars, designed or given as at the
                // ends, besides the joists' check of the sagging moments.
                bool negativoMedio = false;
                TDatiResistentiSolaio risTravetti;
                if (medioTravetti) {
                    const auto q = quoteSezione(m, j);
                    auto terne = CombinazioniSezioneNM(q.N1, q.M1, q.N2, q.M2, q.V);
                    for (int t = 0; t < terne.Num; ++t)
                        if (terne.Terne[static_cast<std::size_t>(t)][1] > 0) { // hogging (negated)
                            negativoMedio = true;
                            terne.Terne[static_cast<std::size_t>(t)][1] = 0;
                        }
                    momentoTravettiFallito = !VerificaMomentoTravettiPrecompressi(terne, cap, risTravetti);
                }
                if (medioTravetti && !negativoMedio) {
                    st.nInf = st.nSup = st.nInf2 = st.nSup2 = 0;
                    st.ris = risTravetti;
                    st.verificata = true; // nothing to redesign: the joists are the producer's
                } else if (d.SolaioEsistente) {
                    VerificaSezioneSolaioEsistente(m, j, w, st);
                    if (tensAmm)
                        VerificaTensioniAmmissibili(m, j, w, st);
                } else {
                    for (;;) {
                        st = iniziale;
                        progetta(m, j, diamB, diamA, st);
                        if (tensAmm)
                            VerificaTensioniAmmissibili(m, j, w, st);
                        // Minimum steel, in spans and at a cantilever's root.
                        const bool sezRadice = (m == 1 && Ls && j == 9) || (m == na && Ld && j == 1);
                        if (st.verificata && (!sb || sezRadice) && !travetti) {
                            const double aMin =
                                tralicci ? areaTraliccioInf + VerSolAreaBarre(st.nInf, diamB) + VerSolAreaBarre(st.nSup, diamB)
                                         : 0.0;
                            if (!VerificaArmaturaMinimaSolaio(st.nInf, st.nInf2, st.nSup, st.nSup2, diamB, diamA, aMin, B, H))
                                st.verificata = false;
                            else if (sb && sezRadice &&
                                     !VerificaAncoraggioArmaturaInferiore(diamB, diamA, st.nInf, st.nInf2, fyd, V))
                                st.verificata = false;
                        }
                        if (st.verificata || pass == 2 || diamA >= d.ffiMax)
                            break;
                        diamB += 2;
                        diamA = diamB;
                    }
                }
                if (medioTravetti && negativoMedio && risTravetti.Cs < st.ris.Cs)
                    st.ris = risTravetti;
                if (diamA > d.ffiMax && !d.SolaioEsistente)
                    w.codeErrorPressoTensoFle = 9;
                else if (!st.verificata && (pass == 2 || !sb || d.SolaioEsistente))
                    w.codeErrorPressoTensoFle = 6;
                if (momentoTravettiFallito)
                    w.codeErrorPressoTensoFle = 6;
                const double LC = L - mezzaLarghezza(m, 1) - mezzaLarghezza(m, 9);
                if (d.ControlloLuce) {
                    if (d.dati.Tipo != 12 && H < LC / 25)
                        w.CodeError = 3;
                    if (d.dati.Tipo == 12 && H < LC / 30)
                        w.CodeError = 10;
                }
                if ((d.Normativa == vantor::TNormativa::Norm0 || d.Normativa == vantor::TNormativa::Norm1) && H < 12)
                    w.CodeError = 5;
                if (d.Normativa == vantor::TNormativa::Norm2 && H < 15)
                    w.CodeError = 8;
                w.Tmax = static_cast<float>(V);
                if (soletta) {
                    const auto q = quoteSezione(m, j);
                    w.Tmax = static_cast<float>(q.V); // the floor's share
                    VerificaSoletta(q, w);
                }
                w.tipoSez = 1;
                w.f1 = static_cast<uint8_t>(diamB);
                w.f2 = static_cast<uint8_t>(diamA);
                w.nf1_in = static_cast<uint8_t>(st.nInf);
                w.nf2_in = static_cast<uint8_t>(st.nInf2);
                w.nf1_es = static_cast<uint8_t>(st.nSup);
                w.nf2_es = static_cast<uint8_t>(st.nSup2);
                if (tralicci) // the rib's bottom steel in its shear resistance: the chords too
                    w.AfinfEs = static_cast<float>(areaTraliccioInf + VerSolAreaBarre(st.nInf, diamB));
                w.resistenze = st.ris;
                // Penetration of the joists into a support as deep as the floor.
                if (travetti && !d.SolaioEsistente && (j == 1 || j == 9)) {
                    const auto& e1 = sezInv(m, 1);
                    const auto& e9 = sezInv(m, 9);
                    int k1 = 0, k9 = 0;
                    AppoggioEstremoAsta(Ls, Ld, m, 1, na, k1);
                    AppoggioEstremoAsta(Ls, Ld, m, 9, na, k9);
                    const bool FSx = k1 >= 1 && appoggioPieno.at(static_cast<std::size_t>(k1)) != 0;
                    const bool FDx = k9 >= 1 && appoggioPieno.at(static_cast<std::size_t>(k9)) != 0;
                    auto vmax = [](const TMinMaxSezSolaio& x) { return std::max(std::abs(x.Min.V), std::abs(x.Max.V)); };
                    auto mmax = [](const TMinMaxSezSolaio& x) { return std::max(std::abs(x.Min.M), std::abs(x.Max.M)); };
                    CalcolaPenetrazioneTravettiCAP(static_cast<uint8_t>(j), FSx, FDx, static_cast<float>(vmax(e1)),
                                                   static_cast<float>(vmax(e9)), cap.HTrav,
                                                   static_cast<float>(H - d.copriferro), cap.Taob,
                                                   static_cast<float>(mmax(e1)), static_cast<float>(mmax(e9)),
                                                   cap.PerimContattoPerTrav, w.SPenetrTravCap_SX,
                                                   w.SPenetrTravCap_DX);
                }
            }
        }
        if (d.SolaioEsistente)
            break; // the given bars are checked once
        // Design pass: a failed service stress or crack width at the ends or
        // at mid-span of any member asks for the next bar diameter.
        if (pass == 1 && !tensAmm) {
            VerificheEsercizioSolaio(calc, d, geoSle, parz, barreSezione, travetti);
            bool fallita = false;
            for (int m = 1; m <= na && !fallita; ++m)
                for (int j : {1, 5, 9})
                    for (const auto& b : parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)].dati_Sle)
                        fallita = fallita || b.CodFess != 0 || b.CodTens != 0;
            if (fallita && diamB < d.ffiMax) {
                diamB += 2;
                diamA = diamB;
                if (diamB < d.ffiMax)
                    pass = 0; // the whole design pass again with the larger bars
            }
        }
    }

    // Service stresses and crack widths of every section.
    if (!tensAmm)
        VerificheEsercizioSolaio(calc, d, geoSle, parz, barreSezione, travetti);

    // Rib shear.
    for (int m = 1; m <= na; ++m)
        for (int s = 1; s <= 9; ++s) {
            auto& w = parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)];
            if (w.CodeError != 0 && w.codeErrorPressoTensoFle != 0)
                continue;
            // An existing floor has the bands its bars mark and cannot be
            // widened; a new one widens the rib into semi-solid and solid bands.
            const bool esistente = d.SolaioEsistente;
            w.tipoSez = esistente ? std::clamp<uint8_t>(
                                        armEsistenti[static_cast<std::size_t>(m)][static_cast<std::size_t>(s - 1)]
                                            .TipoSezResTaglio,
                                        1, 3)
                                  : 1;
            for (;;) {
                const auto& g = geo.at(w.tipoSez);
                const double bw = 2 * g.semiNerv;
                const double Ac = bw * g.nerv + 2 * g.semiModulo * g.ala;
                const double Hg = g.ala + g.nerv;
                const double dg = Hg - d.copriferro;
                float VRd = 0;
                bool ok = ResistenzaTaglioNervatura(
                    calc, m, s, static_cast<float>(fcdv), static_cast<float>(fctd), static_cast<float>(fck),
                    static_cast<float>(gammacFragile), static_cast<float>(bw), static_cast<float>(Ac), static_cast<float>(Hg),
                    w.f1, w.f2, w.nf1_in, w.nf2_in, w.nf1_es, w.nf2_es, w.Tmax, w.AfsupEs, w.AfinfEs, d.Normativa, d.MetodoVerifica,
                    d.TauC0, static_cast<float>(dg), static_cast<float>(CRdc), static_cast<float>(vmin), d.k1, VRd);
                // Prestressed joists: the rib's resistance is the joists'
                // declared service shear.
                if (travetti) {
                    if (w.tipoSez == 1)
                        VRd = cap.TaglServPerTrav;
                    ok = VRd > 0 && !(w.Tmax / VRd > 1);
                }
                w.ControlloTaglio = VRd;
                if (ok)
                    break;
                if (w.tipoSez < 3 && !esistente) {
                    ++w.tipoSez;
                    continue;
                }
                w.CodeErrorTaglio = 4;
                break;
            }
            if (soletta) {
                // The topping's shear: a slab of the module's width without
                // shear reinforcement, its mesh as the tension steel, its
                // depth to the mesh (at least half the thickness); then the
                // connectors under the slip force.
                const double Hg = tSol, AcS = B * Hg;
                const double dS = std::max(Hg - d.copriferro, Hg / 2);
                const double gS = sol22.GammaC > 0 ? sol22.GammaC : 1.5;
                const double dRib = H - d.copriferro;
                const double kS = std::min(1 + std::sqrt(200.0 / (10 * dRib)), 2.0);
                const double vminS =
                    d.VminUtente ? d.Vmin : 0.035 * std::pow(kS, 1.5) * std::sqrt(sol22.fck * VerSolMpa);
                const double AsS = nBarreSol * AbarraSol;
                float VRdS = 0;
                ResistenzaTaglioNervatura(calc, m, s, static_cast<float>(sol22.fcd), static_cast<float>(sol22.fctk / gS),
                                          static_cast<float>(sol22.fck), static_cast<float>(gS), static_cast<float>(B),
                                          static_cast<float>(AcS), static_cast<float>(Hg), 0, 0, 0, 0, 0, 0,
                                          w.TmaxSolC, static_cast<float>(AsS), static_cast<float>(AsS), d.Normativa,
                                          d.MetodoVerifica, d.TauC0, static_cast<float>(dS),
                                          static_cast<float>(d.CoeffC / gS), static_cast<float>(vminS), d.k1, VRdS);
                w.ControlloTaglioSolC = VRdS;
                w.CsTaglioSolC = w.TmaxSolC > 0 ? std::min(VRdS / w.TmaxSolC, 1000.0f) : 1000.0f;
                w.CodeErrorTaglioSolC = w.CsTaglioSolC < 1 ? 22 : 0;
                const auto c = ResistenzaPiolo(sol22.FiConnettore, sol22.HConnettore, sol22.fck * VerSolMpa,
                                               sol22.Ecm * VerSolMpa, sol22.PrdAcciaio, w.TScorrC);
                w.PrdCls = static_cast<float>(c.PCls);
                w.PrdC = static_cast<float>(c.PRd);
                w.CsScorrC = static_cast<float>(c.Fs);
                w.EsitoScorrC = c.NonVerificato ? 1 : 0;
                w.CodeErrorScorrSolC = c.NonVerificato ? 23 : 0;
            }
        }

    // Elastic deflection (new floors, limit states).
    if (!tensAmm)
        for (int m = 1; m <= na; ++m) {
            auto& w0 = parz[static_cast<std::size_t>(m)][0];
            const double L = calc.LunghezzaAsta(m);
            const std::array<TTipoVerSolai, 3> tipi = {TSleRare, TSleFreq, TSleQuasiperm};
            const std::array<double, 3> lim = {d.FrecciaLimR, d.FrecciaLimF, d.FrecciaLimQ};
            const auto& rara = calc.Inviluppo[TSleRare].at(static_cast<std::size_t>(m));
            const int jst = SezioneFrecciaElastica(rara);
            for (std::size_t k = 0; k < 3; ++k) {
                const auto& ek = calc.Inviluppo[tipi[k]].at(static_cast<std::size_t>(m));
                w0.FrecciaRel1[k] = 0;
                w0.FrecciaRel2[k] = 0;
                w0.CsFreccia[k] = 100000;
                w0.CodDef[k] = 0;
                const uint8_t codice = static_cast<uint8_t>(13 + k);
                const double v = std::abs(ek[static_cast<std::size_t>(jst)].Min.Uz) / L;
                if ((k != 0 || d.EsegDefR) && v > w0.FrecciaRel2[k]) {
                    w0.FrecciaRel2[k] = v;
                    w0.CsFreccia[k] = lim[k] / v;
                    if (w0.CsFreccia[k] < 1)
                        w0.CodDef[k] = codice;
                }
                if (std::abs(ek[5].Min.Uz) > lim[k] * L || w0.CodDef[k] != 0)
                    w0.CodDef[k] = codice;
                else
                    w0.CodDef[k] = 0;
            }
        }

    // Entries.
    TdatiVerificheSolaio out(static_cast<std::size_t>(na + 1));
    const int C = calc.NumAzioniBase();
    const int aSismaGiu = C - calc.GPermNonStrutt;
    for (int m = 1; m <= na; ++m) {
        auto& E = out[static_cast<std::size_t>(m)];
        const auto& ps = parz[static_cast<std::size_t>(m)];
        const double L = calc.LunghezzaAsta(m);
        E.SismaZ = calc.UsaSismaZ == 1 ? calc.CaricoZAsta(m, aSismaGiu) : 0.0;
        E.f1 = ps[1].f1;
        E.Cop_Da_Dan = d.copriferro;
        if (tensAmm) {
            // The limits the sections were checked against, kept with the
            // stresses so that a reader compares the two the check compared.
            E.SigmaAmmCls = sigmaAmmCls;
            E.SigmaAmmAcc = d.SigmaAmmAcc;
            E.TauC0 = d.TauC0;
        }
        const std::array<int, 3> pos = {1, 5, 9};
        for (std::size_t p = 0; p < 3; ++p) {
            const auto& w = ps[static_cast<std::size_t>(pos[p])];
            if (w.CodeError != 0)
                E.CodeErrorSlu = w.CodeError;
            if (w.codeErrorPressoTensoFle != 0 || w.CodeErrorTaglio != 0)
                E.CodeErrorSlu = 1;
            if (w.codeErrorPressoTensoFle != 0)
                E.CodeErrorSluPreTensFless = w.codeErrorPressoTensoFle;
            if (w.CodeErrorTaglio != 0)
                E.CodeErrorSluTaglio = w.CodeErrorTaglio;
            auto& s = E.dati_Slu[p];
            const auto& e = calc.Inviluppo[tInv].at(static_cast<std::size_t>(m)).at(static_cast<std::size_t>(pos[p]));
            s.nf1_in = w.nf1_in;
            s.nf1_es = w.nf1_es;
            s.ControlloTaglio = w.ControlloTaglio;
            if (tensAmm) {
                // The stresses of the governing pair; the shear block holds
                // the acting stress, and its ratio τc0 / τ in the ultimate block.
                auto& ta = E.dati_TA[p];
                ta.SigmaMaxcls = w.SigmaMaxcls;
                ta.SigmaMaxAcc = w.SigmaMaxAcc;
                ta.CoeffSic_TA = std::min(w.CoeffSic_TA, 100.0f);
                ta.TaoTA = std::max(w.ControlloTaglio, 0.00001f);
                s.ControlloTaglio = std::min(d.TauC0 / ta.TaoTA, 100.0f);
            }
            s.tipoSez = w.tipoSez;
            s.Tmax = w.Tmax;
            s.resistenze = w.resistenze;
            s.Aflsup = d.SolaioEsistente ? w.AfsupEs : static_cast<float>(VerSolAreaBarre(w.nf1_es, w.f1));
            s.Aflinf = d.SolaioEsistente ? w.AfinfEs : static_cast<float>(VerSolAreaBarre(w.nf1_in, w.f1));
            s.AfRinf = w.AfRinf;
            s.Ffdd = w.Ffdd;
            s.Epsfdd = w.Epsfdd;
            if (soletta) {
                s.resistenzeSolC = w.resistenzeSolC;
                s.TmaxSolC = w.TmaxSolC;
                s.ControlloTaglioSolC = w.ControlloTaglioSolC;
                s.CsTaglioSolC = std::min(w.CsTaglioSolC, 1000.0f);
                s.TScorrC = w.TScorrC;
                s.PrdCls = w.PrdCls;
                s.PrdC = w.PrdC;
                s.CsScorrC = std::min(w.CsScorrC, 1000.0f);
                s.EsitoScorrC = w.EsitoScorrC;
                if (E.CodeErrorSluPreTensFlessSolC == 0) E.CodeErrorSluPreTensFlessSolC = w.codeErrorPressoTensoFleSolC;
                if (E.CodeErrorSluTaglioSolC == 0) E.CodeErrorSluTaglioSolC = w.CodeErrorTaglioSolC;
                if (E.CodeErrorSluScorrSolC == 0) E.CodeErrorSluScorrSolC = w.CodeErrorScorrSolC;
                if (w.codeErrorPressoTensoFleSolC != 0 || w.CodeErrorTaglioSolC != 0 || w.CodeErrorScorrSolC != 0)
                    E.CodeErrorSlu = 1; // a failed topping fails the span
            }
            for (std::size_t k = 0; k < 3; ++k) {
                E.dati_Sle[k][p] = w.dati_Sle[k];
                // The service envelope of the combination at the check
                // position, for the report's tables.
                static constexpr TTipoVerSolai tipiSle[3] = {TSleRare, TSleFreq, TSleQuasiperm};
                const auto& invSle = calc.Inviluppo[tipiSle[k]];
                auto& v = E.dati_Sle[k][p];
                v.Inviluppo = false;
                if (!tensAmm && static_cast<std::size_t>(m) < invSle.size()) {
                    const auto& q = invSle[static_cast<std::size_t>(m)][static_cast<std::size_t>(pos[p])];
                    v.Inviluppo = true;
                    v.NMax = q.Max.N; v.MMax = q.Max.M; v.VMax = q.Max.V;
                    v.NMin = q.Min.N; v.MMin = q.Min.M; v.VMin = q.Min.V; v.UzMin = q.Min.Uz;
                }
            }
            s.NMax = e.Max.N; s.MMax = e.Max.M; s.VMax = e.Max.V;
            s.NMin = e.Min.N; s.MMin = e.Min.M; s.VMin = e.Min.V; s.UzMin = e.Min.Uz;
        }
        // Service codes: the first failure along the member.
        {
            uint8_t* cf[3] = {&E.CodeErrorSleR_fess, &E.CodeErrorSleF_fess, &E.CodeErrorSleQp_fess};
            uint8_t* ct[3] = {&E.CodeErrorSleR_tens, &E.CodeErrorSleF_tens, &E.CodeErrorSleQp_tens};
            for (int j = 1; j <= 9; ++j)
                for (std::size_t k = 0; k < 3; ++k) {
                    const auto& b = ps[static_cast<std::size_t>(j)].dati_Sle[k];
                    if (*cf[k] == 0) *cf[k] = b.CodFess;
                    if (*ct[k] == 0) *ct[k] = b.CodTens;
                }
        }
        // Solid and semi-solid bands from the section kinds the shear check left.
        int n3L = 0, n3R = 0, n2L = 0, n2R = 0;
        for (int j = 1; j <= 3; ++j) n3L += ps[static_cast<std::size_t>(j)].tipoSez == 3;
        for (int j = 7; j <= 9; ++j) n3R += ps[static_cast<std::size_t>(j)].tipoSez == 3;
        for (int j = 1; j <= 4; ++j) n2L += ps[static_cast<std::size_t>(j)].tipoSez == 2;
        for (int j = 6; j <= 9; ++j) n2R += ps[static_cast<std::size_t>(j)].tipoSez == 2;
        E.dfp_Sx = static_cast<int32_t>(std::nearbyint(std::max(10.0, (n3L - 0.5) * L / 8 - 10)));
        E.dfp_Dx = static_cast<int32_t>(std::nearbyint(std::max(10.0, (n3R - 0.5) * L / 8 - 10)));
        const double aSx = (m == 1 && Ls) ? 10.0 : E.dfp_Sx, aDx = (m == na && Ld) ? 10.0 : E.dfp_Dx;
        E.dfsp_Sx = static_cast<int32_t>(std::nearbyint(std::max(aSx, L / 8 * (std::max(n2L, 1) - 1) + E.dfp_Sx)));
        E.dfsp_Dx = static_cast<int32_t>(std::nearbyint(std::max(aDx, L / 8 * (std::max(n2R, 1) - 1) + E.dfp_Dx)));
        if (m == 1 && Ls) E.dfsp_Sx = 10;
        if (m == na && Ld) E.dfsp_Dx = 10;
        if (travetti && !d.SolaioEsistente) {
            // The solid bands reach at least the joists' penetration.
            E.dfp_Sx = std::max<int32_t>(10, static_cast<int32_t>(ps[1].SPenetrTravCap_SX));
            E.dfp_Dx = std::max<int32_t>(10, static_cast<int32_t>(ps[9].SPenetrTravCap_DX));
            const double a1 = (m == 1 && Ls) ? 10.0 : E.dfp_Sx, a9 = (m == na && Ld) ? 10.0 : E.dfp_Dx;
            E.dfsp_Sx = static_cast<int32_t>(std::nearbyint(std::max(a1, L / 8 * (std::max(n2L, 1) - 1) + E.dfp_Sx)));
            E.dfsp_Dx = static_cast<int32_t>(std::nearbyint(std::max(a9, L / 8 * (std::max(n2R, 1) - 1) + E.dfp_Dx)));
            if (m == 1 && Ls) E.dfsp_Sx = 10;
            if (m == na && Ld) E.dfsp_Dx = 10;
            // Anchorage bars (8 mm, two at the top and two at the bottom)
            // where the joists penetrate a support.
            E.f1_Ancoraggi = 8;
            auto ancoraggio = [&](int s, int32_t dfp, uint8_t& nS, int32_t& lS, uint8_t& nI, int32_t& lI) {
                int k = 0;
                AppoggioEstremoAsta(Ls, Ld, m, s, na, k);
                if (dfp < 11 || k < 1) {
                    nS = nI = 0;
                    lS = lI = 0;
                    return;
                }
                nS = nI = 2;
                lS = lI = static_cast<int32_t>(std::ceil(sol.Appoggi[k].Larghezza / 2.0)) + dfp - 3;
            };
            ancoraggio(1, E.dfp_Sx, E.num_AncoraggioSx, E.lung_AncoraggioSx, E.num_AncoraggioSx_inf,
                       E.lung_AncoraggioSx_inf);
            ancoraggio(9, E.dfp_Dx, E.num_AncoraggioDx, E.lung_AncoraggioDx, E.num_AncoraggioDx_inf,
                       E.lung_AncoraggioDx_inf);
        }
        if (L < E.dfp_Sx + E.dfp_Dx || L < E.dfsp_Sx + E.dfsp_Dx - E.dfp_Sx - E.dfp_Dx)
            E.CodeErrorSluTaglio = 4;
        TArmatureCampataSolaio arm;
        for (int j = 1; j <= 9; ++j) {
            arm.nin[static_cast<std::size_t>(j)] = ps[static_cast<std::size_t>(j)].nf1_in;
            arm.nes[static_cast<std::size_t>(j)] = ps[static_cast<std::size_t>(j)].nf1_es;
        }
        arm.L = L;
        arm.H = H;
        arm.f1 = E.f1;
        arm.sbalzo = sbalzo(m);
        arm.primaConSbalzoSx = m == 1 && Ls;
        arm.ultimaConSbalzoDx = m == na && Ld;
        arm.solida = solida;
        arm.Drittisuperiori = d.Drittisuperiori;
        arm.SoloFerriDritti = d.SoloFerriDritti;
        arm.travetti = travetti;
        arm.piuAste = na > 1;
        CompilaArmatureCampata(arm, E);
        // Transverse bars: a fifth of the main bottom steel, 8 mm bars, at least 3 per metre.
        int nmax = 0;
        for (int j = 1; j <= 9; ++j) nmax = std::max<int>(nmax, ps[static_cast<std::size_t>(j)].nf1_in);
        E.fi_ArmTras = 8;
        const double Atr = B * (nmax * 0.2 * M_PI * (E.f1 / 10.0) * (E.f1 / 10.0) / 4) / 100;
        const int kt = static_cast<int>(std::nearbyint(Atr / 0.5));
        E.num_ArmTras = static_cast<uint8_t>(kt < 4 ? 3 : std::min(kt, 255));
        // Deflection.
        if (!tensAmm) {
            const auto& w0 = ps[0];
            for (std::size_t k = 0; k < 3; ++k)
                E.dati_Sle_defo[k] = {w0.FrecciaRel1[k], w0.FrecciaRel2[k], w0.CsFreccia[k]};
            const bool rara = (d.MetodoVerifica == 0 && d.Normativa == vantor::TNormativa::Norm0) || d.Normativa == vantor::TNormativa::Norm1 || cod56;
            E.CodeErrorSleR_defo = rara ? w0.CodDef[0] : 0;
            E.CodeErrorSleF_defo = w0.CodDef[1];
            E.CodeErrorSleQp_defo = w0.CodDef[2];
            if (w0.CodDef[0] != 0 || w0.CodDef[1] != 0 || w0.CodDef[2] != 0)
                E.CodeErrorSlu = 1;
        }
    }

    // Lattice girders: the casting stage of every span, the girders alone
    // between the props. A cantilever is cast on its own formwork; an
    // existing floor was cast long ago. A span whose casting stage fails
    // fails with the code of that stage unless another check already set
    // its overall code.
    if (tralicci && !d.solobalcone) {
        TSolTraliccio tr;
        PreparaDatiSolaioTralicciato(d.Traliccio, tr);
        for (int m = 1; m <= na; ++m) {
            if (sbalzo(m))
                continue;
            auto& E = out[static_cast<std::size_t>(m)];
            const auto f = VerificaPrimaFaseTraliccio(tr, calc.LunghezzaAsta(m), d.dati.PesoProprio, d.MaterAccArm);
            E.Fase1 = f.Esito;
            E.CsFase1 = static_cast<float>(f.Cs);
            E.InterassePuntelli = static_cast<float>(f.Interasse);
            E.FrecciaFase1 = static_cast<float>(f.Freccia);
            if (E.CodeErrorSlu == 0)
                E.CodeErrorSlu = f.Esito.CodError.PrimoErrore();
        }
    }

    // Punching under the largest point load of the strip.
    if (na >= 1) {
        // The member that carries the load: the first of equal loads, a
        // span i being member i after a left cantilever's member 1.
        double P = 0;
        int mP = 1;
        auto piu = [&](double q, int m) {
            if (q > P) {
                P = q;
                mP = m;
            }
        };
        if (sol.SbalzoSx.Presente) piu(sol.SbalzoSx.CaricoConc, 1);
        for (int i = 1; i <= sol.NumAppoggi - 1; ++i)
            piu(sol.CaricoConcCampata[i], std::clamp(i + (Ls ? 1 : 0), 1, na));
        if (sol.SbalzoDx.Presente) piu(sol.SbalzoDx.CaricoConc, na);
        auto& E1 = out[1];
        VerificaPunzonamento(d.Normativa, d.MetodoVerifica, static_cast<float>(P), Hs, d.copriferro,
                             d.ClsEsistente || !(cls.fck > 0) ? static_cast<float>(fck) : cls.fck,
                             static_cast<float>(fctdPunz), d.TauC0,
                             E1.tao_Punz, E1.Vrp, E1.EsitoPunz, E1.CsPunz);
        // A failed punching check is kept on the member under the load: it
        // fails that member and the strip (a slab that punches through under
        // its point load is not a passed floor) and the log names it there.
        if (!E1.EsitoPunz)
            out[static_cast<std::size_t>(mP)].CodeWarn = CodiceAvvisoPunzonamento;
    }
    if (parzialiOut)
        *parzialiOut = std::move(parz);
    return out;
}

uint8_t EsitoStrisciaSolaio(const TdatiVerificheSolaio& r, const TSleAbilitateSolaio& sle, bool balcone)
{
    const std::size_t ultimo = balcone ? std::min<std::size_t>(1, r.size() - 1) : r.size() - 1;
    if (r.size() < 2)
        return 3;
    for (std::size_t i = 1; i <= ultimo; ++i) {
        const auto& e = r[i];
        int s = balcone ? e.CodeErrorSlu : e.CodeErrorSlu + e.CodeErrorSluPreTensFless + e.CodeErrorSluTaglio;
        if (sle.DefR) s += e.CodeErrorSleR_defo;
        if (sle.DefF) s += e.CodeErrorSleF_defo;
        if (sle.DefQ) s += e.CodeErrorSleQp_defo;
        if (sle.FesR) s += e.CodeErrorSleR_fess;
        if (sle.FesF) s += e.CodeErrorSleF_fess;
        if (sle.FesQ) s += e.CodeErrorSleQp_fess;
        if (sle.TenR) s += e.CodeErrorSleR_tens;
        if (sle.TenF) s += e.CodeErrorSleF_tens;
        if (sle.TenQ) s += e.CodeErrorSleQp_tens;
        if (e.CodeWarn == CodiceAvvisoPunzonamento)
            s += 1;
        if (s != 0)
            return 3;
    }
    return 1;
}

TEsitoStrisciaSolaio CalcolaVerificaStrisciaSolaio(const TDatiCalcoloSolaio& calcolo,
                                                   const TDatiVerificaSolaio& verifica)
{
    TEsitoStrisciaSolaio r;
    TCalcSolaioTraveCont calc;
    try {
        calc.CalcoloSolaiTraveContinua(calcolo);
    } catch (const std::exception& e) {
        r.Esito = 3;
        r.Messaggio = e.what();
        return r;
    }
    try {
        r.Risultati = VerificaSolaiTraveContinua(calc, verifica);
    } catch (const std::exception& e) {
        r.Risultati.clear();
        r.Esito = 3;
        r.Messaggio = e.what();
        return r;
    }
    TSleAbilitateSolaio sle{verifica.EsegDefR, verifica.EsegDefF, verifica.EsegDefQ,
                            verifica.EsegFesR, verifica.EsegFesF, verifica.EsegFesQ,
                            verifica.EsegTenR, verifica.EsegTenF, verifica.EsegTenQ};
    r.Esito = EsitoStrisciaSolaio(r.Risultati, sle, calcolo.SoloBalcone);
    return r;
}

} // namespace checkdata
