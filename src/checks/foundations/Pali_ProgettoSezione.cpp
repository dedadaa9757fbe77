// The shaft of a concrete pile: forces along it, the resistance of its
// circular section, its longitudinal bars and its spiral.
#include "checks/foundations/Pali_ProgettoSezione.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UArmatureComuni.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"

namespace checks {

double ModuloWinklerOrizzontalePalo(double Em, double D, double Ecls, double nu)
{
    if (!(Em > 0) || !(D > 0) || !(Ecls > 0) || !(nu >= 0 && nu < 1))
        return 0;
    const double J = std::numbers::pi * std::pow(D, 4) / 64;
    return std::pow(Em * std::pow(D, 4) / (Ecls * J), 1.0 / 12.0) * Em / ((1 - nu * nu) * D);
}

double ModuloMedioTerrenoPalo(int numStrati, const TMatStratigrafia& t, double testa, double L)
{
    if (!(L > 0))
        return 0;
    double cima = 0, somma = 0;
    const double fondoPalo = testa + L;
    for (int i = 1; i <= std::min(numStrati, 15); ++i) {
        const double fondo = cima + t[i][2];
        const double a = std::max(cima, testa), b = std::min(fondo, fondoPalo);
        if (b > a)
            somma += t[i][1] * (b - a);
        cima = fondo;
    }
    return somma / L;
}

void SollecitazioniPaloDuePiani(bool testaBloccata, int ns, double Ecls, double D, double L, double Kh, double N0,
                                double Tx, double Ty, double Mx0, double My0, TSollecitazioniPalo& s)
{
    s = TSollecitazioniPalo{};
    ns = std::clamp(ns, 1, 199);
    Tvett N{};
    // Plane X: the shear along X bends the pile about Y.
    SollecitazioniPaloWinkler(testaBloccata, ns, s.z, Ecls, D, L, N0, Tx, My0, Kh, s.N, s.My, s.Tx, s.rotX, s.spostX,
                              s.lambda);
    Tvett z{};
    SollecitazioniPaloWinkler(testaBloccata, ns, z, Ecls, D, L, N0, Ty, Mx0, Kh, N, s.Mx, s.Ty, s.rotY, s.spostY,
                              s.lambda);
    s.numSezioni = ns + 1;
}

namespace {

// The section engine's circular section: the 24-sided outline and the bars
// on their circle.
quarnet::TSezioneNew SezioneCircolarePalo(double D, double e, int n, int fi)
{
    quarnet::TSezioneNew s;
    quarnet::DisponiVerticiSezioneGen('C', 0, 0, static_cast<float>(D / 2), 0, 0, 0, 0, 0, 0, 0, s);
    quarnet::DisponiArmPilCirc(static_cast<float>(fi), static_cast<uint8_t>(fi), static_cast<float>(D),
                               static_cast<float>(e), n, s);
    return s;
}

bool MomentoResistenteSezionePalo(const quarnet::TSezioneNew& s, const TMaterialiPalo& m, double N, double& MRd)
{
    quarnet::TMaterialiSLU q;
    q.fcd = m.fcd;
    q.fyd = m.fyd;
    q.Es = m.Es;
    q.eps_c2 = m.epsC2;
    q.eps_cu = m.epsCu;
    q.eps_ud = m.epsUd;
    quarnet::TRisultatoFlessione r;
    // The moment only gives the sense: the strain plane that carries N
    // gives the resistance.
    VerificaSezionePressoflessioneRetta(false, s, N, -1.0e6, q, r);
    MRd = std::fabs(r.MRd);
    // Beyond the section's axial range the search stops at its end, with an
    // axial force other than N: the section does not carry N.
    const bool porta = std::fabs(r.NRd - N) <= std::max(10.0, 1e-6 * std::fabs(N));
    if (!porta)
        MRd = 0;
    return r.Esito == quarnet::EsitoSezioneOk && std::isfinite(MRd) && porta;
}

double AreaBarrePalo(int n, int fi) { return n * std::numbers::pi * fi * fi / 400.0; }

// Loads small enough to pass without a calculation (daN, daN·cm).
bool CaricoTrascurabilePalo(const TCaricoSezionePalo& c)
{
    return std::fabs(c.N) <= 90 && std::fabs(c.Mx) <= 90 && std::fabs(c.My) <= 90;
}

} // namespace

bool MomentoResistentePaloCircolare(double D, double e, int n, int fi, const TMaterialiPalo& m, double N,
                                    double& MRd)
{
    MRd = 0;
    if (!(D > 0) || !(e > 0) || 2 * e >= D || n < 1 || fi < 1)
        return false;
    return MomentoResistenteSezionePalo(SezioneCircolarePalo(D, e, n, fi), m, N, MRd);
}

TDAtiOut_PaloFondazione ProgettaArmaturaPalo(const TDatiInput_PaloFondazione& d)
{
    TDAtiOut_PaloFondazione r;
    const double raggio = d.D / 2;
    if (!(d.D > 0) || d.slu.size() != d.z.size() || d.z.empty())
        return r;
    const int fiMaxUtente = d.fiMax;
    const int fiMax = d.limite26 ? std::min(26, fiMaxUtente) : fiMaxUtente;
    const double Ac = std::numbers::pi * raggio * raggio;
    r.AsMin = d.rhoMin * Ac;
    r.AsMax = d.rhoMax * Ac;
    // At least six bars, and one every 25 cm of the perimeter.
    const int nPerimetro = static_cast<int>(std::trunc(std::numbers::pi * d.D / 25)) + 1;
    const int nMin = std::clamp(std::max({6, d.nMin, nPerimetro}), 6, 255);
    uint8_t fi = static_cast<uint8_t>(std::clamp(std::min(d.fiMin, fiMax), 6, 50));
    uint8_t n = static_cast<uint8_t>(nMin);
    auto distanza = [&](int f) { return d.FiStaffe / 10.0 + d.cop + f / 20.0; };

    // The design: the first (section, combination) that fails drives the
    // next step; the ones before it passed with fewer bars.
    std::size_t sez = 0, comb = 0;
    bool finito = false;
    for (int passi = 0; passi < 5000 && !finito; ++passi) {
        const double e = distanza(fi);
        bool ok = AreaBarrePalo(n, fi) >= r.AsMin - 1e-9;
        if (ok) {
            const auto s = SezioneCircolarePalo(d.D, e, n, fi);
            while (ok && sez < d.slu.size()) {
                if (comb >= d.slu[sez].size()) {
                    ++sez;
                    comb = 0;
                    continue;
                }
                const auto& c = d.slu[sez][comb];
                double MRd = 0;
                if (!CaricoTrascurabilePalo(c) &&
                    (!MomentoResistenteSezionePalo(s, d.mat, c.N, MRd) || MRd < std::hypot(c.Mx, c.My)))
                    ok = false;
                else
                    ++comb;
            }
            if (ok) {
                finito = true;
                break;
            }
        }
        uint8_t cambiato = 0;
        if (!IncrementaBarreCircolari(d.fiMin, static_cast<uint8_t>(fiMax), static_cast<uint8_t>(nMin), true,
                                      cambiato, fi, n, static_cast<float>(distanza(fi)), static_cast<float>(raggio)))
            break;
    }
    r.successo = finito;
    r.nBarre = n;
    r.fi = fi;
    r.e = distanza(fi);
    r.As = AreaBarrePalo(n, fi);
    if (r.As > r.AsMax + 1e-9)
        r.CodeErrorArmatura = 9;
    if (fi > fiMaxUtente)
        r.CodeErrorDiametro = 16;

    // Final pass: the governing combination of every section.
    r.sezioni.assign(d.z.size(), TRisSezionePalo{});
    VerificaFlessioneSezioniPalo(d, r);
    ProgettaSpiralePalo(d, r);
    VerificaEsercizioPalo(d, r);
    // Bars found on the ultimate bending that break a service stress limit:
    // one more bar of the diameter at a time while they fit.
    AlzaBarreEsercizioPalo(d, r, 255);
    return r;
}

void VerificaFlessioneSezioniPalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r)
{
    r.sezioni.resize(d.z.size());
    r.csMin = 1e30;
    r.governante = -1;
    r.CodeErrorPressoFlessione = 0;
    if (r.nBarre < 1 || r.fi < 1)
        return;
    const auto s = SezioneCircolarePalo(d.D, r.e, r.nBarre, r.fi);
    for (std::size_t i = 0; i < d.z.size(); ++i) {
        auto& x = r.sezioni[i];
        // The shear fields of the row stay: they depend on the spiral only.
        x.z = d.z[i];
        x.N = x.Mx = x.My = x.NRd = x.MRdx = x.MRdy = 0;
        x.cs = 1e30;
        x.combinazione = -1;
        for (std::size_t k = 0; k < d.slu[i].size(); ++k) {
            const auto& c = d.slu[i][k];
            if (CaricoTrascurabilePalo(c))
                continue;
            double MRd = 0;
            const double M = std::hypot(c.Mx, c.My);
            const bool porta = MomentoResistenteSezionePalo(s, d.mat, c.N, MRd);
            const double cs = !porta ? 0.0 : M > 1 ? MRd / M : 1e30;
            if (cs < x.cs) {
                x.cs = cs;
                x.combinazione = static_cast<int>(k);
                x.N = c.N;
                x.Mx = c.Mx;
                x.My = c.My;
                x.NRd = c.N;
                // The resistance split along the direction of the acting moment.
                x.MRdx = M > 1 ? MRd * std::fabs(c.Mx) / M : MRd;
                x.MRdy = M > 1 ? MRd * std::fabs(c.My) / M : MRd;
            }
        }
        if (x.cs < r.csMin) {
            r.csMin = x.cs;
            r.governante = static_cast<int>(i);
        }
    }
    // The pile's bending check asks for a factor above 1.
    if (!(r.csMin > 1)) {
        r.CodeErrorPressoFlessione = 42;
        r.successo = false;
    }
}

bool AlzaBarreEsercizioPalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r, int nMax)
{
    auto rotte = [&r] {
        return std::any_of(r.CodeErrorSle.begin(), r.CodeErrorSle.end(), [](uint8_t c) { return c != 0; });
    };
    const int fiMax = d.limite26 ? std::min(26, d.fiMax) : d.fiMax;
    while (rotte() && r.nBarre < std::min(nMax, 255) && AreaBarrePalo(r.nBarre + 1, r.fi) <= r.AsMax + 1e-9 &&
           VerificaInterferroCircolare(d.fiMin, fiMax, r.fi, true, static_cast<float>(r.e),
                                       static_cast<float>(d.D / 2), r.nBarre + 1)) {
        ++r.nBarre;
        r.As = AreaBarrePalo(r.nBarre, r.fi);
        VerificaFlessioneSezioniPalo(d, r);
        VerificaEsercizioPalo(d, r);
    }
    return !rotte();
}

void VerificaEsercizioPalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r)
{
    if (r.nBarre < 1 || r.fi < 1)
        return;
    const auto s = SezioneCircolarePalo(d.D, r.e, r.nBarre, r.fi);
    TFormaCLS forma;
    forma.Forma = 'C';
    forma.Raggio = static_cast<float>(d.D / 2);
    TVettSArm dim;
    DimensioniSezioneDaForma(forma, dim, static_cast<float>(r.e));
    TListeFerriServizio liste;
    PreparaListeFerriServizio('C', dim, s, liste);
    static constexpr uint8_t codici[3] = {43, 44, 45};
    for (std::size_t k = 0; k < 3; ++k) {
        auto& e = r.esercizio[k];
        e = {};
        r.CodeErrorSle[k] = 0;
        const double lc = d.limiteCls[k], la = d.limiteAcc[k];
        if (!(lc > 0) && !(la > 0))
            continue;
        for (std::size_t i = 0; i < d.sle[k].size() && i < d.z.size(); ++i)
            for (const auto& c : d.sle[k][i]) {
                quarnet::TRisultatoFlessione ru;
                TEsitoTensioni re;
                // A missing limit is one no stress reaches.
                VerificaSezioneCircolarePalo(false, s, liste, {}, d.omo, la > 0 ? la : 1e9, lc > 0 ? lc : 1e9,
                                             c.Mx, c.My, c.N, ru, re);
                const bool centrata = std::fabs(c.Mx) < 1 && std::fabs(c.My) < 1;
                const double limC = centrata ? 0.7 * lc : lc;
                double cs = 1000;
                if (limC > 0 && std::fabs(re.SigmaC) > 0)
                    cs = std::min(cs, limC / std::fabs(re.SigmaC));
                if (la > 0 && std::fabs(re.SigmaS) > 0)
                    cs = std::min(cs, la / std::fabs(re.SigmaS));
                // The section engine's code: the stresses could not be found.
                if (re.Esito != quarnet::EsitoSezioneOk)
                    cs = 0;
                e.eseguita = true;
                if (cs < e.cs) {
                    e.cs = cs;
                    e.z = d.z[i];
                    e.N = c.N;
                    e.Mx = c.Mx;
                    e.My = c.My;
                    e.sigmaC = std::fabs(re.SigmaC);
                    e.sigmaS = std::fabs(re.SigmaS);
                }
            }
        if (e.eseguita && !(e.cs >= 1))
            r.CodeErrorSle[k] = codici[k];
    }
}

TTaglioSezionePalo TaglioSezionePalo(double D, int FiStaffe, double fcd, double fywd, double cotTetaMin,
                                     double cotTetaMax, double Vd, double N, double passo)
{
    TTaglioSezionePalo t;
    const double dUtile = 0.8 * D, bw = dUtile;
    const double Asw = 2 * std::numbers::pi * FiStaffe * FiStaffe / 400.0;
    if (!(dUtile > 0) || !(Asw > 0) || !(fywd > 0) || !(fcd > 0))
        return t;
    const double cotMin = std::max(1.0, std::min(cotTetaMin, cotTetaMax));
    const double cotMax = std::min(2.5, std::max(cotTetaMin, cotTetaMax));
    // The least compression governs the strut: it helps it least.
    const double scp = std::max(N, 0.0) / (bw * dUtile);
    const double ac = scp < 0.25 * fcd ? 1 + scp / fcd : scp <= 0.5 * fcd ? 1.25 : scp < fcd ? 2.5 * (1 - scp / fcd) : 0.0;
    const double K = 0.9 * dUtile * bw * ac * 0.5 * fcd;  // VRcd = K·cot θ/(1 + cot² θ)
    double cot = cotMax;
    if (Vd > 0 && K * cotMax / (1 + cotMax * cotMax) < Vd) {
        // The strut needs a steeper angle: VRcd(cot θ) = Vd.
        const double disc = K * K - 4 * Vd * Vd;
        cot = disc >= 0 ? std::clamp((K + std::sqrt(disc)) / (2 * Vd), cotMin, cotMax) : cotMin;
    }
    t.cotTeta = cot;
    t.VRcd = K * cot / (1 + cot * cot);
    t.eseguito = true;
    if (passo > 0) {
        t.VRd = std::min(t.VRcd, cot * fywd * 0.9 * Asw * dUtile / passo);
        t.cs = Vd > 0 ? t.VRd / Vd : 100;
    }
    return t;
}

void ProgettaSpiralePalo(const TDatiInput_PaloFondazione& d, TDAtiOut_PaloFondazione& r)
{
    r.esitoTaglio = true;
    r.csTaglioMin = 100;
    r.CodeErrorTaglio = 0;
    const double dUtile = 0.8 * d.D;
    const double Asw = 2 * std::numbers::pi * d.FiStaffe * d.FiStaffe / 400.0;
    const double fywd = d.fywdTaglio > 0 ? d.fywdTaglio : d.mat.fyd, fcd = d.fcdTaglio > 0 ? d.fcdTaglio : d.mat.fcd;
    const int fiL = std::max(r.fi, 1);
    if (!(dUtile > 0) || !(Asw > 0) || !(fywd > 0) || !(fcd > 0))
        return;
    // Critical zone at the head of a pile in a seismic zone: three diameters
    // (EN 1998-5 5.8.4), where the spiral follows the column rules of the
    // code's ductility class (NTC 2018 §7.4.6.2.2: 6 bar diameters in class
    // A, 8 in class B; the pile is taken as class B under the 2008 code).
    r.lunghZonaCritica = d.sismica ? std::trunc(3 * d.D) : 0;
    const double passoMaxCorrente = std::min({d.DistMaxStaffe, std::trunc(12.0 * fiL / 10), 25.0});
    double passoMaxCritico = passoMaxCorrente;
    if (d.sismica)
        passoMaxCritico = std::min(passoMaxCorrente, std::trunc((d.normativa == vantor::TNormativa::DM2018 ? 6.0 : 8.0) * fiL / 10));
    double pCritico = passoMaxCritico, pCorrente = passoMaxCorrente;
    const auto nSez = r.sezioni.size();
    std::vector<double> VdSez(nSez, 0), passoRichiesto(nSez, 1e9);
    std::vector<TTaglioSezionePalo> tSez(nSez);
    for (std::size_t i = 0; i < nSez; ++i) {
        double Vd = 0, N = 1e30;
        for (const auto& c : d.slu[i]) {
            Vd = std::max({Vd, std::fabs(c.Vx), std::fabs(c.Vy)});
            N = std::min(N, c.N);
        }
        if (d.slu[i].empty())
            N = 0;
        VdSez[i] = Vd;
        tSez[i] = TaglioSezionePalo(d.D, d.FiStaffe, fcd, fywd, d.cotTetaMin, d.cotTetaMax, Vd, N, 0);
        if (Vd > 0)
            passoRichiesto[i] = std::trunc(0.9 * dUtile * Asw * fywd * tSez[i].cotTeta / Vd);
        if (r.sezioni[i].z < r.lunghZonaCritica)
            pCritico = std::min(pCritico, passoRichiesto[i]);
        else
            pCorrente = std::min(pCorrente, passoRichiesto[i]);
    }
    // The spiral cannot be laid closer than the least pitch: the shear is
    // then checked with that pitch, and says so.
    if (std::min(pCritico, pCorrente) < d.DistMinStaffe)
        r.CodeErrorTaglio = 147;
    pCritico = std::max(pCritico, d.DistMinStaffe);
    pCorrente = std::max(pCorrente, d.DistMinStaffe);
    r.passoZonaCritica = d.sismica ? std::min(pCritico, pCorrente) : pCorrente;
    r.passo = pCorrente;
    for (std::size_t i = 0; i < nSez; ++i) {
        auto& x = r.sezioni[i];
        const double s = x.z < r.lunghZonaCritica ? r.passoZonaCritica : r.passo;
        x.Vd = VdSez[i];
        x.cotTeta = tSez[i].cotTeta;
        x.passo = s;
        x.VRd = std::min(tSez[i].VRcd, tSez[i].cotTeta * fywd * 0.9 * Asw * dUtile / s);
        x.csTaglio = x.Vd > 0 ? x.VRd / x.Vd : 100;
        r.csTaglioMin = std::min(r.csTaglioMin, x.csTaglio);
    }
    if (!(r.csTaglioMin >= 1)) {
        r.esitoTaglio = false;
        r.CodeErrorTaglio = 46;
    }
}

} // namespace checks
