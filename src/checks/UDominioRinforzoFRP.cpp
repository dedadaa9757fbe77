#include "checks/UDominioRinforzoFRP.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "checkdata/USezioniRinforzate.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UCampiDeformazione.h"
#include "checks/UPilastriRinforzati.h"
#include "checks/URotazioniCordaRinforzate.h"
#include "checks/UTraviRinforzateFRP_Modello.h"
#include "checks/UVerificheFamiglie_CA.h"
#include "checks/UVerificheSLU2.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

// One half of the curve: the sweep of the neutral axis for a moment of
// sign `segno`, M turned to daN·m.
std::vector<TPuntoDominioCA> MetaDominioFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                              const TRinforzoFrpDominioCA& r, double segno)
{
    quarnet::TArrayP punti;
    // No moment at bonding (the strips' initial strain ε0 is left out) and
    // so no modulus of the concrete is needed.
    const int esito = DominioResistenzaSezioneCA(false, true, r.Frp, 0.0, 0.0, segno, m.fcd, m.eps_c2, m.eps_cu, 1.0,
                                                 0.0, m.fyd, m.eps_ud, m.k, m.Es, r.ffd, r.EpsFd, 1.0, false, sez,
                                                 punti);
    if (esito != quarnet::EsitoSezioneOk)
        throw vantor::EMovra(std::string("Dominio della sezione rinforzata con FRP non disponibile: ") +
                             quarnet::TestoEsitoSezione(esito));
    std::vector<TPuntoDominioCA> v;
    v.reserve(punti.size());
    for (const auto& p : punti)
        v.push_back({p.N, p.M / 100.0, p.Campo});
    return v;
}

// M of a half at N, linear between its points in order of N; none outside.
std::optional<std::pair<double, uint8_t>> MomentoMetaFrpCA(const std::vector<TPuntoDominioCA>& v, double N)
{
    if (v.empty() || N < v.front().X || N > v.back().X)
        return std::nullopt;
    const auto it = std::lower_bound(v.begin(), v.end(), N,
                                     [](const TPuntoDominioCA& p, double n) { return p.X < n; });
    if (it == v.begin())
        return std::pair{it->Y, it->Campo};
    const auto& a = *(it - 1);
    const auto& b = *it;
    const double t = b.X > a.X ? (N - a.X) / (b.X - a.X) : 1.0;
    return std::pair{a.Y + t * (b.Y - a.Y), t < 0.5 ? a.Campo : b.Campo};
}

// The strengthened half: where the strip debonds before the section gives
// what it gives bare (a debonding strain below the bars' yield), the bare
// section still carries its own resistance, as the check takes the larger
// of the two ratios; so the outer of the two halves at every N.
std::vector<TPuntoDominioCA> InviluppoMetaFrpCA(std::vector<TPuntoDominioCA> frp, std::vector<TPuntoDominioCA> nudo,
                                                double segno)
{
    const auto perN = [](const TPuntoDominioCA& a, const TPuntoDominioCA& b) { return a.X < b.X; };
    std::stable_sort(frp.begin(), frp.end(), perN);
    std::stable_sort(nudo.begin(), nudo.end(), perN);
    std::vector<double> ns;
    for (const auto* h : {&frp, &nudo})
        for (const auto& p : *h)
            ns.push_back(p.X);
    std::sort(ns.begin(), ns.end());
    ns.erase(std::unique(ns.begin(), ns.end()), ns.end());
    std::vector<TPuntoDominioCA> out;
    out.reserve(ns.size());
    for (double N : ns) {
        const auto a = MomentoMetaFrpCA(frp, N), b = MomentoMetaFrpCA(nudo, N);
        if (a && (!b || segno * a->first >= segno * b->first))
            out.push_back({N, a->first, a->second});
        else if (b)
            out.push_back({N, b->first, b->second});
    }
    return out;
}

// The sweep lays one point per millimetre of neutral axis: thin them where
// they crowd, keeping the ends and the first point of every field.
std::vector<TPuntoDominioCA> DiradaDominioFrpCA(const std::vector<TPuntoDominioCA>& v, double scalaN, double scalaM,
                                                int punti)
{
    if (v.size() <= 2)
        return v;
    const double passo = 1.0 / std::max(punti, 10);
    std::vector<TPuntoDominioCA> out{v.front()};
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        const auto& u = out.back();
        const double d = std::hypot((v[i].X - u.X) / scalaN, (v[i].Y - u.Y) / scalaM);
        if (d >= passo || v[i].Campo != v[i - 1].Campo)
            out.push_back(v[i]);
    }
    out.push_back(v.back());
    return out;
}

} // namespace

std::vector<TPuntoDominioCA> DominioNMRinforzoFrpCA(const quarnet::TSezioneNew& sez, const quarnet::TMaterialiSLU& m,
                                                    const TRinforzoFrpDominioCA& r, int puntiLato)
{
    if (r.Frp.empty() || !(r.ffd > 0) || !(r.EpsFd > 0) || !std::isfinite(r.ffd + r.EpsFd))
        throw vantor::EMovra("Rinforzo FRP senza area, resistenza o deformazione di progetto: dominio non disponibile");
    // Positive M: the section turned half round, its top strips stretched.
    TRinforzoFrpDominioCA nudo;
    nudo.Frp.clear();
    const auto pos = InviluppoMetaFrpCA(MetaDominioFrpCA(sez, m, r, 1.0), MetaDominioFrpCA(sez, m, nudo, 1.0), 1.0);
    const auto neg = InviluppoMetaFrpCA(MetaDominioFrpCA(sez, m, r, -1.0), MetaDominioFrpCA(sez, m, nudo, -1.0), -1.0);
    double nMin = 0, nMax = 0, mMax = 0;
    for (const auto* h : {&pos, &neg})
        for (const auto& p : *h) {
            nMin = std::min(nMin, p.X), nMax = std::max(nMax, p.X);
            mMax = std::max(mMax, std::fabs(p.Y));
        }
    const double sN = std::max(nMax - nMin, 1.0), sM = std::max(mMax, 1.0);
    const auto a = DiradaDominioFrpCA(pos, sN, sM, puntiLato);
    const auto b = DiradaDominioFrpCA(neg, sN, sM, puntiLato);
    std::vector<TPuntoDominioCA> curva(a.begin(), a.end());
    curva.insert(curva.end(), b.rbegin(), b.rend());
    return curva;
}

std::optional<TRinforzoFrpDominioCA> StrisceFrpSezioneTrave(const checkdata::TRinforzoAsta& r, double P, double b,
                                                            double h, double luce, const checkdata::TMaterialeFRP& frp,
                                                            const checkdata::TCalcestruzzoFRP& cls,
                                                            const quarnet::TSezioneNew& sez)
{
    TRinforzoEstremoCorda e;
    if (!RinforzoEstremoTraveFrp(r, P, b, h, luce, frp, cls, e))
        return std::nullopt;
    float xMin = 1e30f, xMax = -1e30f, yMin = 1e30f, yMax = -1e30f;
    for (const auto& p : sez.Poligoni)
        for (const auto& v : p.Vertici)
            xMin = std::min(xMin, v.X), xMax = std::max(xMax, v.X), yMin = std::min(yMin, v.Y),
            yMax = std::max(yMax, v.Y);
    if (!(xMin < xMax) || !(yMin < yMax))
        return std::nullopt;
    // The record lays its strips on the faces of a b x h rectangle about
    // its centre: on the section's own faces, whatever its centre.
    TRinforzoFrpDominioCA out;
    for (const auto& p : e.Frp)
        out.Frp.push_back({(xMin + xMax) / 2, p.Y < 0 ? yMin : yMax, p.Area});
    out.ffd = e.ffd;
    out.EpsFd = e.EpsFd;
    return out;
}

std::optional<TRinforzoFrpDominioCA> RinforzoFrpCampataCA(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                          int k, const quarnet::TSezioneNew& sez)
{
    if (k < 0 || k > 2)
        return std::nullopt;
    // FRP on concrete (class 0), sheets or strips along a beam (kinds 3, 4),
    // on the span's first member, with its material's design modulus.
    const auto rec = RecordFrpCampataModello(m, c, 1);
    if (!rec)
        return std::nullopt;
    const auto& fm = m.EditorMateriali.Frp(rec->Record.Materiale());
    const auto& tipo = m.EditorTipologie.Tipologia(c.Tipologia);
    const double b = tipo.D[1], h = tipo.D[2];
    const auto mat = MaterialiSezioneCA(m, c.Tipologia, c.Piano, false);
    if (!(b > 0) || !(h > 0) || !(c.Luce > 0) || !(mat.fck > 0))
        return std::nullopt;
    const checkdata::TMaterialeFRP frp = MaterialeFrpModello(fm);
    const checkdata::TCalcestruzzoFRP cls = CalcestruzzoFrpModello(mat.fck);
    const checkdata::TRinforzoAsta& ra = rec->Rinforzo;
    // The ends anchor the strips (end debonding); the middle entry lies
    // where the check put it.
    double P = k == 0 ? 0.0 : 100.0;
    if (k == 1) {
        const auto pf = c.Mat_CA.PreFle(0);
        const float x = pf.Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 + MomRes::Ascissa);
        P = std::isfinite(x) && x > 0 ? std::clamp(100.0 * x / c.Luce, 0.0, 100.0) : 50.0;
    }
    auto out = StrisceFrpSezioneTrave(ra, P, b, h, c.Luce, frp, cls, sez);
    if (out)
        out->Nome = fm.Nome.empty() ? std::string("FRP") : "FRP " + fm.Nome;
    return out;
}

std::optional<TSezioneVerificataCA> SezioneColonnaCAConfinata(const checkdata::TColonna& c, int k,
                                                              const TSezioneVerificataCA& base, std::string* nome)
{
    if (k < 0 || k > 2)
        return std::nullopt;
    const auto pf = c.Mat_CA.PreFle(0);
    const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    // The strengthened entries: 64 strengthened, 68 the added bars' area
    // (cm²), 72 confined, 76 fccd (MPa), 80 εccu.
    const float rinforzata = pf.Get<float>(o + 64), aggiunta = pf.Get<float>(o + 68),
                confinata = pf.Get<float>(o + 72), fccd = pf.Get<float>(o + 76), eccu = pf.Get<float>(o + 80);
    if (rinforzata != 1.0f || confinata != 1.0f || !(std::fabs(aggiunta) <= 1e-6f))
        return std::nullopt;
    if (!std::isfinite(fccd) || !std::isfinite(eccu) || !(fccd * 10 > base.Materiali.fcd * (1 + 1e-6)) ||
        !(eccu >= base.Materiali.eps_cu) || eccu > 0.1f)
        return std::nullopt;
    TSezioneVerificataCA out = base;
    out.Materiali = MaterialiConfinati(base.Materiali, fccd * 10.0, eccu * 1000.0);
    if (nome)
        *nome = "calcestruzzo confinato, fccd = " + FormatoNumeroRisultato("%.2f", fccd) + " MPa, εccu = " +
                FormatoNumeroRisultato("%.2f", eccu * 1000.0) + " ‰";
    return out;
}

} // namespace checks
