// The piles of a plinth on piles: axial loads of a rigid cap, the actions
// of one pile per combination family, the soil layers of the pile, and the
// axial and lateral capacity checks with their outcome codes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_TensioniAmmissibili.h"
#include "checks/foundations/UProgettoSezioniPlinto.h"
#include "checks/sections/USezioniPressoflessione.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"

namespace checks {

int NumeroPaliTipoPlinto(int tipo)
{
    static constexpr int n[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 0, 0, 1};
    return tipo >= 1 && tipo <= 13 ? n[tipo] : 0;
}

bool CarichiPaliCapRigido(const std::vector<TPuntoXY>& pali, int n, double N, double xr, double yr,
                          std::vector<double>& carichi)
{
    carichi.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
    if (n < 1 || static_cast<int>(pali.size()) <= n || !(N > 0) || !std::isfinite(xr) || !std::isfinite(yr))
        return false;
    std::vector<bool> attivo(static_cast<std::size_t>(n) + 1, true);
    attivo[0] = false;
    // Half a centimetre: the pile coordinates are whole centimetres.
    constexpr double toll = 0.5;
    // Each pile is a spring pressed by the cap's plane, never pulled: the
    // pressed piles carry a + b·dx + c·dy ≥ 0 and the plane lifts off the
    // others. Leave out the most pulled pile, or take back a left-out pile
    // that the plane would press, until both hold.
    for (int giro = 0; giro < 4 * n; ++giro) {
        int m = 0;
        double xc = 0, yc = 0;
        for (int k = 1; k <= n; ++k)
            if (attivo[static_cast<std::size_t>(k)]) {
                ++m;
                xc += pali[static_cast<std::size_t>(k)].x;
                yc += pali[static_cast<std::size_t>(k)].y;
            }
        if (m == 0)
            break;
        xc /= m;
        yc /= m;
        double Sxx = 0, Syy = 0, Sxy = 0;
        for (int k = 1; k <= n; ++k)
            if (attivo[static_cast<std::size_t>(k)]) {
                const double dx = pali[static_cast<std::size_t>(k)].x - xc, dy = pali[static_cast<std::size_t>(k)].y - yc;
                Sxx += dx * dx;
                Syy += dy * dy;
                Sxy += dx * dy;
            }
        const double ex = xr - xc, ey = yr - yc;
        const double det = Sxx * Syy - Sxy * Sxy, tr = Sxx + Syy;
        double a = N / m, b = 0, c = 0;
        if (tr <= 1e-9) {
            // All the pressed piles at one point: the resultant must be there.
            if (std::hypot(ex, ey) > toll)
                break;
        } else if (det <= 1e-9 * tr * tr) {
            // Piles on one line: the resultant must lie on it; the loads
            // follow the lever rule along the line.
            const double th = 0.5 * std::atan2(2 * Sxy, Sxx - Syy);
            const double ux = std::cos(th), uy = std::sin(th);
            if (std::fabs(ex * uy - ey * ux) > toll)
                break;
            const double Suu = Sxx * ux * ux + 2 * Sxy * ux * uy + Syy * uy * uy;
            const double s = N * (ex * ux + ey * uy) / Suu;
            b = s * ux;
            c = s * uy;
        } else {
            // ΣP·dx = N·ex and ΣP·dy = N·ey with P = a + b·dx + c·dy.
            b = N * (ex * Syy - ey * Sxy) / det;
            c = N * (ey * Sxx - ex * Sxy) / det;
        }
        int peggiore = 0, ripreso = 0;
        double minimo = 0, massimo = 0;
        for (int k = 1; k <= n; ++k) {
            const auto kk = static_cast<std::size_t>(k);
            const double w = a + b * (pali[kk].x - xc) + c * (pali[kk].y - yc);
            carichi[kk] = attivo[kk] ? w : 0.0;
            if (attivo[kk] && w < minimo) {
                minimo = w;
                peggiore = k;
            }
            if (!attivo[kk] && w > massimo) {
                massimo = w;
                ripreso = k;
            }
        }
        const double tollCarico = 1e-9 * N;
        if (minimo < -tollCarico) {
            // The most pulled pile leaves the group; the others balance N.
            attivo[static_cast<std::size_t>(peggiore)] = false;
        } else if (massimo > tollCarico) {
            attivo[static_cast<std::size_t>(ripreso)] = true;
        } else {
            return true;
        }
    }
    std::fill(carichi.begin(), carichi.end(), 0.0);
    return false;
}

uint8_t ControlloStratigrafiaPali(int numStrati, TMatStratigrafia& t, double profondita, double nu, double G,
                                        int metodo)
{
    if (numStrati < 0 || numStrati > 15)
        vantor::LanciaRangeError(numStrati, 0, 15);
    double T = 0;
    bool errata = false;
    // Negated tests: a value that is not a number fails as well.
    for (int k = 1; k <= numStrati; ++k) {
        const auto& r = t[k];
        T += r[2];
        const bool valido = r[1] >= 5 && r[2] >= 20 && r[3] >= 0 && r[4] >= 0 && r[5] >= 0.0004f && r[6] >= 1 &&
                            nu >= 0.05 && G >= 1 && (r[12] > 0 || metodo != 5) && (r[13] > 0 || metodo != 4);
        errata = errata || !valido;
    }
    if (!(T >= profondita) || errata || numStrati < 1) {
        if (numStrati >= 1)
            t[numStrati][2] = 5000;
        return CodicePlinto::StratigrafiaPaloErrata;
    }
    return 0;
}

TAzioniPaliFamiglia InviluppoAzioniPali(const TRisFamigliaPlinto& fam, int n)
{
    TAzioniPaliFamiglia a;
    const int c = fam.eseguita ? static_cast<int>(fam.base.size()) - 1 : 0;
    if (c > 199)
        vantor::LanciaRangeError(c, 0, 199);
    a.conteggio = std::max(c, 0);
    auto K = [&](int i, int j) {
        const auto& v = fam.caricoPali[static_cast<std::size_t>(i)];
        return j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : 0.0;
    };
    auto M = [&](int i, int j) {
        const auto& v = fam.momentiPali[static_cast<std::size_t>(i)];
        return j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : TPuntoXY{};
    };
    const double d = n > 0 ? n : 1;
    double Nmin = c >= 1 ? K(1, 1) : 0, Nmax = Nmin, Mxe = 0, Mye = 0, Txe = 0, Tye = 0;
    for (int i = 1; i <= c; ++i) {
        const auto& b = fam.base[static_cast<std::size_t>(i)];
        for (int j = 1; j <= n; ++j) {
            const double k = K(i, j);
            if (k < Nmin && k != 0)
                Nmin = k;
            if (k > Nmax && k != 0)
                Nmax = k;
            Mxe = std::max(Mxe, std::fabs(M(i, j).y));
            Mye = std::max(Mye, std::fabs(M(i, j).x));
        }
        Txe = std::max(Txe, std::fabs(b.Tx));
        Tye = std::max(Tye, std::fabs(b.Ty));
    }
    auto F = [](double v) { return static_cast<float>(v); };
    a.Nmax = Nmax;
    // Entry 0 of the arrays is index 1 here (the arrays start at 1): the
    // family envelope; combination i is index i + 1.
    a.N[1] = F(Nmin);
    a.Mx[1] = F(100 * Mxe);
    a.My[1] = F(100 * Mye);
    a.Tx[1] = F(Txe / d);
    a.Ty[1] = F(Tye / d);
    double R = 0, Mx = 0, My = 0;
    for (int i = 1; i <= c; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (std::fabs(K(i, j)) > std::fabs(R))
                R = K(i, j);
            Mx = std::max(Mx, std::fabs(M(i, j).y));
            My = std::max(My, std::fabs(M(i, j).x));
        }
        const auto& b = fam.base[static_cast<std::size_t>(i)];
        a.N[i + 1] = F(R);
        a.Mx[i + 1] = F(100 * Mx);
        a.My[i + 1] = F(100 * My);
        a.Tx[i + 1] = F(std::fabs(b.Tx) / d);
        a.Ty[i + 1] = F(std::fabs(b.Ty) / d);
    }
    return a;
}

namespace {

// The largest and least load of the piles in combination i and their
// greatest head moments (daN·cm); Nmax below -1e299 when no pile holds one.
struct TEstremiPaliComb {
    double Nmax = -1e300, Nmin = 1e300, Mx0 = 0, My0 = 0;
};
TEstremiPaliComb EstremiPaliCombinazione(const TRisFamigliaPlinto& fam, std::size_t i, int n)
{
    TEstremiPaliComb e;
    for (int j = 1; j <= n && j < static_cast<int>(fam.caricoPali[i].size()); ++j) {
        const double k = fam.caricoPali[i][static_cast<std::size_t>(j)];
        e.Nmax = std::max(e.Nmax, k);
        e.Nmin = std::min(e.Nmin, k);
        if (i < fam.momentiPali.size() && j < static_cast<int>(fam.momentiPali[i].size())) {
            e.Mx0 = std::max(e.Mx0, 100 * std::fabs(fam.momentiPali[i][static_cast<std::size_t>(j)].y));
            e.My0 = std::max(e.My0, 100 * std::fabs(fam.momentiPali[i][static_cast<std::size_t>(j)].x));
        }
    }
    return e;
}


// The loads that govern the axial capacity of a family: the capacity of a
// pile depends on the sense of its load only, so the most loaded pile of all
// combinations and, when one is pulled, the most pulled one.
int CarichiCapacitaPali(const TRisFamigliaPlinto& fam, int n, Tvett& carichi)
{
    carichi = Tvett{};
    if (!fam.eseguita)
        return 0;
    double mx = -1e300, mn = 1e300;
    for (std::size_t i = 1; i < fam.caricoPali.size(); ++i)
        for (int j = 1; j <= n && j < static_cast<int>(fam.caricoPali[i].size()); ++j) {
            mx = std::max(mx, fam.caricoPali[i][static_cast<std::size_t>(j)]);
            mn = std::min(mn, fam.caricoPali[i][static_cast<std::size_t>(j)]);
        }
    if (mx < -1e299)
        return 0;
    // The capacity routine reads one load past the count: a zero stays there.
    int k = 0;
    carichi[++k] = static_cast<float>(mx);
    if (mn < 0)
        carichi[++k] = static_cast<float>(mn);
    return k;
}

void PlintoFallitoCapo(TRisultatiPlinto& r, uint8_t codice)
{
    if (r.CodeErrorSlu == 0)
        r.CodeErrorSlu = codice;
    if (r.messaggio.empty())
        r.messaggio = IdentificaErrorePlinto(codice);
}

// The kinematic moment of the record at each section of a pile's forces.
void AggiungiMomentiCinematici(const TAzioniCinematichePalo& k, TSollecitazioniPalo& s)
{
    if (!k.eseguita || k.interfacce.empty() || s.numSezioni < 2)
        return;
    const double passo = s.z[2] - s.z[1];
    for (int j = 1; j <= s.numSezioni; ++j) {
        const double Mk = MomentoCinematicoSezione(k, s.z[j], passo);
        if (!(Mk > 0))
            continue;
        double Mx = s.Mx[j], My = s.My[j];
        SommaMomentoCinematico(Mk, Mx, My);
        s.Mx[j] = static_cast<float>(Mx);
        s.My[j] = static_cast<float>(My);
    }
}

// The kinematic record a family's combinations take: the ultimate one for
// the two ultimate sets, the damage-limit one for the damage-limit sets,
// none for the service families.
const TAzioniCinematichePalo* CinematicheFamiglia(const TRisPaliPlinto& p, int f)
{
    if (f == FamSluA1 || f == FamSluA2)
        return &p.cinematiche;
    if (f == FamSldA1 || f == FamSldA2)
        return &p.cinematicheSld;
    return nullptr;
}

// The actions along the most loaded pile of every combination of every
// family that ran (the service families whether or not their stresses are
// checked), on the Winkler springs of the shaft: what the report lists
// section by section.
void AzioniLungoPaloPlinto(const TRisultatiPlinto& r, int n, bool testaBloccata, int ns, double E, double D,
                           double L, double Kh,
                           std::array<std::vector<std::vector<TAzioneSezionePalo>>, NumFamiglie>& lungo)
{
    for (int f = 0; f < NumFamiglie; ++f) {
        auto& out = lungo[static_cast<std::size_t>(f)];
        out.clear();
        const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
        if (!fam.eseguita)
            continue;
        for (std::size_t i = 1; i < fam.caricoPali.size() && i < fam.base.size(); ++i) {
            auto& comb = out.emplace_back();
            const auto [Nmax, Nmin, Mx0, My0] = EstremiPaliCombinazione(fam, i, n);
            if (Nmax < -1e299)
                continue;
            const double Tx = std::fabs(fam.base[i].Tx) / n, Ty = std::fabs(fam.base[i].Ty) / n;
            // A head held by the cap takes the fixing moment −H·λ/2 of
            // each plane, the largest moment of the pile, at its head.
            double mx = Mx0, my = My0;
            if (testaBloccata) {
                const double lambda = std::pow(4 * E * std::numbers::pi * std::pow(D, 4) / 64 / (Kh * D), 0.25);
                mx = -Ty * lambda / 2;
                my = -Tx * lambda / 2;
            }
            TSollecitazioniPalo s;
            SollecitazioniPaloDuePiani(testaBloccata, ns, E, D, L, Kh, Nmax, Tx, Ty, mx, my, s);
            if (const auto* cin = CinematicheFamiglia(r.pali, f))
                AggiungiMomentiCinematici(*cin, s);
            for (int k = 1; k <= s.numSezioni; ++k)
                comb.push_back({s.N[k], s.Mx[k], s.My[k], s.Tx[k], s.Ty[k], s.spostX[k], s.spostY[k], s.rotX[k],
                                s.rotY[k]});
        }
    }
}

// Sections a..b (from 0) of a pile's design input.
TDatiProgettoPalo SezioniDatiPalo(const TDatiProgettoPalo& dd, std::size_t a, std::size_t b)
{
    TDatiProgettoPalo t = dd;
    auto taglia = [a, b](auto& v) {
        if (v.size() > b + 1)
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(b + 1), v.end());
        if (v.size() > a)
            v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(a));
        else
            v.clear();
    };
    taglia(t.z);
    taglia(t.slu);
    for (auto& e : t.sle)
        taglia(e);
    return t;
}

// Bars that need not be uniform: the trial design of the whole pile with
// the upper stretch's ratios finds the most stressed section above the tip;
// the upper stretch ends one section below it, and what is left below (when
// more than the last section but the tip) is the lower stretch, with the
// smaller least ratio of a pile's lower part (NTC 2018 §7.2.5: 0.3 % along
// the whole pile, 1 % in the head zone) and the upper bars' diameter, so
// that one diameter serves the pile. Each stretch is designed over its own
// sections; the lower one includes its top section, where the upper bars
// stop. The rows of the pile then hold each section checked with its own
// stretch's bars: a lower stretch that fails fails the pile.
// The search on the trial design of ns + 1 sections: the number u of the
// upper stretch's rows (the lower one's rows from u, counted from 0) and the
// lower stretch's length; 0 when no lower stretch is left.
int CercaTrattoInferiorePalo(const TRisProgettoPalo& prova, int ns, double L, int& LunghPaloINF)
{
    LunghPaloINF = 0;
    if (prova.sezioni.size() != static_cast<std::size_t>(ns) + 1 || prova.nBarre < 1)
        return 0;
    int s = -1;
    double csMin = 1e7;
    for (int m = 0; m < ns; ++m)
        if (prova.sezioni[static_cast<std::size_t>(m)].cs < csMin) {
            csMin = prova.sezioni[static_cast<std::size_t>(m)].cs;
            s = m;
        }
    const int u = s + 2;
    if (s < 0 || u >= ns)
        return 0;
    LunghPaloINF = static_cast<int>(std::trunc(L - u * std::trunc(L / ns)));
    return u;
}

void TrattoInferiorePaloPlinto(const TDatiCalcoloPlinto& d, const TDatiProgettoPalo& dd, int ns, double L,
                               TRisSezionePaloPlinto& x)
{
    auto& g = x.progetto;
    auto& inf = x.inferiore;
    inf = {};
    int lunghezza = 0;
    const int u = CercaTrattoInferiorePalo(g, ns, L, lunghezza);
    if (u <= 0)
        return;
    const auto uu = static_cast<std::size_t>(u), nn = static_cast<std::size_t>(ns);
    const TRisProgettoPalo sup = ProgettaArmaturaPalo(SezioniDatiPalo(dd, 0, uu));
    TDatiProgettoPalo di = SezioniDatiPalo(dd, uu, nn);
    const bool eurocodice = d.normativa == vantor::TNormativa::Eurocodici;
    if (!eurocodice)
        di.rhoMin = 0.003;
    di.rhoMax = d.normativa == vantor::TNormativa::Norm1 || d.normativa == vantor::TNormativa::Norm2 ? 0.06 : 0.04;
    // The lower stretch's bars where its service stresses ask for more
    // than its ultimate bending: never more than the upper stretch holds
    // (as the allowable-stress method raises it). A stretch still failing
    // at the upper count fails the pile.
    di.fiMin = di.fiMax = sup.fi;
    TDatiProgettoPalo dl = di;
    dl.sle = {};
    dl.limiteCls = dl.limiteAcc = {};
    inf.progetto = ProgettaArmaturaPalo(dl);
    VerificaEsercizioPalo(di, inf.progetto);
    AlzaBarreEsercizioPalo(di, inf.progetto, sup.nBarre);
    if (sup.sezioni.size() != uu + 1 || inf.progetto.sezioni.size() != nn - uu + 1)
        return;
    inf.eseguito = true;
    inf.primaSezione = u;
    inf.lunghezza = lunghezza;
    // The lower stretch's governing row: its sections but the tip; its top
    // one when none of them bends.
    double c = 1e7;
    inf.governante = 0;
    for (std::size_t k = 0; k + 1 < inf.progetto.sezioni.size(); ++k)
        if (inf.progetto.sezioni[k].cs < c) {
            c = inf.progetto.sezioni[k].cs;
            inf.governante = static_cast<int>(k);
        }
    // The pile's rows: bending with each stretch's bars, the shear as designed.
    auto flessione = [](TRisSezionePalo& a, const TRisSezionePalo& b) {
        a.N = b.N;
        a.Mx = b.Mx;
        a.My = b.My;
        a.NRd = b.NRd;
        a.MRdx = b.MRdx;
        a.MRdy = b.MRdy;
        a.cs = b.cs;
        a.combinazione = b.combinazione;
    };
    g.governante = -1;
    g.csMin = 1e30;
    for (std::size_t m = 0; m <= nn; ++m) {
        flessione(g.sezioni[m], m < uu ? sup.sezioni[m] : inf.progetto.sezioni[m - uu]);
        if (m < uu && g.sezioni[m].cs < g.csMin) {
            g.csMin = g.sezioni[m].cs;
            g.governante = static_cast<int>(m);
        }
    }
    g.nBarre = sup.nBarre;
    g.fi = sup.fi;
    g.e = sup.e;
    g.As = sup.As;
    g.AsMin = sup.AsMin;
    g.AsMax = sup.AsMax;
    g.esercizio = sup.esercizio;
    const auto& i = inf.progetto;
    g.successo = sup.successo && i.successo;
    g.CodeErrorArmatura = sup.CodeErrorArmatura != 0 ? sup.CodeErrorArmatura : i.CodeErrorArmatura;
    g.CodeErrorDiametro = sup.CodeErrorDiametro != 0 ? sup.CodeErrorDiametro : i.CodeErrorDiametro;
    g.CodeErrorPressoFlessione = sup.csMin > 1 && i.csMin > 1 ? 0 : 42;
    for (std::size_t k = 0; k < 3; ++k)
        g.CodeErrorSle[k] = sup.CodeErrorSle[k] != 0 ? sup.CodeErrorSle[k] : i.CodeErrorSle[k];
}

// The shaft of the most stressed pile: per combination of the ultimate
// families the head actions of the most loaded pile (and, with the same
// shears and moments, of the least loaded one, whose smaller N resists
// bending less), the Winkler forces along the pile in both planes, then the
// bars and spiral; the buckling of the pile in the soil.
void ProgettoSezionePaloPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r, int n, bool testaBloccata)
{
    TRisPaliPlinto& p = r.pali;
    TRisSezionePaloPlinto& x = p.sezione;
    const TDatiPaliPlinto& dp = d.pali;
    const TDatiPaloVerticale& palo = dp.palo;
    const double D = palo.D, L = palo.LunghPalo;
    x.Kh = dp.Kh > 0 ? dp.Kh
                     : ModuloWinklerOrizzontalePalo(
                           ModuloMedioTerrenoPalo(palo.NumeroStrati, palo.CaratteristicaTerreni, palo.V(), L), D, dp.Ecls, dp.CoeffPoissonT);
    if (!(x.Kh > 0) || !(dp.Ecls > 0) || !(D > 0) || !(L > 0)) {
        // Without a subgrade modulus there are no forces along the pile.
        p.CodeErrorPressoFlessione = 101;
        if (p.messaggio.empty())
            p.messaggio = "Modulo di reazione orizzontale del terreno nullo: verifica a flessione del palo non eseguita";
        return;
    }
    // The critical length in the soil and the behaviour it gives; the
    // record keeps Lc itself, so a rigid pile shows how far its Lc exceeds L.
    x.Lc = 0;
    x.flessibile = false;
    if (dp.Gterreno > 0 && dp.CoeffPoissonT >= 0)
        CalcolaLunghezzaCriticaPalo(x.Lc, x.flessibile, dp.Gterreno, dp.CoeffPoissonT, dp.Ecls, D, L);
    const int ns = std::clamp(dp.NumeroSezioni, 1, 17);
    TDatiProgettoPalo dd;
    dd.normativa = d.normativa;
    dd.D = D;
    dd.cop = dp.cop;
    dd.fiMin = dp.FilongMin;
    dd.fiMax = dp.FiLongMax;
    dd.nMin = dp.nMin;
    dd.FiStaffe = dp.FiStaffe;
    dd.DistMinStaffe = dp.DistMinStaffe;
    dd.DistMaxStaffe = dp.DistMaxStaffe;
    dd.cotTetaMin = dp.cotTetaMin;
    dd.cotTetaMax = dp.cotTetaMax;
    dd.sismica = dp.sismica;
    dd.mat.fcd = d.fcd;
    dd.mat.fyd = d.fyd;
    dd.fcdTaglio = d.fcdFragile;
    dd.fywdTaglio = d.fydFragile;
    dd.mat.Es = dp.Es;
    dd.fck = d.taglio.fck;
    // Ratio limits of the bars: 1 % to 4 % of the section (0.6 % under the
    // 2005 code), and EN 1992-1-1 9.8.5 under the Eurocode.
    const double Ac = std::numbers::pi * D * D / 4;
    if (d.normativa == vantor::TNormativa::Eurocodici) {
        const double m2 = Ac / 10000;
        dd.rhoMin = m2 <= 0.5 ? 0.005 : m2 <= 1 ? 25 / Ac : 0.0025;
    } else if (d.normativa == vantor::TNormativa::Norm2) {
        dd.rhoMin = 0.006;
    } else {
        dd.rhoMin = 0.01;
    }
    dd.rhoMax = 0.04;
    dd.z.assign(static_cast<std::size_t>(ns) + 1, 0.0);
    dd.slu.assign(static_cast<std::size_t>(ns) + 1, {});
    x.z.assign(dd.z.size(), 0.0);
    x.Nmax.assign(dd.z.size(), -1e30);
    x.Mx.assign(dd.z.size(), 0.0);
    x.My.assign(dd.z.size(), 0.0);
    x.Vx.assign(dd.z.size(), 0.0);
    x.Vy.assign(dd.z.size(), 0.0);
    // Buckling of a pile held by the soil: Pk = 2·√(Kh·D'·Es·Jp) on the
    // steel-homogenised section, against ten times the load. Jp is the
    // concrete of the reduced diameter D' over the modular ratio n ≥ 21
    // (about 0.3 of the concrete's modulus, the reduced stiffness of a
    // cracked, creeping member), the bars left out (they are designed
    // after this check: the safe side). A ring of the cover's width taken
    // at the steel's modulus made the stiffness ten times too large and
    // grow with the cover.
    const double Dp = 0.95 * D;
    const double nOmo = std::max(dp.Es / dp.Ecls, 21.0);
    const double Jp = std::numbers::pi / 64 * std::pow(Dp, 4) / nOmo;
    x.Pk = 2 * std::sqrt(x.Kh * Dp * dp.Es * Jp);
    x.csCritico = 10000;
    // The kinematic push on the head of each ultimate combination (the
    // site's ag, the importance already in its return period: γI = 1),
    // kept for the report; where the expression does not hold for this
    // shaft and soil the push is left out and the interface moments govern.
    p.PhX.clear(), p.PhY.clear(), p.MomPhX.clear(), p.MomPhY.clear();
    p.cinematicheTesta = dp.ConsideroAzCinematich && d.metodo == 0;
    p.cinematicheTestaFuoriCampo = false;
    p.denominatoreCinematico = 0;
    auto cinematicaTesta = [&](std::size_t i, double Tx, double Ty) {
        const auto kx = ForzaCinematicaTestaPalo(Tx, D, L, x.Kh, dp.Ecls, dp.AgZona, 1.0);
        const auto ky = ForzaCinematicaTestaPalo(Ty, D, L, x.Kh, dp.Ecls, dp.AgZona, 1.0);
        p.denominatoreCinematico = kx.denominatore;
        if (!kx.valida || !ky.valida) {
            p.cinematicheTestaFuoriCampo = true;
            return;
        }
        for (auto* v : {&p.PhX, &p.PhY, &p.MomPhX, &p.MomPhY})
            if (v->size() < i)
                v->resize(i, 0.0);
        p.PhX[i - 1] = kx.Ph;
        p.PhY[i - 1] = ky.Ph;
        p.MomPhX[i - 1] = kx.MomPh;
        p.MomPhY[i - 1] = ky.MomPh;
    };
    // The entries of one family at every section; the ultimate ones also
    // make the envelopes and the buckling load.
    auto famiglia = [&](int f, std::vector<std::vector<TCaricoSezionePalo>>& lista, bool ultima) {
        const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
        if (!fam.eseguita)
            return;
        lista.resize(dd.z.size());
        for (std::size_t i = 1; i < fam.caricoPali.size() && i < fam.base.size(); ++i) {
            const auto [Nmax, Nmin, Mx0, My0] = EstremiPaliCombinazione(fam, i, n);
            if (Nmax < -1e299)
                continue;
            if (ultima && Nmax > 0 && x.Pk / (10 * Nmax) < x.csCritico) {
                x.csCritico = x.Pk / (10 * Nmax);
                x.NsdCritico = Nmax;
            }
            const double Tx = std::fabs(fam.base[i].Tx) / n, Ty = std::fabs(fam.base[i].Ty) / n;
            if (f == FamSluA1 && p.cinematicheTesta)
                cinematicaTesta(i, Tx, Ty);
            TSollecitazioniPalo s;
            SollecitazioniPaloDuePiani(testaBloccata, ns, dp.Ecls, D, L, x.Kh, Nmax, Tx, Ty, Mx0, My0, s);
            x.lambda = s.lambda;
            if (ultima)
                AggiungiMomentiCinematici(p.cinematiche, s);
            for (int k = 1; k <= s.numSezioni; ++k) {
                const auto m = static_cast<std::size_t>(k - 1);
                const double peso = s.N[k] - Nmax;  // the pile's own weight down to the section
                dd.z[m] = x.z[m] = s.z[k];
                TCaricoSezionePalo c{s.N[k], s.Mx[k], s.My[k], s.Tx[k], s.Ty[k]};
                lista[m].push_back(c);
                if (Nmin < Nmax) {
                    c.N = Nmin + peso;
                    lista[m].push_back(c);
                }
                if (!ultima)
                    continue;
                x.Nmax[m] = std::max(x.Nmax[m], static_cast<double>(s.N[k]));
                x.Mx[m] = std::max(x.Mx[m], std::fabs(static_cast<double>(s.Mx[k])));
                x.My[m] = std::max(x.My[m], std::fabs(static_cast<double>(s.My[k])));
                x.Vx[m] = std::max(x.Vx[m], std::fabs(static_cast<double>(s.Tx[k])));
                x.Vy[m] = std::max(x.Vy[m], std::fabs(static_cast<double>(s.Ty[k])));
            }
        }
    };
    famiglia(FamSluA1, dd.slu, true);
    if (FamigliaStrutturalePlinto(d.normativa, FamSluA2))
        famiglia(FamSluA2, dd.slu, true);
    // Service stresses (NTC 2018 §4.1.2.2.5): concrete 0.60·fck rare and
    // 0.45·fck quasi-permanent, bars 0.8·fyk rare; the frequent
    // combinations have no stress limit.
    const int sle[3] = {FamSleR, FamSleF, FamSleQp};
    dd.limiteCls = {0.60 * d.taglio.fck, 0, 0.45 * d.taglio.fck};
    dd.limiteAcc = {0.8 * d.fyk, 0, 0};
    dd.omo = d.omo;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!d.tensioniSle[k]) {
            dd.limiteCls[k] = dd.limiteAcc[k] = 0;
            continue;
        }
        famiglia(sle[k], dd.sle[k], false);
    }
    for (auto& v : x.Nmax)
        if (v < -1e29)
            v = 0;
    AzioniLungoPaloPlinto(r, n, testaBloccata, ns, dp.Ecls, D, L, x.Kh, x.lungo);
    x.progetto = ProgettaArmaturaPalo(dd);
    x.eseguita = true;
    if (!dp.armaturaUniforme)
        TrattoInferiorePaloPlinto(d, dd, ns, L, x);
    const auto& g = x.progetto;
    if (g.CodeErrorArmatura != 0)
        p.CodeErrorPressoFlessione = 49;
    else if (d.metodo != 0) {
        // Allowable stresses (D.M. 14/02/1992 §3.1.3-3.1.4, D.M. 09/01/1996):
        // the bars laid, the cracked section (no tension in the concrete,
        // modular ratio n) under every combination of the method at every
        // section, against the allowed stresses of the concrete (70 % of it
        // in centred compression) and of the bars. The bending of the
        // design's strengths says nothing here.
        // With a lower stretch each stretch's sections are checked with its
        // own bars: the upper ones before its first section, the lower ones
        // from it (its top section holds only the lower bars).
        TDatiProgettoPalo dt = dd;
        dt.sle = {dd.slu, {}, {}};
        dt.limiteCls = {d.sigmaAmmCls, 0, 0};
        dt.limiteAcc = {d.sigmaAmmFe, 0, 0};
        auto& inf = x.inferiore;
        const auto nn = static_cast<std::size_t>(ns);
        const auto u = static_cast<std::size_t>(std::max(inf.primaSezione, 0));
        // The upper stretch (the whole pile with uniform bars) likewise:
        // one more bar of its diameter at a time while they fit on the
        // circle, within the largest ratio.
        auto& gp = x.progetto;
        TRisProgettoPalo t = gp;
        const TDatiProgettoPalo ds = inf.eseguito ? SezioniDatiPalo(dt, 0, u - 1) : dt;
        VerificaEsercizioPalo(ds, t);
        AlzaBarreEsercizioPalo(ds, t, 255);
        gp.nBarre = t.nBarre;
        gp.As = t.As;
        x.tensioniAmmissibili = t.esercizio[0];
        bool regge = !x.tensioniAmmissibili.eseguita || x.tensioniAmmissibili.cs >= 1;
        // The lower stretch's bars were found on the design's strengths: one
        // more bar of the same diameter at a time until its allowed stresses
        // hold, at most the upper stretch's bars.
        if (inf.eseguito) {
            const TDatiProgettoPalo di = SezioniDatiPalo(dt, u, nn);
            TRisProgettoPalo ti = inf.progetto;
            VerificaEsercizioPalo(di, ti);
            AlzaBarreEsercizioPalo(di, ti, g.nBarre);
            inf.tensioniAmmissibili = ti.esercizio[0];
            regge = regge && (!inf.tensioniAmmissibili.eseguita || inf.tensioniAmmissibili.cs >= 1);
            inf.progetto.nBarre = ti.nBarre;
            inf.progetto.As = ti.As;
        }
        p.CodeErrorPressoFlessione = regge ? 0 : 42;
    } else if (g.CodeErrorPressoFlessione != 0)
        p.CodeErrorPressoFlessione = g.CodeErrorPressoFlessione;
    p.CodeErrorTaglio = g.CodeErrorTaglio;
    p.CodeErrorSle = g.CodeErrorSle;
    if (!(x.csCritico >= 1))
        p.CodeErrorCaricocritico = 41;
    for (const uint8_t c : {p.CodeErrorPressoFlessione, p.CodeErrorTaglio, p.CodeErrorCaricocritico,
                            p.CodeErrorSle[0], p.CodeErrorSle[1], p.CodeErrorSle[2]})
        if (c != 0 && p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(c);
}

// The damage-limit combinations of a plinth on piles: the axial capacity
// of the most loaded and the most pulled pile (one set of actions), the
// compression of the section against 0.45·fcd (2018 code) and, once the
// shaft is designed, its bars against the forces along the pile of every
// damage-limit combination with the damage-limit strengths.
// The capacity loads of the two damage-limit sets as one list.
int CarichiCapacitaPaliSld(const TRisultatiPlinto& r, int n, Tvett& c)
{
    int k = 0;
    for (const auto* f : {&r.famiglie[FamSldA1], &r.famiglie[FamSldA2]}) {
        Tvett ci{};
        const int ni = CarichiCapacitaPali(*f, n, ci);
        for (int i = 1; i <= ni && k < 198; ++i)
            c[++k] = ci[i];
    }
    return k;
}

void VerificaSldPaloPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r, int n, bool testaBloccata)
{
    TRisPaliPlinto& p = r.pali;
    auto& s = p.sld;
    s = TRisPaliPlinto::TSldPalo{};
    const TDatiPaliPlinto& dp = d.pali;
    const TDatiPaloVerticale& palo = dp.palo;
    const auto& f1 = r.famiglie[FamSldA1];
    const auto& f2 = r.famiglie[FamSldA2];
    if (!d.EseguiSld || !(f1.eseguita || f2.eseguita))
        return;
    s.eseguita = true;
    auto segnala = [&p](uint8_t& campo, uint8_t codice) {
        campo = codice;
        if (p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(codice);
    };
    // Capacity: both sets' loads as one set.
    Tvett c{}, c2{};
    const int k = CarichiCapacitaPaliSld(r, n, c);
    CalcolaCaricoLimiteVerticalePalo(d.normativa, k, c, 0, c2, palo, dp.breveTermine, 0, nullptr, dp.fattori,
                                     dp.approccio2, dp.profili, s.verticale);
    const auto& q = s.verticale.lungo;
    if (!q.Eseguita || !(q.CoeffSicCaricoLimite >= dp.CsCaricoLimiteVertPali))
        segnala(s.CodError, 171);

    // The damage-limit state takes the ultimate checks' strengths: the
    // ductile ones for the cap's tie and the shaft's bending, the brittle
    // ones for its shear and the crushing of its section.
    const double fcd = d.fcd, fyd = d.fyd;
    const double fcdFragile = d.fcdFragile > 0 ? d.fcdFragile : d.fcd;
    // The cap on two or more piles: the cantilever of the ultimate check,
    // Md = Ra·|N| of the most loaded pile, against the tie laid, with the
    // rectangular stress block (0.8·x deep, 0.85 fck/γc in fcd) and the
    // bars of the other face left out.
    const auto& a = r.armaturaCapo;
    const int tipo = d.geometria.tipo;
    if (tipo >= 2 && tipo <= 10 && a.eseguita && fcd > 0 && fyd > 0) {
        double Ng = 0;
        for (const auto* f : {&f1, &f2})
            for (std::size_t i = 1; f->eseguita && i < f->caricoPali.size(); ++i)
                for (int j = 1; j <= n && j < static_cast<int>(f->caricoPali[i].size()); ++j)
                    Ng = std::max(Ng, std::fabs(f->caricoPali[i][static_cast<std::size_t>(j)]));
        const double B = 2 * (d.geometria.R + d.geometria.Rp), dU = AltezzaUtilePlinto(d, d.geometria.H, false);
        const double x = a.AsEff * fyd / (0.8 * B * fcd);
        s.MdCapo = d.geometria.Ra * Ng;
        s.MRdCapo = x < dU ? a.AsEff * fyd * (dU - 0.4 * x) : 0.0;
        s.CoeffSicCapo = s.MdCapo > 0 ? s.MRdCapo / s.MdCapo : 1e4;
        if (!(s.CoeffSicCapo >= 1)) {
            s.CodeErrorFlessioneCapo = 140;
            if (p.messaggio.empty())
                p.messaggio = IdentificaErrorePlinto(140);
        }
    }
    if (d.normativa == vantor::TNormativa::DM2018 && fcdFragile > 0) {
        auto& v = s.VerNsd;
        v.AreaCls = std::numbers::pi * palo.D * palo.D / 4;
        v.Nrd = std::trunc(v.AreaCls * 0.45 * fcdFragile);
        v.CoeffSic = std::numeric_limits<float>::max();
        for (const auto* f : {&f1, &f2})
            for (std::size_t i = 1; f->eseguita && i < f->caricoPali.size(); ++i)
                for (int j = 1; j <= n && j < static_cast<int>(f->caricoPali[i].size()); ++j) {
                    const double N = f->caricoPali[i][static_cast<std::size_t>(j)];
                    const double S = N > 0 ? v.Nrd / N : 100;
                    if (S < v.CoeffSic) {
                        v.CoeffSic = static_cast<float>(S);
                        v.Nsd = static_cast<float>(N);
                    }
                }
        v.eseguita = true;
        v.esito = v.CoeffSic >= 1;
        if (!v.esito)
            segnala(s.CodeErrorCaricoAssiale, 181);
    }

    // Bending of the designed shaft.
    const auto& x = p.sezione;
    const auto& g = x.progetto;
    const auto& inf = x.inferiore;
    if (!x.eseguita || g.nBarre <= 0 || g.fi <= 0 || !(fcd > 0) || !(fyd > 0))
        return;
    TMaterialiPalo mat;
    mat.fcd = fcd;
    mat.fyd = fyd;
    mat.Es = dp.Es;
    const int ns = std::clamp(dp.NumeroSezioni, 1, 17);
    // The shear envelope per section of the design, with the least
    // compression of the two piles (it helps the strut least).
    const std::size_t nSez = g.sezioni.size();
    s.VsdXSLD.assign(nSez, 0.0);
    s.VsdYSLD.assign(nSez, 0.0);
    std::vector<double> NminSez(nSez, 1e30);
    for (const auto* f : {&f1, &f2}) {
        for (std::size_t i = 1; f->eseguita && i < f->caricoPali.size() && i < f->base.size(); ++i) {
            const auto [Nmax, Nmin, Mx0, My0] = EstremiPaliCombinazione(*f, i, n);
            if (Nmax < -1e299)
                continue;
            const double Tx = std::fabs(f->base[i].Tx) / n, Ty = std::fabs(f->base[i].Ty) / n;
            TSollecitazioniPalo w;
            SollecitazioniPaloDuePiani(testaBloccata, ns, dp.Ecls, palo.D, palo.LunghPalo, x.Kh, Nmax, Tx, Ty, Mx0, My0, w);
            AggiungiMomentiCinematici(p.cinematicheSld, w);
            for (int kk = 1; kk <= w.numSezioni && static_cast<std::size_t>(kk) <= nSez; ++kk) {
                const auto m = static_cast<std::size_t>(kk - 1);
                s.VsdXSLD[m] = std::max(s.VsdXSLD[m], std::fabs(static_cast<double>(w.Tx[kk])));
                s.VsdYSLD[m] = std::max(s.VsdYSLD[m], std::fabs(static_cast<double>(w.Ty[kk])));
                NminSez[m] = std::min({NminSez[m], static_cast<double>(w.N[kk]), Nmin + (w.N[kk] - Nmax)});
            }
            for (int kk = 1; kk <= w.numSezioni; ++kk) {
                const double M = std::hypot(static_cast<double>(w.Mx[kk]), static_cast<double>(w.My[kk]));
                // A section of the lower stretch with its own bars.
                const bool sotto = inf.eseguito && kk - 1 >= inf.primaSezione;
                const auto& b = sotto ? inf.progetto : g;
                // The most and the least loaded pile with the same bending.
                for (const double N : {static_cast<double>(w.N[kk]), Nmin + (w.N[kk] - Nmax)}) {
                    double MRd = 0;
                    const bool regge = MomentoResistentePaloCircolare(palo.D, b.e, b.nBarre, b.fi, mat, N, MRd);
                    const double cs = !regge ? 0.0 : M > 0 ? MRd / M : 1e4;
                    if (sotto) {
                        if (cs < s.CoeffSic_SLDINF) {
                            s.CoeffSic_SLDINF = cs;
                            s.Sez_SLDINF = w.z[kk];
                            s.Nsd_SLDINF = N;
                            s.MsdX_SLDINF = w.Mx[kk];
                            s.MsdY_SLDINF = w.My[kk];
                            s.MRdInf = MRd;
                            s.Nrd_SLDINF = N;
                            s.MrdX_SLDINF = M > 1 ? MRd * std::fabs(s.MsdX_SLDINF) / M : MRd;
                            s.MrdY_SLDINF = M > 1 ? MRd * std::fabs(s.MsdY_SLDINF) / M : MRd;
                        }
                        continue;
                    }
                    if (cs < s.CoeffSicSLD) {
                        s.CoeffSicSLD = cs;
                        s.Sez_SLD = w.z[kk];
                        s.NsdSLD = N;
                        s.MsdXSLD = w.Mx[kk];
                        s.MsdYSLD = w.My[kk];
                        s.MRd = MRd;
                        s.NrdSLD = N;
                        s.MrdXSLD = M > 1 ? MRd * std::fabs(s.MsdXSLD) / M : MRd;
                        s.MrdYSLD = M > 1 ? MRd * std::fabs(s.MsdYSLD) / M : MRd;
                    }
                }
            }
        }
    }
    if (!(s.CoeffSicSLD > 1) || !(s.CoeffSic_SLDINF > 1))
        segnala(s.CodeErrorPressoFlessione, 143);

    // Shear of the shaft with the spiral the ultimate design laid (its pitch
    // in the critical zone at the head and below it).
    if (!(g.passo > 0) || !(g.passoZonaCritica > 0))
        return;
    s.taglioEseguito = true;
    s.Tau_VrdSLD.assign(nSez, 0.0);
    s.VettCotanTeta_Sld.assign(nSez, 0.0);
    s.CsTaglioSLDm.assign(nSez, 100.0);
    // Shear is brittle: the strengths of the ultimate shear check.
    const double fcdT = fcdFragile;
    const double fydT = d.fydFragile > 0 ? d.fydFragile : d.fyd;
    for (std::size_t k = 0; k < nSez; ++k) {
        const double passo = g.sezioni[k].z < g.lunghZonaCritica ? g.passoZonaCritica : g.passo;
        const double Vd = std::max(s.VsdXSLD[k], s.VsdYSLD[k]);
        const double N = NminSez[k] < 1e29 ? NminSez[k] : 0.0;
        const auto t = TaglioSezionePalo(palo.D, dp.FiStaffe, fcdT, fydT, dp.cotTetaMin, dp.cotTetaMax, Vd, N, passo);
        s.Tau_VrdSLD[k] = t.VRd;
        s.VettCotanTeta_Sld[k] = t.cotTeta;
        s.CsTaglioSLDm[k] = t.cs;
        s.csTaglioMin = std::min(s.csTaglioMin, t.cs);
    }
    s.EsitoTaglioSld = s.csTaglioMin >= 1;
    if (!s.EsitoTaglioSld)
        segnala(s.CodeErrorTaglio_SLD, 144);
}

// Injected resin piles: the readings must give a shaft, or the user's limit
// load must be positive; otherwise there is no capacity, with the reason.
bool DatiResinaValidi(const TPaloResinaArmatoIn& in, std::string& motivo)
{
    if (!in.CaricoLimiteDaProvaInSito) {
        if (in.CaricoLimiteUtente > 0)
            return true;
        motivo = "Palo in resina con carico limite imposto nullo: verifica a carico limite non eseguita";
        return false;
    }
    if (!(in.Diam > 0) || !(in.Lpalo > 0)) {
        motivo = "Palo in resina senza diametro o lunghezza: verifica a carico limite non eseguita";
        return false;
    }
    const int nl = std::min(static_cast<int>(in.NumLetture), MaxLettureResina);
    if (nl < 2) {
        motivo = "Palo in resina con meno di due letture della prova in sito: verifica a carico limite non eseguita";
        return false;
    }
    for (int i = 1; i <= nl; ++i) {
        const double z = in.prof[i], x = in.nspt_Pl[i], a = in.Alfai[i];
        if (!std::isfinite(z) || !std::isfinite(x) || !std::isfinite(a) || x < 0 || a < 0 || in.TipoTerr[i] > 7 ||
            (i > 1 && !(z > in.prof[i - 1]))) {
            motivo = "Palo in resina: lettura " + std::to_string(i) +
                     " della prova in sito non valida (profondità non crescente, valore o coefficiente negativo, "
                     "tipo di terreno oltre R2): verifica a carico limite non eseguita";
            return false;
        }
    }
    if (!(in.prof[nl] > in.ProfPosaFond)) {
        motivo = "Palo in resina: le letture della prova in sito non scendono sotto il piano di posa: verifica a "
                 "carico limite non eseguita";
        return false;
    }
    return true;
}

// Plinths on injected resin piles: the axial capacity of the most loaded and
// of the most pulled pile of the ultimate families (and of the damage-limit
// ones when they run), from the readings with the factors 1.35 on the shaft
// and 1.15 on the base, or the user's limit load. No lateral capacity, no
// shaft design: the capacity is the whole check of such a pile.
void ResinaPaliPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r, int n, int n1, const Tvett& c1, int n2,
                      const Tvett& c2)
{
    TRisPaliPlinto& p = r.pali;
    const TDatiPaliPlinto& dp = d.pali;
    TDatiPaloVerticale palo = dp.palo;
    palo.TeoriaCalcCaricoLimite = static_cast<int>(TMetodoPaloVerticale::PaloResina);
    palo.moltiplicatore = 1;
    std::string motivo;
    if (!DatiResinaValidi(dp.resinaIn, motivo)) {
        p.verticale = TRisCaricoVerticale{};
        p.verticale.messaggio = motivo;
        p.CodeErrorCaricoLimite = CodicePlinto::CaricoLimiteVerticale;
        if (p.messaggio.empty())
            p.messaggio = motivo;
        return;
    }
    TPaloResinaArmato resina;
    resina.Input = dp.resinaIn;
    CalcolaCaricoLimiteVerticalePalo(d.normativa, n1, c1, n2, c2, palo, false, dp.CsCaricoLimiteVertPali, &resina,
                                     dp.fattori, dp.approccio2, dp.profili, p.verticale);
    // No load on the piles: nothing to carry, the factor of the record's
    // other checks without action.
    auto& q = p.verticale.lungo;
    if (std::isinf(q.CoeffSicCaricoLimite))
        q.CoeffSicCaricoLimite = 1e4f;
    if (!(q.CoeffSicCaricoLimite >= dp.CsCaricoLimiteVertPali)) {
        p.CodeErrorCaricoLimite = CodicePlinto::CaricoLimiteVerticale;
        if (p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(p.CodeErrorCaricoLimite);
    }
    // The damage-limit combinations, both sets as one.
    const auto& f1 = r.famiglie[FamSldA1];
    const auto& f2 = r.famiglie[FamSldA2];
    auto& s = p.sld;
    s = TRisPaliPlinto::TSldPalo{};
    if (!d.EseguiSld || !(f1.eseguita || f2.eseguita))
        return;
    s.eseguita = true;
    Tvett c{}, vuoto{};
    const int k = CarichiCapacitaPaliSld(r, n, c);
    TPaloResinaArmato resinaSld;
    resinaSld.Input = dp.resinaIn;
    CalcolaCaricoLimiteVerticalePalo(d.normativa, k, c, 0, vuoto, palo, false, dp.CsCaricoLimiteVertPali,
                                     &resinaSld, dp.fattori, dp.approccio2, dp.profili, s.verticale);
    if (std::isinf(s.verticale.lungo.CoeffSicCaricoLimite))
        s.verticale.lungo.CoeffSicCaricoLimite = 1e4f;
    if (!(s.verticale.lungo.CoeffSicCaricoLimite >= dp.CsCaricoLimiteVertPali)) {
        s.CodError = 171;
        if (p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(171);
    }
}

// Micropiles: the Winkler solution of a bored pile on the borehole's round
// section with the grout's modulus, as every pile of the cap: the grout
// filling the borehole gives the micropile most of its bending stiffness
// (a 20 cm borehole round an 88.9 × 8 tube: Ec·J about seven times Es·I of
// the tube), and the stiffer shaft takes the larger moments from the soil.
double ModuloEquivalenteMicropalo(const TDatiPaliPlinto& dp)
{
    return dp.Ecls;
}

// The kinematic moments of the ultimate and damage-limit sets at the layer
// interfaces of `palo` for a shaft of modulus Ep (limit states only, when
// the plinth preferences ask them).
void CinematichePaliPlinto(const TDatiCalcoloPlinto& d, const TDatiPaloVerticale& palo, double Ep, TRisPaliPlinto& p)
{
    const TDatiPaliPlinto& dp = d.pali;
    p.cinematiche = {};
    p.cinematicheSld = {};
    if (!dp.ConsideroAzCinematich || d.metodo != 0)
        return;
    p.cinematiche = CalcolaAzioniCinematichePalo(palo.NumeroStrati, palo.CaratteristicaTerreni, palo.PresenzaFalda, palo.Profonditafalda, palo.V(), palo.D,
                                                 palo.LunghPalo, Ep, dp.amaxSlv);
    if (d.EseguiSld)
        p.cinematicheSld = CalcolaAzioniCinematichePalo(palo.NumeroStrati, palo.CaratteristicaTerreni, palo.PresenzaFalda, palo.Profonditafalda, palo.V(),
                                                        palo.D, palo.LunghPalo, Ep, dp.amaxSld);
}

// The allowable-stress pass of the micropile's tube: grout and tube against
// their allowable stresses, shear of the tube against σadm/√3; 160 for the
// stresses, 161 for the shear, 168 a wall beyond the largest one.
void MicropaloTensioniAmmissibili(const TDatiMicropaloPlinto& dm, double omo,
                                  const std::vector<TAzioneMicropalo>& azioni, TRisMicropaloPlinto& m,
                                  TRisPaliPlinto& p)
{
    auto segnala = [&p](uint8_t& campo, uint8_t codice) {
        if (campo == 0)
            campo = codice;
        if (p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(codice);
    };
    m.tensioniAmmissibili = true;
    const TTuboMicropalo& tubo = dm.tubo;
    if (!(dm.sigmaAmmCls > 0) || !(dm.sigmaAmmAcc > 0)) {
        m.slu.CodiceDati = 100;
        m.slu.messaggio = "Verifica del micropalo non eseguita: tensioni ammissibili della malta o del tubo nulle.";
        segnala(p.CodeErrorPressoFlessione, 100);
        p.messaggio = m.slu.messaggio;
        return;
    }
    m.ta = VerificaEsercizioMicropalo(tubo, azioni, omo > 0 ? omo : 15, dm.sigmaAmmCls, dm.sigmaAmmAcc, 160);
    if (!m.ta.eseguita) {
        m.slu.CodiceDati = 100;
        m.slu.messaggio = "Verifica del micropalo non eseguita: il tubo non ha diametro o spessore validi.";
        segnala(p.CodeErrorPressoFlessione, 100);
        p.messaggio = m.slu.messaggio;
        return;
    }
    m.slu.eseguita = true;
    m.slu.t = m.ta.t;
    m.slu.A = AreaTuboMicropalo(tubo.De, m.ta.t);
    // The tube's row of the record under this method: the governing action,
    // the grout's stress in place of the axial resistance and the tube's
    // largest in place of the moment (as the shafts keep their stress passes),
    // the stress ratio and its code, so that the row fails when the stresses do.
    m.slu.Nsd = m.ta.N;
    m.slu.Msd = m.ta.M;
    m.slu.NRd = m.ta.sigmaC;
    m.slu.MRd = std::max(std::fabs(m.ta.sigmaSMax), std::fabs(m.ta.sigmaSMin));
    m.slu.CoeffSicPreFle = m.ta.CoeffSic;
    m.slu.CodicePreFle = m.ta.codice != 0 ? 160 : 0;
    if (m.ta.codice != 0) {
        // The shear folds into the stress ratio: tell which of the two fails.
        if (m.ta.CoeffSicTaglio < 1)
            segnala(p.CodeErrorTaglio, 161);
        const double sS = std::max(std::fabs(m.ta.sigmaSMax), std::fabs(m.ta.sigmaSMin));
        if (m.ta.CoeffSicTaglio >= 1 || !(m.ta.sigmaC <= dm.sigmaAmmCls) || !(sS <= dm.sigmaAmmAcc))
            segnala(p.CodeErrorPressoFlessione, 160);
    }
    if (tubo.tMax > 0 && m.ta.t > tubo.tMax + 1e-9)
        segnala(p.CodeErrorSlu, 168);
}

// Plinths on micropiles: the axial capacity of the grout body in the soil
// (Bustamante-Doix) against the most loaded and the most pulled micropile of
// the ultimate families; the forces along the most stressed micropile on
// Winkler springs for every ultimate combination (its most and least loaded
// head with the same shears and moments) and the tube's checks there, its
// wall designed; the damage-limit combinations from that wall with unit
// material factors.
void MicropaliPlinto(const TDatiCalcoloPlinto& d, const TDatiPaloVerticale& palo, TRisultatiPlinto& r, int n,
                     bool testaBloccata)
{
    TRisPaliPlinto& p = r.pali;
    TRisMicropaloPlinto& m = p.micropalo;
    const TDatiPaliPlinto& dp = d.pali;
    m = TRisMicropaloPlinto{};
    m.eseguita = true;
    m.LunghCamicia = LunghezzaCamiciaMicropalo(palo.LunghPalo, d.geometria.Hc, dp.micropalo.FiTondAnc);
    auto segnala = [&p](uint8_t& campo, uint8_t codice, const std::string& testo) {
        if (campo == 0)
            campo = codice;
        if (p.messaggio.empty())
            p.messaggio = testo;
    };

    // Axial capacity.
    TDatiCapacitaMicropalo c;
    c.Dd = palo.D;
    c.L = palo.LunghPalo;
    c.testa = palo.V();
    c.iniezione = dp.micropalo.iniezione;
    c.strati = dp.micropalo.strati;
    double xi3 = 1.7, xi4 = 1.7;
    FattoriCorrelazionePali(std::max(dp.profili, 1), xi3, xi4);
    c.xi = std::max(xi3, xi4);
    // The resistance factors of the plinth's piles (R3 of bored piles).
    c.gammaBase = dp.fattori.GammaR3.Base;
    c.gammaLaterale = dp.fattori.GammaR3.Laterale;
    c.gammaTrazione = dp.fattori.GammaR3.Trazione;
    // Allowable stresses (D.M. 11/03/1988 §C.5.3): the limit load itself,
    // against which the pile loads must keep the global safety factor the
    // preferences ask (`CsCaricoLimiteVertPali`).
    const bool ta = d.metodo != 0;
    if (ta)
        c.xi = c.gammaBase = c.gammaLaterale = c.gammaTrazione = 1;
    m.capacita = CapacitaMicropalo(c);
    for (const int f : {FamSluA1, FamSluA2}) {
        const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
        for (std::size_t i = 1; fam.eseguita && i < fam.caricoPali.size(); ++i)
            for (int j = 1; j <= n && j < static_cast<int>(fam.caricoPali[i].size()); ++j) {
                m.Nc = std::max(m.Nc, fam.caricoPali[i][static_cast<std::size_t>(j)]);
                m.Nt = std::min(m.Nt, fam.caricoPali[i][static_cast<std::size_t>(j)]);
            }
    }
    auto& q = p.verticale.lungo;
    q = TQlimVPalo{};
    if (!m.capacita.eseguita) {
        segnala(p.CodeErrorSlu, m.capacita.codice, m.capacita.messaggio);
        segnala(p.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale, m.capacita.messaggio);
    } else {
        const double sc = m.Nc > 0 ? m.capacita.Rcd / m.Nc : 100;
        const double st = m.Nt < 0 ? m.capacita.Rtd / -m.Nt : 100;
        m.CoeffSicCapacita = std::min(sc, st);
        q.Eseguita = true;
        q.NmaxCalcolo = static_cast<float>(st < sc ? m.Nt : m.Nc);
        q.CapacitaPortanteBase = static_cast<float>(st < sc ? 0.0 : m.capacita.Qb);
        q.CapacitaPortanteLaterale = static_cast<float>(m.capacita.Qs);
        q.CaricoLimitePalo = static_cast<float>(st < sc ? m.capacita.Rtd : m.capacita.Rcd);
        q.CoeffSicCaricoLimite = static_cast<float>(m.CoeffSicCapacita);
        if (!(m.CoeffSicCapacita >= dp.CsCaricoLimiteVertPali))
            segnala(p.CodeErrorCaricoLimite, CodicePlinto::CaricoLimiteVerticale,
                    IdentificaErrorePlinto(CodicePlinto::CaricoLimiteVerticale));
    }

    // Bearing only: the tube is not designed (the lateral capacity takes
    // the wall of the type).
    if (d.SoloVerQlim_Pga)
        return;
    // Forces along the most stressed micropile.
    const double D = palo.D, L = palo.LunghPalo;
    TTuboMicropalo tubo = dp.micropalo.tubo;
    const double E = ModuloEquivalenteMicropalo(dp);
    const double Kh = dp.Kh > 0 ? dp.Kh
                                : ModuloWinklerOrizzontalePalo(
                                      ModuloMedioTerrenoPalo(palo.NumeroStrati, palo.CaratteristicaTerreni, palo.V(), L), D, E, dp.CoeffPoissonT);
    if (!(Kh > 0) || !(E > 0) || !(D > 0) || !(L > 0)) {
        segnala(p.CodeErrorPressoFlessione, 101,
                !(E > 0) ? "Modulo elastico della malta (calcestruzzo del plinto) nullo: verifica a flessione del "
                           "micropalo non eseguita"
                         : "Modulo di reazione orizzontale del terreno nullo: verifica a flessione del micropalo non "
                           "eseguita");
        return;
    }
    const int ns = std::clamp(dp.NumeroSezioni, 1, 17);
    // The actions along the micropile section by section, on the springs of
    // its grouted borehole, as those of a bored pile: what the report lists
    // per group.
    {
        TRisSezionePaloPlinto& x = p.sezione;
        x.Kh = Kh;
        AzioniLungoPaloPlinto(r, n, testaBloccata, ns, E, D, L, Kh, x.lungo);
        TSollecitazioniPalo s;
        SollecitazioniPaloDuePiani(testaBloccata, ns, E, D, L, Kh, 0, 0, 0, 0, 0, s);
        x.lambda = s.lambda;
        x.z.assign(static_cast<std::size_t>(s.numSezioni), 0.0);
        for (int k = 1; k <= s.numSezioni; ++k)
            x.z[static_cast<std::size_t>(k - 1)] = s.z[k];
    }
    auto azioni = [&](std::initializer_list<int> famiglie) {
        std::vector<TAzioneMicropalo> lista;
        for (const int f : famiglie) {
            const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
            for (std::size_t i = 1; fam.eseguita && i < fam.caricoPali.size() && i < fam.base.size(); ++i) {
                const auto [Nmax, Nmin, Mx0, My0] = EstremiPaliCombinazione(fam, i, n);
                if (Nmax < -1e299)
                    continue;
                const double Tx = std::fabs(fam.base[i].Tx) / n, Ty = std::fabs(fam.base[i].Ty) / n;
                TSollecitazioniPalo s;
                SollecitazioniPaloDuePiani(testaBloccata, ns, E, D, L, Kh, Nmax, Tx, Ty, Mx0, My0, s);
                if (const auto* cin = CinematicheFamiglia(p, f))
                    AggiungiMomentiCinematici(*cin, s);
                for (int k = 1; k <= s.numSezioni; ++k) {
                    TAzioneMicropalo a{s.N[k], s.Mx[k], s.My[k], s.Tx[k], s.Ty[k]};
                    lista.push_back(a);
                    if (Nmin < Nmax) {
                        a.N = Nmin + (s.N[k] - Nmax);
                        lista.push_back(a);
                    }
                }
            }
        }
        return lista;
    };
    if (ta) {
        MicropaloTensioniAmmissibili(dp.micropalo, d.omo, azioni({FamSluA1}), m, p);
        return;
    }
    // The kinematic moments do not depend on the tube's wall (the grouted
    // borehole's stiffness): the wall the check grows carries the same ones.
    auto verificaUltima = [&](TTuboMicropalo& tb) {
        m.slu = VerificaTuboMicropalo(tb,
                                      FamigliaStrutturalePlinto(d.normativa, FamSluA2) ? azioni({FamSluA1, FamSluA2})
                                                                                       : azioni({FamSluA1}),
                                      dp.micropalo.Lb, dp.micropalo.kh, D);
    };
    verificaUltima(tubo);
    if (m.slu.CodiceDati != 0) {
        segnala(p.CodeErrorPressoFlessione, m.slu.CodiceDati, m.slu.messaggio);
        return;
    }
    if (m.slu.CodicePreFle != 0)
        segnala(p.CodeErrorPressoFlessione, m.slu.CodicePreFle, IdentificaErrorePlinto(m.slu.CodicePreFle));
    if (m.slu.CodiceTaglio != 0)
        segnala(p.CodeErrorTaglio, m.slu.CodiceTaglio, IdentificaErrorePlinto(m.slu.CodiceTaglio));
    if (m.slu.CodiceInstabilita != 0)
        segnala(p.CodeErrorCaricocritico, m.slu.CodiceInstabilita, IdentificaErrorePlinto(m.slu.CodiceInstabilita));
    // The wall needed above the largest one: the pile record's soil code
    // carries it, as the file layout of the pile results has it.
    // Service stresses of the rare, quasi-permanent and frequent families
    // (NTC 2018 §4.1.2.2.5: grout 0.60·fck rare, 0.45·fck quasi-permanent,
    // tube 0.8·fyk rare; the frequent combinations have no limit), each
    // from the wall the family before needed; a wall grown there is the
    // wall of the ultimate checks too, which run again on it.
    const int sle[3] = {FamSleR, FamSleF, FamSleQp};
    const double limC[3] = {0.60 * tubo.fck, 0, 0.45 * tubo.fck}, limS[3] = {0.8 * tubo.fyk, 0, 0};
    const uint8_t codici[3] = {static_cast<uint8_t>(d.normativa <= vantor::TNormativa::Norm1 ? 162 : 163), 164, 165};
    TTuboMicropalo tuboSle = tubo;
    tuboSle.t = m.slu.t;
    for (const std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{1}}) {
        const auto& fam = r.famiglie[static_cast<std::size_t>(sle[k])];
        if (!d.tensioniSle[k] || !fam.eseguita || !(limC[k] > 0 || limS[k] > 0))
            continue;
        m.sle[k] = VerificaEsercizioMicropalo(tuboSle, azioni({sle[k]}), d.omo, limC[k], limS[k], codici[k]);
        if (m.sle[k].eseguita)
            tuboSle.t = std::max(tuboSle.t, m.sle[k].t);
        if (m.sle[k].codice != 0)
            segnala(p.CodeErrorSle[k], m.sle[k].codice, IdentificaErrorePlinto(m.sle[k].codice));
    }
    if (tuboSle.t > m.slu.t + 1e-9) {
        verificaUltima(tuboSle);
        if (m.slu.CodiceCamicia == 0 && tuboSle.tMax > 0 && m.slu.t > tuboSle.tMax + 1e-9)
            m.slu.CodiceCamicia = 168;
    }
    if (m.slu.CodiceCamicia != 0)
        segnala(p.CodeErrorSlu, m.slu.CodiceCamicia, IdentificaErrorePlinto(m.slu.CodiceCamicia));

    if (d.EseguiSld && (r.famiglie[FamSldA1].eseguita || r.famiglie[FamSldA2].eseguita)) {
        tubo.t = m.slu.t;
        m.sld = VerificaTuboMicropalo(tubo, azioni({FamSldA1, FamSldA2}), dp.micropalo.Lb, dp.micropalo.kh, D, true);
        m.sldEseguita = true;
        if (m.sld.CodicePreFle != 0 || m.sld.CodiceInstabilita != 0)
            segnala(m.CodeErrorPressoFlessioneSld, 166, IdentificaErrorePlinto(166));
        if (m.sld.CodiceTaglio != 0)
            segnala(m.CodeErrorTaglioSld, 167, IdentificaErrorePlinto(167));
    }
}

// The bars of the cap's tie and their service stresses.
template <class FGovernante>
void ArmaturaCapoPali(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r, FGovernante governante, double B)
{
    auto& a = r.armaturaCapo;
    a = TArmaturaCapoPali{};
    const double Ra = d.geometria.Ra, Rp = d.geometria.Rp, H = d.geometria.H;
    const double dU = AltezzaUtilePlinto(d, H, false);
    if (!(dU > 0) || !(B > 0))
        return;
    // Least steel of a member in bending (NTC 2018 §4.1.6.1.1, EN 1992-1-1
    // 9.2.1.1): 0.26·fctm/fyk·b·d, not less than 0.0013·b·d.
    const double rho = d.fctm > 0 && d.fyk > 0 ? std::max(0.26 * d.fctm / d.fyk, 0.0013) : 0.0013;
    a.AsMin = rho * B * dU;
    a.As = std::max(r.flessioneX.As, a.AsMin);
    // The laid tie and the other face checked through the section engine
    // (bending of the band B x H under the cap moment, the tie at the
    // bottom); half a square centimetre more while they do not carry it, up
    // to 4 % of the section over both faces.
    TEsitoSezionePlinto es;
    for (int giro = 0; giro < 2000; ++giro) {
        // One bar every 15 cm or so of the band over the piles.
        int n = std::max(2, static_cast<int>(std::nearbyint(2 * Rp / 15)) + 1);
        double A = a.As + 0.005;  // the bar choice takes off its half-hundredth
        a.fi = DimensionaBarrePerArea(n, A, d.diamMaxArm, d.diamMinArm);
        a.nBarre = n;
        a.AsEff = AreaBarre(n, a.fi);
        a.eseguita = a.fi > 0;
        if (!a.eseguita)
            return;
        // The other face: the compression steel of the design, at least two bars.
        a.nCompressi = 2;
        while (AreaBarre(a.nCompressi, a.fi) < r.flessioneX.As1 && a.nCompressi < 255)
            ++a.nCompressi;
        if (d.metodo != 0 || !(r.MdCapo > 0) || !(d.fcd > 0) || !(d.fyd > 0))
            break;
        TDatiSezionePlinto ds;
        ds.B = static_cast<float>(B);
        ds.H = static_cast<float>(H);
        ds.Copriferro = static_cast<float>(d.cop);
        // The tie inside the stirrups that hold it, as its depth dU.
        ds.DiamStaffe = static_cast<uint8_t>(DiametroStaffeTirantePlinto(d.geometria.tipo, d.diamStaffoni));
        ds.DiamSpigoli = ds.DiamBarre = static_cast<uint8_t>(std::clamp(a.fi, 0, 255));
        ds.nInf = std::max(0, a.nBarre - 2);
        ds.nSup = std::max(0, a.nCompressi - 2);
        ds.Mat.fcd = d.fcd;
        ds.Mat.fyd = d.fyd;
        // In the elastic range the bars yield at the steel's own fyd/Es.
        ds.Elastico = d.progCampoElastico;
        if (ds.Elastico) {
            ds.Mat.Es = d.Es;
            ds.Mat.eps_c2 = EpsC2Plinto(d.taglio.fck);
            ds.Mat.eps_cu = std::max(ds.Mat.eps_c2, 0.0035);
        }
        DisponiArmaturaSezioneGenerica(ds, {{0, -r.MdCapo}}, es);
        if (es.Cs >= 1 || a.AsEff + AreaBarre(a.nCompressi, a.fi) + 0.5 > 0.04 * B * H)
            break;
        a.As += 0.5;
    }
    if (es.Fattibile && !(es.Cs >= 1) && r.CodeErrorFlessione == 0) {
        r.CodeErrorFlessione = 18;
        if (r.messaggio.empty())
            r.messaggio = IdentificaErrorePlinto(18);
    }
    if (2.0 * a.nBarre * a.fi / 10 > B)
        PlintoFallitoCapo(r, 53);
    // Shear steel as bent-up bars of the tie's diameter.
    if (r.taglioX.Aw > 0) {
        a.nSagomati = 2;
        while (AreaBarre(a.nSagomati, a.fi) < r.taglioX.Aw && a.nSagomati < 255)
            ++a.nSagomati;
    }
    // Service stresses (NTC 2018 §4.1.2.2.5: concrete 0.60·fck in the rare
    // and 0.45·fck in the quasi-permanent combinations, bars 0.8·fyk in the
    // rare ones). The frequent combinations have no stress limit.
    const int famiglie[3] = {FamSleR, FamSleF, FamSleQp};
    const double limC[3] = {0.60 * d.taglio.fck, 0, 0.45 * d.taglio.fck};
    const double limS[3] = {0.8 * d.fyk, 0, 0};
    const uint8_t codici[3] = {22, 23, 24}, codiciFess[3] = {25, 26, 27};
    for (int k = 0; k < 3; ++k) {
        a.csTens[static_cast<std::size_t>(k)] = 100;
        if (!r.famiglie[static_cast<std::size_t>(famiglie[k])].eseguita)
            continue;
        const double M = Ra * std::fabs(governante(famiglie[k]));
        // The crack width of the tie (EN 1992-1-1 §7.3.4; NTC 2018
        // §4.1.2.2.4 with the limits of the environment): the cap was
        // checked for stresses only, its cracking never.
        if (d.fessureSle[k] && d.metodo == 0) {
            const auto kk = static_cast<std::size_t>(k);
            const double kt = k == 0 ? 0.6 : 0.4;
            const TFessuraPlinto f =
                AperturaFessurePlinto(B, H, H - dU, a.AsEff, a.fi, M, d.omo, d.Es, d.Ecm, d.fctm, kt);
            a.Md[kk] = M;
            a.fessEseguita[kk] = true;
            a.wk[kk] = f.wk;
            a.csFess[kk] = f.wk > 0.001 ? d.wkLim[k] / f.wk : 100;
            if (f.wk > d.wkLim[k]) {
                a.CodeErrorFess[kk] = codiciFess[k];
                if (r.messaggio.empty())
                    r.messaggio = IdentificaErrorePlinto(codiciFess[k]);
            }
        }
        if (!d.tensioniSle[k])
            continue;
        double sc = 0, ss = 0;
        TensioniSezioneRettangolareFessurata(B, dU, a.AsEff, d.omo, M, sc, ss);
        const auto kk = static_cast<std::size_t>(k);
        a.Md[kk] = M;
        a.sigmaC[kk] = sc;
        a.sigmaS[kk] = ss;
        double cs = 100;
        if (limC[k] > 0 && sc > 0)
            cs = std::min(cs, limC[k] / sc);
        if (limS[k] > 0 && ss > 0)
            cs = std::min(cs, limS[k] / ss);
        a.csTens[kk] = cs;
        if (!(cs >= 1)) {
            a.CodeErrorTens[kk] = codici[k];
            if (r.messaggio.empty())
                r.messaggio = IdentificaErrorePlinto(codici[k]);
        }
    }
}

} // namespace

void VerificaCapoUnPalo(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    if (d.metodo != 0) {
        VerificaCapoUnPaloTA(d, r);
        return;
    }
    auto& c = r.capoUnPalo;
    c = TCapoUnPalo{};
    const double Rp = d.geometria.Rp, R = d.geometria.R;
    const int lato = static_cast<int>(std::lround(2 * (Rp + R)));
    if (lato <= 0 || !(d.fcd > 0) || !(d.fyd > 0))
        return;
    c.Lato = lato;
    // The bars' axis inside the face: the cover to their surface and half
    // the bar (the one laid, else the one assumed), as the section below
    // lays them.
    const double asse = lato - AltezzaUtilePlinto(d, lato, false);
    struct TCombinazione {
        double N, M;  // daN, daN·cm
    };
    std::vector<TCombinazione> comb;
    for (const int f : {FamSluA1, FamSluA2}) {
        const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
        if (!fam.eseguita || !FamigliaStrutturalePlinto(d.normativa, f))
            continue;
        for (std::size_t i = 1; i < fam.caricoPali.size(); ++i) {
            if (fam.caricoPali[i].size() < 2)
                continue;
            const double N = fam.caricoPali[i][1];
            TPuntoXY m{};
            if (i < fam.momentiPali.size() && fam.momentiPali[i].size() >= 2)
                m = fam.momentiPali[i][1];
            // The head moment's larger component (daN·m).
            const double M = std::fabs(m.y) > std::fabs(m.x) ? m.y : m.x;
            comb.push_back({N, 100 * M});
            const auto p = ProgettoPressoflessioneRettangolareSLU(lato, lato, 1, d.fcd, d.fyd, N, M, asse);
            const double A = std::max(p.As, p.Amin);
            if (A > c.AfPlinto1) {
                c.AfPlinto1 = A;
                c.Amin = p.Amin;
                c.Nmax1 = N;
                c.M = 100 * M;
            }
        }
    }
    if (comb.empty())
        return;
    c.eseguita = true;
    quarnet::TMaterialiSLU m;
    m.fcd = d.fcd;
    m.fyd = d.fyd;
    if (d.progCampoElastico) {
        // In the elastic range the bars yield at the steel's own fyd/Es.
        m.Es = d.Es;
        m.eps_c2 = EpsC2Plinto(d.taglio.fck);
        m.eps_cu = std::max(m.eps_c2, 0.0035);
    }
    const double Ac = static_cast<double>(lato) * lato;
    // The steel tried never passes 4 % of the section over the two faces
    // (NTC 2018 §4.1.6.1.2, EN 1992-1-1 9.5.2(3)): a design beyond it is
    // checked at the ceiling, which then does not carry it.
    c.AfPlinto1 = std::min(c.AfPlinto1, 0.02 * Ac);
    std::vector<TCaricoSezionePlinto> carichi;
    for (const auto& k : comb)
        carichi.push_back({k.N, k.M});
    for (int giro = 0; giro < 2000; ++giro) {
        int n = 2;
        double A = c.AfPlinto1 + 0.005;  // the bar choice takes off its half-hundredth
        c.DiamPlinto1 = DimensionaBarrePerArea(n, A, d.diamMaxArm, d.diamMinArm);
        c.NPlinto1 = n;
        if (c.DiamPlinto1 <= 0)
            return;
        // n bars on each of two opposite faces (two of them the corners),
        // their centres cover + φ/2 in, against every combination.
        TDatiSezionePlinto ds;
        ds.B = ds.H = static_cast<float>(lato);
        ds.Copriferro = static_cast<float>(d.cop);
        ds.DiamSpigoli = ds.DiamBarre = static_cast<uint8_t>(c.DiamPlinto1);
        ds.nSup = ds.nInf = std::max(0, n - 2);
        ds.Mat = m;
        ds.Elastico = d.progCampoElastico;
        TEsitoSezionePlinto es;
        DisponiArmaturaSezioneGenerica(ds, carichi, es);
        c.cs = es.Cs;
        c.NRd = es.NRd;
        c.MRd = std::fabs(es.MRd);
        if (c.cs >= 1 || 2 * (c.AfPlinto1 + 0.5) > 0.04 * Ac)
            break;
        c.AfPlinto1 += 0.5;
    }
    const double Aeff = AreaBarre(c.NPlinto1, c.DiamPlinto1);
    if (static_cast<double>(lato) < 2.0 * c.NPlinto1 * c.DiamPlinto1 / 10 || 2 * Aeff > 0.06 * Ac)
        PlintoFallitoCapo(r, 53);
    if (!(c.cs >= 1) && d.geometria.tipo != 13) {
        r.CodeErrorFlessione = 145;
        if (r.messaggio.empty())
            r.messaggio = IdentificaErrorePlinto(145);
    }
}

void VerificaCapoPali(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    const int tipo = d.geometria.tipo;
    if (tipo == 1 || tipo == 13) {
        VerificaCapoUnPalo(d, r);
        return;
    }
    // Without the strengths of the body (loads only) there is nothing to
    // design; the run always gives them.
    const bool resistenze = d.metodo == 0 ? d.fcd > 0 && d.fyd > 0 : d.sigmaAmmCls > 0 && d.sigmaAmmFe > 0;
    if (tipo < 2 || tipo > 10 || !resistenze)
        return;
    const int n = NumeroPaliTipoPlinto(tipo);
    // The signed pile load of largest magnitude of a family.
    auto governante = [&](int f) {
        double g = 0;
        const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
        if (!fam.eseguita || !FamigliaStrutturalePlinto(d.normativa, f))
            return g;
        for (std::size_t i = 1; i < fam.caricoPali.size(); ++i)
            for (int j = 1; j <= n && j < static_cast<int>(fam.caricoPali[i].size()); ++j)
                if (std::fabs(fam.caricoPali[i][static_cast<std::size_t>(j)]) > std::fabs(g))
                    g = fam.caricoPali[i][static_cast<std::size_t>(j)];
        return g;
    };
    double Nslu = governante(FamSluA1), Na2 = governante(FamSluA2);
    if (Nslu == 0)
        Nslu = 0.001;
    if (Na2 == 0)
        Na2 = 0.001;
    const double Ra = d.geometria.Ra, Rp = d.geometria.Rp, R = d.geometria.R, H = d.geometria.H;
    const double B = 2 * (R + Rp);
    r.MdCapo = std::max(std::fabs(Ra * Nslu), std::fabs(Ra * Na2));
    uint8_t codice = 0;
    const double dU = AltezzaUtilePlinto(d, H, false);
    r.flessioneX = ProgettoFlessionePlinto(d, H, B, r.MdCapo, codice, H - dU);
    if (codice != 0)
        PlintoFallitoCapo(r, codice);
    if (!(r.flessioneX.cs >= 1)) {
        r.CodeErrorFlessione = 18;
        if (r.messaggio.empty())
            r.messaggio = IdentificaErrorePlinto(18);
    }
    // Shear span: the bent-up bars from the column face to the pile.
    const double colonna = std::max(d.pilastroX, d.pilastroY) / 2;
    const int k = std::max(1, static_cast<int>(std::trunc((R + Rp - d.cop - colonna) / (H + 20))));
    const double passo = std::nearbyint((Ra + Rp + R - d.cop - colonna) / k);
    TDatiTaglioPlinto t = d.taglio;
    t.normativa = d.normativa;
    t.metodo = d.metodo;
    t.b = r.geometria.lunghezzaCaratteristica > 0 ? r.geometria.lunghezzaCaratteristica : B;
    t.d = dU;
    t.As = r.flessioneX.As;
    t.Vd = std::max(std::fabs(Nslu), std::fabs(Na2));
    t.fcd = d.fcdFragile > 0 ? d.fcdFragile : d.fcd;
    t.fyd = d.fydFragile > 0 ? d.fydFragile : d.fyd;
    t.a = std::max(std::min(Ra, passo), 1.0);
    r.VdCapo = t.Vd;
    r.taglioX = VerificaTaglioPlinto(t);
    if (d.metodo == 0 && std::fabs(Nslu) > r.taglioX.VRdMax)
        PlintoFallitoCapo(r, 52);
    if (!(r.taglioX.cs >= 1)) {
        r.CodeErrorTaglio = CodicePlinto::TaglioNonSoddisfatto;
        if (r.messaggio.empty())
            r.messaggio = IdentificaErrorePlinto(CodicePlinto::TaglioNonSoddisfatto);
    }
    ArmaturaCapoPali(d, r, governante, B);
}

namespace {

// Lateral capacity with the shear of each pile; one or two piles leave the
// head free to turn, a group restrains it. The soil the pile crosses starts
// at its head, not at the top of the layer table: a head below ground level
// takes nothing from the layers above it. A micropile yields with its tube.
// The rows of two sets (`fam1`, `a1`: the family's combinations and their
// envelope; the second may be empty) on γT `gammaT` (0: the code's static
// one).
TRisCaricoTrasversale LateraleInsiemiPlinto(const TDatiCalcoloPlinto& d, const TRisultatiPlinto& r,
                                            bool testaBloccata, const TRisFamigliaPlinto& fam1,
                                            const TAzioniPaliFamiglia& a1, const TRisFamigliaPlinto& fam2,
                                            const TAzioniPaliFamiglia& a2, double gammaT)
{
    const TRisPaliPlinto& p = r.pali;
    const TDatiPaliPlinto& dp = d.pali;
    const TDatiPaloVerticale& palo = dp.palo;
    TMatStratigrafia stratiTesta{};
    const int numStratiTesta = StratiDallaTestaPalo(palo.NumeroStrati, palo.CaratteristicaTerreni, palo.V(), stratiTesta);
    double My = dp.My, Ep = dp.Ecls;
    if (dp.micropali) {
        TTuboMicropalo t = dp.micropalo.tubo;
        if (p.micropalo.slu.eseguita)
            t.t = p.micropalo.slu.t;
        double NRd = 0;
        ResistenzaSezioneMicropalo(t, 0, true, NRd, My);
        Ep = ModuloEquivalenteMicropalo(dp);
    }
    // The head moments of a free head, entry by entry as the shears: the
    // envelope first, then each combination's own largest pile moment (the
    // shear of an entry is its combination's, so its moment must be too).
    TMomentiTestaPalo momenti;
    if (!testaBloccata) {
        auto riempi = [&](const TRisFamigliaPlinto& fam, const TAzioniPaliFamiglia& a, Tvett& Mx, Tvett& My) {
            Mx[1] = a.Mx[1];
            My[1] = a.My[1];
            for (int i = 1; i <= a.conteggio && i + 1 <= static_cast<int>(Tvett::High); ++i) {
                const TEstremiPaliComb e = EstremiPaliCombinazione(fam, static_cast<std::size_t>(i), p.numPali);
                Mx[i + 1] = static_cast<float>(e.Mx0);
                My[i + 1] = static_cast<float>(e.My0);
            }
        };
        riempi(fam1, a1, momenti.Mx1, momenti.My1);
        riempi(fam2, a2, momenti.Mx2, momenti.My2);
    }
    TRisCaricoTrasversale t;
    CalcolaCaricoLimiteTrasversalePalo(d.normativa, palo.TipologiaPalo, a1.conteggio, a2.conteggio, a1.Tx, a1.Ty,
                                       a2.Tx, a2.Ty, dp.Gterreno, dp.CoeffPoissonT, testaBloccata, dp.CoeffSuolo,
                                       dp.AgZona, palo.D, palo.LunghPalo, Ep, My, numStratiTesta, stratiTesta, t,
                                       &momenti, gammaT);
    return t;
}

bool ItalianaPali(const TDatiCalcoloPlinto& d)
{
    return d.normativa == vantor::TNormativa::DM2008 || d.normativa == vantor::TNormativa::DM2018;
}

// The set of the static rows of set 1 or 2 under the approach of the piles.
uint8_t InsiemeStaticoPali(const TDatiCalcoloPlinto& d, int insieme)
{
    if (!ItalianaPali(d))
        return static_cast<uint8_t>(TInsiemeFattoriGeo::NonRegistrato);
    if (d.pali.fattori.Approccio != 1)
        return static_cast<uint8_t>(TInsiemeFattoriGeo::A1M1R3);
    // NTC 2008 §6.4.3.1: combination 2 of the piles is A2+M1+R2.
    return static_cast<uint8_t>(insieme == 2 ? TInsiemeFattoriGeo::A2M1R2 : TInsiemeFattoriGeo::A1M1R1);
}

// The rows of the ultimate families split by kind, as the piles take them:
// the static rows of sets A1 and A2 and the seismic ones (set A1), each
// with its pile loads; `divise` false when the families are not split (all
// their rows take the approach of the preferences).
struct TRighePaliPlinto {
    bool divise = false;
    TRisFamigliaPlinto statA1, statA2, sismiche;
    TAzioniPaliFamiglia aStatA1, aStatA2, aSismiche;
};

TRighePaliPlinto RighePaliPlinto(const TDatiCalcoloPlinto& d, const TRisultatiPlinto& r, int n)
{
    TRighePaliPlinto g;
    if (!ItalianaPali(d) || d.metodo != 0 || !(d.SluDivise || d.SluSoloSismiche))
        return g;
    const auto& fam = r.famiglie;
    bool ok = true;
    if (d.SluDivise) {
        if (fam[FamSluA1].eseguita) {
            ok = ok && FamigliaRighePlinto(d, FamSluA1, d.SluStaticheA1, r, g.statA1);
            ok = ok && FamigliaRighePlinto(d, FamSluA1, d.SluSismiche, r, g.sismiche);
        }
        if (fam[FamSluA2].eseguita)
            ok = ok && FamigliaRighePlinto(d, FamSluA2, d.SluStaticheA2, r, g.statA2);
    } else {
        g.sismiche = fam[FamSluA1];
    }
    // A split row without balance (the whole family had one): the piles
    // keep the rows of the families with their approach.
    if (!ok)
        return TRighePaliPlinto{};
    g.divise = true;
    g.aStatA1 = InviluppoAzioniPali(g.statA1, n);
    g.aStatA2 = InviluppoAzioniPali(g.statA2, n);
    g.aSismiche = InviluppoAzioniPali(g.sismiche, n);
    return g;
}

// The correlation factor ξ of the lateral capacity under the limit states
// of NTC 2008 and NTC 2018: the capacity is computed from the soil's
// parameters, so its characteristic value is the calculated one over ξ3
// and ξ4 of the number of profiles (Tab. 6.4.IV), as the axial one is,
// before γT (§6.4.3.1.2 takes the rules of §6.4.3.1.1 with the factors of
// Tab. 6.4.VI). One calculated value is both the mean and the least, so the
// larger of ξ3 and ξ4 governs. 1 for the other codes: their γT already
// holds what they ask (1.7 of the Eurocodes' path; EN 1997-1 §7.7 gives no
// correlation factor for the transverse resistance) and under allowable
// stresses the 1.7 of the lateral check is itself ξ3 of one profile times
// γT 1.0 of set R1.
double XiTrasversalePali(const TDatiCalcoloPlinto& d)
{
    if (!(ItalianaPali(d) && d.metodo == 0))
        return 1;
    double xi3 = 1.7, xi4 = 1.7;
    FattoriCorrelazionePali(std::max(d.pali.profili, 1), xi3, xi4);
    return std::max(xi3, xi4);
}

// The lateral capacity of the static rows with the set and γT that
// governed: under approach 1 each set on its own γT (NTC 2008 Tab. 6.4.VI:
// R1 1.0 with set 1, R2 1.6 with set 2), else one γT for both sets (R3);
// each divided by ξ as well (`xi`).
struct TLateraleStaticoPali {
    TRisCaricoTrasversale t;
    uint8_t insieme = 0;
    double gammaT = 0, xi = 0;
};
TLateraleStaticoPali LateraleStaticoPali(const TDatiCalcoloPlinto& d, const TRisultatiPlinto& r, bool testaBloccata,
                                         const TRisFamigliaPlinto& fam1, const TAzioniPaliFamiglia& a1,
                                         const TRisFamigliaPlinto& fam2, const TAzioniPaliFamiglia& a2)
{
    const int tipoPalo = d.pali.palo.TipologiaPalo;
    TLateraleStaticoPali out;
    out.insieme = InsiemeStaticoPali(d, 1);
    if (!(ItalianaPali(d) && d.metodo == 0)) {
        // Allowable stresses keep the code's 1.7 (ξ3 of one profile times
        // γT 1.0 of R1), the other codes their own γT.
        out.t = LateraleInsiemiPlinto(d, r, testaBloccata, fam1, a1, fam2, a2, 0);
        return out;
    }
    out.xi = XiTrasversalePali(d);
    if (d.pali.fattori.Approccio != 1) {
        out.gammaT = FattoreTrasversalePaloInsieme(d.normativa, tipoPalo, 3);
        out.t = LateraleInsiemiPlinto(d, r, testaBloccata, fam1, a1, fam2, a2, out.xi * out.gammaT);
        return out;
    }
    const TRisFamigliaPlinto vuota;
    const TAzioniPaliFamiglia nessuna;
    out.gammaT = FattoreTrasversalePaloInsieme(d.normativa, tipoPalo, 1);
    out.t = LateraleInsiemiPlinto(d, r, testaBloccata, fam1, a1, vuota, nessuna, out.xi * out.gammaT);
    if (a2.conteggio > 0) {
        const double g2 = FattoreTrasversalePaloInsieme(d.normativa, tipoPalo, 2);
        const TRisCaricoTrasversale t2 =
            LateraleInsiemiPlinto(d, r, testaBloccata, vuota, nessuna, fam2, a2, out.xi * g2);
        if (t2.CoeffSicHult < out.t.CoeffSicHult || a1.conteggio == 0) {
            out.t = t2;
            out.insieme = InsiemeStaticoPali(d, 2);
            out.gammaT = g2;
        }
    }
    return out;
}

void LateralePaliPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r, bool testaBloccata,
                        const TRighePaliPlinto& righe)
{
    TRisPaliPlinto& p = r.pali;
    const int tipoPalo = d.pali.palo.TipologiaPalo;
    if (!righe.divise) {
        const TLateraleStaticoPali t =
            LateraleStaticoPali(d, r, testaBloccata, r.famiglie[FamSluA1], p.slu, r.famiglie[FamSluA2], p.a2);
        p.trasversale = t.t;
        p.InsiemeTrasversale = t.insieme;
        p.GammaT = t.gammaT;
        p.XiTrasversale = t.xi;
    } else {
        // The static rows on the code's static γT, the seismic ones on that
        // of set R3 (NTC 2018 §7.11.5.3.2: the resistances of §6.4.3, ξ
        // included): the smaller factor of safety governs.
        const TRisFamigliaPlinto vuota;
        const TAzioniPaliFamiglia nessuna;
        const double gS = GammaTPaliSismico(tipoPalo), xi = XiTrasversalePali(d);
        const TRisCaricoTrasversale s = LateraleInsiemiPlinto(d, r, testaBloccata, righe.sismiche, righe.aSismiche,
                                                              vuota, nessuna, xi * gS);
        p.trasversale = s;
        p.InsiemeTrasversale = static_cast<uint8_t>(TInsiemeFattoriGeo::SismicoA1M1);
        p.GammaT = gS;
        p.XiTrasversale = xi;
        if (righe.aStatA1.conteggio > 0 || righe.aStatA2.conteggio > 0) {
            const TLateraleStaticoPali t = LateraleStaticoPali(d, r, testaBloccata, righe.statA1, righe.aStatA1,
                                                               righe.statA2, righe.aStatA2);
            if (t.t.CoeffSicHult < s.CoeffSicHult) {
                p.trasversale = t.t;
                p.InsiemeTrasversale = t.insieme;
                p.GammaT = t.gammaT;
                p.XiTrasversale = t.xi;
            }
        }
    }
    if (!(p.trasversale.CoeffSicHult >= 1)) {
        p.CodeErrorCaricoUltTrasv = 40;
        if (p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(40);
    }
}

// The resistance factors a governing axial check of set `insieme` took.
void FattoriVerticalePali(const TFattoriParzialiGeo& f, bool sismica, int insieme, TRisPaliPlinto& p)
{
    const TFattoriResistenzaPalo& g = sismica || f.Approccio != 1 ? f.GammaR3 : insieme == 2 ? f.GammaR2 : f.GammaR1;
    p.GammaRBase = g.Base;
    p.GammaRLaterale = g.Laterale;
    p.GammaRTrazione = g.Trazione;
}

// Axial capacity of the piles of a cap: the most loaded and the most pulled
// pile of the rows of each kind. The static rows take the approach of the
// preferences, the seismic ones approach 2, M1 and R3 of the pile's kind
// (NTC 2018 and NTC 2008 §7.11.5.3.2); the smaller factor of safety of the
// long term governs, and of the short term its own.
void VerticalePaliPlinto(const TDatiCalcoloPlinto& d, const TDatiPaloVerticale& palo, int n1, const Tvett& c1,
                         int n2, const Tvett& c2, const TRighePaliPlinto& righe, int n, TRisPaliPlinto& p)
{
    const TDatiPaliPlinto& dp = d.pali;
    const bool italiana = ItalianaPali(d) && d.metodo == 0;
    if (!righe.divise) {
        CalcolaCaricoLimiteVerticalePalo(d.normativa, n1, c1, n2, c2, palo, dp.breveTermine, 0, nullptr, dp.fattori,
                                         dp.approccio2, dp.profili, p.verticale);
        if (italiana && p.verticale.InsiemeGovernante != 0) {
            p.InsiemeVerticale = InsiemeStaticoPali(d, p.verticale.InsiemeGovernante);
            FattoriVerticalePali(dp.fattori, false, p.verticale.InsiemeGovernante, p);
        }
        return;
    }
    Tvett s1{}, s2{}, ss{};
    const int ns1 = CarichiCapacitaPali(righe.statA1, n, s1);
    const int ns2 = CarichiCapacitaPali(righe.statA2, n, s2);
    const int nss = CarichiCapacitaPali(righe.sismiche, n, ss);
    const Tvett vuoto{};
    TRisCaricoVerticale sismica;
    CalcolaCaricoLimiteVerticalePalo(d.normativa, nss, ss, 0, vuoto, palo, dp.breveTermine, 0, nullptr,
                                     FattoriPaliSismici(dp.fattori), true, dp.profili, sismica);
    p.verticale = sismica;
    p.InsiemeVerticale = static_cast<uint8_t>(TInsiemeFattoriGeo::SismicoA1M1);
    FattoriVerticalePali(dp.fattori, true, 1, p);
    if (ns1 + ns2 == 0 || !sismica.lungo.Eseguita)
        return;
    TRisCaricoVerticale statica;
    CalcolaCaricoLimiteVerticalePalo(d.normativa, ns1, s1, ns2, s2, palo, dp.breveTermine, 0, nullptr, dp.fattori,
                                     dp.approccio2, dp.profili, statica);
    if (statica.lungo.CoeffSicCaricoLimite < sismica.lungo.CoeffSicCaricoLimite) {
        p.verticale.lungo = statica.lungo;
        p.verticale.esp = statica.esp;
        p.verticale.InsiemeGovernante = statica.InsiemeGovernante;
        p.InsiemeVerticale = InsiemeStaticoPali(d, statica.InsiemeGovernante);
        FattoriVerticalePali(dp.fattori, false, statica.InsiemeGovernante, p);
    }
    if (statica.breve.Eseguita &&
        (!p.verticale.breve.Eseguita || statica.breve.CoeffSicCaricoLimite < p.verticale.breve.CoeffSicCaricoLimite))
        p.verticale.breve = statica.breve;
}

} // namespace

TFattoriParzialiGeo FattoriPaliSismici(const TFattoriParzialiGeo& statici)
{
    TFattoriParzialiGeo f = statici;
    f.Approccio = 2;
    return f;
}

double GammaTPaliSismico(int tipoPalo) { return FattoreTrasversalePalo(vantor::TNormativa::DM2018, tipoPalo); }

void VerificaPaliPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    TRisPaliPlinto& p = r.pali;
    p = TRisPaliPlinto{};
    const int tipo = d.geometria.tipo;
    const int n = NumeroPaliTipoPlinto(tipo);
    if (n == 0 || tipo == 11 || tipo == 12)
        return;
    p.eseguita = true;
    p.numPali = n;
    const TDatiPaliPlinto& dp = d.pali;
    TDatiPaloVerticale palo = dp.palo;
    // One pile has no group: its efficiency is 1.
    if (n == 1)
        palo.eta = 1;
    const TRisFamigliaPlinto& slu = r.famiglie[FamSluA1];
    const TRisFamigliaPlinto& a2 = r.famiglie[FamSluA2];
    p.slu = InviluppoAzioniPali(slu, n);
    if (a2.eseguita)
        p.a2 = InviluppoAzioniPali(a2, n);
    p.PaloTeso = p.slu.N[1] < 0;
    Tvett c1{}, c2{};
    const int n1 = CarichiCapacitaPali(slu, n, c1);
    const int n2 = CarichiCapacitaPali(a2, n, c2);
    // Resin piles read their soil from the in-situ readings, not the layers.
    if (dp.resina) {
        ResinaPaliPlinto(d, r, n, n1, c1, n2, c2);
        return;
    }
    p.CodeErrorSlu = ControlloStratigrafiaPali(palo.NumeroStrati, palo.CaratteristicaTerreni, palo.V() + palo.LunghPalo, dp.CoeffPoissonT, dp.Gterreno,
                                                     palo.TeoriaCalcCaricoLimite);
    if (p.CodeErrorSlu != 0)
        p.messaggio = IdentificaErrorePlinto(p.CodeErrorSlu);

    // The kinematic moments at the layer interfaces, on the layers as the
    // check above left them; a micropile bends as its grouted borehole.
    CinematichePaliPlinto(d, palo, dp.Ecls, p);

    // Axial capacity against the most loaded and the most pulled pile.
    const bool testaBloccata = !(tipo == 1 || tipo == 2 || tipo == 13);
    const TRighePaliPlinto righe = RighePaliPlinto(d, r, n);
    if (dp.micropali) {
        MicropaliPlinto(d, palo, r, n, testaBloccata);
        LateralePaliPlinto(d, r, testaBloccata, righe);
        if (dp.VerifCedim)
            CedimentiPaloPlinto(d, r);
        return;
    }
    VerticalePaliPlinto(d, palo, n1, c1, n2, c2, righe, n, p);
    const auto& q = p.verticale.lungo;
    if (!q.Eseguita || !(q.CoeffSicCaricoLimite >= dp.CsCaricoLimiteVertPali)) {
        p.CodeErrorCaricoLimite = CodicePlinto::CaricoLimiteVerticale;
        if (p.messaggio.empty())
            p.messaggio = q.Eseguita ? IdentificaErrorePlinto(p.CodeErrorCaricoLimite) : p.verticale.messaggio;
    }
    const auto& b = p.verticale.breve;
    if (b.Eseguita && !(b.CoeffSicCaricoLimite >= dp.CsCaricoLimiteVertPali) && p.CodeErrorCaricoLimite == 0) {
        p.CodeErrorCaricoLimite = CodicePlinto::CaricoLimiteVerticale;
        if (p.messaggio.empty())
            p.messaggio = IdentificaErrorePlinto(p.CodeErrorCaricoLimite);
    }

    // Compression of the pile's section (NTC 2018 §7.2.5): the largest pile
    // load of each combination of set A1 against 0.45·fcd·Ac. The
    // concrete crushes with no bar yielding first, a brittle mechanism: an
    // existing one of an assessment at fm/(FC·γc).
    const double fcdN = d.fcdFragile > 0 ? d.fcdFragile : d.fcd;
    if (d.normativa == vantor::TNormativa::DM2018 && fcdN > 0) {
        auto& v = p.VerNsd;
        v.AreaCls = std::numbers::pi * palo.D * palo.D / 4;
        v.Nrd = std::trunc(v.AreaCls * 0.45 * fcdN);
        v.CoeffSic = std::numeric_limits<float>::max();
        // Set A2 designs no section under NTC 2018 (FamigliaStrutturalePlinto).
        for (const TAzioniPaliFamiglia* a : {&p.slu})
            for (int i = 1; i <= a->conteggio; ++i) {
                const double N = a->N[i + 1];
                const double S = N > 0 ? v.Nrd / N : 100;
                if (S < v.CoeffSic) {
                    v.CoeffSic = S;
                    v.Nsd = N;
                }
            }
        v.eseguita = true;
        v.esito = v.CoeffSic >= 1;
        if (!v.esito) {
            p.CodeErrorCaricoAssiale = 180;
            if (p.messaggio.empty())
                p.messaggio = IdentificaErrorePlinto(180);
        }
    }

    // The routine reads the family envelope and its combinations (index 1
    // and 2..count + 1).
    LateralePaliPlinto(d, r, testaBloccata, righe);
    // Bearing only: the settlement is the last check of the soil; the
    // sections along the pile (and their buckling) are not asked.
    if (!d.SoloVerQlim_Pga) {
        if (dp.progettaSezione && d.fcd > 0 && d.fyd > 0)
            ProgettoSezionePaloPlinto(d, r, n, testaBloccata);
        VerificaSldPaloPlinto(d, r, n, testaBloccata);
    }
    if (dp.VerifCedim)
        CedimentiPaloPlinto(d, r);
}

std::vector<TStratoMicropalo> StratiMicropaloDaColonna(const TarrayColStra& colonna)
{
    std::vector<TStratoMicropalo> strati;
    double z = 0, sigma = 0;  // top of the layer and σ'v there (daN/cm²)
    for (int i = 1; i <= colonna.High(); ++i) {
        const TColStra& c = colonna.Strato(i);
        const double sp = std::max(0.0, static_cast<double>(c.Sp));
        // Unit weight (daN/cm³) over a stretch from a to b below the top.
        auto peso = [&](double a, double b) {
            if (!(b > a))
                return 0.0;
            const double gs = c.Ps / 1.0e6, gw = c.Psfalda / 1.0e6;
            if (!colonna.PresFalda)
                return gs * (b - a);
            const double zw = colonna.ProfFalda;
            const double sopra = std::clamp(zw, a, b) - a;
            return gs * sopra + gw * (b - a - sopra);
        };
        TStratoMicropalo m;
        m.spessore = sp;
        const double sigmaMedia = sigma + peso(z, z + sp / 2);
        if (c.cndr > 0) {
            const double cu = c.cndr;
            const double alfa = cu <= 0.25 ? 0.9 : cu <= 0.5 ? 0.8 : cu <= 0.75 ? 0.6 : 0.4;
            m.terreno = TTerrenoMicropalo::Argilla;
            m.qs = alfa * cu;
        } else {
            const double fi = c.fi * std::numbers::pi / 180;
            m.terreno = TTerrenoMicropalo::SabbiaMedia;
            m.qs = std::max(0.0, (1 - std::sin(fi)) * sigmaMedia * std::tan(2 * fi / 3));
        }
        strati.push_back(m);
        sigma += peso(z, z + sp);
        z += sp;
    }
    return strati;
}

void CedimentiPaloPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    TRisPaliPlinto& p = r.pali;
    const TDatiPaliPlinto& dp = d.pali;
    const double D = dp.palo.D, L = dp.palo.LunghPalo;
    p.Verifcedim = false;
    p.CedPalo = TCedimentiPalificata{};
    if (!(D > 0) || !(L > 0) || !(dp.Ecls > 0))
        return;
    const int n = NumeroPaliTipoPlinto(d.geometria.tipo);
    // The pile's own weight, concrete at 2500 daN/m³.
    const double peso = std::numbers::pi * D * D / 4 * L * 0.0025;
    const double Qs = std::max(0.0, static_cast<double>(p.verticale.lungo.CapacitaPortanteLaterale));
    std::array<double, 3> carichi{}, equivalenti{};
    const int famiglie[3] = {FamSleR, FamSleF, FamSleQp};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& fam = r.famiglie[static_cast<std::size_t>(famiglie[k])];
        double Nmax = 0;
        for (std::size_t i = 1; fam.eseguita && i < fam.caricoPali.size(); ++i)
            for (int j = 1; j <= n && j < static_cast<int>(fam.caricoPali[i].size()); ++j)
                Nmax = std::max(Nmax, fam.caricoPali[i][static_cast<std::size_t>(j)]);
        if (!(Nmax > 0))
            continue;
        carichi[k] = Nmax + peso;
        equivalenti[k] = std::max(carichi[k] - Qs / 3, 0.0);
    }
    const double t = dp.anniCedimenti >= 0.1 ? dp.anniCedimenti : 0.1;
    CalcolaCedimentiPalificata(dp.colonna, p.CedPalo, carichi, equivalenti, D, L, dp.Ecls,
                               dp.Kwv > 0 ? dp.Kwv : 0.0, t);
    p.Verifcedim = true;
}

} // namespace checks
