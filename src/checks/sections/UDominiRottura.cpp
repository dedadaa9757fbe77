/*
 * Computes axial force and bending resistance domains of reinforced-concrete sections, and the
 * safety factor of a demand against them, at the ultimate state or at first yield. The public
 * entries first merge steel and concrete into one material set and append the extra parts to a
 * copy of the section. Without FRP, the section is loaded into working copies turned to face each
 * moment sign, and a plane search at a given axial force supplies the domain points and the
 * factor. With FRP strips the strain-field functions do that work instead. No state is kept
 * between calls: results travel through reference arguments, and an outcome code tells whether
 * they can be used.
 */
#include "checks/sections/UDominiRottura.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "checks/sections/UCampiDeformazione.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"

namespace checks {

namespace {

// Beyond every axial force a section can carry: the plane searches stop at
// their bounding plane.
constexpr double NOltreLimitiDomRott = 1.0e20;

bool FinitoDomRott(double v) { return std::isfinite(v); }

// The plane of one family carrying N on a turned working section.
struct TPianoDomRott {
    // M2 is the second moment component of the same plane; the uniaxial domains and factors read M
    // alone.
    double N = 0, M = 0, M2 = 0;
    uint8_t Campo = 0;
};
// Both branches bring their result to the same form. The ultimate search supplies its own field
// number, while the first-yield search returns a strain state from which the number is worked out
// here.
TPianoDomRott PianoDomRott(const quarnet::TSezioneLavoro& L, double N, const quarnet::TMaterialiSLU& m,
                           bool snervamento)
{
    TPianoDomRott p;
    if (!snervamento) {
        quarnet::TRisultatoFlessione r;
        quarnet::PianoUltimoSezione(L, N, m, r);
        p.N = r.NRd;
        p.M = r.MRd;
        p.M2 = r.MRd2;
        p.Campo = r.Campo;
        return p;
    }
    TStatoPianoSezione s;
    PianoPrimoSnervamento(L, N, m.eps_c2, m, s);
    p.N = s.N;
    p.M = s.M;
    p.M2 = s.M2;
    const double eyd = m.fyd / m.Es;
    // The tests run in order, so a later one can assume the earlier ones failed. An edge without
    // compression gives 1, and the negated comparison sends a NaN strain there too. Nearly zero
    // curvature gives 6 before the bar strain is looked at.
    if (!(s.EpsBordo > 0))
        p.Campo = 1;
    else if (std::fabs(s.Curvatura) < 1e-12)
        p.Campo = 6;
    else if (s.EpsFerro <= -eyd * (1 - 1e-6))
        p.Campo = 2;
    else if (s.EpsFerro < 0)
        p.Campo = 4;
    else
        p.Campo = 5;
    return p;
}

// The factor of a demand against the N-M domain of the two turned working
// sections (L0 the compressed side towards +y, L1 towards -y): `lato` the
// section whose plane gives it (0 or 1), -1 when no plane does.
double CoeffDomandaDomRott(const quarnet::TSezioneLavoro& L0, const quarnet::TSezioneLavoro& L1,
                           const quarnet::TMaterialiSLU& m, bool snervamento, double fattore, double NEd, double MEd,
                           double NMin, double NMax, int& lato)
{
    // Stays -1 on the early returns below, so a caller that needs a plane must have its own
    // fallback.
    lato = -1;
    // Outside the axial range no moment can be carried, so the factor becomes a ratio of axial
    // forces without `fattore`: NMax 200000 against NEd 250000 gives 0.8.
    if (NEd > NMax)
        return std::min(quarnet::SentinellaCoeffSic, std::fabs(NMax / NEd));
    if (NEd < NMin)
        return std::min(quarnet::SentinellaCoeffSic, std::fabs(NMin / NEd));
    // A moment under 1 daN·cm counts as none. With the axial force already within range, the
    // factor is the sentinel, and the division by MEd below is avoided.
    if (std::fabs(MEd) < 1.0)
        return quarnet::SentinellaCoeffSic;
    double c = 0;
    int i = 0;
    for (const auto* L : {&L0, &L1}) {
        const TPianoDomRott p = PianoDomRott(*L, NEd, m, snervamento);
        // The axial force is held at NEd and only moments are compared. A plane counts if its
        // moment has the demand's sign, and the larger ratio wins: M 3000000, fattore 0.9 and MEd
        // 2000000 give 1.35. If neither plane qualifies, the factor is 0.
        if (p.M * MEd > 0 && p.M * fattore / MEd > c) {
            c = p.M * fattore / MEd;
            lato = i;
        }
        ++i;
    }
    return std::min(quarnet::SentinellaCoeffSic, c);
}

// The N-M domain of a checked section about its X axis.
TEsitoDominio DominioNMDomRott(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m, bool snervamento,
                        double fattore, double MEd, double NEd, TVetPointD_L& punti, int puntiLato = PuntiLatoDominioNM)
{
    punti.clear();
    TEsitoDominio e;
    // The checks are chained so that the first failure keeps its code. The section is examined
    // last, and on failure the point list stays empty.
    e.Esito = quarnet::ControllaMateriali(m.fcd, m.eps_c2, m.eps_cu, m.fyd, m.Es, m.eps_ud, m.k);
    if (e.Esito == quarnet::EsitoSezioneOk && (!FinitoDomRott(fattore) || !FinitoDomRott(MEd) || !FinitoDomRott(NEd) || !(fattore > 0)))
        e.Esito = quarnet::EsitoSezioneValoreNonNumerico;
    // P10 shapes the concrete law only when the parabola-rectangle is off, so it is tested only
    // then. It must be finite and at least 1, meaning the final branch may not descend.
    if (e.Esito == quarnet::EsitoSezioneOk && !m.ParabRett && !(m.P10 >= 1 && FinitoDomRott(m.P10)))
        e.Esito = quarnet::EsitoSezioneMaterialeNonValido;
    if (e.Esito == quarnet::EsitoSezioneOk)
        e.Esito = quarnet::ControllaSezione(sez);
    if (e.Esito != quarnet::EsitoSezioneOk)
        return e;
    // The two moment signs: the compressed side towards +y, then towards -y.
    quarnet::TSezioneLavoro L0, L1;
    quarnet::CaricaSezioneLavoro(sez, {}, false, L0);
    // The copy is taken before turning because the turn changes the working section in place.
    L1 = L0;
    quarnet::RuotaSezioneLavoro(L0, 0.0);
    quarnet::RuotaSezioneLavoro(L1, std::numbers::pi);
    const TPianoDomRott tMin = PianoDomRott(L0, -NOltreLimitiDomRott, m, snervamento);
    const TPianoDomRott tMax = PianoDomRott(L0, NOltreLimitiDomRott, m, snervamento);
    e.NMin = tMin.N;
    e.NMax = tMax.N;
    // Written as a negation so that NaN limits are refused along with an empty or reversed range.
    if (!(e.NMax > e.NMin)) {
        e.Esito = quarnet::EsitoSezioneSenzaArea;
        return e;
    }
    const int n = std::max(puntiLato, 2);
    std::vector<double> Ns(n + 1);
    // Cosine spacing crowds the axial forces towards both ends of the range. With n = 4 the
    // fractions are 0, 0.146, 0.5, 0.854 and 1.
    for (int i = 0; i <= n; ++i)
        Ns[i] = e.NMin + (e.NMax - e.NMin) * (0.5 - 0.5 * std::cos(std::numbers::pi * i / n));
    // Each end is stored once and each side adds n - 1 inner points, 2n in all: n = 4 gives 8.
    punti.reserve(2 * n);
    // The uniform planes at both ends are the same for both signs; their
    // moment is that of the resultant off the concrete centroid.
    punti.push_back({tMin.N, tMin.M * fattore, tMin.Campo});
    for (int i = 1; i < n; ++i) {
        const TPianoDomRott p = PianoDomRott(L0, Ns[i], m, snervamento);
        punti.push_back({p.N, p.M * fattore, p.Campo});
    }
    punti.push_back({tMax.N, tMax.M * fattore, tMax.Campo});
    // Runs backwards from NMax to NMin so that the points follow the outline in one continuous
    // turn. The first point is not repeated at the end.
    for (int i = n - 1; i >= 1; --i) {
        const TPianoDomRott p = PianoDomRott(L1, Ns[i], m, snervamento);
        punti.push_back({p.N, p.M * fattore, p.Campo});
    }
    int lato = -1;
    e.CoeffSic = CoeffDomandaDomRott(L0, L1, m, snervamento, fattore, NEd, MEd, e.NMin, e.NMax, lato);
    return e;
}

// The turn function takes the wider section type, so the base part is copied into a fresh one
// whose other fields keep their defaults.
quarnet::TSezioneNew SezioneQuartoGiroDomRott(const quarnet::TSezioneNew& sez)
{
    quarnet::TSezTrasvNew t;
    static_cast<quarnet::TSezioneNew&>(t) = sez;
    return quarnet::ruotaRiferimento_SezTrasv(t, std::numbers::pi / 2);
}

} // namespace

// First yield replaces the ultimate state only for non-dissipative members under these two codes;
// every other combination gets the ultimate domain.
bool SnervamentoDomRott(vantor::TNormativa norma, bool nonDissipativo)
{
    return nonDissipativo && (norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018);
}

// Steel values come from `acciaio` and the concrete ones are overwritten. On a failure code `m`
// may already be partly filled, so callers must test the result before using it.
int MaterialiDominio(const quarnet::TMaterialiSLU& acciaio, const TCalcestruzzoDominio& cls, bool confinato,
                     quarnet::TMaterialiSLU& m)
{
    m = acciaio;
    m.eps_c2 = cls.eps_c2;
    m.ParabRett = true;
    m.P10 = 1.0;
    if (!confinato) {
        m.fcd = cls.fcd;
        m.eps_cu = cls.eps_cu;
    } else {
        m.eps_cu = cls.eps_ccu;
        // `cima` is the stress at eps_c2, found by going back down the hardening branch from fcc
        // at eps_ccu. With fcc 250, slope 5000, eps_c2 0.002 and eps_ccu 0.008 it is 250 - 30 =
        // 220. A negative slope is taken as flat, which leaves `cima` equal to fcc.
        const double cima = cls.fcc - std::max(0.0, cls.Pendenza) * (cls.eps_ccu - cls.eps_c2);
        // The slope needs its own test: std::max(0.0, NaN) returns 0.0, so a NaN slope would
        // otherwise give a plausible `cima`.
        if (!FinitoDomRott(cima) || !(cima > 0) || !FinitoDomRott(cls.Pendenza))
            return quarnet::EsitoSezioneMaterialeNonValido;
        m.fcd = cima;
        // A rising branch is passed on as the ratio of final to peak stress, 250 / 220 = 1.136 in
        // the case above. A flat one keeps the parabola-rectangle with P10 = 1.
        if (cls.Pendenza > 0) {
            m.ParabRett = false;
            m.P10 = cls.fcc / cima;
        }
    }
    return quarnet::ControllaMateriali(m.fcd, m.eps_c2, m.eps_cu, m.fyd, m.Es, m.eps_ud, m.k);
}

// Returns false with an emptied section when the shape cannot be laid out. Bars that are left out
// do not change the result, so true does not mean that every point became a bar.
bool Da_SezioneRidottaPilastro_A_TSezioneNew(const TFormaCLS& f, const vantor::TVetPointS& punti,
                                             const std::vector<float>& diametri, quarnet::TSezioneNew& sez)
{
    sez = {};
    if (!quarnet::DisponiVerticiSezioneGen(f.Forma, f.B, f.H, f.Raggio, f.SbSupSx, f.SbSupDx, f.SbInfSx, f.SbInfDx,
                                           f.HSup, f.HMed, f.HInf, sez)) {
        sez = {};
        return false;
    }
    // Stops at the shorter list, so a point without a diameter, or the reverse, is ignored.
    for (std::size_t i = 0; i < punti.size() && i < diametri.size(); ++i) {
        const float d = diametri[i];
        if (!(d > 0) || !std::isfinite(d))
            continue;
        quarnet::TFerroSezione b;
        b.X = punti[i].X;
        b.Y = punti[i].Y;
        b.Diam = d;
        // The nominal diameter is rounded and held within 1 to 255 to fit its byte: 0.3 becomes 1
        // and 300 becomes 255. Diam keeps the unrounded value.
        b.DiamNom = static_cast<uint8_t>(std::clamp(std::lround(d), 1L, 255L));
        sez.Ferri.push_back(b);
    }
    return true;
}

// Works on a copy, leaving the caller's section as it was. The parts join as solid polygons and so
// follow the same concrete law as the rest of the section.
quarnet::TSezioneNew SezioneConParti(const quarnet::TSezioneNew& sez, const TVetVertSez& parti)
{
    quarnet::TSezioneNew s = sez;
    for (const auto& p : parti) {
        quarnet::TPoligonoSezione q;
        q.TipoPoligono = quarnet::PoligonoPieno;
        q.Vertici = p.Vertici;
        s.Poligoni.push_back(std::move(q));
    }
    return s;
}

TEsitoDominio CostruisciDomRott(vantor::TNormativa norma, bool nonDissipativo, double fattore,
                                const quarnet::TMaterialiSLU& m, double MEd, double NEd,
                                const quarnet::TSezioneNew& sez, TVetPointD_L& punti, int puntiLato)
{
    return DominioNMDomRott(sez, m, SnervamentoDomRott(norma, nonDissipativo), fattore, MEd, NEd, punti, puntiLato);
}

// Turns the section by a quarter and reuses the same domain routine, so MEd must be the moment
// about the other axis. The number of points per side is the default one.
TEsitoDominio CostruisciDomRott_RuotaSez(vantor::TNormativa norma, bool nonDissipativo, double fattore,
                                         const quarnet::TMaterialiSLU& m, double MEd, double NEd,
                                         const quarnet::TSezioneNew& sez, TVetPointD_L& punti)
{
    return DominioNMDomRott(SezioneQuartoGiroDomRott(sez), m, SnervamentoDomRott(norma, nonDissipativo), fattore, MEd, NEd,
                     punti);
}

namespace {

// The N-M domain with FRP strips, through the strain fields that know them.
TEsitoDominio DominioFrpDomRott(const quarnet::TSezioneNew& s, const quarnet::TMaterialiSLU& m, const TvetFRP& frp,
                                double fattore, double MEd, double NEd, bool direzioneY, TVetPointD_L& punti)
{
    // Points are appended to `punti` without clearing it first, so the caller must pass it empty.
    TEsitoDominio e;
    if (!FinitoDomRott(fattore) || !(fattore > 0) || !FinitoDomRott(MEd) || !FinitoDomRott(NEd)) {
        e.Esito = quarnet::EsitoSezioneValoreNonNumerico;
        return e;
    }
    quarnet::TSezTrasvNew st;
    static_cast<quarnet::TSezioneNew&>(st) = s;
    quarnet::TArrayP meta[2];
    // One half-domain per moment sign. M0 is passed as 0, so the strips start without initial
    // strain. `fattore` goes into the call, and the moments are therefore not scaled again below.
    for (int i = 0; i < 2; ++i) {
        const double segno = i == 0 ? 1.0 : -1.0;
        e.Esito = direzioneY
                      ? DominioResistenzaSezioneRuotata(false, m.ParabRett, frp.Punti, 0, 0, segno, m.fcd, m.eps_c2,
                                                        m.eps_cu, m.P10, 0, m.fyd, m.eps_ud, m.k, m.Es, frp.ffd,
                                                        frp.eps_fd, fattore, false, st, meta[i])
                      : DominioResistenzaSezioneCA(false, m.ParabRett, frp.Punti, 0, 0, segno, m.fcd, m.eps_c2,
                                                   m.eps_cu, m.P10, 0, m.fyd, m.eps_ud, m.k, m.Es, frp.ffd,
                                                   frp.eps_fd, fattore, false, s, meta[i]);
        if (e.Esito != quarnet::EsitoSezioneOk) {
            punti.clear();
            return e;
        }
    }
    for (const auto& p : meta[0])
        punti.push_back({p.N, p.M, p.Campo});
    // The second half is read in reverse so that it continues from where the first one ends,
    // giving a single outline.
    for (auto it = meta[1].rbegin(); it != meta[1].rend(); ++it)
        punti.push_back({it->N, it->M, it->Campo});
    if (punti.empty()) {
        e.Esito = quarnet::EsitoSezioneSenzaArea;
        return e;
    }
    // The axial limits are read off the points themselves, X being the axial force, as this route
    // runs no search for the bounding planes.
    e.NMin = e.NMax = punti.front().X;
    for (const auto& p : punti) {
        e.NMin = std::min(e.NMin, p.X);
        e.NMax = std::max(e.NMax, p.X);
    }
    uint8_t campo = 0, ignorato = 0;
    double NRd = 0, MRd = 0, x = 0, cs = 0;
    const int esito =
        direzioneY ? VerificaPressoflessioneSezioneRuotata(false, m.ParabRett, frp.Punti, 0, NEd, MEd, m.fcd, m.eps_c2,
                                                           m.eps_cu, m.P10, 0, m.fyd, m.eps_ud, m.k, m.Es, frp.ffd,
                                                           frp.eps_fd, campo, st, NRd, MRd, x, cs, ignorato, fattore)
                   : VerificaPressoflessioneSezioneCA(false, m.ParabRett, frp.Punti, 0, NEd, MEd, m.fcd, m.eps_c2,
                                                      m.eps_cu, m.P10, 0, m.fyd, m.eps_ud, m.k, m.Es, frp.ffd,
                                                      frp.eps_fd, campo, st, NRd, MRd, x, cs, ignorato, fattore);
    // The factor comes from a separate check at the demand. If that fails, the points already
    // built are dropped too, so a failed outcome never comes with a domain.
    if (esito != quarnet::EsitoSezioneOk) {
        e.Esito = esito;
        punti.clear();
        return e;
    }
    e.CoeffSic = cs;
    return e;
}

} // namespace

// This entry always works at the ultimate state. Strips decide the route: with any FRP point the
// strain fields are used, otherwise the plane search. In the Y direction the first route turns the
// section inside the called functions, the second turns it here.
TEsitoDominio CAM_DominioRott_FCRETTA(double fattore, const quarnet::TMaterialiSLU& acciaio,
                                      const TCalcestruzzoDominio& cls, double MEd, double NEd,
                                      const quarnet::TSezioneNew& sez, const TvetFRP& frp,
                                      const TVetVertSez& parti, TVetPointD_L& punti, bool confinato,
                                      bool direzioneY)
{
    punti.clear();
    quarnet::TMaterialiSLU m;
    TEsitoDominio e;
    e.Esito = MaterialiDominio(acciaio, cls, confinato, m);
    if (e.Esito != quarnet::EsitoSezioneOk)
        return e;
    const quarnet::TSezioneNew s = SezioneConParti(sez, parti);
    if (!frp.Punti.empty())
        return DominioFrpDomRott(s, m, frp, fattore, MEd, NEd, direzioneY, punti);
    return DominioNMDomRott(direzioneY ? SezioneQuartoGiroDomRott(s) : s, m, false, fattore, MEd, NEd, punti);
}

TEsitoDominio CAM_DominioRott_FC_Deviata(double fattore, const quarnet::TMaterialiSLU& acciaio,
                                         const TCalcestruzzoDominio& cls, double NEd, double MxEd, double MyEd,
                                         const quarnet::TSezioneNew& sez, const TVetVertSez& parti, int nPunti,
                                         TVetPointD_L& punti, bool confinato)
{
    punti.clear();
    quarnet::TMaterialiSLU m;
    TEsitoDominio e;
    e.Esito = MaterialiDominio(acciaio, cls, confinato, m);
    if (e.Esito == quarnet::EsitoSezioneOk &&
        (!FinitoDomRott(fattore) || !(fattore > 0) || !FinitoDomRott(NEd) || !FinitoDomRott(MxEd) || !FinitoDomRott(MyEd)))
        e.Esito = quarnet::EsitoSezioneValoreNonNumerico;
    if (e.Esito != quarnet::EsitoSezioneOk)
        return e;
    const quarnet::TSezioneNew s = SezioneConParti(sez, parti);
    e.Esito = quarnet::ControllaSezione(s);
    if (e.Esito != quarnet::EsitoSezioneOk)
        return e;
    quarnet::TSezioneLavoro L;
    quarnet::CaricaSezioneLavoro(s, {}, false, L);
    quarnet::RuotaSezioneLavoro(L, 0.0);
    // One orientation is enough for the axial limits, because a uniform strain plane gives the
    // same axial force whichever way the section is turned.
    e.NMin = PianoDomRott(L, -NOltreLimitiDomRott, m, false).N;
    e.NMax = PianoDomRott(L, NOltreLimitiDomRott, m, false).N;
    // At or beyond a limit there is no moment domain to draw. The outcome says so and the list
    // stays empty, but the factor is still set: NMax 300000 against NEd 400000 gives 0.75.
    if (NEd >= e.NMax || NEd <= e.NMin) {
        e.Esito = quarnet::EsitoSezioneOltreLimiti;
        e.CoeffSic = std::min(quarnet::SentinellaCoeffSic, std::fabs((NEd > 0 ? e.NMax : e.NMin) / NEd));
        return e;
    }
    std::vector<quarnet::TPuntoDominioDeviata> d;
    e.Esito = quarnet::DominioFlessioneDeviata(NEd, nPunti, m, s, d);
    if (e.Esito != quarnet::EsitoSezioneOk)
        return e;
    punti.reserve(d.size());
    // In this domain the point coordinates are the two resisting moments at the fixed NEd, not
    // axial force and moment.
    for (const auto& p : d)
        punti.push_back({p.MRx * fattore, p.MRy * fattore, p.Campo});
    quarnet::TRisultatoDeviata r;
    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(NEd, MxEd, MyEd, m, s, r);
    // The sentinel passes through unscaled; multiplied by a `fattore` below 1 it would turn into
    // an ordinary-looking factor.
    e.CoeffSic = r.CoeffSic >= quarnet::SentinellaCoeffSic ? r.CoeffSic
                                                           : std::min(quarnet::SentinellaCoeffSic, r.CoeffSic * fattore);
    return e;
}

void VerSez_FCR_CAM(double fattore, const quarnet::TMaterialiSLU& acciaio, const TCalcestruzzoDominio& cls,
                    double NEd, double MEd, const quarnet::TSezioneNew& sez, const TVetVertSez& parti, bool confinato,
                    bool direzioneY, quarnet::TRisultatoFlessione& r)
{
    r = {};
    quarnet::TMaterialiSLU m;
    r.Esito = MaterialiDominio(acciaio, cls, confinato, m);
    if (r.Esito == quarnet::EsitoSezioneOk && (!FinitoDomRott(fattore) || !(fattore > 0) || !FinitoDomRott(NEd) ||
                                               !FinitoDomRott(MEd)))
        r.Esito = quarnet::EsitoSezioneValoreNonNumerico;
    if (r.Esito != quarnet::EsitoSezioneOk)
        return;
    quarnet::TSezioneNew s = SezioneConParti(sez, parti);
    if (direzioneY)
        s = SezioneQuartoGiroDomRott(s);
    r.Esito = quarnet::ControllaSezione(s);
    if (r.Esito != quarnet::EsitoSezioneOk)
        return;
    quarnet::TSezioneLavoro L0, L1;
    quarnet::CaricaSezioneLavoro(s, {}, false, L0);
    L1 = L0;
    quarnet::RuotaSezioneLavoro(L0, 0.0);
    quarnet::RuotaSezioneLavoro(L1, std::numbers::pi);
    const double NMin = PianoDomRott(L0, -NOltreLimitiDomRott, m, false).N;
    const double NMax = PianoDomRott(L0, NOltreLimitiDomRott, m, false).N;
    // A zero moment has no side, so a small negative one stands in for it. At 100 in size it
    // clears the 1 daN·cm threshold, and a plane is searched instead of returning the sentinel at
    // once.
    const double M = MEd == 0.0 ? -100.0 : MEd;
    int lato = -1;
    const double c = CoeffDomandaDomRott(L0, L1, m, false, fattore, NEd, M, NMin, NMax, lato);
    // The plane reported: the one of the factor, else the one on the
    // demand's side (the limit plane beyond the axial range).
    const quarnet::TSezioneLavoro& L = lato == 0 ? L0 : (lato == 1 ? L1 : (M > 0 ? L1 : L0));
    quarnet::PianoUltimoSezione(L, NEd, m, r);
    // Set after the plane search, which writes into the same result. A demand beyond the axial
    // range is thus reported through the factor, not as an error.
    r.Esito = quarnet::EsitoSezioneOk;
    r.MRd *= fattore;
    r.MRd2 *= fattore;
    // `c` already includes `fattore`, unlike the two moments scaled just above.
    r.CoeffSicurezza = c;
    r.Verificata = c >= 1.0;
}

void CAM_Ver_Sez_FlexCompDev(double fattore, const quarnet::TMaterialiSLU& acciaio, const TCalcestruzzoDominio& cls,
                             double NEd, double MxEd, double MyEd, const quarnet::TSezioneNew& sez,
                             const TVetVertSez& parti, bool confinato, quarnet::TRisultatoDeviata& r)
{
    r = {};
    quarnet::TMaterialiSLU m;
    r.Esito = MaterialiDominio(acciaio, cls, confinato, m);
    if (r.Esito == quarnet::EsitoSezioneOk && (!FinitoDomRott(fattore) || !(fattore > 0)))
        r.Esito = quarnet::EsitoSezioneValoreNonNumerico;
    if (r.Esito != quarnet::EsitoSezioneOk)
        return;
    const quarnet::TSezioneNew s = SezioneConParti(sez, parti);
    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(NEd, MxEd, MyEd, m, s, r);
    if (r.Esito != quarnet::EsitoSezioneOk)
        return;
    quarnet::TSezioneLavoro L;
    quarnet::CaricaSezioneLavoro(s, {}, false, L);
    quarnet::RuotaSezioneLavoro(L, 0.0);
    const double NMin = PianoDomRott(L, -NOltreLimitiDomRott, m, false).N;
    const double NMax = PianoDomRott(L, NOltreLimitiDomRott, m, false).N;
    r.MRx *= fattore;
    r.MRy *= fattore;
    // The factor is scaled only where it measures moments. Outside the axial range it is left as
    // it came, in line with the unscaled axial ratios used elsewhere here, and the sentinel is
    // left alone too.
    if (NEd > NMin && NEd < NMax && r.CoeffSic < quarnet::SentinellaCoeffSic)
        r.CoeffSic = std::min(quarnet::SentinellaCoeffSic, r.CoeffSic * fattore);
    // Decided again after scaling, since that can cross the limit: 1.05 with fattore 0.9 becomes
    // 0.945 and no longer passes.
    r.Verificata = r.CoeffSic >= 1.0;
}

} // namespace checks
