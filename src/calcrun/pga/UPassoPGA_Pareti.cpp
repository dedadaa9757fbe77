#include "calcrun/pga/UPassoPGA_Pareti.h"

#include "checks/global/UMoltiplicatoriPGA.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <memory>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

TDriftParete DriftParete(const std::vector<TNodoDriftParete>& sotto, const std::vector<TNodoDriftParete>& sopra,
                         double ex, double ey)
{
    TDriftParete r;
    if (sotto.empty() || sopra.empty())
        return r;
    const auto medie = [&](const std::vector<TNodoDriftParete>& riga, double& z, double& u) {
        z = u = 0;
        for (const auto& n : riga) {
            z += n.Z;
            u += n.Ux * ex + n.Uy * ey;
        }
        z /= static_cast<double>(riga.size());
        u /= static_cast<double>(riga.size());
    };
    double z0 = 0, u0 = 0, z1 = 0, u1 = 0;
    medie(sotto, z0, u0);
    medie(sopra, z1, u1);
    r.Drift = u1 - u0;
    r.Altezza = z1 - z0;
    if (!(r.Altezza > 1) || !std::isfinite(r.Drift))
        return r;
    r.Theta = r.Drift / r.Altezza;
    r.Valido = true;
    return r;
}

double LuceTaglioParete(double M, double V, double H)
{
    return V != 0 && std::isfinite(M / V) ? std::abs(M / V) : H;
}

bool CondizioneSismicaParete(int tipoAzione) { return tipoAzione >= 4 && tipoAzione <= 8; }

double DriftCombinazioneParete(const std::vector<TTermineDriftParete>& termini)
{
    double statico = 0, sismico = 0;
    for (const auto& t : termini)
        (t.Sismico ? sismico : statico) += t.Sismico ? std::abs(t.Coefficiente * t.Drift) : t.Coefficiente * t.Drift;
    return statico < 0 ? statico - sismico : statico + sismico;
}

std::array<std::array<double, 7>, 2> SommaPartiMaschioLinea(const std::vector<TParteMaschioLinea>& parti,
                                                            bool modale)
{
    std::array<std::array<double, 7>, 2> r{};
    for (const auto& x : parti)
        for (std::size_t e = 0; e < 2; ++e) {
            const auto& v = x.Valori[e];
            auto& o = r[e];
            if (modale) {
                for (std::size_t j = 1; j <= 6; ++j)
                    o[j] += std::fabs(v[j]);
                o[5] += std::fabs(x.D * v[3]);
                o[6] += std::fabs(x.D * v[2]);
            } else {
                // M_C = M_k + (D e1) x F in the end's right-handed axes.
                for (std::size_t j = 1; j <= 6; ++j)
                    o[j] += v[j];
                o[5] -= x.D * v[3];
                o[6] += x.D * v[2];
            }
        }
    return r;
}

namespace {

void ScriviSingleRotParete(uint8_t* e, std::size_t o, double v)
{
    const float f = static_cast<float>(v);
    std::memcpy(e + o, &f, sizeof f);
}

void ScriviVoceRotParete(uint8_t* e, std::size_t o, const checks::TVoceCapacitaCorda& v)
{
    const double valori[12] = {static_cast<double>(v.Combinazione), v.N, v.M, v.Domanda, v.Capacita, v.Rapporto,
                               v.Lv, v.Lpl, v.PhiY, v.PhiU, v.ThetaY, v.Momento};
    for (std::size_t k = 0; k < 12; ++k)
        ScriviSingleRotParete(e, o + 4 * k, valori[k]);
}

// The rotation of one pier into its piece entry of a block: check made,
// outcome, the base and the top end.
// `slo`: the operational limit's place of the entry, which the block's
// strength check keeps.
void ScriviPezzoRotParete(checkdata::TPareteReg& blocco, int pezzo, const std::array<checks::TVoceCapacitaCorda, 2>& v,
                          bool verificato, bool slo = false)
{
    namespace Z = checks::PezzoPareteCA;
    uint8_t* e = blocco.data() + checkdata::TPareteReg::OffSez(pezzo);
    e[slo ? Z::RotazioneSloEseguita : Z::RotazioneEseguita] = 1;
    e[slo ? Z::RotazioneSloEsito : Z::RotazioneEsito] = verificato ? 1 : 0;
    ScriviVoceRotParete(e, slo ? Z::RotazioneSlo0 : Z::Rotazione0, v[0]);
    ScriviVoceRotParete(e, slo ? Z::RotazioneSlo1 : Z::Rotazione1, v[1]);
}

bool VoceRotPareteVerificata(const std::array<checks::TVoceCapacitaCorda, 2>& v)
{
    // An end none of whose combinations could be checked holds no demand
    // (the ratio of a check that did not run): it does not fail the pier.
    for (const auto& x : v)
        if (x.Combinazione > 0 && x.Rapporto < 1)
            return false;
    return true;
}

} // namespace

// What one pass over the walls reads once: the step's combinations (the
// seismic actions times λ), the forces through the walls' rows and pieces,
// the solver's wall border rows.
class TContestoCordaParetiPGA {
public:
    TContestoCordaParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, corlin::TTipoVerifica tipo,
                            double lamda)
        : M(m), Lin(lin), Sef(*lin.GetPSefInput()), Tipo(tipo), soll_(lin, Inv())
    {
        corlin::TVetDatiInviluppo definizioni;
        m.DatiGenModello.getDatiInviluppi(definizioni);
        checks::ScalaAzioniSismiche(definizioni, Sef, lamda);
        inv_.inizializza(definizioni, &lin);
        lin.GetNodiBordoPiastre(Nodi);
        NumComb = std::max(0, inv_.getDatiInviluppi(tipo));
    }
    corlin::TPreparaDatiInviluppo& Inv() { return inv_; }
    checks::TSollecitazioniMaschiSolver& Soll() { return soll_; }

    const nubrel::TInputMovra& M;
    corlin::TDatiCalcoloSEF& Lin;
    const corlin::TSefInput& Sef;
    corlin::TTipoVerifica Tipo;
    corlin::TNodiEstremiMuro Nodi;
    int NumComb = 0;

private:
    corlin::TPreparaDatiInviluppo inv_;
    checks::TSollecitazioniMaschiSolver soll_;
};

std::shared_ptr<TContestoCordaParetiPGA> ContestoCordaParetiPGA(const nubrel::TInputMovra& m,
                                                                corlin::TDatiCalcoloSEF& lin,
                                                                corlin::TTipoVerifica tipo, double lamda)
{
    if (lin.GetPSefInput() == nullptr)
        return nullptr;
    return std::make_shared<TContestoCordaParetiPGA>(m, lin, tipo, lamda);
}

namespace {

// The blocks of the strength check of a check kind, as the wall checks
// fill them: SLC (and SLO, kept in the collapse block) the collapse one,
// SLV the ultimate one, the damage one otherwise.
const checkdata::TPareteReg& BloccoRegTipoParete(const checkdata::TParete& p, corlin::TTipoVerifica t)
{
    return t == corlin::TV_SLC || t == corlin::TV_SLO ? p.Re_Slc : t == corlin::TV_SLV ? p.Re_Slu : p.Re_Sld;
}
const checkdata::TPareteGen& BloccoGenTipoParete(const checkdata::TParete& p, corlin::TTipoVerifica t)
{
    return t == corlin::TV_SLC || t == corlin::TV_SLO ? p.Ge_slc : t == corlin::TV_SLV ? p.Ge_slu : p.Ge_sld;
}

// What a line of walls in formwork blocks gives its piers' sections: the
// block, the bars' diameters (the wall's vertical ones where its strength
// check laid none in a pier), the block of the check of the kind.
struct TCasseroLineaPGA {
    checks::TGeometriaBloccoCassero Geo;
    uint8_t FiV = 0, FiH = 0;
    const checkdata::TPareteReg* Blocco = nullptr;
};

// The piers of a line of walls with openings: the line's openings laid
// along it from its first end, its piers and lintels as one wall's, each
// pier within one wall of the line its rows and forces from that wall's
// plates. A line of walls in formwork blocks (`cassero`) has each pier's
// section on the cores of each wall's own block pattern. "" or why the
// line cannot be checked.
std::string PezziLineaConAperture(TContestoCordaParetiPGA& c, const checkdata::TParete& p,
                                  std::vector<TPezzoCordaParetePGA>& pezzi, checks::TMatriceSollMaschio& ms,
                                  const TCasseroLineaPGA* cassero)
{
    double ex = p.Pf.X - p.Pi.X, ey = p.Pf.Y - p.Pi.Y;
    const double lp = std::hypot(ex, ey);
    if (!(lp > 0))
        return "parete di lunghezza nulla";
    ex /= lp;
    ey /= lp;
    struct TMuroLineaPGA {
        int Gruppo = 0;
        vantor::TPoint3DS Da, A; // its ends in the line's sense
        double S0 = 0, S1 = 0;   // along the line
        bool Dritto = true;      // its first end at S0
        double Lw = 0;
    };
    std::vector<TMuroLineaPGA> muri;
    struct TForoLineaPGA {
        double S = 0, Z = 0, B = 0, H = 0;
    };
    std::vector<TForoLineaPGA> foriS;
    double altezza = 0;
    for (int k = 1; k <= p.Elem.Conta(); ++k) {
        const auto& ik = p.Elem.Id[std::size_t(k)];
        const nubrel::TMur mk = c.M.Muri.getMuro(ik.LocNum, ik.LocPia);
        TMuroLineaPGA w;
        w.Gruppo = mk.IndiceSef[0];
        if (w.Gruppo < 1 || std::size_t(w.Gruppo) >= c.Nodi.size())
            return "parete senza mesh nel calcolo";
        const double s1 = (mk.X1 - p.Pi.X) * ex + (mk.Y1 - p.Pi.Y) * ey;
        const double s2 = (mk.X2 - p.Pi.X) * ex + (mk.Y2 - p.Pi.Y) * ey;
        // A wall off the line's direction does not belong to its section.
        const double lk = std::hypot(mk.X2 - mk.X1, mk.Y2 - mk.Y1);
        if (!(lk > 0) || std::abs(std::abs(s2 - s1) - lk) > 1.0)
            return "muri della parete non allineati: maschi non definiti";
        const bool dritto = s2 >= s1;
        const vantor::TPoint3DS a{mk.X1, mk.Y1, mk.Z1}, b{mk.X2, mk.Y2, mk.Z1};
        w.Da = dritto ? a : b;
        w.A = dritto ? b : a;
        w.S0 = std::min(s1, s2);
        w.S1 = std::max(s1, s2);
        w.Dritto = dritto;
        w.Lw = lk;
        // Openings are placed from the wall's first end.
        for (int i = 1; i <= std::min<int>(mk.NumFori, nubrel::TMur::MaxFori); ++i) {
            const auto& f = mk.Fori[i];
            foriS.push_back({dritto ? s1 + f.X : s1 - f.X - f.B, f.Z, f.B, f.H});
        }
        altezza = std::max(altezza, double(mk.Altezza));
        muri.push_back(w);
    }
    double s0 = muri.front().S0, s1 = muri.front().S1;
    for (const auto& w : muri) {
        s0 = std::min(s0, w.S0);
        s1 = std::max(s1, w.S1);
    }
    std::vector<checks::TForoParete> fori;
    for (const auto& f : foriS)
        fori.push_back({f.S - s0, f.Z, f.B, f.H});
    const checks::TGeometriaAperture geo = checks::GeometriaPareteAperture(s1 - s0, altezza, fori);
    if (geo.Codice != 0 || geo.Maschi.empty())
        return "aperture della parete non compatibili con la sua geometria";
    if (geo.Maschi.size() + geo.Travi.size() > 10)
        return "parete con più di dieci maschi e travi di collegamento";
    // The pier's cores and bars from the block pattern of each wall it
    // crosses (laid from that wall's first end), along the line from s0.
    const auto sezioneCassero = [&](TPezzoCordaParetePGA& pz, double da, double a, double daLinea) -> std::string {
        const uint8_t* e = cassero->Blocco ? cassero->Blocco->data() + checkdata::TPareteReg::OffSez(pz.Pezzo)
                                           : nullptr;
        const uint8_t fiCheck = e && cassero->Blocco->GetBoolean(0)
                                    ? e[checks::PezzoPareteCA::Sezione0 + checks::PezzoPareteCA::Fi]
                                    : uint8_t(0);
        const uint8_t fiV = fiCheck > 0 ? fiCheck : cassero->FiV;
        if (fiV == 0)
            return "armature verticali della parete in blocchi cassero non definite";
        std::vector<checks::TTrattoCassero> nuclei;
        std::vector<double> pos;
        for (const auto& x : muri) {
            const double lo = std::max(da, x.S0), hi = std::min(a, x.S1);
            if (hi - lo < 1)
                continue;
            const auto linea = [&](double t) { return (x.Dritto ? x.S0 + t : x.S1 - t) - s0; };
            const double l0 = x.Dritto ? lo - x.S0 : x.S1 - hi, l1 = x.Dritto ? hi - x.S0 : x.S1 - lo;
            for (const auto& [u, v] : checks::NucleiSezioneCassero(cassero->Geo, x.Lw, l0, l1)) {
                const double pu = linea(u), pv = linea(v);
                nuclei.push_back({std::min(pu, pv), std::max(pu, pv)});
            }
            for (double t : checks::PosizioniBarreCassero(cassero->Geo, x.Lw, l0, l1, fiV, cassero->FiH))
                pos.push_back(linea(t));
        }
        std::sort(nuclei.begin(), nuclei.end());
        std::sort(pos.begin(), pos.end());
        if (nuclei.empty() || pos.empty())
            return "maschio in blocchi cassero senza nuclei armati";
        pz.Sezione = checks::SezioneCassero(cassero->Geo, nuclei, pos, fiV, cassero->FiH, daLinea, false);
        pz.HSezione = pz.L;
        // Cut cores at an end leave the section's two edges unlike.
        pz.VersoIncerto = true;
        return {};
    };
    for (std::size_t i = 0; i < geo.Maschi.size(); ++i) {
        const auto& mm = geo.Maschi[i];
        const double da = s0 + mm.Da, a = s0 + mm.A;
        const auto w = std::find_if(muri.begin(), muri.end(),
                                    [&](const TMuroLineaPGA& x) { return da >= x.S0 - 1 && a <= x.S1 + 1; });
        TPezzoCordaParetePGA pz;
        pz.Pezzo = static_cast<int>(i) + 1;
        pz.L = mm.L();
        pz.H = mm.ZTesta - mm.ZBase;
        if (cassero) {
            const std::string perche = sezioneCassero(pz, da, a, mm.Da);
            if (!perche.empty())
                return perche;
        }
        if (w != muri.end()) {
            const double daW = std::max(0.0, da - w->S0), aW = std::min(w->S1 - w->S0, a - w->S0);
            pz.Righe = RigheMaschioParete(c.Sef, w->Gruppo, &c.Nodi[std::size_t(w->Gruppo)], w->Da, w->A, daW, aW,
                                          mm.ZBase, mm.ZTesta);
            checks::TMatriceSollMaschio uno;
            const checks::TPezzoMaschio pm{{w->Da.X, w->Da.Y, w->Da.Z}, {w->A.X, w->A.Y, w->A.Z}, daW, aW, mm.ZBase,
                                           mm.ZTesta, false};
            c.Soll().SollecitazioniPezzi(w->Gruppo, {pm}, c.Tipo, true, uno);
            if (uno.size() != 2)
                return "sollecitazioni della parete non disponibili";
            ms.push_back(std::move(uno[0]));
            ms.push_back(std::move(uno[1]));
            pezzi.push_back(std::move(pz));
            continue;
        }
        // A pier astride the joint of two walls: a part in each wall it
        // crosses, its rows the parts' rows joined, its forces the parts'
        // summed about its own centroid, per load condition.
        struct TParteLineaPGA {
            int Gruppo = 0;
            checks::TPezzoMaschio Pezzo;
            double D = 0;
        };
        std::vector<TParteLineaPGA> parti;
        const double centro = 0.5 * (da + a);
        for (const auto& x : muri) {
            const double lo = std::max(da, x.S0), hi = std::min(a, x.S1);
            if (hi - lo < 1)
                continue;
            const double daW = lo - x.S0, aW = hi - x.S0;
            const TRigheMaschioParete rr = RigheMaschioParete(c.Sef, x.Gruppo, &c.Nodi[std::size_t(x.Gruppo)], x.Da,
                                                              x.A, daW, aW, mm.ZBase, mm.ZTesta);
            // A part without rows of its own has no end to carry forces.
            if (rr.Sotto.empty() || rr.Sopra.empty())
                return "maschio a cavallo di due muri della parete: righe di nodi non trovate nella mesh";
            pz.Righe.Sotto.insert(pz.Righe.Sotto.end(), rr.Sotto.begin(), rr.Sotto.end());
            pz.Righe.Sopra.insert(pz.Righe.Sopra.end(), rr.Sopra.begin(), rr.Sopra.end());
            parti.push_back({x.Gruppo,
                             {{x.Da.X, x.Da.Y, x.Da.Z}, {x.A.X, x.A.Y, x.A.Z}, daW, aW, mm.ZBase, mm.ZTesta, false},
                             0.5 * (lo + hi) - centro});
        }
        // The walls meet at shared nodes: each counts once.
        for (auto* v : {&pz.Righe.Sotto, &pz.Righe.Sopra}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        double coperto = 0;
        for (const auto& x : parti)
            coperto += x.Pezzo.A - x.Pezzo.Da;
        if (parti.size() < 2 || std::abs(coperto - mm.L()) > 1)
            return "maschio a cavallo di muri della parete non contigui: rotazione non calcolabile";
        std::map<int, bool> modali;
        const auto modale = [&](int cond) {
            auto it = modali.find(cond);
            if (it != modali.end())
                return it->second;
            // The wall's border forces exist for every condition but the
            // modal ones, which give magnitudes only.
            bool sp = false;
            try {
                (void)c.Lin.getDiagBordoPiastra({parti.front().Gruppo}, 0, cond, c.Tipo);
            } catch (const vantor::ERangeError&) {
                throw;
            } catch (const vantor::EMovra&) {
                sp = true;
            }
            return modali.emplace(cond, sp).first->second;
        };
        const auto valori = [&](int cond) {
            std::vector<TParteMaschioLinea> v;
            for (const auto& x : parti) {
                const auto f = c.Soll().SollecitazioniPezziCondizione(x.Gruppo, {x.Pezzo}, cond, c.Tipo);
                if (f.size() != 2)
                    throw vantor::EMovra("Sollecitazioni del maschio della parete non disponibili");
                v.push_back({x.D, {f[0], f[1]}});
            }
            const auto r = SommaPartiMaschioLinea(v, modale(cond));
            std::vector<double> out(12, 0.0);
            for (std::size_t e = 0; e < 2; ++e)
                for (std::size_t j = 1; j <= 6; ++j)
                    out[6 * e + j - 1] = r[e][j];
            return out;
        };
        // One row per combination, as the single walls' pieces give them:
        // of each value the extreme of larger magnitude.
        checks::TMatriceSollMaschio due(2);
        const int nc = std::max(0, c.Inv().getDatiInviluppi(c.Tipo));
        for (auto& sz : due)
            sz.assign(std::size_t(nc) + 1, {});
        std::vector<double> mn, mx;
        for (int cb = 1; cb <= nc; ++cb) {
            corlin::TDatiInviluppo def;
            c.Inv().getDatiInviluppoCombSingola(c.Tipo, cb, def);
            c.Inv().InviluppoValoriUtente(def, corlin::IE_StrutturaMuratura, 12, valori, mn, mx);
            if (mn.size() < 12 || mx.size() < 12)
                return "sollecitazioni della parete non disponibili";
            for (std::size_t e = 0; e < 2; ++e) {
                auto& riga = due[e][std::size_t(cb)];
                riga.assign(7, 0.0);
                for (std::size_t j = 1; j <= 6; ++j) {
                    const double lo = mn[6 * e + j - 1], hi = mx[6 * e + j - 1];
                    riga[j] = std::fabs(hi) > std::fabs(lo) ? hi : lo;
                }
            }
        }
        ms.push_back(std::move(due[0]));
        ms.push_back(std::move(due[1]));
        pezzi.push_back(std::move(pz));
    }
    return {};
}

} // namespace

TRigheMaschioParete RigheMaschioParete(const corlin::TSefInput& sef, int gruppo,
                                       const corlin::TNodiEstremiMuroGruppo* bordo, const vantor::TPoint3DS& p1,
                                       const vantor::TPoint3DS& p2, double da, double a, double zBase,
                                       double zTesta)
{
    TRigheMaschioParete r;
    if (gruppo < 1 || gruppo > sef.NumPiastre || std::size_t(gruppo) >= sef.Piastre.size())
        return r;
    double ux = p2.X - p1.X, uy = p2.Y - p1.Y;
    const double l = std::hypot(ux, uy);
    if (!(l > 0))
        return r;
    ux /= l;
    uy /= l;
    const auto& g = sef.Piastre[std::size_t(gruppo)];
    const auto valido = [&](int32_t k) { return k >= 1 && std::size_t(k) < sef.Nodi.size(); };
    // The pier's elements are those whose centre lies in its strip, as its
    // forces take them; its rows are the nodes it shares with the rest of
    // the wall, and those of the wall's own border rows within it.
    std::set<int32_t> dentro, fuori;
    for (int e = 1; e <= g.NumElementi && std::size_t(e) < g.Elementi.size(); ++e) {
        const auto& el = g.Elementi[std::size_t(e)];
        const int nv = el.NumVertici();
        double cx = 0, cy = 0, cz = 0;
        bool ok = true;
        for (int i = 0; i < nv; ++i) {
            const int32_t k = el.Nodi[std::size_t(i)];
            if (!valido(k)) {
                ok = false;
                break;
            }
            const auto& n = sef.Nodi[std::size_t(k)];
            cx += n.X / nv;
            cy += n.Y / nv;
            cz += n.Z / nv;
        }
        if (!ok)
            continue;
        const double s = (cx - p1.X) * ux + (cy - p1.Y) * uy, h = cz - p1.Z;
        const bool nel = s >= da - 1e-6 && s <= a + 1e-6 && h >= zBase - 1e-6 && h <= zTesta + 1e-6;
        for (int i = 0; i < nv; ++i)
            (nel ? dentro : fuori).insert(el.Nodi[std::size_t(i)]);
    }
    std::set<int32_t> confine;
    for (int32_t k : dentro)
        if (fuori.count(k))
            confine.insert(k);
    if (bordo)
        for (const auto* riga : {&bordo->NodiSotto, &bordo->NodiSopra})
            for (int32_t k : *riga)
                if (dentro.count(k))
                    confine.insert(k);
    const double metaZ = 0.5 * (zBase + zTesta);
    for (int32_t k : confine)
        (sef.Nodi[std::size_t(k)].Z - p1.Z >= metaZ ? r.Sopra : r.Sotto).push_back(k);
    return r;
}

TRotazioneParetePGA RotazioneParetePGA(TContestoCordaParetiPGA& c, const checkdata::TParete& p, bool snervamento,
                                       bool treQuarti)
{
    TRotazioneParetePGA r;
    const auto rifiuta = [&](std::string motivo) {
        r.Motivo = std::move(motivo);
        return r;
    };
    if (p.Mater != checkdata::MatCA)
        return rifiuta("parete non in calcestruzzo armato");
    // The newer kind is the layout of a design run (an assessment
    // generates the older one): its block keeps no chord rotation.
    if (p.NewVer)
        return rifiuta("parete del tipo di progetto: nessuna verifica di rotazione nella valutazione");
    if (p.Elem.Conta() < 1)
        return rifiuta("parete senza muri del modello");
    const auto& m = c.M;
    const auto& sef = c.Sef;
    const auto& id = p.Elem.Id[1];
    const nubrel::TMur muro = m.Muri.getMuro(id.LocNum, id.LocPia);
    const int maschio = muro.IndiceSef[0];
    if (maschio < 1 || std::size_t(maschio) >= c.Nodi.size())
        return rifiuta("parete senza mesh nel calcolo");
    // Rows the results lack would give the wall zero forces and no drift:
    // a rotation never computed, refused rather than passed.
    for (int k = 1; k <= p.Elem.Conta(); ++k) {
        const auto& ik = p.Elem.Id[std::size_t(k)];
        const int g = m.Muri.getMuro(ik.LocNum, ik.LocPia).IndiceSef[0];
        if (g >= 1 && !c.Lin.BordoPiastraPresente(g))
            return rifiuta("nodi di bordo della parete (piastra " + std::to_string(g) +
                           ") non presenti nei risultati del calcolo: ripetere il calcolo della struttura");
    }
    // The bars: the wall's own; a wall of generic shape has its bars from
    // the check of its plates under the same check kind (under an
    // assessment the grids it was found with, or the code's least).
    checkdata::TDatiArm av = p.Arm_Vert, ao = p.Arm_Orizz;
    if (p.FormaGenerica) {
        const checkdata::TPareteGen& g = BloccoGenTipoParete(p, c.Tipo);
        if (g.GetBoolean(checkdata::TPareteGen::Eseguita)) {
            using namespace checks::ParGen;
            for (auto [strato, arm] : {std::pair{Vert, &av}, std::pair{Orizz, &ao}}) {
                const uint8_t fi = g.Get<uint8_t>(strato + Fi);
                const float passo = g.Get<float>(strato + Passo);
                if (fi > 0 && passo > 0 && std::isfinite(passo)) {
                    arm->DiametroProgetto = fi;
                    arm->Interax = passo;
                }
            }
        }
    }
    // Blocks cast around concrete cores: the piers' sections are the cores.
    vantor2::TBloccoCassero bloccoCass;
    const bool cassero = checks::PareteCassero(m, muro, &bloccoCass);
    checks::TGeometriaBloccoCassero geoCass;
    if (cassero) {
        std::string perche;
        if (checks::GeometriaBloccoCassero(bloccoCass, geoCass, &perche) != 0)
            return rifiuta("parete in blocchi cassero: dati del blocco non utilizzabili (" + perche + ")");
    } else if (av.DiametroProgetto == 0 || !(av.Interax > 0)) {
        return rifiuta("armature verticali della parete non definite");
    }

    // The pieces: the whole wall (one model wall, or several in a line
    // with their rows joined), or the piers of a wall with openings (one
    // model wall, or a line of them), or the piers of a wall in formwork
    // blocks on their cores.
    checks::TMatriceSollMaschio ms;
    const bool composta = p.Elem.Conta() > 1;
    bool lineaConFori = false;
    if (composta)
        for (int k = 1; k <= p.Elem.Conta(); ++k) {
            const auto& ik = p.Elem.Id[std::size_t(k)];
            const nubrel::TMur mk = m.Muri.getMuro(ik.LocNum, ik.LocPia);
            // A line of walls in blocks is checked pier by pier on the
            // cores of one block: a line mixing blocks and cast walls, or
            // two blocks, has no one section.
            if (checks::PareteCassero(m, mk) != cassero || (cassero && mk.TipoMuraturaArmata != muro.TipoMuraturaArmata))
                return rifiuta("parete composta da muri in blocchi cassero e muri di altro tipo: rotazione non "
                               "calcolabile sulla sezione dell'intera parete");
            lineaConFori = lineaConFori || mk.NumFori > 0;
        }
    if (composta && (lineaConFori || cassero)) {
        TCasseroLineaPGA cl;
        if (cassero) {
            cl.Geo = geoCass;
            cl.FiV = av.DiametroProgetto;
            cl.FiH = ao.DiametroProgetto > 0 ? ao.DiametroProgetto : geoCass.FiOrizMin;
            cl.Blocco = &BloccoRegTipoParete(p, c.Tipo);
        }
        const std::string motivo = PezziLineaConAperture(c, p, r.Pezzi, ms, cassero ? &cl : nullptr);
        if (!motivo.empty())
            return rifiuta(motivo);
    } else if (composta) {
        std::vector<int> maschi;
        TPezzoCordaParetePGA pz;
        pz.Pezzo = 1;
        pz.L = p.Luce;
        pz.H = p.H;
        for (int k = 1; k <= p.Elem.Conta(); ++k) {
            const auto& ik = p.Elem.Id[std::size_t(k)];
            const nubrel::TMur mk = m.Muri.getMuro(ik.LocNum, ik.LocPia);
            const int g = mk.IndiceSef[0];
            if (g < 1 || std::size_t(g) >= c.Nodi.size())
                return rifiuta("parete senza mesh nel calcolo");
            maschi.push_back(g);
            const auto& b = c.Nodi[std::size_t(g)];
            pz.Righe.Sotto.insert(pz.Righe.Sotto.end(), b.NodiSotto.begin(), b.NodiSotto.end());
            pz.Righe.Sopra.insert(pz.Righe.Sopra.end(), b.NodiSopra.begin(), b.NodiSopra.end());
        }
        // Walls of the line share the nodes where they meet: each counts once.
        for (auto* v : {&pz.Righe.Sotto, &pz.Righe.Sopra}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        c.Soll().SollecitazioniGruppo(maschi, c.Tipo, true, ms);
        r.Pezzi.push_back(std::move(pz));
    } else if (muro.NumFori > 0 || cassero) {
        // The pieces in the check's frame (from the start column's face, as
        // the wall's own check cuts them), asked of the mesh in its frame
        // (from the start fixed line), the end piers to the plate's ends.
        const std::vector<checks::TForoParete> fori = checks::ForiPareteAperture(p, muro);
        // Its top as the check takes it (a sloping top: the same pieces).
        const double inizio = checks::InizioPareteDaFilo(p);
        const checks::TGeometriaAperture geo = checks::GeometriaPareteAperture(
            p.Luce, checks::SommitaMuroAperture(muro, inizio), checks::SommitaMuroAperture(muro, inizio + p.Luce), fori);
        if (geo.Codice != 0 || geo.Maschi.empty())
            return rifiuta("aperture della parete non compatibili con la sua geometria");
        // The block keeps ten pieces, piers first.
        if (geo.Maschi.size() + geo.Travi.size() > 10)
            return rifiuta("parete con più di dieci maschi e travi di collegamento");
        const vantor::TPoint3DS p1{muro.X1, muro.Y1, muro.Z1}, p2{muro.X2, muro.Y2, muro.Z1};
        const checkdata::TPareteReg& bloccoRes = BloccoRegTipoParete(p, c.Tipo);
        std::vector<checks::TPezzoMaschio> pezzi = checks::PezziPareteAperture(muro, geo, inizio);
        pezzi.resize(geo.Maschi.size());
        for (std::size_t i = 0; i < geo.Maschi.size(); ++i) {
            const auto& mm = geo.Maschi[i];
            TPezzoCordaParetePGA pz;
            pz.Pezzo = static_cast<int>(i) + 1;
            pz.L = mm.L();
            pz.H = mm.ZTesta - mm.ZBase;
            pz.Righe = RigheMaschioParete(sef, maschio, &c.Nodi[std::size_t(maschio)], p1, p2, pezzi[i].Da, pezzi[i].A,
                                          mm.ZBase, mm.ZTesta);
            if (cassero) {
                // The pier's vertical bars: those its strength check of this
                // kind laid in the cores, else the wall's own.
                const uint8_t* e = bloccoRes.data() + checkdata::TPareteReg::OffSez(pz.Pezzo);
                const uint8_t fiCheck = bloccoRes.GetBoolean(0) ? e[checks::PezzoPareteCA::Sezione0 +
                                                                    checks::PezzoPareteCA::Fi]
                                                                : uint8_t(0);
                const uint8_t fiV = fiCheck > 0 ? fiCheck : av.DiametroProgetto;
                const uint8_t fiH = ao.DiametroProgetto > 0 ? ao.DiametroProgetto : geoCass.FiOrizMin;
                if (fiV == 0)
                    return rifiuta("armature verticali della parete in blocchi cassero non definite");
                const auto nuclei = checks::NucleiSezioneCassero(geoCass, p.Luce, mm.Da, mm.A);
                const auto pos = checks::PosizioniBarreCassero(geoCass, p.Luce, mm.Da, mm.A, fiV, fiH);
                if (nuclei.empty() || pos.empty())
                    return rifiuta("maschio in blocchi cassero senza nuclei armati");
                pz.Sezione = checks::SezioneCassero(geoCass, nuclei, pos, fiV, fiH, mm.Da, false);
                pz.HSezione = mm.L();
                // Cut cores at an end leave the section's two edges unlike.
                pz.VersoIncerto = true;
            }
            r.Pezzi.push_back(std::move(pz));
        }
        c.Soll().SollecitazioniPezzi(maschio, pezzi, c.Tipo, true, ms);
    } else {
        TPezzoCordaParetePGA pz;
        pz.Pezzo = 1;
        pz.L = p.Luce;
        pz.H = p.H;
        const auto& b = c.Nodi[std::size_t(maschio)];
        pz.Righe.Sotto = b.NodiSotto;
        pz.Righe.Sopra = b.NodiSopra;
        c.Soll().Sollecitazioni(maschio, c.Tipo, true, false, ms);
        r.Pezzi.push_back(std::move(pz));
    }
    const auto nodoValido = [&](int32_t nd) { return nd >= 1 && std::size_t(nd) < sef.Nodi.size(); };
    for (const auto& pz : r.Pezzi)
        if (pz.Righe.Sotto.empty() || pz.Righe.Sopra.empty() ||
            !std::all_of(pz.Righe.Sotto.begin(), pz.Righe.Sotto.end(), nodoValido) ||
            !std::all_of(pz.Righe.Sopra.begin(), pz.Righe.Sopra.end(), nodoValido))
            return rifiuta("righe di nodi della parete non trovate nella mesh");
    // A piece whose two rows are all tied to one rigid floor moves as a
    // body in its plane: the model gives it no drift of its own, and a
    // demand of zero would pass it unchecked.
    for (const auto& pz : r.Pezzi) {
        const int32_t master = sef.Nodi[std::size_t(pz.Righe.Sotto.front())].Master;
        const auto legato = [&](int32_t nd) { return sef.Nodi[std::size_t(nd)].Master == master; };
        if (master != 0 && std::all_of(pz.Righe.Sotto.begin(), pz.Righe.Sotto.end(), legato) &&
            std::all_of(pz.Righe.Sopra.begin(), pz.Righe.Sopra.end(), legato))
            return rifiuta("maschio legato per intero al piano rigido: spostamento relativo non calcolabile");
    }
    if (ms.size() < 2 * r.Pezzi.size())
        return rifiuta("sollecitazioni della parete non disponibili");
    if (p.Piano <= nubrel::MaxPiani)
        checkdata::AmplificaMatriceSollecitazioni(m.DatiGenModello.StrutturaDatiGenerali.Piani[p.Piano].IncrementoAzioni,
                                                  ms);

    double ex = p.Pf.X - p.Pi.X, ey = p.Pf.Y - p.Pi.Y;
    const double lp = std::hypot(ex, ey);
    if (!(lp > 0))
        return rifiuta("parete di lunghezza nulla");
    ex /= lp;
    ey /= lp;

    checks::TMembroCordaParete& mc = r.Membro;
    mc.t = p.Spess;
    mc.Copriferro = p.Cop > 0 ? p.Cop : 3.0;
    mc.PassoMax = av.Interax;
    mc.DiamVerticali = av.DiametroProgetto;
    mc.DiamOrizzontali = ao.DiametroProgetto;
    mc.PassoOrizzontali = ao.Interax;
    if (muro.NumMateriale >= 1 && muro.NumMateriale <= vantor2::NumMaterialiPerTipo) {
        const auto& cls = m.EditorMateriali.Cls(muro.NumMateriale);
        // The assessment's strengths as the model holds them.
        mc.Materiali.fc = cls.fck;
        mc.Materiali.Ec = cls.Ec > 0 ? cls.Ec : 10 * 22000 * std::pow(cls.fck / 100, 0.3);
    }
    // The wall's steel is the model's reinforcing steel 1, as in its
    // strength checks.
    const auto& acc = m.EditorMateriali.AcciaioArm(1);
    mc.Materiali.fy = acc.fyk;
    mc.Materiali.Es = acc.Es > 0 ? acc.Es : 2.1e6;
    if (!(mc.Materiali.fc > 0) || !(mc.Materiali.fy > 0))
        return rifiuta("materiali della parete non definiti");
    // A building designed without seismic detailing; the life-safety
    // state takes three quarters of the collapse rotation.
    mc.Opzioni.R2 = false;
    mc.Opzioni.R1 = treQuarti;
    mc.Opzioni.GammaEl = true;

    // Every node of the pieces' rows, once. Each piece's drift per load
    // condition, combined per combination with the condition's coefficient:
    // a modal condition's drift is each mode's drift combined over the
    // modes (CQC), a magnitude, as its forces are. The drift of its
    // combined node displacements would difference magnitudes whose modes'
    // signs are lost (rows moving together in one mode and apart in
    // another). The seismic conditions enter by magnitude, |k d| each, in
    // the sense that adds to the static drift, as the envelopes combine
    // the forces: with their signs the other direction's share would
    // cancel part of the main term.
    std::map<int32_t, std::size_t> indice;
    std::vector<int32_t> nodi;
    for (const auto& pz : r.Pezzi)
        for (const auto* v : {&pz.Righe.Sotto, &pz.Righe.Sopra})
            for (int32_t n : *v)
                if (indice.emplace(n, nodi.size()).second)
                    nodi.push_back(n);
    const auto driftPezzo = [&](const auto& pz, const std::vector<corlin::TSefVal6>& u) {
        const auto riga = [&](const std::vector<int32_t>& v) {
            std::vector<TNodoDriftParete> out;
            for (int32_t n : v) {
                const corlin::TSefVal6& x = u[indice.at(n)];
                out.push_back({sef.Nodi[std::size_t(n)].Z, x[0], x[1]});
            }
            return out;
        };
        return DriftParete(riga(pz.Righe.Sotto), riga(pz.Righe.Sopra), ex, ey);
    };
    std::map<int, std::vector<double>> perCondizione;
    const auto driftCondizione = [&](int cond) -> const std::vector<double>& {
        auto it = perCondizione.find(cond);
        if (it != perCondizione.end())
            return it->second;
        std::vector<double> d(r.Pezzi.size(), 0.0);
        std::vector<std::vector<corlin::TSefVal6>> modi;
        modi.reserve(nodi.size());
        for (int32_t n : nodi)
            modi.push_back(c.Lin.GetCinNodoModi(n, cond, c.Tipo));
        std::vector<corlin::TSefVal6> u(nodi.size());
        if (nodi.empty() || modi.front().empty()) {
            for (std::size_t j = 0; j < nodi.size(); ++j)
                u[j] = c.Lin.GetCinNodo(nodi[j], cond, c.Tipo);
            for (std::size_t q = 0; q < r.Pezzi.size(); ++q)
                d[q] = driftPezzo(r.Pezzi[q], u).Drift;
        } else {
            const std::size_t nm = modi.front().size();
            const std::vector<double>& rho = c.Lin.GetCorrelazioneModi(c.Tipo);
            if (rho.size() < nm * nm)
                throw vantor::EFileDanneggiato("Risultati dell'analisi modale incompleti: eseguire di nuovo il calcolo");
            std::vector<std::vector<double>> dm(r.Pezzi.size(), std::vector<double>(nm, 0.0));
            for (std::size_t k = 0; k < nm; ++k) {
                for (std::size_t j = 0; j < nodi.size(); ++j)
                    u[j] = modi[j].at(k);
                for (std::size_t q = 0; q < r.Pezzi.size(); ++q)
                    dm[q][k] = driftPezzo(r.Pezzi[q], u).Drift;
            }
            for (std::size_t q = 0; q < r.Pezzi.size(); ++q) {
                double v = 0;
                for (std::size_t i = 0; i < nm; ++i)
                    for (std::size_t j = 0; j < nm; ++j)
                        v += dm[q][i] * rho[i * nm + j] * dm[q][j];
                d[q] = std::sqrt(std::max(0.0, v));
            }
        }
        return perCondizione.emplace(cond, std::move(d)).first->second;
    };
    // The rows' heights, the same in every combination.
    std::vector<TDriftParete> altezze;
    {
        const std::vector<corlin::TSefVal6> zero(nodi.size(), corlin::TSefVal6{});
        for (const auto& pz : r.Pezzi)
            altezze.push_back(driftPezzo(pz, zero));
    }
    auto def = std::make_unique<corlin::TDatiInviluppo>();
    for (auto& pz : r.Pezzi) {
        checks::TSegmentoCordaParete seg;
        seg.L = pz.L;
        seg.Sezione = pz.Sezione;
        seg.h = pz.HSezione;
        seg.VersoIncerto = pz.VersoIncerto;
        mc.Segmenti.push_back(std::move(seg));
    }
    const std::size_t righeComb = std::min(ms[0].size(), std::size_t(c.NumComb) + 1);
    for (std::size_t cb = 1; cb < righeComb; ++cb) {
        // The step's own kind (c.Tipo) picks the combination; its
        // coefficients are read in element group 4, the one the step's
        // members take their chord rotations and the checks their forces in,
        // so that the wall's drift and its frame's agree.
        c.Inv().getDatiInviluppoCombSingola(c.Tipo, static_cast<int>(cb), *def);
        std::vector<std::vector<TTermineDriftParete>> termini(r.Pezzi.size());
        for (std::size_t k = 1; k < def->PosAzioni.size() && k < std::size_t(corlin::MaxAzioniSef); ++k) {
            const int cond = def->PosAzioni[k];
            const double coeff = cond < 1 ? 0.0 : def->C(4, static_cast<int>(k), 0);
            if (coeff == 0)
                continue;
            const bool sisma = cond <= sef.NumAzioni() && CondizioneSismicaParete(sef.Azioni[std::size_t(cond)].Tipo);
            const std::vector<double>& dc = driftCondizione(cond);
            for (std::size_t q = 0; q < r.Pezzi.size(); ++q)
                termini[q].push_back({coeff, dc[q], sisma});
        }
        for (std::size_t q = 0; q < r.Pezzi.size(); ++q) {
            auto& pz = r.Pezzi[q];
            TDriftParete dr;
            dr.Altezza = altezze[q].Altezza;
            dr.Drift = DriftCombinazioneParete(termini[q]);
            if (dr.Altezza > 1 && std::isfinite(dr.Drift)) {
                dr.Theta = dr.Drift / dr.Altezza;
                dr.Valido = true;
            }
            pz.Drift.push_back(dr);
            const double H = dr.Altezza > 0 ? dr.Altezza : pz.H;
            for (std::size_t e = 0; e < 2; ++e) {
                const auto& s = ms[2 * q + e];
                if (cb >= s.size() || s[cb].size() < 6)
                    continue;
                const auto& v = s[cb];
                checks::TCombinazioneCorda cc;
                cc.N = -v[3];
                cc.M1 = v[5];
                cc.Lv1 = LuceTaglioParete(v[5], v[1], H);
                // The demand δ/Lv is the piece's drift ratio θ.
                cc.Delta1 = dr.Theta * cc.Lv1;
                mc.Segmenti[q].Estremi[e].push_back(cc);
            }
        }
    }
    r.Esito = snervamento ? checks::VerificaRotazioneSnervamentoParete(mc) : checks::VerificaRotazioneUltimaParete(mc);
    if (r.Esito.Voci.size() != r.Pezzi.size())
        return rifiuta("verifica di rotazione della parete non eseguita");
    // Combinations the engine could not work out leave the wall unchecked,
    // unless another has failed it already.
    if (r.Esito.NonConvergenti > 0 &&
        std::all_of(r.Esito.Voci.begin(), r.Esito.Voci.end(), [](const auto& v) { return VoceRotPareteVerificata(v); }))
        return rifiuta("sezione della parete senza piano di snervamento o di collasso in equilibrio con lo sforzo "
                       "normale");
    r.Calcolata = true;
    return r;
}

int VerificaRotazioniParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, uint8_t statoLimite,
                               double lamda, TFallimentiPGA& f)
{
    if (lin.GetPSefInput() == nullptr || !std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti")))
        return 0;
    const auto tipo = static_cast<corlin::TTipoVerifica>(statoLimite);
    TContestoCordaParetiPGA c(m, lin, tipo, lamda);
    int controllati = 0;
    checkdata::TParete::FileApri(false);
    struct TChiudiPareti {
        ~TChiudiPareti() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < n; ++i) {
        p->FileRead(i);
        if (p->Mater != checkdata::MatCA || p->TipoElementoPGA != checkdata::TEPGA_Duttile)
            continue;
        // Walls of the kind without a chord rotation are neither held nor
        // failed: the capacity leaves them out.
        if (p->NewVer) {
            ++f.NonVerificati;
            continue;
        }
        // The block the wall's strength check of this limit state filled
        // (a wall of generic shape: its plates' block, which keeps no
        // pieces): a wall whose check did not run here is not checked
        // either.
        checkdata::TPareteReg& blocco = statoLimite == StatoLimitePGA_SLC   ? p->Re_Slc
                                        : statoLimite == StatoLimitePGA_SLV ? p->Re_Slu
                                                                            : p->Re_Sld;
        const bool generica = p->FormaGenerica;
        const bool eseguita =
            generica ? BloccoGenTipoParete(*p, static_cast<corlin::TTipoVerifica>(statoLimite))
                           .GetBoolean(checkdata::TPareteGen::Eseguita)
                     : blocco.GetBoolean(0);
        if (!eseguita)
            continue;
        const TRotazioneParetePGA ris = RotazioneParetePGA(c, *p, statoLimite == StatoLimitePGA_SLD,
                                                           statoLimite == StatoLimitePGA_SLV);
        if (!ris.Calcolata) {
            ++f.NonVerificati;
            continue;
        }
        for (std::size_t q = 0; q < ris.Pezzi.size() && !generica; ++q) {
            const bool ok = VoceRotPareteVerificata(ris.Esito.Voci[q]);
            ScriviPezzoRotParete(blocco, ris.Pezzi[q].Pezzo, ris.Esito.Voci[q], ok);
            if (!ok)
                blocco.data()[checkdata::TPareteReg::OffSez(ris.Pezzi[q].Pezzo) + checks::PezzoPareteCA::Esito] = 0;
        }
        ++controllati;
        if (!ris.Esito.Verificata) {
            p->EsitoVerifica = checkdata::EV_KO;
            f.Aggiungi(2);
        }
        p->FileWrite(i);
    }
    return controllati;
}

TEsitoRotazioneSLDPGA VerificaRotazioneSLDParete(TContestoCordaParetiPGA& c, int codice, checkdata::TParete& p)
{
    TEsitoRotazioneSLDPGA e;
    const bool slo = codice == SpostamentiPGA_SLO;
    const TRotazioneParetePGA ris = RotazioneParetePGA(c, p, true, false);
    if (!ris.Calcolata)
        return e;
    e.Eseguita = true;
    e.Verificata = ris.Esito.Verificata;
    // The damage limit in the damage block, where the wall's strength
    // check has filled it; the operational limit in a place of its own of
    // the collapse one (as the columns keep it there), which the collapse
    // check of the step, run after, neither clears nor overwrites, and
    // which stands whether or not that check runs.
    checkdata::TPareteReg& blocco = slo ? p.Re_Slc : p.Re_Sld;
    // A wall of generic shape keeps its plates' blocks, without pieces.
    const bool scrivi = !p.FormaGenerica && (slo || blocco.GetBoolean(0));
    for (std::size_t q = 0; q < ris.Pezzi.size(); ++q) {
        const bool ok = VoceRotPareteVerificata(ris.Esito.Voci[q]);
        if (scrivi)
            ScriviPezzoRotParete(blocco, ris.Pezzi[q].Pezzo, ris.Esito.Voci[q], ok, slo);
        e.PezziFalliti += ok ? 0 : 1;
    }
    return e;
}

TConteggioCordaParetiPGA VerificaRotazioniSLDParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                       int codice, double lamda, bool saltaTrovati,
                                                       corlin::TPGA_UscitaElementi* uscita)
{
    TConteggioCordaParetiPGA conta;
    if (lin.GetPSefInput() == nullptr || !std::filesystem::exists(checkdata::NomeFileLavoro(".Pareti")))
        return conta;
    const bool slo = codice == SpostamentiPGA_SLO;
    TContestoCordaParetiPGA c(m, lin, static_cast<corlin::TTipoVerifica>(codice), lamda);
    checkdata::TParete::FileApri(false);
    struct TChiudiPareti {
        ~TChiudiPareti() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t i = 0; i < n; ++i) {
        p->FileRead(i);
        // Masonry and other walls have no yield chord rotation; walls of
        // the design layout keep no pieces the check could take.
        if (p->Mater != checkdata::MatCA) {
            ++conta.Esclusi.NonCA;
            continue;
        }
        if (p->NewVer) {
            ++conta.Esclusi.PareteTipoProgetto;
            continue;
        }
        // Copied out and in: the record is packed.
        checkdata::TPGALamda l = slo ? p->PGALamda_Slo : p->PGALamda_SldRig;
        if (saltaTrovati && l.Trovata())
            continue;
        const TEsitoRotazioneSLDPGA e = VerificaRotazioneSLDParete(c, codice, *p);
        if (!e.Eseguita) {
            ++conta.NonVerificate;
            continue;
        }
        ++conta.Controllate;
        conta.Errori += e.PezziFalliti;
        if (!e.Verificata) {
            ++conta.Fallite;
            // The step's multiplier is the wall's capacity of the limit
            // state (deformation capacity) when lower than the stored one.
            if (checkdata::AggiornaPGALamda({}, static_cast<uint8_t>(slo ? 3 : 1), 1u << 2, lamda, l) && uscita)
                checks::AssegnaLamdaPiastreParete(m, *lin.GetPSefInput(), p->Elem, codice, lamda, uscita->Piastre);
            if (slo)
                p->PGALamda_Slo = l;
            else
                p->PGALamda_SldRig = l;
        }
        p->FileWrite(i);
    }
    return conta;
}

} // namespace calcrun
