// The global sliding and overturning check fed from the model and the
// linear analysis (see UEquilibrioGlobaleModello.h).
#include "checks/UEquilibrioGlobaleModello.h"

#include <algorithm>
#include <cmath>

#include "checkdata/UPreferenzeVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

double EqgDistanza(const corlin::TSefNodo& a, const corlin::TSefNodo& b)
{
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

const corlin::TSefNodo* EqgNodo(const corlin::TSefInput& sef, int32_t k)
{
    if (k < 1 || static_cast<std::size_t>(k) >= sef.Nodi.size())
        return nullptr;
    return &sef.Nodi[static_cast<std::size_t>(k)];
}

// Plan area of a plate element (the projection on the horizontal plane:
// the footprint that bears on the soil).
double EqgAreaElemento(const corlin::TSefInput& sef, const corlin::TElemPiastra& e)
{
    const int n = e.NumVertici();
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const auto* p = EqgNodo(sef, e.Nodi[static_cast<std::size_t>(i)]);
        const auto* q = EqgNodo(sef, e.Nodi[static_cast<std::size_t>((i + 1) % n)]);
        if (!p || !q)
            return 0;
        a += p->X * q->Y - q->X * p->Y;
    }
    return std::fabs(a) / 2;
}

// Ordinate of a sampled response curve at T (linear between samples, the
// end values outside).
double EqgOrdinata(const corlin::TSpettro& s, double T)
{
    const auto& x = s.Periodi;
    const auto& y = s.Accelerazioni;
    if (x.empty() || x.size() != y.size())
        return 0;
    if (T <= x.front())
        return y.front();
    if (T >= x.back())
        return y.back();
    const auto j = static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), T) - x.begin());
    const double t = (T - x[j - 1]) / (x[j] - x[j - 1]);
    return y[j - 1] + t * (y[j] - y[j - 1]);
}

bool EqgPlintoDiretto(const nubrel::TInputMovra& m, int tipo)
{
    return tipo >= 1 && tipo <= m.EditorTipologiePlinti.numTipi() && m.EditorTipologiePlinti.getTipo(tipo).Tipo == 0;
}

const char* EqgNomeDirezione(int k)
{
    static const char* nomi[] = {"X+", "X-", "Y+", "Y-"};
    return nomi[k];
}

std::string EqgNumero(double v, int decimali)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimali, v);
    return b;
}

} // namespace

double AreaContattoFondazione(const nubrel::TInputMovra& m, const corlin::TSefInput& sef)
{
    double area = 0;
    // Foundation beams of inverted-T section: web and both flanges bear.
    const int ng = m.GestioneAste.getNumElemsGlob();
    for (int32_t k = 1; k <= sef.NumAste && static_cast<std::size_t>(k) < sef.Aste.size(); ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.AstaModello < 1 || a.AstaModello > ng)
            continue;
        const nubrel::TAstaMovra am = m.GestioneAste.getAstaGlob(a.AstaModello);
        if (am.Sezione < 1 || am.Sezione > m.EditorTipologie.numTipologie())
            continue;
        const auto& sz = m.EditorTipologie.Tipologia(am.Sezione);
        if (sz.Forma != 'F')
            continue;
        const auto* I = EqgNodo(sef, a.NodoI);
        const auto* J = EqgNodo(sef, a.NodoJ);
        if (!I || !J)
            continue;
        area += (static_cast<double>(sz.D[1]) + sz.D[2] + sz.D[3]) * EqgDistanza(*I, *J);
    }
    // Foundation slab panels.
    for (int32_t g = 1; g <= sef.NumPiastre && static_cast<std::size_t>(g) < sef.Piastre.size(); ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        if (p.CodiceElemento != 4)
            continue;
        for (std::size_t e = 1; e < p.Elementi.size(); ++e)
            area += EqgAreaElemento(sef, p.Elementi[e]);
    }
    // Footings of the plinths on soil (pile caps bear on their piles).
    const int np = m.numPianiUsati();
    for (int s = 0; s <= np; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            const auto nodo = m.GestioneNodi.getNodo(s, n);
            if (!EqgPlintoDiretto(m, nodo.TipoPlinto))
                continue;
            const auto& t = m.EditorTipologiePlinti.getTipo(nodo.TipoPlinto);
            area += static_cast<double>(t.B) * t.L;
        }
    return area;
}

std::vector<TCarichiPiano> CarichiVerticaliPiani(const corlin::TSefInput& sef, corlin::TDatiCalcoloSEF& calc)
{
    const int nr = std::max<int>(1, sef.NumPianiReali);
    std::vector<TCarichiPiano> piani(static_cast<std::size_t>(nr));
    auto piano = [&](int32_t pr) { return static_cast<std::size_t>(std::clamp<int32_t>(pr, 0, nr - 1)); };
    // The supports carry the whole vertical load of each condition: the
    // sum of their vertical reactions is the load the building puts on its
    // foundation plane (springs of the supports included, and the weight
    // of the plinths' bodies, which the solver model carries as loads at
    // their nodes).
    const corlin::TTipoVerifica tipo = sef.TipiVerifica.empty() ? corlin::TV_SLV : sef.TipiVerifica.front();
    for (int c = 1; c <= sef.NumAzioni(); ++c) {
        const uint8_t t = sef.Azioni[static_cast<std::size_t>(c)].Tipo;
        if (t != 1 && t != 2 && t != 14)
            continue;
        const auto r = calc.GetReazNodi(c, tipo);
        for (int32_t k = 1; k <= sef.NumNodi && static_cast<std::size_t>(k) < r.size(); ++k) {
            const double rz = r[static_cast<std::size_t>(k)][2];
            TCarichiPiano& p = piani[piano(sef.Nodi[static_cast<std::size_t>(k)].PianoReale)];
            (t == 1 ? p.G1 : t == 14 ? p.G2 : p.Q) += rz;
        }
    }
    // Seismic weights: the solver's variable weight of a floor already is
    // ψ2·Qk of the uses of its slabs (NTC 2018 §3.2.4), so it enters W as it
    // stands (ψ2 = 1 here) and is not reduced a second time.
    for (std::size_t i = 0; i < piani.size(); ++i) {
        piani[i].W = i < sef.PesoG.size() ? sef.PesoG[i] : 0;
        piani[i].Qs = i < sef.PesoQ.size() ? sef.PesoQ[i] : 0;
        piani[i].psi2 = 1;
    }
    return piani;
}

TDatiEquilibrioStruttura AssemblaEquilibrioStruttura(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                                      const checkdata::TPreferenzeVerifiche_Varie& v, bool breve)
{
    const corlin::TSefInput* psef = calc.GetPSefInput();
    if (!psef)
        throw vantor::EMovra("Verifica a scorrimento e ribaltamento globale: risultati del calcolo mancanti");
    const corlin::TSefInput& sef = *psef;
    TDatiEquilibrioStruttura d;
    d.scorrimento = v.Scorrimento_Esegui;
    d.ribaltamento = !breve && v.Ribaltamento_Esegui;
    d.csScorrimento = 1.1;
    d.csRibaltamento = 1.0;
    d.gG1s = v.Scorrimento_GammaG1;
    d.gG2s = v.Scorrimento_GammaG2;
    d.gQs = v.Scorrimento_GammaQ;
    d.passivaScorrimento = v.Scorrimento_SpintaPass;
    d.gG1r = v.Ribaltamento_GammaG1;
    d.gG2r = v.Ribaltamento_GammaG2;
    d.gQr = v.Ribaltamento_GammaQ;
    d.passivaRibaltamento = v.Ribaltamento_SpintaPass;
    d.attrito = breve ? 0.0 : v.Scorrimento_Delta;
    d.aderenza = breve ? v.Scorrimento_AderNoDren : v.Scorrimento_AderDren;
    const checkdata::TPuntoS perni[4] = {v.Ribaltamento_SismaXpos, v.Ribaltamento_SismaXneg, v.Ribaltamento_SismaYpos,
                                         v.Ribaltamento_SismaYneg};
    for (std::size_t k = 0; k < 4; ++k)
        d.perni[k] = {perni[k].X, perni[k].Y};
    d.areaTot = AreaContattoFondazione(m, sef);
    d.piani = CarichiVerticaliPiani(sef, calc);
    // First periods: the dominant modes of the modal analysis, or the
    // periods of the equivalent static analysis.
    double T1x = 0, T1y = 0;
    try {
        calc.getPrimiPeriodi(corlin::TV_SLV, T1x, T1y);
    } catch (const std::exception&) {
        T1x = T1y = 0;
    }
    if (!(T1x > 0))
        T1x = sef.T1X;
    if (!(T1y > 0))
        T1y = sef.T1Y;
    d.g = sef.Gravita > 0 ? sef.Gravita : 981.0;
    d.SaX = EqgOrdinata(sef.Spettri[0], T1x);
    d.SaY = EqgOrdinata(sef.Spettri[0], T1y);
    // Centre of the masses of the floors as the solver found them.
    double M = 0, mx = 0, my = 0, mz = 0;
    try {
        for (const auto& p : calc.GetRigidezzeEMassePiani(corlin::TV_SLV)) {
            M += p.Massa;
            mx += p.Massa * p.CentroMasse.X;
            my += p.Massa * p.CentroMasse.Y;
            mz += p.Massa * p.CentroMasse.Z;
        }
    } catch (const std::exception&) {
        M = 0;
    }
    if (!(M > 0)) {
        // No floor data: the lumped masses of the nodes.
        M = mx = my = mz = 0;
        for (int32_t k = 1; k <= sef.NumNodi && static_cast<std::size_t>(k) < sef.Nodi.size(); ++k) {
            const auto& n = sef.Nodi[static_cast<std::size_t>(k)];
            M += n.Masse[0];
            mx += n.Masse[0] * n.X;
            my += n.Masse[0] * n.Y;
            mz += n.Masse[0] * n.Z;
        }
    }
    if (M > 0) {
        d.xG = mx / M;
        d.yG = my / M;
        d.zG = mz / M;
    }
    return d;
}

TEsitoEquilibrioGlobale EseguiEquilibrioGlobale(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                                const checkdata::TPreferenzeVerifiche_Varie& v,
                                                const std::string& nomeFile)
{
    TEsitoEquilibrioGlobale e;
    if (!v.Scorrimento_Esegui && !v.Ribaltamento_Esegui)
        return e;
    e.eseguita = true;
    AzzeraEquilibrioGlobale(e.dati);
    const TDatiEquilibrioStruttura lungo = AssemblaEquilibrioStruttura(m, calc, v, false);
    VerificaScorrimentoRibaltamentoGlobale(lungo, e.dati.scorrimentoLungo, e.dati.ribaltamento);
    if (v.Scorrimento_Esegui && v.Scorrimento_Bt) {
        const TDatiEquilibrioStruttura breve = AssemblaEquilibrioStruttura(m, calc, v, true);
        VerificaScorrimentoRibaltamentoGlobale(breve, e.dati.scorrimentoBreve, e.dati.ribaltamentoBreve);
    } else {
        for (std::size_t k = 0; k < 4; ++k)
            e.dati.ribaltamentoBreve[k].p = lungo.perni[k];
    }
    ScriviFileEquilibrioGlobale(e.dati, nomeFile);
    for (int k = 0; k < 4; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        if (v.Scorrimento_Esegui && e.dati.scorrimentoLungo[uk].cod != 0)
            e.falliti.push_back(std::string("Scorrimento globale a lungo termine (drenato) in direzione ") +
                                EqgNomeDirezione(k) + " non verificato: coefficiente di sicurezza " +
                                EqgNumero(e.dati.scorrimentoLungo[uk].S, 2) + " <= " +
                                EqgNumero(e.dati.scorrimentoLungo[uk].CoeffS, 2));
        if (v.Ribaltamento_Esegui && e.dati.ribaltamento[uk].cod != 0)
            e.falliti.push_back(std::string("Ribaltamento globale in direzione ") + EqgNomeDirezione(k) +
                                " non verificato: coefficiente di sicurezza " + EqgNumero(e.dati.ribaltamento[uk].S, 2) +
                                " <= " + EqgNumero(e.dati.ribaltamento[uk].CoeffS, 2));
        if (v.Scorrimento_Esegui && v.Scorrimento_Bt && e.dati.scorrimentoBreve[uk].cod != 0)
            e.falliti.push_back(std::string("Scorrimento globale a breve termine (non drenato) in direzione ") +
                                EqgNomeDirezione(k) + " non verificato: coefficiente di sicurezza " +
                                EqgNumero(e.dati.scorrimentoBreve[uk].S, 2) + " <= " +
                                EqgNumero(e.dati.scorrimentoBreve[uk].CoeffS, 2));
    }
    return e;
}

} // namespace checks
