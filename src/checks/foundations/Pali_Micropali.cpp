/*
 * Checks a micropile's steel and grout section by section and finds the tube wall it needs.
 * VerificaMicropalo runs the passes in order, and each pass hands its combinations to
 * VerificaSezioniMicropalo. That function evaluates every section with ValutaSezione and, while a
 * section with a tube fails, lets Cresci thicken the wall and evaluates it again. The thickest
 * wall reached so far is shared by the passes and is the starting point of the later ones, so
 * their order matters. A wall that can grow no further leaves the failing factors in the result,
 * and these become outcome codes.
 */
#include "checks/foundations/Pali_Micropali.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/composite/USezioneComposta.h"
#include "checks/foundations/Pali_ProcedureComuni.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

bool ConTubo(const TMicropalo& m) { return m.Tipo_MicroP != TTipoMicropalo::Profilo; }

// The composite section of the micropile at the wall t (mm), N/mm²: the
// grout at 0.85·fck/γc (0 in tension: it cracks).
TSezCompDati SezioneMicropalo(const TMicropalo& m, double t, bool unitari, bool trazione)
{
    TSezCompDati d;
    switch (m.Tipo_MicroP) {
    case TTipoMicropalo::Tubo: d.Tipo = TTipoSezComp::TuboCircolare; break;
    case TTipoMicropalo::Profilo: d.Tipo = TTipoSezComp::ProfiloInCerchio; break;
    case TTipoMicropalo::TuboEProfilo: d.Tipo = TTipoSezComp::ProfiloInTubo; break;
    }
    d.D = m.D_Cam, d.t = t;
    // The section engine works in N and mm: the borehole goes from cm to mm here, and the
    // strengths below from daN/cm² to N/mm² through the division by 10.
    d.Dc = 10 * m.D;
    d.h = m.h, d.b = m.b, d.tw = m.tw, d.tf = m.tf;
    d.fy = m.fyk / 10;
    // The engine takes the filled tube's grout whole and the grout round a
    // profile at 0.85: the micropile's grout is 0.85 in both.
    const double alfa = m.Tipo_MicroP == TTipoMicropalo::Profilo ? 1.0 : 0.85;
    // For a filled tube with fck = 250 this gives 0.85 * 250 / 10 = 21.25 N/mm².
    d.fck = trazione ? 0.0 : alfa * m.fck / 10;
    d.GammaA = unitari ? 1.0 : m.Gamma_CSAccCarp;
    d.GammaC = unitari ? 1.0 : m.gammacls;
    d.Ea = d.Es = m.Es / 10;
    return d;
}

double AreaCamicia(const TMicropalo& m, double t)
{
    if (!ConTubo(m))
        return 0.0;
    // Diameters in cm, so the area is in cm². A 100 mm tube with a 5 mm wall gives π * (100 - 81)
    // / 4 = 14.9.
    const double De = m.D_Cam / 10, Di = (m.D_Cam - 2 * t) / 10;
    return std::numbers::pi * (De * De - Di * Di) / 4;
}

struct TValutazione {
    TRisultatiM r;
    bool passa = true;
};

TValutazione ValutaSezione(bool tensioni, double t, double limCls, double limAcc, bool unitari, const TMicropalo& m,
                           const TAzioneMicropalo& a, double Vsd, double Vx, double Vy)
{
    TValutazione v;
    auto& r = v.r;
    // Without a tube the wall is 0 in every result, so the governing section is then chosen by the
    // least factor alone.
    r.Spes_Cam = ConTubo(m) ? t : 0.0;
    r.Area_Fe_Camicia = AreaCamicia(m, t);
    r.Nrsoll = a.N;
    r.Vsd = Vsd;
    // A negative axial force is tension, and the section is then built with no grout strength.
    const auto d = SezioneMicropalo(m, t, unitari, a.N < 0);
    const double N = 10 * a.N;   // N
    const double Mx = 100 * a.Mx, My = 100 * a.My;   // daN·cm to N·mm
    if (!tensioni) {
        double NRx = 0, NRy = 0;
        const double MRx = MomentoResistenteSezComp(d, true, N, NRx);
        // A circular tube resists equally about both axes, so the second solution is spared.
        const double MRy = d.Tipo == TTipoSezComp::TuboCircolare ? MRx : MomentoResistenteSezComp(d, false, N, NRy);
        if (d.Tipo == TTipoSezComp::TuboCircolare)
            NRy = NRx;
        // An axis without moment gets 1e10 and cannot govern. With MRx = 10 and Mx = 3.5 the
        // factor is 0.7 * 10 / 3.5 = 2.
        double sfx = Mx != 0 ? 0.7 * MRx / std::fabs(Mx) : 1e10;
        double sfy = My != 0 ? 0.7 * MRy / std::fabs(My) : 1e10;
        // The axial ratio enters through the y factor, and the minimum below brings it into the
        // final one. A section with axial force alone is thus still checked, though both moment
        // factors are 1e10.
        if (N != 0)
            sfy = std::min(sfy, std::fabs(NRy / N));
        const bool x = sfx <= sfy;
        r.CoeffSicPreFle = std::min(sfx, sfy);
        // Only the moment of the governing axis is reported; the other is set to 0.
        r.MxSoll = x ? a.Mx : 0.0;
        r.MySoll = x ? 0.0 : a.My;
        // Back to the units of the results: N to daN by 10, N·mm to daN·cm by 100.
        r.Nrd_SigmaCls = (x ? NRx : NRy) / 10;
        r.MrdX_SigmaAcc_Max = 0.7 * MRx / 100;
        r.MrdY_SigmaAcc_Max = 0.7 * MRy / 100;
    } else {
        const double n = m.CoeffOmo > 0 ? m.CoeffOmo : 15;
        double best = 1e10;
        bool x = true;
        for (int k = 0; k < 2; ++k) {
            const double M = k == 0 ? Mx : My;
            const auto s = CalcolaTensioniSezComp(d, k == 0, N, M, n);
            const double sc = 10 * s.SigmaClsSup;
            const bool profilo = d.Tipo != TTipoSezComp::TuboCircolare;
            double smax = 10 * std::max(s.SigmaAccSup, s.SigmaAccInf), smin = 10 * std::min(s.SigmaAccSup, s.SigmaAccInf);
            if (profilo)
                smax = std::max({smax, 10 * s.SigmaProfSup, 10 * s.SigmaProfInf}),
                smin = std::min({smin, 10 * s.SigmaProfSup, 10 * s.SigmaProfInf});
            double cs = 1e10;
            // A limit of 0 means no limit, and a zero stress would divide by zero; either way this
            // check leaves the factor as it is.
            if (limCls > 0 && sc != 0)
                cs = std::min(cs, std::fabs(limCls / sc));
            if (limAcc > 0 && smax != 0)
                cs = std::min(cs, std::fabs(limAcc / smax));
            if (limAcc > 0 && smin != 0)
                cs = std::min(cs, std::fabs(limAcc / smin));
            // A section the solver could not verify counts as failed whatever its stresses, which
            // also makes a tube grow.
            if (s.Codice != SC_Verificata)
                cs = 0;
            // The first axis always fills the results; the second replaces them only with a
            // smaller factor, so the stresses reported all belong to one axis.
            if (k == 0 || cs < best) {
                x = k == 0;
                best = cs;
                r.Nrd_SigmaCls = sc;
                r.MrdX_SigmaAcc_Max = smax;
                r.MrdX_SigmaAcc_Min = smin;
            }
        }
        r.CoeffSicPreFle = best;
        r.MxSoll = a.Mx, r.MySoll = a.My;
        (void)x;
    }
    // Shear on the steel.
    const double f = tensioni ? (limAcc > 0 ? limAcc : m.fyk / m.Gamma_CSAccCarp)
                              : m.fyk / (unitari ? 1.0 : m.Gamma_CSAccCarp);
    const int modo = tensioni ? 1 : 0;
    if (m.Tipo_MicroP == TTipoMicropalo::Tubo) {
        VerificaTaglioCamicia(modo, r.VRd_Tau_limiteCarp, r.Tau_Carp, Vsd, f, r.Area_Fe_Camicia / 2, r.CoeffSicTaglio);
    } else {
        // Flanges and web in cm² from mm: b = 100 and tf = 8 give 2 * 100 * 8 / 100 = 16. With a
        // tube as well, half of its area is added to each of the two.
        double Af = 2 * m.b * m.tf / 100, Aw = m.h * m.tw / 100;
        if (m.Tipo_MicroP == TTipoMicropalo::TuboEProfilo)
            Af += r.Area_Fe_Camicia / 2, Aw += r.Area_Fe_Camicia / 2;
        double Vg = 0;
        VerificaTaglioProfilato(modo, r.VRd_Tau_limiteCarp, Vg, Vx, Vy, f, Af, Aw, r.Tau_Carp, r.CoeffSicTaglio);
        r.Vsd = Vg;
    }
    v.passa = r.CoeffSicPreFle >= 1 && r.CoeffSicTaglio >= 1;
    return v;
}

// The next wall of a failing tube, within what can be made and grouted.
bool Cresci(const TMicropalo& m, double& t)
{
    const double ro = m.D_Cam / 2, ri = ro - t, rc = ri;
    // The wall grows by 0.5 mm at a time, and `t` changes only once every check has passed, so a
    // refusal leaves the caller's wall as it was.
    const double nuovo = t + 0.5;
    if (!(m.D_Cam - 2 * t >= 10) || !(m.D_Cam - 2 * nuovo >= 10))
        return false;
    // These limits look at the present wall, not the next one. For a 100 mm tube the inner radius
    // must exceed 25.5, so a 24 mm wall may still grow to 24.5, and there it stops.
    if (!(ri > ro / 2 && rc > ri / 2 && rc > ro / 2 + 0.5))
        return false;
    // The small tolerance lets a wall exactly equal to the maximum through despite rounding. The
    // flag lifts this limit but not the geometric ones.
    if (m.Spes_MAxCam > 0 && nuovo > m.Spes_MAxCam + 1e-9 && !m.Eseg_oltre_spess_max)
        return false;
    // The profile inside must still fit the thicker tube.
    if (m.Tipo_MicroP == TTipoMicropalo::TuboEProfilo && !(ro - nuovo > std::hypot(m.b / 2, m.h / 2)))
        return false;
    t = nuovo;
    return true;
}

void Controlla(const TMicropalo& m)
{
    if (ConTubo(m) && (!(m.D_Cam > 0) || !(m.Spes_MinCam > 0) || !(m.D_Cam - 2 * m.Spes_MinCam >= 10)))
        throw vantor::EMovra("Micropalo: camicia senza diametro o spessore validi");
    if (m.Tipo_MicroP != TTipoMicropalo::Tubo && (!(m.h > 0) || !(m.b > 0) || !(m.tw > 0) || !(m.tf > 0)))
        throw vantor::EMovra("Micropalo: profilo in acciaio senza dimensioni");
    // The tube is in mm and the borehole in cm, hence the division by 10. A tube exactly as wide
    // as the borehole is accepted.
    if (!(m.D > 0) || (ConTubo(m) && m.D_Cam / 10 > m.D))
        throw vantor::EMovra("Micropalo: perforazione assente o più stretta della camicia");
    if (!(m.fyk > 0) || !(m.fck > 0))
        throw vantor::EMovra("Micropalo: acciaio o malta senza resistenza");
}

} // namespace

TRisultatiM VerificaSezioniMicropalo(bool tensioni, bool taglio, double t0, double limCls, double limAcc, bool unitari,
                                     const TMicropalo& m, const std::vector<TAzioneMicropalo>& sezioni,
                                     std::vector<TRisultatiM>& perSezione, double& tRichiesto)
{
    Controlla(m);
    // Each section is checked with the largest shear of the whole combination, not its own. The
    // three maxima are independent: (30, 0) in one section and (0, 40) in another give Vsd = 40,
    // Vx = 30 and Vy = 40.
    double Vsd = 0, Vx = 0, Vy = 0;
    if (taglio)
        for (const auto& a : sezioni) {
            Vsd = std::max(Vsd, std::hypot(a.Vx, a.Vy));
            Vx = std::max(Vx, std::fabs(a.Vx));
            Vy = std::max(Vy, std::fabs(a.Vy));
        }
    perSezione.clear();
    tRichiesto = t0;
    for (std::size_t i = 0; i < sezioni.size(); ++i) {
        // Every section starts again from t0, so its result shows the wall that it needs by
        // itself.
        double t = t0;
        auto v = ValutaSezione(tensioni, t, limCls, limAcc, unitari, m, sezioni[i], Vsd, Vx, Vy);
        // Ends when the section passes or the wall can grow no more; in the second case the last
        // failing result is kept.
        while (!v.passa && ConTubo(m) && Cresci(m, t))
            v = ValutaSezione(tensioni, t, limCls, limAcc, unitari, m, sezioni[i], Vsd, Vx, Vy);
        v.r.Sezione = static_cast<int>(i) + 1;
        if (tensioni)
            v.r.SigmaLim_Cls = limCls, v.r.SigmaLimAcc = limAcc;
        perSezione.push_back(v.r);
        tRichiesto = std::max(tRichiesto, t);
    }
    // The thickest tube governs, then the least factor; the shear from the
    // section with the least shear factor.
    TRisultatiM g;
    const TRisultatiM* pf = nullptr;
    const TRisultatiM* pt = nullptr;
    for (const auto& r : perSezione) {
        // Walls of 5, 6 and 6 mm with factors 0.9, 1.05 and 1.02 make the third section govern:
        // the wall comes first, even against a lower factor on a thinner one.
        if (!pf || r.Spes_Cam > pf->Spes_Cam || (r.Spes_Cam == pf->Spes_Cam && r.CoeffSicPreFle < pf->CoeffSicPreFle))
            pf = &r;
        if (!pt || r.CoeffSicTaglio < pt->CoeffSicTaglio)
            pt = &r;
    }
    if (pf) {
        g = *pf;
        g.Vsd = pt->Vsd, g.VRd_Tau_limiteCarp = pt->VRd_Tau_limiteCarp, g.Tau_Carp = pt->Tau_Carp;
        g.CoeffSicTaglio = pt->CoeffSicTaglio;
    } else {
        // With no sections the summary keeps its large default factors, so an empty combination
        // never reads as a failure.
        g.Spes_Cam = ConTubo(m) ? t0 : 0.0;
    }
    if (tensioni)
        g.SigmaLim_Cls = limCls, g.SigmaLimAcc = limAcc;
    return g;
}

TEsitoMicropalo VerificaMicropalo(const TMicropalo& m, const TPassiMicropalo& p)
{
    Controlla(m);
    TEsitoMicropalo e;
    const double t0 = ConTubo(m) ? m.Spes_MinCam : 0.0;
    double tMax = t0;   // the thickest wall the passes have needed so far
    std::vector<TRisultatiM> sez;
    // One pass: its combinations from `inizio` (or each from t0), the
    // governing summary the thickest tube, then the least factor.
    const auto passo = [&](const TCombinazioniMicropalo& c, bool tens, double lc, double la, bool unit, bool ogniDaMin,
                           double inizio) {
        TRisultatiM g;
        bool primo = true;
        double t = inizio, tPasso = inizio;
        double csTaglio = 1e300;
        TRisultatiM taglio;
        for (const auto& comb : c) {
            double tr = 0;
            const auto r = VerificaSezioniMicropalo(tens, true, ogniDaMin ? t0 : t, lc, la, unit, m, comb, sez, tr);
            // Carries the wall on to the next combination, so within such a pass it never gets
            // thinner. With `ogniDaMin` each combination starts from the minimum instead.
            if (!ogniDaMin)
                t = tr;
            tPasso = std::max(tPasso, tr);
            if (primo || r.Spes_Cam > g.Spes_Cam || (r.Spes_Cam == g.Spes_Cam && r.CoeffSicPreFle < g.CoeffSicPreFle))
                g = r;
            if (primo || r.CoeffSicTaglio < csTaglio)
                csTaglio = r.CoeffSicTaglio, taglio = r;
            primo = false;
        }
        if (!primo) {
            g.Vsd = taglio.Vsd, g.VRd_Tau_limiteCarp = taglio.VRd_Tau_limiteCarp, g.Tau_Carp = taglio.Tau_Carp;
            g.CoeffSicTaglio = taglio.CoeffSicTaglio;
        }
        // Raises the wall shared by all passes; the calls below read it as their starting wall, so
        // they cannot be reordered freely.
        tMax = std::max(tMax, tPasso);
        return g;
    };
    if (p.tensioniAmmissibili) {
        e.RisultSLU_TA = passo(p.slu, true, p.sigmaAmmCls, p.sigmaAmmAcc, false, true, t0);
    } else {
        // The summary of this first ultimate pass is dropped: it only serves to set tMax for the
        // passes that follow.
        passo(p.slu, false, 0, 0, false, true, t0);
        if (p.eseguiR) {
            e.RisultSLE_R = passo(p.sleR, true, p.limClsR, p.limAccR, false, false, tMax);
            if (e.RisultSLE_R.CoeffSicPreFle < 1)
                e.RisultSLE_R.Coderror_PreFle = p.normativaStorica ? 162 : 163;
        }
        if (p.eseguiQP) {
            e.RisultSLE_QP = passo(p.sleQP, true, p.limClsQP, p.limAccQP, false, false, tMax);
            if (e.RisultSLE_QP.CoeffSicPreFle < 1)
                e.RisultSLE_QP.Coderror_PreFle = 165;
        }
        if (p.eseguiF) {
            e.RisultSLE_F = passo(p.sleF, true, p.limClsF, p.limAccF, false, false, tMax);
            if (e.RisultSLE_F.CoeffSicPreFle < 1)
                e.RisultSLE_F.Coderror_PreFle = 164;
        }
        if (p.eseguiSld) {
            e.RisultSLD = passo(p.sld, false, 0, 0, true, false, tMax);
            if (e.RisultSLD.CoeffSicPreFle < 1)
                e.RisultSLD.Coderror_PreFle = 166;
            if (e.RisultSLD.CoeffSicTaglio < 1)
                e.RisultSLD.Coderror_Taglio = 167;
        }
        // The ultimate pass is repeated because the others may have thickened the tube. If it
        // first needed 7 mm and the rare pass 8, the reported factors start from 8.
        e.RisultSLU_TA = passo(p.slu, false, 0, 0, false, false, tMax);
    }
    if (e.RisultSLU_TA.CoeffSicPreFle < 1)
        e.RisultSLU_TA.Coderror_PreFle = 160;
    if (e.RisultSLU_TA.CoeffSicTaglio < 1)
        e.RisultSLU_TA.Coderror_Taglio = 161;
    e.SpessoreRichiesto = ConTubo(m) ? tMax : 0.0;
    // The wall can exceed the maximum when the flag allows it or when the minimum wall is already
    // larger than the maximum; the result then carries this code.
    if (ConTubo(m) && m.Spes_MAxCam > 0 && tMax > m.Spes_MAxCam + 1e-9)
        e.RisultSLU_TA.CoderrorCamicia = 168;
    return e;
}

} // namespace checks
