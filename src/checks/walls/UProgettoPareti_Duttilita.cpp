// Ductility and deformation capacity of a reinforced-concrete wall's
// storey: the curvature ductility of its critical section against the
// demand of the behaviour factor (NTC 2018 §7.4.4.5, §7.4.6.2.4, EN 1998-1
// 5.4.3.4.2), and the chord rotation at yield and at collapse of an
// existing wall against its demand (Circolare 2019 C8.7.2.3.2, EN 1998-3
// A.3.2.2, A.3.2.3).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UDuttilitaSezioni.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/existing/URotazioniCorda.h"

namespace checks {

namespace {

bool FinitoPositivoDuttPar(double v) { return std::isfinite(v) && v > 0; }

void SingleDuttPar(uint8_t* b, std::size_t off, double v)
{
    // Non-finite values are stored as zero, and the clamp keeps a large double within float range
    // before the cast. The copy by bytes lets the offset be unaligned.
    const float f = std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.4e38, 3.4e38)) : 0.0f;
    std::memcpy(b + off, &f, 4);
}

// The rows of the layout of `d`: the designed ones, else rows evenly laid
// from the cover plus half a bar at each end, at most `PassoVerticali`
// apart.
std::vector<double> RigheDuttPar(const TDatiPareteCA& d)
{
    if (!d.PosizioniVerticali.empty())
        return d.PosizioniVerticali;
    std::vector<double> r;
    // An empty result tells the callers that no layout can be built; both then return before
    // calling the section engine.
    if (!(d.FiVerticali > 0) || !FinitoPositivoDuttPar(d.PassoVerticali))
        return r;
    const double a = AffondamentoVerticaliPareteCA(d, d.FiVerticali);
    const double u = d.L - 2 * a;
    if (!(u > 0))
        return r;
    // Rounding up keeps the spacing within the limit: u = 210 at 20 gives 11 intervals of about
    // 19.1, so 12 rows. The small subtraction stops rounding noise in an exact multiple, such as
    // 200 at 20, from adding an interval.
    const int n = static_cast<int>(std::ceil(u / d.PassoVerticali - 1e-9));
    for (int i = 0; i <= n; ++i)
        r.push_back(a + u * i / n);
    return r;
}

bool DatiBuoniDuttPar(const TDatiPareteCA& d)
{
    return FinitoPositivoDuttPar(d.L) && FinitoPositivoDuttPar(d.t) && FinitoPositivoDuttPar(d.fcd) &&
           FinitoPositivoDuttPar(d.fyd) && FinitoPositivoDuttPar(d.Es) && d.FiVerticali > 0;
}

} // namespace

double DomandaDuttilitaCurvaturaParete(double q0, double MEd, double MRd, double TC, double T1)
{
    // The behaviour factor is scaled down, or up, by how much of the resistance is used: q0 = 3
    // with MEd 800 and MRd 1000 gives q = 2.4. Without a usable MRd or MEd, q0 stands as given.
    double q = q0;
    if (std::isfinite(MEd) && FinitoPositivoDuttPar(std::fabs(MRd)))
        q = q0 * std::fabs(MEd) / std::fabs(MRd);
    // The floor of 1 keeps the demand from falling below 1.2.
    if (!std::isfinite(q) || q < 1)
        q = 1;
    // With q = 2.4 this branch gives 4.56; below, TC = 0.5 and T1 = 0.25 give 7.92. The two
    // formulas agree at T1 = TC, so the demand has no jump there. An unusable period also ends up
    // here.
    if (!FinitoPositivoDuttPar(T1) || !(TC >= 0) || T1 >= TC)
        return 1.2 * (2 * q - 1);
    return 1.2 * (1 + 2 * (q - 1) * TC / T1);
}

TDuttilitaCurvaturaParete DuttilitaCurvaturaParete(const TDatiPareteCA& d, double NEd, double MuEd, double alfaOmegaWd)
{
    TDuttilitaCurvaturaParete r;
    // Set before the input checks, so a wall with unusable data still counts as run and
    // ScriviDuttilitaElementoPareteCA writes its block.
    r.Eseguita = true;
    r.N = NEd;
    r.MuEd = std::isfinite(MuEd) ? MuEd : 0.0;
    TDatiPareteCA dd = d;
    // The copy carries explicit rows, so the section is built from the same layout whether it was
    // designed or derived from the spacing.
    dd.PosizioniVerticali = RigheDuttPar(d);
    if (!DatiBuoniDuttPar(d) || dd.PosizioniVerticali.empty() || !std::isfinite(NEd) || !std::isfinite(MuEd) ||
        !std::isfinite(alfaOmegaWd))
        return r;
    // Confinement raises the ultimate concrete strain: 0.0035 with alfaOmegaWd = 0.10 becomes
    // 0.0135. A negative value counts as no confinement.
    r.EpsCuConf = d.EpsCu + 0.1 * std::max(0.0, alfaOmegaWd);
    TIngressiDuttilita in;
    in.NEd = NEd;
    in.Snervamento = {d.fcd, d.EpsC2, d.EpsCu, d.fyd, d.Es, d.EpsUd, 1.0};
    // Yield and ultimate share all the material data except the concrete's ultimate strain, so the
    // copy must come before that strain is replaced.
    in.Ultimo = in.Snervamento;
    in.Ultimo.eps_cu = r.EpsCuConf;
    TCapacitaDuttilita c;
    CalcolaCapacitaDuttilitaCurvatura(SezioneBandePareteCA(dd, false), in, c);
    if (c.Esito != quarnet::EsitoSezioneOk || !(c.Capacita > 0) || !std::isfinite(c.Capacita))
        return r;
    r.PhiY = c.CurvSnerv;
    r.PhiYEquiv = c.CurvSnervEquiv;
    r.PhiU = c.CurvUltima;
    r.MuPhi = c.Capacita;
    // With no positive demand the ratio has no meaning, so the coefficient takes its upper cap and
    // the check passes.
    r.Coeff = r.MuEd > 0 ? std::min(r.MuPhi / r.MuEd, 100000.0) : 100000.0;
    r.Verificata = r.Coeff >= 1.0;
    return r;
}

TCapacitaDeformazioneParete CapacitaDeformazioneParete(const TDatiPareteCA& d, const TDatiCapacitaDeformazioneParete& c)
{
    TCapacitaDeformazioneParete r;
    r.Eseguita = true;
    r.Domanda = std::isfinite(c.Domanda) ? std::fabs(c.Domanda) : 0.0;
    const std::vector<double> righe = RigheDuttPar(d);
    // M and V must both be non-zero, because the shear span is their ratio and later multiplies
    // the demand.
    if (!FinitoPositivoDuttPar(d.L) || !FinitoPositivoDuttPar(d.t) || righe.empty() || d.FiVerticali == 0 ||
        !FinitoPositivoDuttPar(c.fc) || !FinitoPositivoDuttPar(c.fy) || !std::isfinite(c.N) ||
        !FinitoPositivoDuttPar(std::fabs(c.M)) || !FinitoPositivoDuttPar(std::fabs(c.V)) || !std::isfinite(c.Domanda))
        return r;
    // The shear span of the storey: M/V at its bottom end.
    r.Lv = std::fabs(c.M) / std::fabs(c.V);
    // The section centred, bent in the wall's plane: y along the wall.
    quarnet::TSezioneNew sez;
    quarnet::TPoligonoSezione p;
    const float hx = static_cast<float>(d.t / 2), hy = static_cast<float>(d.L / 2);
    p.Vertici = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
    sez.Poligoni.push_back(p);
    // The same depth places the bars from the wall's faces and, in derived layouts, the end rows
    // from its ends.
    const double a = AffondamentoVerticaliPareteCA(d, d.FiVerticali);
    for (double y : righe)
        for (double x : {-d.t / 2 + a, d.t / 2 - a}) {
            quarnet::TFerroSezione f;
            f.X = static_cast<float>(x);
            // Rows are measured from one end of the wall, the section from its centre: with L =
            // 400, a row at 5 goes to -195.
            f.Y = static_cast<float>(y - d.L / 2);
            f.DiamNom = d.FiVerticali;
            f.Diam = static_cast<float>(d.FiVerticali);
            sez.Ferri.push_back(f);
        }
    TMaterialiCorda m;
    m.fc = c.fc;
    m.fy = c.fy;
    // The fallback is the Eurocode 2 modulus formula, which works in MPa: fc is divided by 10 to
    // enter it and the result multiplied by 10 to return. For fc = 300 it gives about 306000.
    m.Ec = FinitoPositivoDuttPar(c.Ec) ? c.Ec : 10 * 22000 * std::pow((c.fc / 10) / 10, 0.3);
    TDomandaCorda dom;
    dom.N = c.N;
    dom.M = std::fabs(c.M);
    dom.Lv = r.Lv;
    // The rotation demand is passed as a displacement over the shear span: 0.01 over 300 is 3.
    dom.Delta = r.Domanda * r.Lv;
    // The section engine's yield and collapse planes, as the assessment's
    // walls take them, so that one wall gets one θu on both roads; θu
    // whole here, the life-safety three quarters below.
    TPacchettoCorda o;
    o.R2 = c.DettagliSismici;
    o.R5 = true;
    const TEsitoRotazioneCorda u = VerificaRotazioneParetePacchetto(sez, d.L, true, m, o, dom);
    r.Lpl = u.Lpl;
    r.PhiY = u.PhiY;
    r.PhiU = u.PhiU;
    r.ThetaY = u.ThetaY;
    // The two rotations are kept whole, even when the checks below reject the capacity.
    r.ThetaU = u.ThetaU;
    // Damage limitation: θy; life safety: 3/4 θu (C8.7.2.3.2); collapse: θu.
    r.Capacita = c.Stato == 1 ? r.ThetaY : c.Stato == 8 ? r.ThetaU : 0.75 * r.ThetaU;
    // A capacity from a run that did not converge is zeroed, and the return comes before the
    // coefficient is computed.
    if (!u.Convergenza || !(r.Capacita > 0) || !std::isfinite(r.Capacita)) {
        r.Capacita = 0;
        return r;
    }
    // A demand of practically zero would make the division blow up, so it gets the cap directly.
    r.Coeff = r.Domanda > 1e-14 ? std::min(r.Capacita / r.Domanda, 100000.0) : 100000.0;
    r.Verificata = r.Coeff >= 1.0;
    return r;
}

// Writes up to three results into the element record e. A null result pointer skips its block,
// which then stays cleared; each block written also sets its run flag and an outcome code, 0 when
// verified.
void ScriviDuttilitaElementoPareteCA(const TDuttilitaCurvaturaParete* curv, const TRisultatoDuttilitaAperture* dett,
                                     double bc, const TCapacitaDeformazioneParete* cap,
                                     const TDatiCapacitaDeformazioneParete* datiCap, uint8_t* e)
{
    using namespace ElemPareteCA;
    uint8_t* eff = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    uint8_t* flag = e + Effettuate;
    // Each length is the distance to the next offset, so CapDef, DuttConf, DuttDett and Effettuate
    // must stay in ascending order. Clearing first keeps values of an earlier run from surviving
    // in a skipped block.
    std::memset(e + CapDef, 0, DuttConf - CapDef);
    std::memset(e + DuttConf, 0, DuttDett - DuttConf);
    std::memset(e + DuttDett, 0, Effettuate - DuttDett);
    flag[EffCapDef] = flag[EffDuttConf] = flag[EffDuttDett] = 0;
    eff[CodCapDef] = eff[CodDuttConf] = eff[CodDuttDett] = 0;
    if (cap && cap->Eseguita) {
        namespace B = BloccoCapDefParete;
        uint8_t* b = e + CapDef;
        // The axial force and moment come from the input data, zero when it is not given.
        SingleDuttPar(b, B::Nsd, datiCap ? datiCap->N : 0.0);
        SingleDuttPar(b, B::Msd, datiCap ? std::fabs(datiCap->M) : 0.0);
        SingleDuttPar(b, B::Domanda, cap->Domanda);
        // This is the capacity for the limit state checked: three quarters of θu at life safety,
        // θy at damage limitation.
        SingleDuttPar(b, B::ThetaU, cap->Capacita);
        SingleDuttPar(b, B::Coeff, cap->Coeff);
        SingleDuttPar(b, B::ThetaY, cap->ThetaY);
        SingleDuttPar(b, B::PhiY, cap->PhiY);
        SingleDuttPar(b, B::PhiU, cap->PhiU);
        SingleDuttPar(b, B::Lv, cap->Lv);
        SingleDuttPar(b, B::Lpl, cap->Lpl);
        b[B::Stato] = datiCap ? datiCap->Stato : 0;
        flag[EffCapDef] = 1;
        eff[CodCapDef] = cap->Verificata ? 0 : CodPareteCACapacitaDeformazione;
    }
    if (curv && curv->Eseguita) {
        namespace B = BloccoDuttConfParete;
        uint8_t* b = e + DuttConf;
        SingleDuttPar(b, B::Nsd, curv->N);
        // The equivalent yield curvature goes into the record, not the PhiY member of the result.
        SingleDuttPar(b, B::PhiY, curv->PhiYEquiv);
        SingleDuttPar(b, B::PhiU, curv->PhiU);
        SingleDuttPar(b, B::MuPhi, curv->MuPhi);
        SingleDuttPar(b, B::MuEd, curv->MuEd);
        SingleDuttPar(b, B::Coeff, curv->Coeff);
        flag[EffDuttConf] = 1;
        eff[CodDuttConf] = curv->Verificata ? 0 : CodPareteCADuttilitaCurvatura;
    }
    // Here the pointer alone decides: no Eseguita member is consulted, so the caller passes null
    // when the detailing check was not run.
    if (dett) {
        namespace B = BloccoDuttDettParete;
        uint8_t* b = e + DuttDett;
        SingleDuttPar(b, B::Alfa, dett->Alfa);
        SingleDuttPar(b, B::OmegaWd, dett->OmegaWd);
        SingleDuttPar(b, B::MuEd, dett->MuPhi);
        SingleDuttPar(b, B::NuD, dett->NuD);
        SingleDuttPar(b, B::OmegaV, dett->OmegaV);
        SingleDuttPar(b, B::EpsSyd, dett->EpsSyd);
        SingleDuttPar(b, B::Bc, bc);
        SingleDuttPar(b, B::B0, dett->b0);
        SingleDuttPar(b, B::AlfaOmega, dett->AlfaOmega);
        SingleDuttPar(b, B::Richiesto, dett->Richiesto);
        SingleDuttPar(b, B::Passo, dett->Passo);
        b[B::Esito] = dett->Verificata ? 1 : 0;
        b[B::FiStaffe] = dett->FiStaffe;
        flag[EffDuttDett] = 1;
        eff[CodDuttDett] = dett->Verificata ? 0 : CodPareteCADuttilitaDettagli;
    }
}

} // namespace checks
