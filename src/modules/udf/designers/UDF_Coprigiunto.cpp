// The bolted cover-plate splice: flange plates for the moment and the axial
// force, web plates for the shear, each group designed on its own.
#include <algorithm>
#include <cmath>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

namespace {

double Su5(double v) { return std::ceil(v / 5 - 1e-9) * 5; }

// The two members' profiles (the second as the first where not given).
const TProfiloI& AltroCp(const TDatiCoprigiunto& d) { return d.Altro.h > 0 ? d.Altro : d.Profilo; }

bool UgualiCp(const TProfiloI& a, const TProfiloI& b)
{
    return a.h == b.h && a.b == b.b && a.tw == b.tw && a.tf == b.tf && a.r == b.r;
}

// The reduction of the shear of a bolt through a pack tp thick (3.6.1(12)).
double BetaPCp(const TBullone& b, double tp)
{
    return tp > b.d / 3.0 ? std::min(1.0, 9.0 * b.d / (8.0 * b.d + 3.0 * tp)) : 1.0;
}

// One member's side: its profile and the pack on its flanges and on each
// face of its web; the name its checks take (empty: both sides alike).
struct TLatoCp {
    const TProfiloI* p;
    double paccoAla, paccoAnima;
    std::string nome;
};
std::vector<TLatoCp> LatiCp(const TDatiCoprigiunto& d)
{
    const auto& a = d.Profilo;
    const auto& c = AltroCp(d);
    if (UgualiCp(a, c))
        return {{&a, 0, 0, ""}};
    const double h = std::max(a.h, c.h), tw = std::max(a.tw, c.tw);
    std::vector<TLatoCp> v;
    for (const auto* p : {&a, &c}) {
        const double pa = (h - p->h) / 2, pw = (tw - p->tw) / 2;
        std::string n = " (lato " + p->Nome;
        if (pa > 0)
            n += ", imbottitura d'ala " + Mm(pa) + " mm";
        if (pw > 0)
            n += ", imbottitura d'anima " + Mm(pw) + " mm";
        v.push_back({p, pa, pw, n + ")"});
    }
    return v;
}

// The flange plate t thick with nf rows of two bolts each side.
std::vector<TVerifica> ControllaAla(const TDatiCoprigiunto& d, const TBullone& b, TCoprigiunto& r, double t, int nf)
{
    const auto lati = LatiCp(d);
    const double bp = std::min(d.Profilo.b, AltroCp(d).b), bm = bp / 2;
    // Each flange takes M over the flanges' centres and half of N; the weak
    // axis moment splits between the flanges, each across its two lines.
    const auto forza = [&](const TProfiloI& p) { return d.M / (p.h - p.tf) + std::abs(d.N) / 2; };
    double Ff = 0;
    for (const auto& l : lati)
        Ff = std::max(Ff, forza(*l.p));
    const auto mezza = [&](double f) { return f / 2 + d.Mdebole / (2 * r.w); };
    const double Fm = mezza(Ff);
    r.FAla = Ff, r.FMezzaAla = Fm;
    const double Lj = (nf - 1) * r.p1;
    r.BetaLf = Lj > 15 * b.d ? std::clamp(1 - (Lj - 15 * b.d) / (200 * b.d), 0.75, 1.0) : 1.0;
    // The worse line's bolt: along the member its line's share, across
    // the quarter of the weak-axis shear that each flange's bolts share.
    const double FT = d.VFuori / (4.0 * nf);
    std::vector<TVerifica> v;
    for (const auto& l : lati)
        v.push_back({"Ali: taglio dei bulloni (un piano di taglio)" + l.nome, std::hypot(mezza(forza(*l.p)) / nf, FT),
                     r.BetaLf * BetaPCp(b, l.paccoAla) * ResistenzaTaglio(b), true});
    const auto rif = [&](double tt, double fm) {
        const double FL = fm / nf;
        const auto lu = Rifollamento(b, tt, d.fu, r.e1, nf > 1 ? r.p1 : 0, r.e2, r.w);
        const auto c = Rifollamento(b, tt, d.fu, r.e2, r.w, r.e1, nf > 1 ? r.p1 : 0);
        return std::hypot(FL / lu.FbRd, FT / c.FbRd);
    };
    v.push_back(VerificaRapporto("Ali: rifollamento del coprigiunto", rif(t, Fm)));
    for (const auto& l : lati)
        v.push_back(VerificaRapporto("Ali: rifollamento dell'ala del profilo" + l.nome, rif(l.p->tf, mezza(forza(*l.p)))));
    // Half the plate, one line of holes: gross and net section (EN 1993-1-1
    // 6.2.3), and in compression as a strut over the gap between the
    // innermost bolts (Lcr their distance, curve c).
    const double lorda = bm * t * d.fy / GammaM0();
    v.push_back({"Ali: trazione del mezzo coprigiunto, sezione lorda", Fm, lorda, true});
    v.push_back({"Ali: trazione del mezzo coprigiunto, sezione netta", Fm, 0.9 * (bm - b.d0) * t * d.fu / GammaM2(), true});
    v.push_back({"Ali: instabilità del coprigiunto compresso", Fm,
                 ChiCurvaC(2 * r.e1 + d.Gioco, t / std::sqrt(12.0), d.fy) * bm * t * d.fy / GammaM1(), true});
    for (const auto& l : lati)
        v.push_back({"Ali: sezione netta dell'ala del profilo" + l.nome, mezza(forza(*l.p)),
                     0.9 * (l.p->b / 2 - b.d0) * l.p->tf * d.fu / GammaM2(), true});
    // Block tearing of the plate (3.10.2): the strip between the lines or
    // the two strips outside them torn off along the lines.
    const double Anv = 2 * t * (r.e1 + Lj - (nf - 0.5) * b.d0);
    const double mezzo = (r.w - b.d0) * t, fuori = 2 * (r.e2 - b.d0 / 2) * t;
    const double Veff = (std::min(mezzo, fuori) * d.fu / GammaM2() + Anv * d.fy / (std::sqrt(3.0) * GammaM0()));
    v.push_back({"Ali: rottura a blocco del coprigiunto", Ff, Veff, true});
    return v;
}

// The two web plates t thick with n bolts in a row each side.
std::vector<TVerifica> ControllaAnima(const TDatiCoprigiunto& d, const TBullone& b, const TCoprigiunto& r, double t,
                                      int n, double& hp)
{
    const auto lati = LatiCp(d);
    hp = 2 * r.e1 + (n - 1) * r.p1;
    double zmax = 0, s2 = 0;
    for (int i = 0; i < n; ++i) {
        const double z = (i - (n - 1) / 2.0) * r.p1;
        zmax = std::max(zmax, std::abs(z));
        s2 += z * z;
    }
    // The top bolt: its share of V and the row's turn about its centre
    // under V at the row's distance from the joint's middle.
    const double Fv = d.V / n, Fh = s2 > 0 ? d.V * r.ew * zmax / s2 : 0;
    std::vector<TVerifica> v;
    for (const auto& l : lati)
        v.push_back({"Anima: taglio dei bulloni (due piani di taglio)" + l.nome, std::hypot(Fv, Fh),
                     2 * BetaPCp(b, l.paccoAnima) * ResistenzaTaglio(b), true});
    const auto pv = Rifollamento(b, 2 * t, d.fu, r.e1, r.p1, r.e2, 0);
    const auto ph = Rifollamento(b, 2 * t, d.fu, r.e2, 0, r.e1, r.p1);
    v.push_back(VerificaRapporto("Anima: rifollamento dei coprigiunti", std::hypot(Fv / pv.FbRd, Fh / ph.FbRd)));
    for (const auto& l : lati) {
        const auto av = Rifollamento(b, l.p->tw, d.fu, 0, r.p1, r.e2, 0);
        const auto ah = Rifollamento(b, l.p->tw, d.fu, r.e2, 0, 0, r.p1);
        v.push_back(VerificaRapporto("Anima: rifollamento dell'anima del profilo" + l.nome,
                               std::hypot(Fv / av.FbRd, Fh / ah.FbRd)));
    }
    v.push_back({"Anima: taglio dei coprigiunti, sezione lorda", d.V,
                 2 * hp * t * d.fy / (std::sqrt(3.0) * GammaM0()), true});
    v.push_back({"Anima: taglio dei coprigiunti, sezione netta", d.V,
                 2 * (hp - n * b.d0) * t * d.fu / (std::sqrt(3.0) * GammaM2()), true});
    // Both plates bent by V at the row, elastically.
    v.push_back({"Anima: flessione dei coprigiunti", d.V * r.ew, 2 * t * hp * hp / 6 * d.fy / GammaM0(), true,
                 TUnitaVerifica::Momento});
    return v;
}

} // namespace

TCoprigiunto ProgettaCoprigiunto(const TDatiCoprigiunto& d)
{
    TCoprigiunto r;
    const auto& p = d.Profilo;
    const auto& q = AltroCp(d);
    const auto rifiuta = [&](int codice) {
        r.Progettato = false;
        r.Errore = codice;
        r.Messaggio = TestoErrore(codice);
        return r;
    };
    const bool numeri = std::isfinite(d.M) && std::isfinite(d.V) && std::isfinite(d.N) && std::isfinite(d.Mdebole) &&
                        std::isfinite(d.VFuori);
    const auto valido = [](const TProfiloI& x) { return x.h > 0 && x.b > 0 && x.tw > 0 && x.tf > 0 && x.h > 2 * x.tf; };
    if (!valido(p) || !valido(q) || !numeri || d.M < 0 || d.V < 0 ||
        d.Mdebole < 0 || d.VFuori < 0 || !(d.Gioco >= 0) || !(d.fy > 0) || !(d.fu > 0) || d.MaxBulloniAla < 1 ||
        d.SpessoriAla.empty() || d.SpessoriAnima.empty())
        return rifiuta(ERR_DatiNonValidi);
    const TBullone b = Bullone(d.Diametro, d.Classe);
    // The packs filling the steps of two profiles.
    r.tPaccoAla = std::abs(p.h - q.h) / 2, r.tPaccoAnima = std::abs(p.tw - q.tw) / 2;
    r.BetaPAla = BetaPCp(b, r.tPaccoAla), r.BetaPAnima = BetaPCp(b, r.tPaccoAnima);
    if (std::max(r.tPaccoAla, r.tPaccoAnima) > d.PaccoMassimo + 1e-9)
        return rifiuta(ERR_ImbottituraSpessa);
    r.e1 = Su5(2 * b.d0), r.p1 = Su5(3 * b.d0), r.e2 = Su5(1.5 * b.d0);
    r.w = std::min(p.b, q.b) - 2 * r.e2;
    r.ew = d.Gioco / 2 + r.e2;
    if (const int e = ControllaDistanze(b.d0, r.e1, r.e2, r.p1, r.w); e != ERR_Nessuno)
        return rifiuta(e);
    // Each flange bolt's nut clear of the web's root radius; the web plates
    // between the root radii, two bolts at least (of either member).
    const double libera = std::min(p.h - 2 * p.tf - 2 * p.r, q.h - 2 * q.tf - 2 * q.r);
    if (r.w / 2 < std::max(p.tw / 2 + p.r, q.tw / 2 + q.r) + b.dm() / 2 || libera < 2 * r.e1 + r.p1)
        return rifiuta(ERR_SpazioInsufficiente);

    const int nmax = static_cast<int>(std::floor((libera - 2 * r.e1) / r.p1)) + 1;

    // A plate thinner than its pitch allows in compression is skipped.
    const auto ammesso = [&](double t) { return t > 0 && r.p1 <= std::min(14 * t, 200.0); };
    std::vector<TVerifica> ala, anima;
    bool alaOk = false, animaOk = false;
    for (double t : d.SpessoriAla) {
        if (!ammesso(t))
            continue;
        for (int nf = 1; nf <= d.MaxBulloniAla && !alaOk; ++nf) {
            ala = ControllaAla(d, b, r, t, nf);
            if (TutteSoddisfatte(ala))
                alaOk = true, r.tAla = t, r.RigheAla = nf;
        }
        if (alaOk)
            break;
    }
    for (double t : d.SpessoriAnima) {
        if (!ammesso(t))
            continue;
        for (int n = 2; n <= nmax && !animaOk; ++n) {
            double hp = 0;
            anima = ControllaAnima(d, b, r, t, n, hp);
            if (TutteSoddisfatte(anima))
                animaOk = true, r.tAnima = t, r.BulloniAnima = n, r.hAnima = hp;
        }
        if (animaOk)
            break;
    }
    r.Verifiche = ala;
    r.Verifiche.insert(r.Verifiche.end(), anima.begin(), anima.end());
    if (!alaOk || !animaOk)
        return rifiuta(ERR_NessunCoprigiunto);
    r.LAla = 2 * (2 * r.e1 + (r.RigheAla - 1) * r.p1) + d.Gioco;
    r.LAnima = 2 * (r.ew + r.e2);
    r.Progettato = true;
    // A plate over each flange and one on each face of the web; the packs
    // on the shallower member's flanges and on the thinner web's faces,
    // each under its side's half of the plate. Per side: two bolts a row
    // through flange, plate and pack, the web's bolts through web, both
    // plates and both packs.
    const double meta = 2 * r.e1 + (r.RigheAla - 1) * r.p1;
    r.Parti.Piastra("Coprigiunto d'ala", d.fy, r.tAla, std::min(p.b, q.b), r.LAla, 2);
    r.Parti.Piastra("Coprigiunto d'anima", d.fy, r.tAnima, r.LAnima, r.hAnima, 2);
    r.Parti.Piastra("Imbottitura d'ala", d.fy, r.tPaccoAla, std::min(p.b, q.b), meta, 2);
    r.Parti.Piastra("Imbottitura d'anima", d.fy, r.tPaccoAnima, r.LAnima / 2, r.hAnima, 2);
    const bool pBasso = p.h <= q.h, pSottile = p.tw <= q.tw;
    for (const auto* x : {&p, &q}) {
        const double pacco = (x == &p) == pBasso ? r.tPaccoAla : 0;
        const double paccoAnima = (x == &p) == pSottile ? r.tPaccoAnima : 0;
        r.Parti.Bulloni_(d.Diametro, d.Classe, x->tf + r.tAla + pacco, 2 * 2 * r.RigheAla);
        r.Parti.Bulloni_(d.Diametro, d.Classe, x->tw + 2 * r.tAnima + 2 * paccoAnima, r.BulloniAnima);
    }
    return r;
}

} // namespace udf::progettisti
